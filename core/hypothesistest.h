// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The significance test of a binomial probability as school teaches it: the rejection
// region at level α (the one of the ranges, see binomialrange.h), the acceptance region,
// the actual probability of an error of the first kind, the error of the second kind β
// and the power 1 − β for a true p₁, and the operating characteristic β(p) over 0 ≤ p ≤ 1.
// Shared by the window's test page and the command line.
//
// β(p) and 1 − β(p) are each the sum of their own region, from the tails where they are
// small: neither is 1 − (the other), so that an error probability of 1e-4000 keeps its digits.

#include "core/binomialrange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

// Which p the alternative H₁ names: p < p₀, p > p₀ or p ≠ p₀.
enum class TestSide { Left, Right, TwoSided };

// The inputs as read from fields or arguments; n is still unchecked. No p₁: not asked.
struct HypothesisTestInputs {
    std::int64_t n = 0;
    ExactProbability p0 = 0;
    ExactProbability alpha = 0;
    TestSide side = TestSide::TwoSided;
    std::optional<ExactProbability> p1;
};

// Why an input cannot be used, in a few German words; nothing where it is fine.
struct HypothesisTestProblems {
    std::optional<std::string> n, p0, alpha, p1;
};
HypothesisTestProblems HypothesisTestInputProblems(const HypothesisTestInputs& inputs);

// The fields' texts as typed, decimals or fractions; an empty p₁ is not asked.
struct HypothesisTestTexts {
    std::string n, p0, alpha, p1;
    TestSide side = TestSide::TwoSided;
};
// The texts read and judged: a text that is no number names that fault ("n fehlt",
// "α ist keine Zahl"), a number the fault HypothesisTestInputProblems finds.
struct HypothesisTestReading {
    HypothesisTestInputs inputs;
    HypothesisTestProblems problems;
};
HypothesisTestReading ReadHypothesisTest(const HypothesisTestTexts& texts);

// A remark when p₁ is no value of H₁ ("p₁ ≥ p₀: nicht in H₁"); β is computed all the same.
std::optional<std::string> OutsideAlternativeRemark(TestSide side, Extended p0, Extended p1);

// The test of p₀ at level α: the rejection region {0, …, low} ∪ {high, …, n} (each side
// with its probability under p₀, either or both may be missing) and the acceptance region
// between them, which is never empty.
struct HypothesisTest {
    std::uint32_t n = 0;
    std::optional<TailRegion> low, high;
    BarRange acceptance;
    Extended firstKindError = 0; // P(X in the rejection region | p = p₀), the actual level
};
// For valid n, p₀ and α.
HypothesisTest ComputeHypothesisTest(std::uint32_t n, const ExactProbability& p0,
                                     const ExactProbability& alpha, TestSide side);

// β(p) = P(X in the acceptance region | p) and the power 1 − β(p) = P(X in the rejection
// region | p), for 0 ≤ p ≤ 1.
struct TestErrors {
    Extended beta = 0;
    Extended power = 0;
};
TestErrors ErrorsAt(const HypothesisTest& test, Extended p);

// Where the operating characteristic falls or rises: from a little before the acceptance
// region's lower end to a little after its upper end, in p, with p₀ inside; a curve
// sampled evenly over 0 … 1 would cross this in a step or two at large n.
struct ProbabilitySpan {
    Extended low = 0;
    Extended high = 1;
};
ProbabilitySpan SteepPart(const HypothesisTest& test, Extended p0);

// The operating characteristic at kEvenCurvePoints + 1 evenly spaced p over 0 … 1, at
// kSteepCurvePoints + 1 over SteepPart, and at p₀ and p₁ themselves, in rising order of p:
// at least 400 points, most of them where the curve changes.
inline constexpr int kEvenCurvePoints = 200;
inline constexpr int kSteepCurvePoints = 250;
struct CurvePoint {
    Extended p = 0;
    TestErrors errors;
};
std::vector<CurvePoint> OperatingCharacteristic(const HypothesisTest& test, Extended p0,
                                                std::optional<Extended> p1);

// The regions as sets, "{0, …, 41} ∪ {61, …, 100}", "{42, …, 100}", "leer", and as
// conditions on X, "X ≤ 41 oder X ≥ 61", "42 ≤ X ≤ 100", "leer".
std::string RejectionSetText(const HypothesisTest& test);
std::string AcceptanceSetText(const HypothesisTest& test);
std::string RejectionConditionText(const HypothesisTest& test);
std::string AcceptanceConditionText(const HypothesisTest& test);

} // namespace stochalon
