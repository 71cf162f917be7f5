// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// σ-intervals (σ-Umgebungen) of the binomial distribution: for c = 1, 2, 3, 1,64, 1,96 and
// 2,58 the whole numbers in [μ − cσ; μ + cσ], their exact probability, and the value the
// σ-rules give for it when σ > 3.

#include "core/binomialrange.h"
#include "core/checked.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

// One σ-rule: c in hundredths (so that c·σ is exact where it is a whole number) and the
// approximate probability the rule gives.
struct SigmaRule {
    std::uint32_t hundredths;
    const char* percent; // as the rules are taught: "68,3" (with the user's separator)
};
inline constexpr SigmaRule kSigmaRules[] = {{100, "68.3"}, {200, "95.4"}, {300, "99.7"},
                                            {164, "90"},   {196, "95"},   {258, "99"}};

struct SigmaInterval {
    SigmaRule rule;
    Extended reach = 0;            // c·σ
    std::optional<BarRange> range; // nothing when no whole number lies inside
    Extended probability = 0;
};

struct SigmaIntervals {
    Extended mean = 0;
    Extended sigma = 0;
    std::vector<SigmaInterval> intervals; // in the order of kSigmaRules
    bool rulesApply = false;              // the rules' condition σ > 3
};
// For valid n and p.
SigmaIntervals ComputeSigmaIntervals(std::uint32_t n, Extended p);

// "μ = 50", "σ = 5", one line a rule ("μ ± 1,96σ: 41 ≤ X ≤ 59, P = 0,943…; σ-Regel: 95 %"),
// and the condition as the last line.
std::vector<std::string> SigmaLines(const SigmaIntervals& intervals, char decimalSeparator);

// "1,96σ" for 196 hundredths.
std::string SigmaMultipleText(std::uint32_t hundredths, char decimalSeparator);

} // namespace stochalon
