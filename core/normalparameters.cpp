// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normalparameters.h"

#include "core/boosterrors.h"
#include "core/numbertext.h"

#include <boost/math/distributions/normal.hpp>

#include <cmath>
#include <vector>

namespace stochalon {
namespace {

using StandardNormal = boost::math::normal_distribution<Extended, BoostFaultPolicy>;

// z with P(Z ≤ z) = q, the upper half from the complement 1 − q formed exactly.
Extended StandardQuantile(const Rational& q) {
    const StandardNormal z;
    if (q <= Rational(1, 2))
        return FromBoost([&] { return quantile(z, q.ToExtended()); });
    const Extended upper = (Rational(1) - q).ToExtended();
    return FromBoost([&] { return quantile(boost::math::complement(z, upper)); });
}

// z with P(Z ≤ z) = q for P(X ≤ x) = q, and with P(Z ≥ z) = q for P(X ≥ x) = q.
Extended ConditionQuantile(const NormalGiven& given) {
    return given.condition == NormalCondition::AtMost ? StandardQuantile(given.q)
                                                      : StandardQuantile(Rational(1) - given.q);
}

// P(a ≤ X ≤ b) for N(μ; σ²), falling from 1 to 0 as σ grows.
Extended IntervalProbability(Extended a, Extended b, Extended mu, Extended sigma) {
    const StandardNormal z;
    return FromBoost(
        [&] { return 1 - cdf(z, (a - mu) / sigma) - cdf(boost::math::complement(z, (b - mu) / sigma)); });
}

} // namespace

NormalGiven GivenOf(const Question& question) {
    switch (question.kind) {
    case QuestionKind::AtLeast:
        return {NormalCondition::AtLeast, question.a, 0, question.q};
    case QuestionKind::Between:
        return {NormalCondition::Between, question.a, question.b, question.q};
    default:
        return {NormalCondition::AtMost, question.b, 0, question.q};
    }
}

std::optional<std::string> NormalLevelProblem(const Rational& q) {
    if (q.Sign() <= 0 || q >= Rational(1))
        return "Die Wahrscheinlichkeit muss zwischen 0 und 1 liegen";
    return std::nullopt;
}

std::optional<std::string> NormalMeanProblem(const NormalGiven& given) {
    return NormalLevelProblem(given.q);
}

std::optional<std::string> NormalSigmaProblem(const NormalGiven& given, Extended mu) {
    if (auto problem = NormalLevelProblem(given.q))
        return problem;
    if (given.condition == NormalCondition::Between) {
        if (!(given.x < mu && mu < given.b))
            return "μ muss zwischen a und b liegen (a < μ < b)";
        return std::nullopt;
    }
    // P(X ≤ x) is above 1/2 exactly when x lies above μ; for P(X ≥ x) the other way round.
    const int side = given.x > mu ? 1 : (given.x < mu ? -1 : 0);
    const int levelSide = (given.q <=> Rational(1, 2)) > 0 ? 1 : ((given.q <=> Rational(1, 2)) < 0 ? -1 : 0);
    const int wanted = given.condition == NormalCondition::AtMost ? levelSide : -levelSide;
    if (side == 0 || side != wanted)
        return "Zu x und μ passt diese Wahrscheinlichkeit bei keinem σ";
    return std::nullopt;
}

Extended SolveNormalMean(const NormalGiven& given, Extended sigma) {
    // P(X ≤ x) = Φ((x − μ)/σ) = q: μ = x − σ·z.
    return given.x - sigma * ConditionQuantile(given);
}

Extended SolveNormalSigma(const NormalGiven& given, Extended mu) {
    if (given.condition != NormalCondition::Between)
        return (given.x - mu) / ConditionQuantile(given);
    const Extended q = given.q.ToExtended();
    // Bracket σ by halving and doubling, then bisect on the logarithm to the last digit.
    Extended lo = given.b - given.x, hi = lo;
    while (IntervalProbability(given.x, given.b, mu, lo) < q)
        lo /= 2;
    while (IntervalProbability(given.x, given.b, mu, hi) > q)
        hi *= 2;
    for (int step = 0; step < 200 && hi - lo > hi * 1e-18L; ++step) {
        const Extended middle = std::sqrt(lo * hi);
        (IntervalProbability(given.x, given.b, mu, middle) > q ? lo : hi) = middle;
    }
    return (lo + hi) / 2;
}

FieldReading<Extended> ReadKnownParameter(NormalSought sought, std::span<const std::string> texts) {
    // The sought one stands in with its default, which raises no fault of its own.
    const std::size_t soughtAt = sought == NormalSought::Mean ? 0 : 1;
    std::vector<std::string> read(texts.begin(), texts.end());
    read[soughtAt] = kNormalType.defaults[soughtAt];
    const DistributionReading reading = ReadDistribution(kNormalType, read);
    FieldReading<Extended> known;
    known.problem = reading.problems[1 - soughtAt];
    if (reading.distribution)
        known.number =
            sought == NormalSought::Mean ? reading.distribution->Sigma() : reading.distribution->Mean();
    return known;
}

std::optional<std::string> SoughtProblem(NormalSought sought, const NormalGiven& given, Extended known) {
    return sought == NormalSought::Mean ? NormalMeanProblem(given) : NormalSigmaProblem(given, known);
}

NormalSolution SolveSought(NormalSought sought, const NormalGiven& given, Extended known, char separator) {
    const bool mean = sought == NormalSought::Mean;
    NormalSolution solution;
    solution.mu = mean ? SolveNormalMean(given, known) : known;
    solution.sigma = mean ? known : SolveNormalSigma(given, known);
    solution.statement =
        (mean ? "μ = " : "σ = ") + GeneralText(mean ? solution.mu : solution.sigma, separator);
    return solution;
}

} // namespace stochalon
