// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/sigmainterval.h"

#include "core/numbertext.h"

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

// A decimal written with "." in the user's separator.
std::string Localised(std::string text, char decimalSeparator) {
    // Every "." becomes the separator, so "68.3" with ',' reads "68,3"; texts without a point,
    // such as "90", pass through unchanged.
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

} // namespace

// Mean and σ are computed once and shared by all rules; each entry of kSigmaRules then adds one
// interval, in the table's order, and the σ-rules' condition is recorded as σ > 3.
SigmaIntervals ComputeSigmaIntervals(std::uint32_t n, Extended p) {
    const BinomialMoments moments = ComputeBinomialMoments(n, p);
    SigmaIntervals result{moments.mean, moments.sigma, {}, moments.sigma > 3};
    for (const SigmaRule& rule : kSigmaRules) {
        // c·σ as (100·c)·σ / 100: where the bound is a whole number (σ = 50, c = 1,64), it
        // comes out exactly and stays inside.
        const Extended reach = checked::Div(checked::Mul(rule.hundredths, moments.sigma), 100);
        // Rounding the lower bound up and the upper bound down keeps only whole numbers inside the
        // closed interval, and the clamps keep it within the values 0 … n that X can take. For n =
        // 100, p = 0,5: μ = 50, σ = 5, and for c = 1,96 the reach is 196·5/100 = 9,8, so low =
        // ceil(40,2) = 41 and high = floor(59,8) = 59.
        const Extended low = std::max<Extended>(0, std::ceil(checked::Sub(moments.mean, reach)));
        const Extended high = std::min<Extended>(n, std::floor(checked::Add(moments.mean, reach)));
        SigmaInterval interval{rule, reach, std::nullopt, 0};
        // A narrow interval can fall between two whole numbers: μ = 0,5 with reach 0,3 gives low =
        // ceil(0,2) = 1 and high = floor(0,8) = 0. The range then stays empty and the probability
        // stays 0.
        if (low <= high) {
            const auto a = static_cast<std::uint32_t>(low);
            const auto b = static_cast<std::uint32_t>(high);
            interval.range = BarRange{a, b};
            interval.probability = ComputeBinomialInterval(n, p, a, b).between;
        }
        result.intervals.push_back(interval);
    }
    return result;
}

// The whole part comes first, then the hundredths with a trailing zero dropped: 196 gives "1,96σ",
// 250 gives "2,5σ", 105 gives "1,05σ" and 300 gives "3σ".
std::string SigmaMultipleText(std::uint32_t hundredths, char decimalSeparator) {
    std::string text = std::to_string(hundredths / 100);
    if (const std::uint32_t rest = hundredths % 100; rest != 0)
        text += decimalSeparator + std::to_string(rest / 10) + (rest % 10 ? std::to_string(rest % 10) : "");
    return text + "σ";
}

std::vector<std::string> SigmaLines(const SigmaIntervals& intervals, char decimalSeparator) {
    const auto text = [decimalSeparator](Extended x) { return GeneralText(x, decimalSeparator); };
    std::vector<std::string> lines{"μ = " + text(intervals.mean), "σ = " + text(intervals.sigma)};
    for (const SigmaInterval& interval : intervals.intervals) {
        // An interval with no whole number inside prints the text "keine ganze Zahl" in place of a
        // range.
        const std::string range = interval.range ? std::to_string(interval.range->first) + " ≤ X ≤ " +
                                                       std::to_string(interval.range->last)
                                                 : "keine ganze Zahl";
        lines.push_back("μ ± " + SigmaMultipleText(interval.rule.hundredths, decimalSeparator) + ": " +
                        range + ", P = " + text(interval.probability) +
                        "; σ-Regel: " + Localised(interval.rule.percent, decimalSeparator) + " %");
    }
    // The condition line always comes last, after the lines for μ, σ and the intervals.
    lines.push_back(intervals.rulesApply
                        ? "σ > 3: Die σ-Regeln sind brauchbare Näherungen."
                        : "σ ≤ 3: Die σ-Regeln gelten erst für σ > 3; hier sind sie nur grobe Näherungen.");
    return lines;
}

} // namespace stochalon
