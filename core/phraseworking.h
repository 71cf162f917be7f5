// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The phrases of a binomial question that students confuse, each translated into the
// probability and its F-term: "mindestens 60: P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0,5;
// 59) ≈ 1 − 0,9716 ≈ 0,0284". For the ranges page's chooser and the command "intervall".

#include "core/exactprobability.h"
#include "core/working.h"

#include <cstdint>
#include <string>

namespace stochalon {

enum class Phrase { Exactly, AtMost, LessThan, AtLeast, MoreThan, Between };
struct PhraseName {
    Phrase phrase;
    const char* name;
};
inline constexpr PhraseName kPhrases[] = {
    {Phrase::Exactly, "genau k"},        {Phrase::AtMost, "höchstens k"},
    {Phrase::LessThan, "weniger als k"}, {Phrase::AtLeast, "mindestens k"},
    {Phrase::MoreThan, "mehr als k"},    {Phrase::Between, "zwischen a und b (einschließlich)"}};

// The phrase for X ~ B(n; p) with its numbers, k for the first five, k … b for "zwischen".
// For valid n and p, k ≤ b ≤ n.
std::string PhraseLine(Phrase phrase, std::uint32_t n, const ExactProbability& p, std::uint32_t k,
                       std::uint32_t b, const WorkingStyle& style);

} // namespace stochalon
