// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/probabilityquestion.h"

#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stochalon {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

std::string Num(Extended x, char separator) {
    return GeneralText(x, separator);
}

// P(X < lo) and P(X ≥ lo).
Extended Below(const Distribution& d, Extended lo) {
    // For a discrete X, "X < lo" is "X ≤ lo − 1": lo = 5 reads P(X ≤ 4). For a continuous X the
    // point lo carries no mass, so P(X ≤ lo) serves.
    return d.Discrete() ? d.AtMost(lo - 1) : d.AtMost(lo);
}
// The complement side of Below, taken by the same rule: for a discrete X, lo = 5 reads P(X > 4),
// which is P(X ≥ 5).
Extended FromOn(const Distribution& d, Extended lo) {
    return d.Discrete() ? d.Above(lo - 1) : d.Above(lo);
}

QuestionAnswer AnswerQuantile(const Distribution& d, const Question& question, char separator) {
    QuestionAnswer answer;
    if (d.Discrete()) {
        // P(X ≤ k) with all digits: 1 at the top of the support only; below it one that
        // rounds to 1 is written by its distance to 1, so that the neighbour of k = n does not
        // read "1" too.
        const auto atMost = [&d, separator](Extended k) {
            return k >= d.Highest() ? std::string("1") : ProbabilityText(d.AtMost(k), d.Above(k), separator);
        };
        const Extended k = SmallestWithAtMost(d, question.q);
        // The stored probability is P(X ≤ k) at the k found, not q itself, so a discrete answer
        // shows the value actually reached.
        answer.probability = d.AtMost(k);
        answer.quantile = k;
        answer.statement = "k = " + Num(k, separator);
        answer.details.push_back("P(X ≤ " + Num(k, separator) + ") = " + atMost(k));
        // Beyond 2⁶⁴ (a geometric distribution with a tiny p) k − 1 is k: no neighbour to show.
        if (k > d.Lowest() && k - 1 != k)
            answer.details.push_back("P(X ≤ " + Num(k - 1, separator) + ") = " + atMost(k - 1));
        // The shading starts at the support's lowest value rather than at −∞, unlike the
        // continuous branch.
        answer.shaded = {{d.Lowest(), k}};
    } else {
        const Extended x = d.Quantile(question.q);
        // For a continuous X, P(X ≤ x) equals q at its quantile, so q is stored instead of
        // evaluating AtMost(x) again.
        answer.probability = question.q.ToExtended();
        answer.quantile = x;
        answer.statement = "x = " + Num(x, separator);
        answer.shaded = {{-kInf, x}};
    }
    return answer;
}

} // namespace

// AtMost reads only b, while AtLeast and Exactly read only a, matching the fields EventOf and
// EventText use for each kind. A value outside the enum needs nothing.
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
    // With step 1, Outside around a = 40, b = 60 gives the pieces (−∞, 39] and [61, ∞) for a
    // discrete X. A continuous X keeps 40 and 60 as ends, since single points carry no mass.
    // Quantile yields no pieces.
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
        // A piece with lo > hi is empty and adds nothing.
        if (piece.lo > piece.hi)
            continue;
        // Only a discrete X takes a single point's mass directly. A continuous point piece goes to
        // the difference branch, which gives about 0.
        if (d.Discrete() && piece.lo == piece.hi)
            sum += d.Mass(piece.lo);
        else if (std::isinf(piece.lo))
            sum += d.AtMost(piece.hi);
        else if (std::isinf(piece.hi))
            sum += FromOn(d, piece.lo);
        else {
            // From the side where the piece lies, so that a piece far out keeps its digits.
            const Extended below = Below(d, piece.lo);
            // below is P(X < lo). Above 0.5 the piece lies in the upper tail, so P(X ≥ lo) − P(X >
            // hi) subtracts two small tails instead of two values near 1. The max with 0 keeps
            // rounding from going negative.
            sum += std::max<Extended>(0, below > 0.5L ? FromOn(d, piece.lo) - d.Above(piece.hi)
                                                      : d.AtMost(piece.hi) - below);
        }
    }
    // The two Outside pieces come from separate tails and can sum to slightly above 1.
    return std::min<Extended>(sum, 1);
}

QuestionProblems JudgeQuestion(const Question& question, const Distribution& d) {
    QuestionProblems problems;
    const QuestionNeeds needs = NeedsOf(question.kind);
    // Infinite or NaN values fail as too large. A discrete X also needs whole numbers: 2.5 fails,
    // 3.0 passes.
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
    // The order a ≤ b is checked only when both ends passed on their own, so b carries at most one
    // message.
    if (needs.a && needs.b && !problems.a && !problems.b && question.b < question.a)
        problems.b = "b darf nicht kleiner als a sein";
    if (needs.q) {
        // q = 1 is accepted only for a discrete X with a finite Highest. The message then reads
        // "höchstens 1", and otherwise "kleiner als 1".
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
    // The probability is summed over the same pieces the chart shades, so the number and the
    // shading agree.
    answer.shaded = EventOf(question, d.Discrete());
    answer.probability = EventProbability(d, answer.shaded);
    answer.statement = EventText(question, separator) + " = " + Num(answer.probability, separator);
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
    // Quantile and any unlisted kind fall through to the generic "P(X ≤ x)".
    return "P(" + x + " ≤ x)";
}

std::string ShortText(Extended x, char separator) {
    char buffer[64];
    // Four significant digits: 0.0284471 gives "0.02845", and very large or small values switch to
    // exponent form. The '.' is then swapped for the separator.
    std::snprintf(buffer, sizeof buffer, "%.4Lg", x);
    std::string text = buffer;
    std::ranges::replace(text, '.', separator);
    return text;
}

std::string RoundedText(Extended x, int decimals, char separator) {
    std::string text = FixedText(x, 0, decimals);
    // Trailing zeros are stripped only after a decimal point, so "500" keeps its zeros, "4.5800"
    // becomes "4.58" and "5.000" becomes "5".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A small negative that rounds away becomes "-0.000", then "-0" after stripping, and is shown
    // as "0".
    if (text == "-0")
        text = "0";
    std::ranges::replace(text, '.', separator);
    return text;
}

} // namespace stochalon
