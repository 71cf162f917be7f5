// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// e^q for q ≤ 0 in extended precision, for sums of up to millions of exponentials. It is
// accurate to about one unit in the last place, as the C library's expl, and takes about a
// quarter of its time in such a sum: plain arithmetic, which the processor overlaps from
// one term to the next.
//
// Method: q = (32k + i)·ln2/32 + r with |r| ≤ ln2/64, e^q = 2^k · 2^(i/32) · e^r, with
// e^r − 1 as its Taylor polynomial to r^7 (the next term is below 10^-20 relative).

#include "core/checked.h"

#include <array>
#include <cstdint>
#include <limits>

namespace stochalon {

// Below this, e^q is less than half the smallest extended value: ExpOfNonPositive gives 0.
inline constexpr Extended kExpVanishesBelow = -11400;

namespace exponential_detail {

// The constants and the rounding below are made for the 64-bit significand of x87 extended.
static_assert(std::numeric_limits<Extended>::digits == 64);

// 32/ln2, and ln2/32 split into a head of 44 significant bits, so that n·head is exact for
// every |n| < 2^20, and the tail.
inline constexpr Extended kStepsPerLn2 = 0x1.71547652b82fe178p+5L;
inline constexpr Extended kStepHead = 0x1.62e42fefa3800000p-6L;
inline constexpr Extended kStepTail = 0x1.ef35793c7673007ep-50L;

// 2^(i/32) for i = 0 … 31, each the extended value nearest the exact power.
inline constexpr std::array<Extended, 32> kPowersOfTwo = {
    0x1.0000000000000000p+0L, 0x1.059b0d31585743aep+0L, 0x1.0b5586cf9890f62ap+0L, 0x1.11301d0125b50a4ep+0L,
    0x1.172b83c7d517adcep+0L, 0x1.1d4873168b9aa780p+0L, 0x1.2387a6e75623866cp+0L, 0x1.29e9df51fdee12c2p+0L,
    0x1.306fe0a31b7152dep+0L, 0x1.371a7373aa9caa72p+0L, 0x1.3dea64c12342235cp+0L, 0x1.44e086061892d032p+0L,
    0x1.4bfdad5362a271d4p+0L, 0x1.5342b569d4f81df0p+0L, 0x1.5ab07dd48542958cp+0L, 0x1.6247eb03a5584b20p+0L,
    0x1.6a09e667f3bcc908p+0L, 0x1.71f75e8ec5f73dd2p+0L, 0x1.7a11473eb0186d7ep+0L, 0x1.82589994cce128acp+0L,
    0x1.8ace5422aa0db5bap+0L, 0x1.93737b0cdc5e4f46p+0L, 0x1.9c49182a3f0901c8p+0L, 0x1.a5503b23e255c8b4p+0L,
    0x1.ae89f995ad3ad5e8p+0L, 0x1.b7f76f2fb5e46eaap+0L, 0x1.c199bdd85529c222p+0L, 0x1.cb720dcef9069150p+0L,
    0x1.d5818dcfba48725ep+0L, 0x1.dfc97337b9b5eb96p+0L, 0x1.ea4afa2a490d9858p+0L, 0x1.f50765b6e4540674p+0L,
};

// 1/k! for k = 2 … 7.
inline constexpr std::array<Extended, 6> kTaylor = {
    0x1.0000000000000000p-1L, 0x1.5555555555555556p-3L,  0x1.5555555555555556p-5L,
    0x1.1111111111111112p-7L, 0x1.6c16c16c16c16c16p-10L, 0x1.a01a01a01a01a01ap-13L,
};

// Adding 1.5·2^63 rounds an extended value below 2^62 to a whole number.
inline constexpr Extended kRoundingShift = 0x1.8p63L;

// 1, f, f², …: exact powers of two, down into the subnormal range.
template <std::size_t Count> constexpr std::array<Extended, Count> Powers(Extended factor) {
    std::array<Extended, Count> powers{};
    Extended power = 1;
    for (Extended& entry : powers) {
        entry = power;
        power *= factor;
    }
    return powers;
}

// 2^-h = kHalvings[h % 256] · kHalvingsBy256[h / 256] for h = 0 … 16447.
inline constexpr auto kHalvings = Powers<256>(0x1p-1L);
inline constexpr auto kHalvingsBy256 = Powers<65>(0x1p-256L);

} // namespace exponential_detail

// e^q for q ≤ 0 (−∞ gives 0), raising no flag but underflow and inexact. A q above 0
// lies outside the tables: a range fault.
inline Extended ExpOfNonPositive(Extended q) {
    using namespace exponential_detail;
    if (!(q >= kExpVanishesBelow))
        return 0;
    if (q > 0)
        checked::RaiseRange();
    const Extended n = (q * kStepsPerLn2 + kRoundingShift) - kRoundingShift;
    // Through double, which converts without switching the x87 rounding mode; exact,
    // as |n| < 2^20.
    const auto steps = static_cast<std::int32_t>(static_cast<double>(n));
    const Extended r = (q - n * kStepHead) - n * kStepTail;
    // e^r − 1 = r + r²·P(r), P evaluated in pairs so that the steps overlap.
    const Extended r2 = r * r;
    const Extended p = r + r2 * ((kTaylor[0] + r * kTaylor[1]) +
                                 r2 * ((kTaylor[2] + r * kTaylor[3]) + r2 * (kTaylor[4] + r * kTaylor[5])));
    // 2^k · 2^(i/32) with k = floor(steps / 32) ≤ 0: the first factor is exact, the last one
    // rounds once, also into the subnormal range.
    const auto halvings = static_cast<std::size_t>(-(steps >> 5));
    const Extended power = kPowersOfTwo[static_cast<std::size_t>(steps & 31)] * kHalvings[halvings % 256];
    return (power + power * p) * kHalvingsBy256[halvings / 256];
}

} // namespace stochalon
