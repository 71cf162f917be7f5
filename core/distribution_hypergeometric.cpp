// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The hypergeometric distribution H(N; M; n): X marked among n drawn without putting back
// from N items of which M are marked.

#include "core/binomial.h"
#include "core/boostdistribution.h"
#include "core/questioninputs.h"

#include <boost/math/distributions/hypergeometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace stochalon {
namespace {

using Library = boost::math::hypergeometric_distribution<Extended, DiscretePolicy>;

class Hypergeometric : public BoostBacked<Library> {
  public:
    Hypergeometric(unsigned all, unsigned marked, unsigned drawn)
        : BoostBacked(Library(marked, drawn, all), true, drawn + marked > all ? drawn + marked - all : 0,
                      std::min(marked, drawn)),
          all_(all), marked_(marked), drawn_(drawn) {}

    // The library computes each P(X = k) on its own, from the prime factors of the
    // binomial coefficients: at N = 16000 the chart's few hundred bars took a fifth of a
    // second. One of them, the largest, and the ratio of neighbours
    // P(X = k + 1)/P(X = k) = (M − k)(n − k)/((k + 1)(N − M − n + k + 1)) give the others.
    std::vector<Extended> Masses(Extended lo, std::size_t count) const override {
        std::vector<Extended> masses(count, 0);
        const Extended hi = lo + static_cast<Extended>(count) - 1;
        const Extended first = std::max(lo, Lowest()), last = std::min(hi, Highest());
        if (first > last)
            return masses;
        const Extended mode =
            std::floor((Extended(drawn_) + 1) * (Extended(marked_) + 1) / (Extended(all_) + 2));
        const Extended start = std::clamp(mode, first, last);
        const auto at = [&](Extended k) -> Extended& { return masses[static_cast<std::size_t>(k - lo)]; };
        at(start) = Mass(start);
        const Extended unmarked = Extended(all_) - marked_;
        for (Extended k = start; k < last; ++k)
            at(k + 1) = at(k) * (marked_ - k) * (drawn_ - k) / ((k + 1) * (unmarked - drawn_ + k + 1));
        for (Extended k = start; k > first; --k)
            at(k - 1) = at(k) * k * (unmarked - drawn_ + k) / ((marked_ - k + 1) * (drawn_ - k + 1));
        return masses;
    }

    // The page asks the same tails for the answer, its working and the normal
    // approximation, and each costs the library one of those dear single masses: each is
    // computed once.
    Extended AtMost(Extended x) const override {
        return Remembered(atMost_, x, [&] { return BoostBacked::AtMost(x); });
    }
    Extended Above(Extended x) const override {
        return Remembered(above_, x, [&] { return BoostBacked::Above(x); });
    }

  private:
    template <typename Tail>
    static Extended Remembered(std::map<Extended, Extended>& known, Extended x, Tail tail) {
        const auto found = known.find(x);
        return found != known.end() ? found->second : known.emplace(x, tail()).first->second;
    }

    unsigned all_, marked_, drawn_;
    mutable std::map<Extended, Extended> atMost_, above_;
};

std::unique_ptr<Distribution> Make(std::span<const Rational> v) {
    return std::make_unique<Hypergeometric>(static_cast<unsigned>(v[0].ToExtended()),
                                            static_cast<unsigned>(v[1].ToExtended()),
                                            static_cast<unsigned>(v[2].ToExtended()));
}

} // namespace

const DistributionType kHypergeometricType{
    "hypergeometrische Verteilung",
    "hypergeometrisch",
    true,
    {{"N", "(1 ≤ N ≤ 16000)", true}, {"M", "(0 ≤ M ≤ N)", true}, {"n", "(1 ≤ n ≤ N)", true}},
    {"50", "20", "10"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        const std::int64_t all = WholeValue(v[0]);
        const std::int64_t bound = std::clamp<std::int64_t>(all, 1, kMaxBinomialN);
        return {WholeProblem("N", all, 1, kMaxBinomialN), WholeProblem("M", WholeValue(v[1]), 0, bound, "N"),
                WholeProblem("n", WholeValue(v[2]), 1, bound, "N")};
    },
    Make};

} // namespace stochalon
