// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Galton board as the window animates it: balls enter at the top, a few with each step,
// fall one row per step and land in the bins below. A ball's way is drawn when it enters,
// so the bins fill exactly as SimulateGaltonBoard fills them from the same Startwert, however
// the steps are paced.

#include "core/simulationrun.h"

#include <cstdint>
#include <vector>

namespace stochalon {

inline constexpr std::uint32_t kMaxGaltonRows = 30;

// A ball's way through `rows` rows: bit r set when it goes right at row r.
std::uint32_t DrawGaltonPath(RandomEngine& engine, std::uint32_t rows, double p);

struct FallingBall {
    std::uint32_t path = 0;
    std::uint32_t row = 0; // the pins it has passed, 0 … rows − 1
    // Its place among the pins: the steps to the right among the first `row` rows.
    std::uint32_t Column() const;
};

class GaltonBoard {
  public:
    // For 1 ≤ rows ≤ kMaxGaltonRows and 0 ≤ p ≤ 1.
    GaltonBoard(Seed seed, std::uint32_t rows, double p, std::uint64_t balls, std::uint32_t ballsPerStep);

    // Moves every falling ball down one row, drops those past the last row into their bins and
    // lets up to ballsPerStep new balls in at the top.
    void Step();
    bool Finished() const { return entered_ == balls_ && falling_.empty(); }

    std::uint32_t Rows() const { return rows_; }
    const std::vector<FallingBall>& Falling() const { return falling_; }
    const std::vector<std::uint64_t>& Bins() const { return bins_; }
    std::uint64_t Landed() const { return landed_; }
    std::uint64_t Planned() const { return balls_; }

  private:
    RandomEngine engine_;
    std::uint32_t rows_;
    double p_;
    std::uint64_t balls_;
    std::uint32_t ballsPerStep_;
    std::uint64_t entered_ = 0;
    std::uint64_t landed_ = 0;
    std::vector<FallingBall> falling_;
    std::vector<std::uint64_t> bins_;
};

} // namespace stochalon
