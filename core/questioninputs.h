// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Why a number typed into the binomial window's pages or given to their commands cannot be
// used, in a few German words: the one wording of every page's notes.

#include "core/checked.h"
#include "core/exactprobability.h"
#include "core/fieldreading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stochalon {

// A probability or level named `name` between 0 and 1; each end allowed or not.
struct UnitBounds {
    bool zeroAllowed = false;
    bool oneAllowed = false;
};
std::optional<std::string> UnitProblem(std::string_view name, Extended x, UnitBounds bounds);

// A whole number named `name` from `lo` to `hi`; `hiName` is how the message names the upper
// end ("n", or the number itself when empty).
std::optional<std::string> WholeProblem(std::string_view name, std::int64_t x, std::int64_t lo,
                                        std::int64_t hi, std::string_view hiName = {});

// A field's text named `name` read as a whole number, or why the text is none ("n fehlt",
// "n ist keine ganze Zahl").
FieldReading<std::int64_t> ReadWholeText(std::string_view text, std::string_view name);
// A probability's text, a decimal with either separator or a fraction ("0,49", "0.49",
// "1/6"), read as the exact number it names (core/exacttext.h), or why it is none
// ("p fehlt", "p ist keine Zahl", "Der Nenner von p darf nicht 0 sein").
FieldReading<ExactProbability> ReadProbabilityText(std::string_view text, std::string_view name);

} // namespace stochalon
