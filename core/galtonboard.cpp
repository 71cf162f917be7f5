// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/galtonboard.h"

#include "core/binomialsampler.h"

#include <algorithm>
#include <bit>

namespace stochalon {

std::uint32_t DrawGaltonPath(RandomEngine& engine, std::uint32_t rows, double p) {
    std::uint32_t path = 0;
    for (std::uint32_t r = 0; r < rows; ++r)
        if (DrawSuccess(engine, p))
            path |= 1u << r;
    return path;
}

std::uint32_t FallingBall::Column() const {
    return static_cast<std::uint32_t>(std::popcount(path & ((1u << row) - 1)));
}

GaltonBoard::GaltonBoard(Seed seed, std::uint32_t rows, double p, std::uint64_t balls,
                         std::uint32_t ballsPerStep)
    : engine_(seed), rows_(rows), p_(p), balls_(balls), ballsPerStep_(ballsPerStep), bins_(rows + 1, 0) {
    falling_.reserve(static_cast<std::size_t>(rows) * ballsPerStep);
}

void GaltonBoard::Step() {
    for (FallingBall& ball : falling_)
        ++ball.row;
    // A ball that has passed every row lies in its bin; the order of the others stays, so
    // the balls entered first stay first.
    const auto landed = std::ranges::remove_if(falling_, [this](const FallingBall& ball) {
        if (ball.row < rows_)
            return false;
        ++bins_[static_cast<std::size_t>(std::popcount(ball.path))];
        ++landed_;
        return true;
    });
    falling_.erase(landed.begin(), landed.end());
    for (std::uint32_t i = 0; i < ballsPerStep_ && entered_ < balls_; ++i, ++entered_)
        falling_.push_back({DrawGaltonPath(engine_, rows_, p_), 0});
}

} // namespace stochalon
