// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What every simulation run shares: the generator, whose output the C++ standard fixes, so
// that a Startwert gives the same numbers on every machine and build; and the pace at which a
// run reports its progress and hears a stop request.

#include <cstdint>
#include <functional>
#include <random>

namespace stochalon {

using RandomEngine = std::mt19937_64;
using Seed = std::uint64_t;

// Called now and then with the draws done and the draws the run will make in all; returns
// true when the run shall stop where it is.
using StopCheck = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Counts a run's draws and asks its StopCheck every kDrawsBetweenChecks of them: often enough
// that a window repaints and a stop arrives within a few milliseconds, rarely enough that the
// asking costs nothing beside the drawing.
class RunPace {
  public:
    static constexpr std::uint64_t kDrawsBetweenChecks = 4096;

    RunPace(std::uint64_t total, StopCheck check) : total_(total), check_(std::move(check)) {}

    // Counts `draws` more; true when the run shall stop.
    bool Advance(std::uint64_t draws) {
        done_ += draws;
        if (done_ < nextCheck_)
            return false;
        nextCheck_ = done_ + kDrawsBetweenChecks;
        return check_ && check_(done_, total_);
    }

  private:
    std::uint64_t total_;
    StopCheck check_;
    std::uint64_t done_ = 0;
    std::uint64_t nextCheck_ = kDrawsBetweenChecks;
};

} // namespace stochalon
