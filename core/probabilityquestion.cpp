// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/probabilityquestion.h"

#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace stochalon {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

std::string Num(Extended x, char separator) {
    return GeneralText(x, separator);
}

// P(X < lo) and P(X ≥ lo).
Extended Below(const Distribution& d, Extended lo) {
    return d.Discrete() ? d.AtMost(lo - 1) : d.AtMost(lo);
}
Extended FromOn(const Distribution& d, Extended lo) {
    return d.Discrete() ? d.Above(lo - 1) : d.Above(lo);
}

// "P(X ≤ 39)": the term P(X < lo) of the working.
std::string BelowTerm(const Distribution& d, Extended lo, char separator) {
    return "P(X ≤ " + Num(d.Discrete() ? lo - 1 : lo, separator) + ")";
}

// The decimals a value of the working shows with its four significant digits: 3 for
// "1,000", 4 for "0,9716", 7 for "1,234e-04".
int ShownDecimals(Extended x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3Le", x);
    return std::max(0, 3 - std::atoi(std::strchr(buffer, 'e') + 1));
}

// The last value of a working line, rounded to the finest decimals its terms show, so that
// the line adds up as written ("1 − 0,9716 = 0,0284", not "= 0,02844"). Where the terms show
// no decimals, or the rounding would hide a value that is not 0, it keeps its four digits.
std::string ResultText(Extended result, std::initializer_list<Extended> terms, char separator) {
    constexpr int kMostDecimals = 30;
    int decimals = -1;
    for (const Extended term : terms)
        if (term != 0)
            decimals = std::max(decimals, ShownDecimals(term));
    if (decimals < 0 || decimals > kMostDecimals)
        return ShortText(result, separator);
    const std::string text = RoundedText(result, decimals, separator);
    return result != 0 && text == "0" ? ShortText(result, separator) : text;
}

void AddWorking(QuestionAnswer& answer, const Distribution& d, const Question& question, char separator) {
    const auto s = [separator](Extended x) { return ShortText(x, separator); };
    const std::string event = EventText(question, separator);
    const Extended p = answer.probability;
    switch (question.kind) {
    case QuestionKind::Exactly:
    case QuestionKind::AtMost:
        answer.working.push_back(event + " = " + s(p));
        break;
    case QuestionKind::AtLeast: {
        const Extended below = Below(d, question.a);
        answer.working.push_back(event + " = 1 − " + BelowTerm(d, question.a, separator) + " = 1 − " +
                                 s(below) + " = " + ResultText(p, {below}, separator));
        break;
    }
    case QuestionKind::Between: {
        const Extended below = Below(d, question.a), upTo = d.AtMost(question.b);
        answer.working.push_back(event + " = P(X ≤ " + Num(question.b, separator) + ") − " +
                                 BelowTerm(d, question.a, separator) + " = " + s(upTo) + " − " + s(below) +
                                 " = " + ResultText(p, {upTo, below}, separator));
        break;
    }
    case QuestionKind::Outside: {
        const Extended below = Below(d, question.a), upTo = d.AtMost(question.b);
        answer.working.push_back(event + " = " + BelowTerm(d, question.a, separator) + " + (1 − P(X ≤ " +
                                 Num(question.b, separator) + ")) = " + s(below) + " + (1 − " + s(upTo) +
                                 ") = " + ResultText(p, {below, upTo}, separator));
        break;
    }
    case QuestionKind::Quantile:
        break;
    }
}

QuestionAnswer AnswerQuantile(const Distribution& d, const Question& question, char separator) {
    QuestionAnswer answer;
    const std::string q = Num(question.q.ToExtended(), separator);
    if (d.Discrete()) {
        // P(X ≤ k) with all digits (details) or four (working): 1 at the top of the support
        // only; below it one that rounds to 1 is written by its distance to 1, so that the
        // neighbour of k = n does not read "1" too.
        const auto atMost = [&d, separator](Extended k, bool briefly) {
            if (k >= d.Highest())
                return std::string("1");
            const std::string brief = ShortText(d.AtMost(k), separator);
            return briefly && brief != "1" ? brief : ProbabilityText(d.AtMost(k), d.Above(k), separator);
        };
        const Extended k = SmallestWithAtMost(d, question.q);
        answer.probability = d.AtMost(k);
        answer.statement = "k = " + Num(k, separator);
        const std::string at = "P(X ≤ " + Num(k, separator) + ") = ";
        answer.details.push_back(at + atMost(k, false));
        answer.working.push_back(at + atMost(k, true) + " ≥ " + q);
        // Beyond 2⁶⁴ (a geometric distribution with a tiny p) k − 1 is k: no neighbour to show.
        if (k > d.Lowest() && k - 1 != k) {
            const std::string before = "P(X ≤ " + Num(k - 1, separator) + ") = ";
            answer.details.push_back(before + atMost(k - 1, false));
            answer.working.insert(answer.working.begin(), before + atMost(k - 1, true) + " < " + q);
        }
        answer.working.push_back("Das kleinste k mit P(X ≤ k) ≥ " + q + " ist k = " + Num(k, separator) +
                                 ".");
        answer.shaded = {{d.Lowest(), k}};
    } else {
        const Extended x = d.Quantile(question.q);
        answer.probability = question.q.ToExtended();
        answer.statement = "x = " + Num(x, separator);
        answer.working.push_back("P(X ≤ x) = " + q + " ⇒ x = " + Num(x, separator));
        answer.shaded = {{-kInf, x}};
    }
    return answer;
}

} // namespace

