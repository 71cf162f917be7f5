// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/minimumtrials.h"

#include "core/binomialtails.h"
#include "core/monotonesearch.h"
#include "core/numbertext.h"
#include "core/questioninputs.h"

namespace stochalon {
namespace {

// P(X ≥ k) or P(X ≤ k) for n trials.
Extended Probability(TrialsQuestion question, Extended p, std::uint32_t k, std::uint32_t n) {
    // A fresh BinomialTails is built for every n. This value is the plain extended number that the
    // curve plots.
    const BinomialTails x(n, p);
    return question == TrialsQuestion::AtLeast ? x.AtLeast(k) : x.AtMost(k);
}

// The same with its other side, for the answer's text.
Tail ShownTail(TrialsQuestion question, const ExactProbability& p, std::uint32_t k, std::uint32_t n) {
    // The same tail from the exact p, with both of its sides kept for the answer's text.
    const BinomialTails x(n, p);
    return question == TrialsQuestion::AtLeast ? x.AtLeastTail(k) : x.AtMostTail(k);
}

// The smallest n with P(X ≥ k) ≥ β < 1, β the least probability, if there is one up to
// kMaxTrials.
std::optional<std::uint32_t> SmallestTrials(const ExactProbability& p, std::uint32_t k,
                                            const ExactProbability& beta) {
    // The search starts at n = k, since fewer trials cannot give k hits. FirstHolding tests
    // kMaxTrials first and returns nothing when even there β is not reached. Example: p = 1/6, k =
    // 1, β = 0,9 gives n = 13, because 0,906… ≥ 0,9 > 0,887… at n = 12.
    return FirstHolding(k, kMaxTrials,
                        [&](std::uint32_t n) { return BinomialTails(n, p).AtLeastReaches(k, beta); });
}

// The largest n with P(X ≤ k) ≥ β, if it is below kMaxTrials. Up to n = k, P(X ≤ k) = 1;
// beyond, it is below 1 and falls, so β = 1 stops at k. The largest n is the one before the
// first that fails.
std::optional<std::uint32_t> LargestTrials(const ExactProbability& p, std::uint32_t k,
                                           const ExactProbability& beta) {
    // With β = 1 no search is needed: k itself is the answer.
    if (beta.Exact() == 1)
        return k;
    // Above k there is no n left within the search, so the answer counts as beyond it.
    if (k >= kMaxTrials)
        return std::nullopt;
    const auto fails = FirstHolding(
        k + 1, kMaxTrials, [&](std::uint32_t n) { return !BinomialTails(n, p).AtMostReaches(k, beta); });
    // A first failure at k + 1 gives k. When no n fails up to kMaxTrials, the answer lies beyond
    // the search.
    return fails ? std::optional(*fails - 1) : std::nullopt;
}

std::string Event(TrialsQuestion question, std::uint32_t k) {
    return (question == TrialsQuestion::AtLeast ? "P(X ≥ " : "P(X ≤ ") + std::to_string(k) + ")";
}

} // namespace

TrialsProblems TrialsInputProblems(TrialsQuestion question, const TrialsInputs& inputs) {
    // "höchstens 0 Treffer" is a real question, while "mindestens 0" holds for every n, so k
    // starts at 1 there.
    const std::int64_t fewestHits = question == TrialsQuestion::AtLeast ? 1 : 0;
    return {UnitProblem("p", inputs.p, {}), WholeProblem("k", inputs.k, fewestHits, kMaxTrials),
            UnitProblem(kLeastProbabilityName, inputs.beta, {.oneAllowed = true})};
}

TrialsAnswer FindTrials(TrialsQuestion question, const ExactProbability& p, std::uint32_t k,
                        const ExactProbability& beta) {
    checked::ClearFloatFaults();
    const bool atLeast = question == TrialsQuestion::AtLeast;
    TrialsAnswer answer;
    // This returns before any search, because P(X ≥ k) never reaches 1 for 0 < p < 1.
    if (atLeast && beta.Exact() == 1) {
        answer.outcome = TrialsAnswer::Outcome::Impossible;
        return answer;
    }
    const std::optional<std::uint32_t> n = atLeast ? SmallestTrials(p, k, beta) : LargestTrials(p, k, beta);
    // When nothing is found, n becomes kMaxTrials so that the answer can show the tail reached
    // there.
    answer.n = n.value_or(kMaxTrials);
    answer.outcome = n ? TrialsAnswer::Outcome::Found : TrialsAnswer::Outcome::BeyondSearch;
    answer.atN = ShownTail(question, p, k, answer.n);
    // The neighbour is computed only for a found n. Since n ≥ k ≥ 1 for "mindestens", n − 1 cannot
    // wrap.
    if (n)
        answer.atNeighbour = ShownTail(question, p, k, atLeast ? answer.n - 1 : answer.n + 1);
    return answer;
}

std::vector<TrialsPoint> TrialsCurve(TrialsQuestion question, Extended p, std::uint32_t k,
                                     std::uint32_t first, std::uint32_t last, std::uint32_t count) {
    checked::ClearFloatFaults();
    std::vector<TrialsPoint> curve;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The product is taken in 64 bits so that (last − first)·i cannot overflow, and count ≥ 2
        // keeps the divisor nonzero. For first = 0, last = 10 and count = 4 this gives 0, 3, 6,
        // 10.
        const auto n =
            first + static_cast<std::uint32_t>(static_cast<std::uint64_t>(last - first) * i / (count - 1));
        // Repeated n are skipped: first = 0, last = 2 and count = 5 give 0, 0, 1, 1, 2, of which
        // only 0, 1, 2 are kept.
        if (curve.empty() || curve.back().n != n)
            curve.push_back({n, Probability(question, p, k, n)});
    }
    return curve;
}

std::vector<std::string> TrialsLines(TrialsQuestion question, std::uint32_t k, const TrialsAnswer& answer,
                                     char decimalSeparator) {
    const std::string event = Event(question, k);
    const auto at = [&](const Tail& probability, std::uint32_t n) {
        return event + " = " + TailText(probability, decimalSeparator) + " für n = " + std::to_string(n);
    };
    // Impossible and BeyondSearch return their own lines here, and only Found goes on.
    switch (answer.outcome) {
    case TrialsAnswer::Outcome::Impossible:
        return {"Kein n erfüllt " + event + " ≥ 1: für jedes n bleibt " + event + " kleiner als 1."};
    case TrialsAnswer::Outcome::BeyondSearch:
        return {"Bis n = " + std::to_string(kMaxTrials) + " bleibt " + event +
                    (question == TrialsQuestion::AtLeast ? " unter der " : " nicht unter der ") +
                    kLeastProbabilityName + "; weiter sucht Stochalon nicht.",
                at(answer.atN, answer.n)};
    case TrialsAnswer::Outcome::Found:
        break;
    }
    // This is the same neighbour that FindTrials computed atNeighbour for.
    const std::uint32_t neighbour = question == TrialsQuestion::AtLeast ? answer.n - 1 : answer.n + 1;
    return {"n = " + std::to_string(answer.n), at(answer.atN, answer.n), at(answer.atNeighbour, neighbour)};
}

} // namespace stochalon
