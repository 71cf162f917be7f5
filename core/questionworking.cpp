// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/questionworking.h"

#include "core/exacttext.h"
#include "core/numbertext.h"
#include "core/rationaltext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace stochalon {
namespace {

// A term P(X ≤ x) of a line: its name, its school notation (empty where the name is all)
// and its value.
struct Term {
    std::string name;
    std::string school;
    Extended value;
};

// How a line's terms make up its event.
enum class Shape { Single, Complement, Difference, SumWithComplement };

// The terms t₁, t₂ as the shape combines them: t₁, 1 − t₁, t₁ − t₂, t₁ + (1 − t₂), where
// `combine(x, sign, y, inner)` joins two of them, `inner` the complement added to t₁.
template <typename T, typename Combine>
T Combined(Shape shape, const std::vector<T>& t, const T& one, Combine combine) {
    switch (shape) {
    case Shape::Single:
        return t[0];
    case Shape::Complement:
        return combine(one, "−", t[0], false);
    case Shape::Difference:
        return combine(t[0], "−", t[1], false);
    case Shape::SumWithComplement:
        return combine(t[0], "+", combine(one, "−", t[1], true), false);
    }
    return t[0];
}

std::string Written(Shape shape, const std::vector<std::string>& t) {
    return Combined(shape, t, std::string("1"),
                    [](const std::string& x, const char* sign, const std::string& y, bool inner) {
                        const std::string text = x + " " + sign + " " + y;
                        return inner ? "(" + text + ")" : text;
                    });
}

// The event as the working writes it, its numbers with the minus sign "−" as everywhere in
// the working (the command's result line keeps the "-" it has always printed).
std::string WorkingEvent(const Question& question, const WorkingStyle& style, const char* variable = "X") {
    std::string text = EventText(question, style.separator, variable);
    for (std::size_t at; (at = text.find('-')) != std::string::npos;)
        text.replace(at, 1, "−");
    return text;
}

// A written number read back exactly; −1, which no sum of probabilities is, where it is
// none.
Rational ReadBack(const std::string& text) {
    std::optional<std::string> problem;
    return ReadExactText(text, "x", problem).value_or(Rational(-1));
}

// The value a line ends with, rounded as its terms are; a value that rounding would hide
// keeps its four significant digits.
std::string LastNumber(Extended x, const WorkingStyle& style) {
    const std::string text = WorkingNumber(x, style);
    return x != 0 && text == "0" ? ShortText(x, style.separator) : text;
}

// The value of a line that is a single term, with its sign of equality.
std::string ResultEquals(Extended x, const WorkingStyle& style) {
    return (WrittenExactly(x, style) ? "= " : "≈ ") + LastNumber(x, style);
}

// "event = names = school ≈ numbers = result": the steps that say something new, the
// numbers with "≈" where one was rounded, the result with "=" where the written numbers
// add up to it. An approximated event is "≈" its terms.
std::string TermsLine(const std::string& event, bool approximated, Shape shape,
                      const std::vector<Term>& terms, Extended result, const WorkingStyle& style) {
    std::vector<std::string> names, schools, numbers;
    std::vector<Rational> written;
    bool exact = true;
    for (const Term& term : terms) {
        names.push_back(term.name);
        schools.push_back(term.school.empty() ? term.name : term.school);
        numbers.push_back(WorkingNumber(term.value, style));
        written.push_back(ReadBack(numbers.back()));
        exact = exact && WrittenExactly(term.value, style);
    }
    std::string line = event;
    bool first = true;
    const auto add = [&](const char* relation, const std::string& text) {
        line += std::string(" ") + (first && approximated ? "≈" : relation) + " " + text;
        first = false;
    };
    const std::string named = Written(shape, names);
    if (named != event)
        add("=", named);
    if (const std::string school = Written(shape, schools); school != named)
        add("=", school);
    const std::string last = LastNumber(result, style);
    if (shape == Shape::Single)
        return line + " " + (first && approximated ? "≈ " + last : ResultEquals(result, style));
    add(exact ? "=" : "≈", Written(shape, numbers));
    const Rational sum = Combined(shape, written, Rational(1),
                                  [](const Rational& x, const char* sign, const Rational& y, bool) {
                                      return *sign == '+' ? x + y : x - y;
                                  });
    add(ReadBack(last) == sum ? "=" : "≈", last);
    return line;
}

// An end of a piece of the event where it is cut into terms P(X ≤ x), with the text the
// standardisation writes of it ("60 + 0,5").
struct Cut {
    Extended x;
    std::string text;
};

// The event's pieces as a shape of terms: the upper end of a piece is P(X ≤ hi); below a
// lower end lies P(X ≤ lo − 1) of a discrete X and P(X ≤ lo) of a continuous one, or, of
// an approximation, the end widened by the correction.
struct Cuts {
    Shape shape;
    std::vector<Cut> at;
};
template <typename Upper, typename Lower>
Cuts CutsOf(const std::vector<Piece>& event, Upper upper, Lower lower) {
    if (event.size() == 2)
        return {Shape::SumWithComplement, {upper(event[0].hi), lower(event[1].lo)}};
    const Piece& piece = event.front();
    if (std::isinf(piece.lo))
        return {Shape::Single, {upper(piece.hi)}};
    if (std::isinf(piece.hi))
        return {Shape::Complement, {lower(piece.lo)}};
    return {Shape::Difference, {upper(piece.hi), lower(piece.lo)}};
}

// The cuts without the term below the support, which is 0: P(X ≥ 0) = 1 needs no term,
// P(0 ≤ X ≤ 60) is P(X ≤ 60), P(X < 0 oder X > 60) is 1 − P(X ≤ 60). Nothing where no term
// is left.
std::optional<Cuts> WithoutZeroTerm(const Distribution& d, Cuts cuts) {
    const std::size_t lowerAt = cuts.shape == Shape::Difference ? 1 : 0;
    const Cut& lower = cuts.at[lowerAt];
    if (cuts.shape == Shape::Single || !(lower.x <= d.Lowest() && d.AtMost(lower.x) == 0))
        return cuts;
    if (cuts.shape == Shape::Complement)
        return std::nullopt;
    cuts.at.erase(cuts.at.begin() + static_cast<std::ptrdiff_t>(lowerAt));
    cuts.shape = cuts.shape == Shape::Difference ? Shape::Single : Shape::Complement;
    return cuts;
}

// The standardisation of the normal distribution or of an approximation: μ and σ as the
// z-lines write them.
struct Standardising {
    Extended mean, sigma;
    std::string meanText, sigmaText;
};

// z = (x − μ)/σ of every cut on its own line, "z" for one, "z₁", "z₂" from the lowest up,
// and the cuts' terms Φ(z), named `byZ` by their z ("Φ(z₂)") or else by P(X ≤ x).
std::vector<Term> StandardisedTerms(const Cuts& cuts, const Standardising& s, bool byZ,
                                    const Distribution& normal, const WorkingStyle& style,
                                    WorkingSteps& working) {
    std::vector<std::size_t> order(cuts.at.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::sort(order, {}, [&cuts](std::size_t i) { return cuts.at[i].x; });
    std::vector<Term> terms(cuts.at.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const Cut& cut = cuts.at[order[rank]];
        const std::string name = order.size() == 1 ? "z" : rank == 0 ? "z₁" : "z₂";
        const Extended z = (cut.x - s.mean) / s.sigma;
        working.Line(name + " = (" + cut.text + " − " + NegativeOperand(s.meanText) + ")/" +
                     NegativeOperand(s.sigmaText) + " " + EqualsNumber(z, style));
        terms[order[rank]] = {byZ ? "Φ(" + name + ")" : "P(X ≤ " + cut.text + ")",
                              "Φ(" + WorkingNumber(z, style) + ")", normal.AtMost(cut.x)};
    }
    return terms;
}

// A given or computed value with all its digits, as the window's fields and results write
// it: an end, μ, σ.
std::string Text(Extended x, const WorkingStyle& style) {
    return WithMinusSign(GeneralText(x, style.separator));
}

// A typed probability as the terms write it: "1/6", "0,5".
std::string ProbabilityTerm(const Rational& p, const WorkingStyle& style) {
    return TermNumber(ExactProbability(p), style.separator);
}

// The event's line of a distribution without standardisation; of the binomial one with
// its F-terms.
WorkingSteps EventWorking(const Distribution& d, const TermNotation& notation, const Question& question,
                          Extended probability, const WorkingStyle& style) {
    WorkingSteps working;
    const std::string event = WorkingEvent(question, style);
    const Cuts all = CutsOf(
        EventOf(question, d.Discrete()),
        [&](Extended hi) {
            return Cut{hi, Text(hi, style)};
        },
        [&](Extended lo) {
            const Extended below = d.Discrete() ? lo - 1 : lo;
            return Cut{below, Text(below, style)};
        });
    const std::optional<Cuts> cuts = WithoutZeroTerm(d, all);
    if (question.kind == QuestionKind::Exactly || !cuts) {
        working.Line(event + " " + ResultEquals(probability, style));
        return working;
    }
    if (notation.kind == TermNotation::Kind::Normal) {
        const Standardising s{d.Mean(), d.Sigma(), Text(d.Mean(), style), Text(d.Sigma(), style)};
        const std::vector<Term> terms = StandardisedTerms(*cuts, s, false, d, style, working);
        working.Line(TermsLine(event, false, cuts->shape, terms, probability, style));
        return working;
    }
    std::vector<Term> terms;
    for (const Cut& cut : cuts->at) {
        const std::string school =
            notation.kind == TermNotation::Kind::Binomial
                ? FTerm(notation.n, ProbabilityTerm(notation.p, style), static_cast<std::int64_t>(cut.x))
                : "";
        terms.push_back({"P(X ≤ " + cut.text + ")", school, d.AtMost(cut.x)});
    }
    working.Line(TermsLine(event, false, cuts->shape, terms, probability, style));
    return working;
}

// P(X ≤ k) against q, written with as many digits as the comparison needs to read true:
// all of them where the rounded value would pass for q or cross it.
std::string Compared(const Distribution& d, Extended k, const Rational& q, const WorkingStyle& style) {
    if (k >= d.Highest())
        return "= 1";
    const Extended value = d.AtMost(k);
    const bool below = d.CompareAtMost(k, q) < 0;
    const Rational written = ReadBack(WorkingNumber(value, style));
    if (style.full || below == (written < q))
        return EqualsNumber(value, style);
    return "≈ " + ProbabilityText(value, d.Above(k), style.separator);
}

WorkingSteps QuantileWorking(const Distribution& d, const TermNotation& notation, const Question& question,
                             Extended answer, const WorkingStyle& style) {
    WorkingSteps working;
    const std::string q = ProbabilityTerm(question.q, style);
    if (!d.Discrete()) {
        if (notation.kind != TermNotation::Kind::Normal) {
            working.Line("P(X ≤ x) = " + q + " ⇒ x " + EqualsNumber(answer, style));
            return working;
        }
        const Extended z = (answer - d.Mean()) / d.Sigma();
        working.Line("Φ(z) = " + q + " ⇒ z " + EqualsNumber(z, style));
        working.Line("x = μ + z · σ = " + Text(d.Mean(), style) + " + " +
                     NegativeOperand(WorkingNumber(z, style)) + " · " + Text(d.Sigma(), style) + " " +
                     EqualsNumber(answer, style));
        return working;
    }
    const auto line = [&](Extended k, const char* versus) {
        const std::string at = "P(X ≤ " + Text(k, style) + ")";
        const std::string school =
            notation.kind == TermNotation::Kind::Binomial
                ? " = " + FTerm(notation.n, ProbabilityTerm(notation.p, style), static_cast<std::int64_t>(k))
                : "";
        working.Line(at + school + " " + Compared(d, k, question.q, style) + " " + versus + " " + q);
    };
    // Beyond 2⁶⁴ (a geometric distribution with a tiny p) k − 1 is k: no neighbour to show.
    if (answer > d.Lowest() && answer - 1 != answer)
        line(answer - 1, "<");
    line(answer, "≥");
    working.Line("Das kleinste k mit P(X ≤ k) ≥ " + q + " ist k = " + Text(answer, style) + ".");
    return working;
}

} // namespace

TermNotation NotationOf(const DistributionType& type, std::span<const std::string> texts) {
    TermNotation notation;
    if (&type == &kNormalType) {
        notation.kind = TermNotation::Kind::Normal;
    } else if (&type == &kBinomialType) {
        notation.kind = TermNotation::Kind::Binomial;
        notation.n = static_cast<std::uint32_t>(ReadNumberText(texts[0], "n", true).number->ToExtended());
        notation.p = *ReadNumberText(texts[1], "p", false).number;
    }
    return notation;
}

WorkingSteps QuestionWorking(const Distribution& distribution, const TermNotation& notation,
                             const QuestionAnswer& answer, const Question& question,
                             const WorkingStyle& style) {
    if (question.kind == QuestionKind::Quantile)
        return QuantileWorking(distribution, notation, question, answer.quantile, style);
    return EventWorking(distribution, notation, question, answer.probability, style);
}

WorkingSteps SoughtWorking(NormalSought sought, const NormalGiven& given, const NormalSolution& solution,
                           const WorkingStyle& style) {
    const bool mean = sought == NormalSought::Mean;
    const std::string name = mean ? "μ" : "σ";
    const std::string muText = mean ? name : NegativeOperand(Text(solution.mu, style));
    const std::string sigmaText = mean ? NegativeOperand(Text(solution.sigma, style)) : name;
    // The standardised end with the unknown written as its letter: "(130 − μ)/15".
    // (Appended piece by piece: GCC 12 warns falsely of overlapping copies in "(" + text.)
    const auto standardised = [&](Extended end) {
        std::string text = "(";
        text += Text(end, style);
        text += " − ";
        text += muText;
        text += ")/";
        return text + sigmaText;
    };
    const std::string q = ProbabilityTerm(given.q, style);
    Question question;
    question.a = given.x;
    question.b = given.condition == NormalCondition::Between ? given.b : given.x;
    WorkingSteps working;
    const Extended value = mean ? solution.mu : solution.sigma;
    if (given.condition == NormalCondition::Between) {
        question.kind = QuestionKind::Between;
        const std::string event = WorkingEvent(question, style);
        const Extended half = given.b - solution.mu;
        if (half != solution.mu - given.x) {
            // No closed form: the window's search solved it.
            working.Line(event + " = Φ(" + standardised(given.b) + ") − Φ(" + standardised(given.x) +
                         ") = " + q);
            working.Line(name + " " + EqualsNumber(value, style));
            return working;
        }
        // Symmetric about μ: Φ(−z) = 1 − Φ(z) leaves one Φ to solve.
        const std::string ratio = Text(half, style) + "/σ";
        const Extended z = half / solution.sigma;
        working.Line(event + " = Φ(" + ratio + ") − Φ(−" + ratio + ") = 2 · Φ(" + ratio + ") − 1 = " + q);
        working.Line("Φ(" + ratio + ") = (1 + " + q +
                     ")/2 = " + ProbabilityTerm((Rational(1) + given.q) / 2, style));
        working.Line(ratio + " " + EqualsNumber(z, style));
        working.Line("σ = " + Text(half, style) + "/" + WorkingNumber(z, style) + " " +
                     EqualsNumber(value, style));
        return working;
    }
    const std::string phi = "Φ(" + standardised(given.x) + ")";
    if (given.condition == NormalCondition::AtLeast) {
        question.kind = QuestionKind::AtLeast;
        working.Line(WorkingEvent(question, style) + " = 1 − " + phi + " = " + q + " ⇒ " + phi + " = " +
                     ProbabilityTerm(Rational(1) - given.q, style));
    } else {
        question.kind = QuestionKind::AtMost;
        working.Line(WorkingEvent(question, style) + " = " + phi + " = " + q);
    }
    const Extended z = (given.x - solution.mu) / solution.sigma;
    const std::string zText = WorkingNumber(z, style);
    working.Line(standardised(given.x) + " " + EqualsNumber(z, style));
    working.Line(mean ? "μ = " + Text(given.x, style) + " − " + NegativeOperand(zText) + " · " + sigmaText +
                            " " + EqualsNumber(value, style)
                      : "σ = (" + Text(given.x, style) + " − " + muText + ")/" + NegativeOperand(zText) +
                            " " + EqualsNumber(value, style));
    return working;
}

WorkingSteps ApproximationWorking(const NormalApproximation& approximation, const TermNotation& notation,
                                  const Question& question, const WorkingStyle& style) {
    WorkingSteps working;
    working.Heading("Näherung durch die Normalverteilung");
    if (notation.kind == TermNotation::Kind::Binomial) {
        const std::string n = std::to_string(notation.n);
        const std::string p = ProbabilityTerm(notation.p, style);
        const std::string rest = ProbabilityTerm(Rational(1) - notation.p, style);
        working.Line("μ = n · p = " + n + " · " + p + " " + EqualsNumber(approximation.mean, style));
        working.Line("σ = √(n · p · (1 − p)) = √(" + n + " · " + p + " · " + rest + ") " +
                     EqualsNumber(approximation.sigma, style));
    } else {
        working.Line("μ = E(X) " + EqualsNumber(approximation.mean, style));
        working.Line("σ = √Var(X) " + EqualsNumber(approximation.sigma, style));
    }
    const Standardising s{approximation.mean, approximation.sigma, WorkingNumber(approximation.mean, style),
                          WorkingNumber(approximation.sigma, style)};
    const std::unique_ptr<Distribution> normal = MakeNormal(s.mean, s.sigma);
    const std::string event = WorkingEvent(question, style);
    const std::string half = std::string("0") + style.separator + "5";
    for (const bool corrected : {true, false}) {
        working.Line(corrected ? "mit Stetigkeitskorrektur:" : "ohne Stetigkeitskorrektur:");
        const Cuts cuts = CutsOf(
            EventOf(question, true),
            [&](Extended hi) {
                return corrected ? Cut{hi + 0.5L, Text(hi, style) + " + " + half} : Cut{hi, Text(hi, style)};
            },
            [&](Extended lo) {
                return corrected ? Cut{lo - 0.5L, Text(lo, style) + " − " + half} : Cut{lo, Text(lo, style)};
            });
        const std::vector<Term> terms = StandardisedTerms(cuts, s, true, *normal, style, working);
        working.Line(TermsLine(event, true, cuts.shape, terms,
                               corrected ? approximation.corrected : approximation.uncorrected, style));
    }
    if (approximation.poisson)
        working.Line("Poissonverteilung mit λ = n · p " + EqualsNumber(approximation.mean, style) + ": " +
                     WorkingEvent(question, style, "Y") + " " + ResultEquals(*approximation.poisson, style));
    working.Heading("Laplace-Bedingung");
    working.Line(LaplaceVerdict(approximation, style.separator));
    return working;
}

} // namespace stochalon
