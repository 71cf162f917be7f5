// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/searchworking.h"

#include "core/rationaltext.h"

#include "core/binomialtails.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <functional>
#include <vector>

namespace stochalon {
namespace {

// One systematic trial over x = first … last (k or n): a value at each x compared with a
// level. The chosen x meets the level; its neighbour, the next x the search tried beyond
// it, does not.
struct Trial {
    std::string variable;
    std::string valueTitle;
    std::function<std::string(std::int64_t)> term;
    std::function<Extended(std::int64_t)> value;
    std::function<std::strong_ordering(std::int64_t)> versus; // the value against the level
    bool meetsAtMost = true;                                  // the chosen value is ≤ the level (else ≥)
    std::string levelName, levelText;
};

// The rows a trial shows, and where the search ended.
struct TrialRows {
    std::int64_t first = 0, last = 0;
    std::optional<std::int64_t> chosen, neighbour;
};

struct Row {
    std::int64_t x;
    Extended value;
    std::strong_ordering versus;
};

const char* Sign(std::strong_ordering order) {
    return order < 0 ? "<" : order == 0 ? "=" : ">";
}

WorkingSteps Written(const Trial& trial, const TrialRows& shown, const WorkingStyle& style) {
    std::vector<Row> rows;
    for (std::int64_t x = shown.first; x <= shown.last; ++x)
        rows.push_back({x, trial.value(x), trial.versus(x)});
    TrialTable table{{trial.variable, trial.valueTitle, "Vergleich mit " + trial.levelName}, {}, {}};
    for (const Row& row : rows) {
        if (shown.chosen == row.x)
            table.marked = table.rows.size();
        table.rows.push_back({std::to_string(row.x), WorkingNumber(row.value, style),
                              std::string(Sign(row.versus)) + " " + trial.levelText});
    }
    WorkingSteps working;
    working.Table(std::move(table));
    if (!shown.chosen)
        return working;

    const auto row = [&rows](std::int64_t x) {
        return *std::find_if(rows.begin(), rows.end(), [x](const Row& r) { return r.x == x; });
    };
    const auto side = [&](std::int64_t x) { return trial.term(x) + " " + EqualsNumber(row(x).value, style); };
    // The chosen value against the level: "=" where it is the level exactly.
    const std::string meets = row(*shown.chosen).versus == 0 ? " = " : " ≤ ";
    std::string comparison;
    if (trial.meetsAtMost)
        comparison = side(*shown.chosen) + meets + trial.levelText +
                     (shown.neighbour ? " < " + side(*shown.neighbour) : "");
    else
        comparison = (shown.neighbour ? side(*shown.neighbour) + " < " : "") + trial.levelText + meets +
                     side(*shown.chosen);
    working.Line(comparison + " ⇒ " + trial.variable + " = " + std::to_string(*shown.chosen));
    return working;
}

// The rows around the chosen x within 0 … last, and its neighbour one `step` away (none for
// step 0); without a chosen x (an empty region) the rows around the end where it would be.
TrialRows Around(std::int64_t chosen, bool found, int step, std::int64_t last) {
    TrialRows rows{std::max<std::int64_t>(0, chosen - kTrialRowsEachSide),
                   std::min(last, chosen + kTrialRowsEachSide),
                   {},
                   {}};
    if (found)
        rows.chosen = chosen;
    if (found && step != 0)
        rows.neighbour = chosen + step;
    return rows;
}

// "1 − F(n; p; k − 1)", the probability of at least k hits; 1 for k = 0.
std::string AtLeastTerm(std::uint32_t n, const std::string& p, std::int64_t k) {
    return k == 0 ? "1" : "1 − " + FTerm(n, p, k - 1);
}

// A column's title: "P(X ≥ k) = 1 − F(100; 0,5; k − 1)", "P(X ≥ 1) = 1 − F(n; 1/6; 0)".
std::string AtLeastTitle(const std::string& trials, const std::string& p, const std::string& k,
                         const std::string& kBelow) {
    return "P(X ≥ " + k + ") = 1 − " + FTerm(trials, p, kBelow);
}

// A level as the table names it and writes it.
struct TrialLevel {
    std::string name, text;
};

// A trial over k for one distribution: of F(n; p; k), or `upperTail` of P(X ≥ k) =
// 1 − F(n; p; k − 1), each compared with the level as `versus` decides.
Trial KTrial(bool upperTail, std::uint32_t n, const std::string& pText, const BinomialTails& x,
             std::function<std::strong_ordering(std::uint32_t)> versus, bool meetsAtMost,
             const TrialLevel& level) {
    Trial trial{"k",
                FTerm(std::to_string(n), pText, "k"),
                [n, pText](std::int64_t k) { return FTerm(n, pText, k); },
                [&x](std::int64_t k) { return x.AtMost(static_cast<std::uint32_t>(k)); },
                [versus](std::int64_t k) { return versus(static_cast<std::uint32_t>(k)); },
                meetsAtMost,
                level.name,
                level.text};
    if (upperTail) {
        trial.valueTitle = AtLeastTitle(std::to_string(n), pText, "k", "k − 1");
        trial.term = [n, pText](std::int64_t k) { return AtLeastTerm(n, pText, k); };
        trial.value = [&x](std::int64_t k) { return x.AtLeast(static_cast<std::uint32_t>(k)); };
    }
    return trial;
}

// A rejection region's trial: on the left the largest k with F(n; p; k) ≤ level, on the
// right the smallest k with P(X ≥ k) ≤ level; an empty region says why.
WorkingSteps RegionSearch(bool right, std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                          const std::optional<TailRegion>& region, const WorkingStyle& style) {
    const BinomialTails x(n, p);
    const Rational& exact = level.value.Exact();
    const Trial trial = KTrial(
        right, n, TermNumber(p, style.separator), x,
        [&](std::uint32_t k) { return right ? x.CompareAtLeast(k, exact) : x.CompareAtMost(k, exact); }, true,
        {level.name, ExactText(exact, style.separator)});
    // Where the region would begin: at 0 on the left, at n on the right.
    const std::int64_t end = right ? n : 0;
    WorkingSteps working =
        Written(trial, Around(region ? region->bound : end, region.has_value(), right ? -1 : 1, n), style);
    if (!region)
        working.Line("Schon " + trial.term(end) + " > " + trial.levelText + ": Der " +
                     (right ? "rechtsseitige" : "linksseitige") + " Ablehnungsbereich ist leer.");
    return working;
}

// For at least one hit, or no hit at all, the tail is a power of 1 − p, and the bound on n
// follows from a logarithm as a student solves it: "1 − (5/6)ⁿ ≥ 0,9 ⇔ (5/6)ⁿ ≤ 0,1 ⇔
// n ≥ ln(0,1)/ln(5/6) ≈ 12,6293". Dividing by ln(1 − p) < 0 turns the sign, which the working
// says. The n itself is the search's, which the trial table confirms.
WorkingSteps LogarithmSolution(bool atLeast, const ExactProbability& p, const ExactProbability& beta,
                               const TrialsAnswer& answer, const WorkingStyle& style) {
    const Rational miss = Rational(1) - p.Exact();
    const Rational bound = atLeast ? Rational(1) - beta.Exact() : beta.Exact();
    const std::string missText = TermNumber(ExactProbability(miss), style.separator);
    const std::string boundText = ExactText(bound, style.separator);
    const std::string power = "(" + missText + ")ⁿ";
    Extended ratio = std::log(ExactProbability(bound).Value()) / std::log1p(-p.Value());
    if (ratio == 0) // ln 1 / ln(1 − p) is −0, which is written as 0
        ratio = 0;
    const std::string logs = "ln(" + boundText + ")/ln(" + missText + ") " + EqualsNumber(ratio, style);
    WorkingSteps working;
    if (atLeast) {
        working.Line("P(X ≥ 1) = 1 − P(X = 0) = 1 − " + power + " ≥ " +
                     ExactText(beta.Exact(), style.separator));
        working.Line("⇔ " + power + " ≤ " + boundText);
        working.Line("⇔ n ≥ " + logs + " (geteilt durch ln(" + missText +
                     ") < 0: das Ungleichheitszeichen kehrt sich um)");
        working.Line("⇒ kleinstes n = " + std::to_string(answer.n));
    } else {
        working.Line("P(X ≤ 0) = P(X = 0) = " + power + " ≥ " + boundText);
        working.Line("⇔ n ≤ " + logs + " (geteilt durch ln(" + missText +
                     ") < 0: das Ungleichheitszeichen kehrt sich um)");
        working.Line("⇒ größtes n = " + std::to_string(answer.n));
    }
    return working;
}

} // namespace

WorkingSteps LeftRegionSearch(std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                              const std::optional<TailRegion>& region, const WorkingStyle& style) {
    return RegionSearch(false, n, p, level, region, style);
}

WorkingSteps RightRegionSearch(std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                               const std::optional<TailRegion>& region, const WorkingStyle& style) {
    return RegionSearch(true, n, p, level, region, style);
}

WorkingSteps QuantileSearch(std::uint32_t n, const ExactProbability& p, const ExactProbability& q,
                            const Quantiles& quantiles, const WorkingStyle& style) {
    const BinomialTails x(n, p);
    const std::string pText = TermNumber(p, style.separator);
    const TrialLevel level{"q", ExactText(q.Exact(), style.separator)};
    // The smallest k: the one below fails; the largest: the one above fails.
    const bool lowerHasNeighbour = quantiles.lower > 0;
    const bool upperHasNeighbour = quantiles.upper < n;
    WorkingSteps working;
    working.Heading("Kleinstes k mit F(k) ≥ q:");
    working.Append(
        Written(KTrial(
                    false, n, pText, x, [&](std::uint32_t k) { return x.AtMostVersus(k, q); }, false, level),
                Around(quantiles.lower, true, lowerHasNeighbour ? -1 : 0, n), style));
    working.Heading("Größtes k mit P(X ≥ k) ≥ q:");
    working.Append(
        Written(KTrial(
                    true, n, pText, x, [&](std::uint32_t k) { return x.AtLeastVersus(k, q); }, false, level),
                Around(quantiles.upper, true, upperHasNeighbour ? 1 : 0, n), style));
    return working;
}

WorkingSteps TrialsSearch(TrialsQuestion question, const ExactProbability& p, std::uint32_t k,
                          const ExactProbability& beta, const TrialsAnswer& answer,
                          const WorkingStyle& style) {
    const std::string pText = TermNumber(p, style.separator);
    const std::string betaText = ExactText(beta.Exact(), style.separator);
    const bool atLeast = question == TrialsQuestion::AtLeast;
    WorkingSteps working;
    if (answer.outcome == TrialsAnswer::Outcome::Impossible) {
        working.Line("P(X ≥ " + std::to_string(k) + ") = " + "1 − " +
                     FTerm("n", pText, std::to_string(k - 1)) + " < 1 für jedes n: Kein n erreicht die " +
                     kLeastProbabilityName + " 1.");
        return working;
    }
    if (answer.outcome == TrialsAnswer::Outcome::BeyondSearch) {
        working.Line("Bis n = " + std::to_string(kMaxTrials) + " erreicht kein n die Bedingung.");
        return working;
    }
    const std::string kText = std::to_string(k);
    Trial trial{"n",
                atLeast ? AtLeastTitle("n", pText, kText, std::to_string(k - 1))
                        : "P(X ≤ " + kText + ") = " + FTerm("n", pText, kText),
                [=](std::int64_t n) {
                    const auto trials = static_cast<std::uint32_t>(n);
                    return atLeast ? AtLeastTerm(trials, pText, k) : FTerm(trials, pText, k);
                },
                [=](std::int64_t n) {
                    const BinomialTails x(static_cast<std::uint32_t>(n), p);
                    return atLeast ? x.AtLeast(k) : x.AtMost(k);
                },
                [=](std::int64_t n) {
                    const BinomialTails x(static_cast<std::uint32_t>(n), p);
                    return atLeast ? x.AtLeastVersus(k, beta) : x.AtMostVersus(k, beta);
                },
                false,
                kLeastProbabilityName,
                betaText};
    // The smallest n: the one below fails; the largest: the one above.
    const TrialRows shown = Around(answer.n, true, atLeast ? (answer.n > 0 ? -1 : 0) : 1,
                                   std::int64_t{answer.n} + kTrialRowsEachSide);
    // The logarithm needs 0 < p < 1; beyond it the trial table alone shows the answer.
    if ((atLeast ? k == 1 : k == 0) && p.Value() > 0 && p.Value() < 1)
        working.Append(LogarithmSolution(atLeast, p, beta, answer, style));
    working.Append(Written(trial, shown, style));
    return working;
}

} // namespace stochalon
