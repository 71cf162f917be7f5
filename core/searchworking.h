// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The systematic trial of every search of the binomial questions, as a working: a table of
// at least three rows on each side of the boundary the search found, that row marked, and
// the comparison written out, "F(100; 0,5; 41) ≈ 0,0443 ≤ 0,05 < F(100; 0,5; 42) ≈ 0,0666
// ⇒ k = 41". The boundary is the one the search found; the table's signs are decided as the
// search decides (core/binomialtails.h), exactly where the values are too close to call, so
// that a value equal to the level is written "=" and stands on the side the search put it.

#include "core/binomialrange.h"
#include "core/minimumtrials.h"
#include "core/quantile.h"
#include "core/working.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stochalon {

// The rows shown on each side of the boundary.
inline constexpr std::uint32_t kTrialRowsEachSide = 3;

// A level as a working names it: "α" and its typed value.
struct NamedLevel {
    std::string name;
    ExactProbability value;
};

// The left rejection region {0, …, k}: the largest k with F(n; p; k) ≤ level; and the right
// one {k, …, n}: the smallest k with P(X ≥ k) ≤ level. `region` is the search's answer.
WorkingSteps LeftRegionSearch(std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                              const std::optional<TailRegion>& region, const WorkingStyle& style);
WorkingSteps RightRegionSearch(std::uint32_t n, const ExactProbability& p, const NamedLevel& level,
                               const std::optional<TailRegion>& region, const WorkingStyle& style);

// Both quantiles: the smallest k with F(n; p; k) ≥ q, the largest k with P(X ≥ k) ≥ q.
WorkingSteps QuantileSearch(std::uint32_t n, const ExactProbability& p, const ExactProbability& q,
                            const Quantiles& quantiles, const WorkingStyle& style);

// The smallest n with P(X ≥ k) ≥ β ("mindestens") or the largest n with P(X ≤ k) ≥ β
// ("höchstens"); a sentence where the search found none.
WorkingSteps TrialsSearch(TrialsQuestion question, const ExactProbability& p, std::uint32_t k,
                          const ExactProbability& beta, const TrialsAnswer& answer,
                          const WorkingStyle& style);

} // namespace stochalon