QuestionNeeds NeedsOf(QuestionKind kind) {
    switch (kind) {
    case QuestionKind::Exactly:
    case QuestionKind::AtLeast:
        return {.a = true};
    case QuestionKind::AtMost:
        return {.b = true};
    case QuestionKind::Between:
    case QuestionKind::Outside:
        return {.a = true, .b = true};
    case QuestionKind::Quantile:
        return {.q = true};
    }
    return {};
}

std::vector<Piece> EventOf(const Question& question, bool discrete) {
    const Extended step = discrete ? 1 : 0;
    switch (question.kind) {
    case QuestionKind::Exactly:
        return {{question.a, question.a}};
    case QuestionKind::AtMost:
        return {{-kInf, question.b}};
    case QuestionKind::AtLeast:
        return {{question.a, kInf}};
    case QuestionKind::Between:
        return {{question.a, question.b}};
    case QuestionKind::Outside:
        return {{-kInf, question.a - step}, {question.b + step, kInf}};
    case QuestionKind::Quantile:
        break;
    }
    return {};
}

Extended EventProbability(const Distribution& d, const std::vector<Piece>& event) {
    Extended sum = 0;
    for (const Piece& piece : event) {
        if (piece.lo > piece.hi)
            continue;
        if (d.Discrete() && piece.lo == piece.hi)
            sum += d.Mass(piece.lo);
        else if (std::isinf(piece.lo))
            sum += d.AtMost(piece.hi);
        else if (std::isinf(piece.hi))
            sum += FromOn(d, piece.lo);
        else {
            // From the side where the piece lies, so that a piece far out keeps its digits.
            const Extended below = Below(d, piece.lo);
            sum += std::max<Extended>(0, below > 0.5L ? FromOn(d, piece.lo) - d.Above(piece.hi)
                                                      : d.AtMost(piece.hi) - below);
        }
    }
    return std::min<Extended>(sum, 1);
}

QuestionProblems JudgeQuestion(const Question& question, const Distribution& d) {
    QuestionProblems problems;
    const QuestionNeeds needs = NeedsOf(question.kind);
    const auto judge = [&d](const char* name, Extended x) -> std::optional<std::string> {
        if (!std::isfinite(x))
            return std::string(name) + " ist zu groß";
        if (d.Discrete() && x != std::floor(x))
            return std::string(name) + " muss eine ganze Zahl sein";
        return std::nullopt;
    };
    if (needs.a)
        problems.a = judge(question.kind == QuestionKind::Exactly ? "k" : "a", question.a);
    if (needs.b)
        problems.b = judge("b", question.b);
    if (needs.a && needs.b && !problems.a && !problems.b && question.b < question.a)
        problems.b = "b darf nicht kleiner als a sein";
    if (needs.q) {
        const bool oneAllowed = d.Discrete() && std::isfinite(d.Highest());
        if (question.q.Sign() <= 0)
            problems.q = "q muss größer als 0 sein";
        else if (question.q > Rational(1) || (!oneAllowed && question.q == Rational(1)))
            problems.q = oneAllowed ? "q darf höchstens 1 sein" : "q muss kleiner als 1 sein";
    }
    if (question.kind == QuestionKind::Exactly && !d.Discrete())
        problems.question = "P(X = k) gibt es nur bei diskreten Verteilungen";
    return problems;
}

QuestionAnswer AnswerQuestion(const Distribution& d, const Question& question, char separator) {
    if (question.kind == QuestionKind::Quantile)
        return AnswerQuantile(d, question, separator);
    QuestionAnswer answer;
    answer.shaded = EventOf(question, d.Discrete());
    answer.probability = EventProbability(d, answer.shaded);
    answer.statement = EventText(question, separator) + " = " + Num(answer.probability, separator);
    AddWorking(answer, d, question, separator);
    return answer;
}

std::string EventText(const Question& question, char separator, const char* variable) {
    const std::string x = variable;
    const std::string a = Num(question.a, separator);
    const std::string b = Num(question.b, separator);
    switch (question.kind) {
    case QuestionKind::Exactly:
        return "P(" + x + " = " + a + ")";
    case QuestionKind::AtMost:
        return "P(" + x + " ≤ " + b + ")";
    case QuestionKind::AtLeast:
        return "P(" + x + " ≥ " + a + ")";
    case QuestionKind::Between:
        return "P(" + a + " ≤ " + x + " ≤ " + b + ")";
    case QuestionKind::Outside:
        return "P(" + x + " < " + a + " oder " + x + " > " + b + ")";
    case QuestionKind::Quantile:
        break;
    }
    return "P(" + x + " ≤ x)";
}

std::string ShortText(Extended x, char separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4Lg", x);
    std::string text = buffer;
    std::ranges::replace(text, '.', separator);
    return text;
}

std::string RoundedText(Extended x, int decimals, char separator) {
    std::string text = FixedText(x, 0, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    std::ranges::replace(text, '.', separator);
    return text;
}

} // namespace stochalon
