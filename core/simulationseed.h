// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Startwert of a simulation: a 64-bit unsigned number the user may type, so that a run
// can be repeated, or a fresh one from the system's source of randomness, which is shown.

#include "core/fieldreading.h"
#include "core/simulationrun.h"

#include <string>
#include <string_view>

namespace stochalon {

Seed FreshSeed();

// A typed Startwert, or why the text is none ("Der Startwert ist keine ganze Zahl",
// "Der Startwert darf höchstens 18446744073709551615 sein"). An empty text is neither: the
// run draws a fresh seed.
FieldReading<Seed> ReadSeedText(std::string_view text);

// How the window and the command line write a seed: its decimal digits.
std::string SeedText(Seed seed);

} // namespace stochalon
