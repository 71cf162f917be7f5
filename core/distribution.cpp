// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/distribution.h"

#include "core/exacttext.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>

namespace stochalon {

namespace {

std::strong_ordering Order(Extended x, Extended y) {
    return x < y ? std::strong_ordering::less
                 : (x > y ? std::strong_ordering::greater : std::strong_ordering::equal);
}

} // namespace

std::vector<Extended> Distribution::Masses(Extended lo, std::size_t count) const {
    std::vector<Extended> masses;
    masses.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        masses.push_back(Mass(lo + static_cast<Extended>(i)));
    return masses;
}

std::strong_ordering Distribution::CompareAtMost(Extended k, const Rational& q) const {
    // Above 1/2 as P(X > k) against 1 − q formed exactly: near 1 both P(X ≤ k) and q round
    // to 1, and the comparison would stop at the first k whose P(X ≤ k) rounds so.
    if (q > Rational(1, 2))
        return Order((Rational(1) - q).ToExtended(), Above(k));
    return Order(AtMost(k), q.ToExtended());
}

Extended SmallestWithAtMost(const Distribution& distribution, const Rational& q) {
    const Extended lowest = distribution.Lowest(), highest = distribution.Highest();
    // P(X ≤ k) reaches 1 at the top of the support, and only there.
    if (q >= Rational(1))
        return highest;
    Extended k = std::clamp(std::ceil(distribution.Quantile(q)), lowest, highest);
    // The library's guess is at most a few steps off; the steps decide by the exact
    // comparison where the distribution has one. Beyond 2⁶⁴ a step of 1 no longer changes k
    // (a geometric distribution with a tiny p): there the guess is the answer.
    while (k > lowest && k - 1 != k && distribution.CompareAtMost(k - 1, q) >= 0)
        --k;
    while (k < highest && k + 1 != k && distribution.CompareAtMost(k, q) < 0)
        ++k;
    return k;
}

std::int64_t WholeValue(Extended x) {
    return static_cast<std::int64_t>(std::clamp<Extended>(x, -1e18L, 1e18L));
}

std::optional<std::string> FiniteProblem(std::string_view name, Extended x) {
    if (!std::isfinite(x))
        return std::string(name) + " ist zu groß";
    return std::nullopt;
}

std::optional<std::string> PositiveProblem(std::string_view name, Extended x, Extended highest) {
    if (!(x > 0))
        return std::string(name) + " muss größer als 0 sein";
    if (x > highest)
        return std::string(name) + " darf höchstens " + GeneralText(highest, ',') + " sein";
    return std::nullopt;
}

const DistributionType* FindDistributionType(std::string_view word) {
    const auto found = std::ranges::find(kDistributionTypes, word, &DistributionType::word);
    return found == std::end(kDistributionTypes) ? nullptr : *found;
}

FieldReading<Rational> ReadNumberText(std::string_view text, std::string_view name, bool whole) {
    FieldReading<Rational> reading;
    reading.number = ReadExactText(text, name, reading.problem);
    if (reading.number && whole && !reading.number->IsWhole()) {
        reading.number.reset();
        reading.problem = std::string(name) + " muss eine ganze Zahl sein";
    }
    return reading;
}

DistributionReading ReadDistribution(const DistributionType& type, std::span<const std::string> texts) {
    std::vector<FieldReading<Rational>> readings;
    std::vector<Extended> values;
    for (std::size_t i = 0; i < type.parameters.size(); ++i) {
        const ParameterShape& shape = type.parameters[i];
        readings.push_back(ReadNumberText(texts[i], shape.name, shape.whole));
        // A text that is no number stands in with the field's default, which raises no
        // fault of its own, so that the other parameters are still judged.
        const Extended standIn = ReadNumberText(type.defaults[i], "", false).number->ToExtended();
        values.push_back(readings.back().number ? readings.back().number->ToExtended() : standIn);
    }
    const auto judged = type.judge(values);
    DistributionReading result;
    bool usable = true;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        result.problems.push_back(readings[i].Judge(judged[i]));
        usable = usable && readings[i].Usable();
    }
    if (usable) {
        std::vector<Rational> exact;
        for (const auto& reading : readings)
            exact.push_back(*reading.number);
        result.distribution = type.make(exact);
    }
    return result;
}

} // namespace stochalon
