// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/searchworking.h"

#include "core/binomialtails.h"

#include <algorithm>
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

// The rows around `around` within lo … hi.
TrialRows RowsAround(std::int64_t around, std::int64_t lo, std::int64_t hi) {
    return {std::max(lo, around - kTrialRowsEachSide), std::min(hi, around + kTrialRowsEachSide), {}, {}};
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

} // namespace

WorkingSteps LeftRegionSearch(std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                              const std::optional<TailRegion>& region, const WorkingStyle& style) {
    const BinomialTails x(n, p);
    const std::string pText = TermNumber(p, style.separator);
    Trial trial{
        "k",
        FTerm(std::to_string(n), pText, "k"),
        [n, pText](std::int64_t k) { return FTerm(n, pText, k); },
        [&x](std::int64_t k) { return x.AtMost(static_cast<std::uint32_t>(k)); },
        [&](std::int64_t k) { return x.CompareAtMost(static_cast<std::uint32_t>(k), level.value.Exact()); },
        true,
        level.name,
        TypedNumber(level.value.Exact(), style.separator)};
    const std::int64_t bound = region ? region->bound : 0;
    TrialRows shown = RowsAround(bound, 0, n);
    if (region) {
        shown.chosen = bound;
        shown.neighbour = bound + 1;
    }
    WorkingSteps working = Written(trial, shown, style);
    if (!region)
        working.Line("Schon " + FTerm(n, pText, 0) + " > " + trial.levelText +
                     ": Der linksseitige Ablehnungsbereich ist leer.");
    return working;
}

WorkingSteps RightRegionSearch(std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                               const std::optional<TailRegion>& region, const WorkingStyle& style) {
    const BinomialTails x(n, p);
    const std::string pText = TermNumber(p, style.separator);
    Trial trial{
        "k",
        AtLeastTitle(std::to_string(n), pText, "k", "k − 1"),
        [n, pText](std::int64_t k) { return AtLeastTerm(n, pText, k); },
        [&x](std::int64_t k) { return x.AtLeast(static_cast<std::uint32_t>(k)); },
        [&](std::int64_t k) { return x.CompareAtLeast(static_cast<std::uint32_t>(k), level.value.Exact()); },
        true,
        level.name,
        TypedNumber(level.value.Exact(), style.separator)};
    const std::int64_t bound = region ? region->bound : n;
    TrialRows shown = RowsAround(bound, 0, n);
    if (region) {
        shown.chosen = bound;
        shown.neighbour = bound - 1;
    }
    WorkingSteps working = Written(trial, shown, style);
    if (!region)
        working.Line("Schon P(X ≥ " + std::to_string(n) + ") = " + AtLeastTerm(n, pText, n) + " > " +
                     trial.levelText + ": Der rechtsseitige Ablehnungsbereich ist leer.");
    return working;
}

WorkingSteps QuantileSearch(std::uint32_t n, const ExactProbability& p, const ExactProbability& q,
                            const Quantiles& quantiles, const WorkingStyle& style) {
    const BinomialTails x(n, p);
    const std::string pText = TermNumber(p, style.separator);
    const std::string qText = TypedNumber(q.Exact(), style.separator);
    Trial lower{"k",
                FTerm(std::to_string(n), pText, "k"),
                [n, pText](std::int64_t k) { return FTerm(n, pText, k); },
                [&x](std::int64_t k) { return x.AtMost(static_cast<std::uint32_t>(k)); },
                [&](std::int64_t k) { return x.AtMostVersus(static_cast<std::uint32_t>(k), q); },
                false,
                "q",
                qText};
    TrialRows lowerRows = RowsAround(quantiles.lower, 0, n);
    lowerRows.chosen = quantiles.lower;
    if (quantiles.lower > 0)
        lowerRows.neighbour = quantiles.lower - 1;
    Trial upper{"k",
                AtLeastTitle(std::to_string(n), pText, "k", "k − 1"),
                [n, pText](std::int64_t k) { return AtLeastTerm(n, pText, k); },
                [&x](std::int64_t k) { return x.AtLeast(static_cast<std::uint32_t>(k)); },
                [&](std::int64_t k) { return x.AtLeastVersus(static_cast<std::uint32_t>(k), q); },
                false,
                "q",
                qText};
    TrialRows upperRows = RowsAround(quantiles.upper, 0, n);
    upperRows.chosen = quantiles.upper;
    if (quantiles.upper < n)
        upperRows.neighbour = quantiles.upper + 1;

    WorkingSteps working;
    working.Heading("Kleinstes k mit F(k) ≥ q:");
    working.Append(Written(lower, lowerRows, style));
    working.Heading("Größtes k mit P(X ≥ k) ≥ q:");
    working.Append(Written(upper, upperRows, style));
    return working;
}

WorkingSteps TrialsSearch(TrialsQuestion question, const ExactProbability& p, std::uint32_t k,
                          const ExactProbability& beta, const TrialsAnswer& answer,
                          const WorkingStyle& style) {
    const std::string pText = TermNumber(p, style.separator);
    const std::string betaText = TypedNumber(beta.Exact(), style.separator);
    const bool atLeast = question == TrialsQuestion::AtLeast;
    WorkingSteps working;
    if (answer.outcome == TrialsAnswer::Outcome::Impossible) {
        working.Line("P(X ≥ " + std::to_string(k) + ") = " + "1 − " +
                     FTerm("n", pText, std::to_string(k - 1)) + " < 1 für jedes n: Kein n erreicht β = 1.");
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
                "β",
                betaText};
    TrialRows shown = RowsAround(answer.n, 0, std::int64_t{answer.n} + kTrialRowsEachSide);
    shown.chosen = answer.n;
    if (atLeast && answer.n > 0)
        shown.neighbour = answer.n - 1;
    if (!atLeast)
        shown.neighbour = answer.n + 1;
    working.Append(Written(trial, shown, style));
    return working;
}

} // namespace stochalon
