// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// "Wie oft muss man mindestens …?": the smallest number of trials n with P(X ≥ k) ≥ β, and
// its counterpart for "höchstens", the largest n with P(X ≤ k) ≥ β. P(X ≥ k) grows with n
// and P(X ≤ k) falls, so both are found exactly by bisection over n up to ten million.
// β here is the least probability the event must reach; the windows and the command line
// call it "Mindestwahrscheinlichkeit", because on the test page β is the error of the
// second kind.

#include "core/binomialtails.h"
#include "core/exactprobability.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

inline constexpr std::uint32_t kMaxTrials = 10'000'000;

// The name of β in the notes, the messages and the answers.
inline constexpr const char* kLeastProbabilityName = "Mindestwahrscheinlichkeit";

enum class TrialsQuestion {
    AtLeast, // mindestens k Treffer: the smallest n with P(X ≥ k) ≥ β
    AtMost,  // höchstens k Treffer: the largest n with P(X ≤ k) ≥ β
};

// The inputs as read from fields or arguments.
struct TrialsInputs {
    ExactProbability p = 0;
    std::int64_t k = 0;
    ExactProbability beta = 0;
};
struct TrialsProblems {
    std::optional<std::string> p, k, beta;
};
// 0 < p < 1, 0 < β ≤ 1; k from 1 ("mindestens") or 0 ("höchstens") to ten million.
TrialsProblems TrialsInputProblems(TrialsQuestion question, const TrialsInputs& inputs);

struct TrialsAnswer {
    enum class Outcome {
        Found,
        Impossible,  // β = 1 for "mindestens": P(X ≥ k) stays below 1 for every n
        BeyondSearch // the answer lies beyond kMaxTrials; n is kMaxTrials
    };
    Outcome outcome = Outcome::Found;
    std::uint32_t n = 0;
    Tail atN;         // P(X ≥ k) or P(X ≤ k) for n
    Tail atNeighbour; // the same for n − 1 ("mindestens") or n + 1 ("höchstens")
};
// For valid inputs; a tail that equals β counts as reaching it, decided exactly.
TrialsAnswer FindTrials(TrialsQuestion question, const ExactProbability& p, std::uint32_t k,
                        const ExactProbability& beta);

// The answer as the window and the command line write it: "n = 13",
// "P(X ≥ 1) = 0,906… für n = 13", "P(X ≥ 1) = 0,887… für n = 12"; or a sentence.
std::vector<std::string> TrialsLines(TrialsQuestion question, std::uint32_t k, const TrialsAnswer& answer,
                                     char decimalSeparator);

// P(X ≥ k) ("mindestens") or P(X ≤ k) ("höchstens") at up to `count` (≥ 2) whole n spread
// evenly from `first` to `last`: the curve on which the search walks.
struct TrialsPoint {
    std::uint32_t n = 0;
    Extended probability = 0;
};
std::vector<TrialsPoint> TrialsCurve(TrialsQuestion question, Extended p, std::uint32_t k,
                                     std::uint32_t first, std::uint32_t last, std::uint32_t count);

} // namespace stochalon
