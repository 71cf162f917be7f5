// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/simulationseed.h"

#include <charconv>
#include <limits>
#include <random>

namespace stochalon {

Seed FreshSeed() {
    // std::random_device gives 32 bits a call.
    std::random_device source;
    // The first 32-bit value fills the high half and the second the low half.
    return (static_cast<Seed>(source()) << 32) | static_cast<Seed>(source());
}

FieldReading<Seed> ReadSeedText(std::string_view text) {
    // Only blanks are trimmed at either end; any other character stays and fails the parse.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // An empty text gives neither a seed nor a message.
    if (text.empty())
        return {};
    Seed seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    const bool digitsOnly = end == text.data() + text.size();
    // std::from_chars reports out_of_range only after reading every digit, so an overlong
    // all-digit text gets the limit message. A sign, a gap or a trailing character gives the
    // "keine ganze Zahl" message.
    if (error == std::errc::result_out_of_range && digitsOnly)
        return {std::nullopt,
                "Der Startwert darf höchstens " + std::to_string(std::numeric_limits<Seed>::max()) + " sein"};
    if (error != std::errc{} || !digitsOnly)
        return {std::nullopt, "Der Startwert ist keine ganze Zahl"};
    return {seed, std::nullopt};
}

std::string SeedText(Seed seed) {
    return std::to_string(seed);
}

} // namespace stochalon
