// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Every conversion between numbers and text. Nothing here looks at the system locale;
// the decimal separator of GeneralText is handed in by the caller.

#include "core/checked.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace stochalon {

// Result of a parse: errorPosition 0 means the whole text was a number; otherwise it is
// the 1-based position (in bytes of the UTF-8 text) of the first character that does not
// fit (length + 1 when the text ends too early, 1 for the empty text) and value is what
// was read before it. Only the space character counts as a leading blank.
template <typename T> struct Parsed {
    T value{};
    int errorPosition = 0;

    bool ok() const { return errorPosition == 0; }
    bool operator==(const Parsed&) const = default;
};

// Leading spaces, an optional sign, decimal digits or a hexadecimal number after "$",
// "0x" or "0X". On an error the value carries the sign. A decimal number must fit the
// signed range; a hexadecimal one is a pattern of up to 16 significant digits (two's
// complement, "$FFFFFFFFFFFFFFFF" is -1) to which the sign is then applied. A digit that
// would overflow is the error position.
Parsed<std::int64_t> ParseInteger64(std::string_view text);

// Leading spaces, then an optional sign with decimal digits, or without a sign a
// hexadecimal pattern of up to 8 digits after "$", "x", "X", "0x" or "0X" (two's
// complement). On an error the value is without its sign. A digit that would overflow
// (the signed range for decimals, a ninth significant hexadecimal digit) is the error
// position.
Parsed<std::int32_t> ParseInteger32(std::string_view text);

// Leading spaces, sign, digits, optional "." and digits, optional exponent. The decimal
// separator is always "."; "5.", ".5" and "." (0) are accepted, "e5" is not. The digits
// are accumulated in extended precision and the exponent applied at the end; beyond the
// extended range the value is inf or 0, never an error. On an error the value is the
// digits read so far taken as one whole number, without point, sign and exponent.
Parsed<Extended> ParseReal(std::string_view text);

// Fixed notation: at least `width` characters (right-aligned with blanks), "-" when the
// sign bit is set (also -0 and negatives that round to 0), `decimals` digits after "."
// (no "." when decimals is 0 or below). The value is first brought to 18 significant digits (to
// nearest, ties to even), then rounded half away from zero at the last requested digit;
// places beyond the 18 digits are "0". Infinity and NaN give "INF", "-INF" and "NAN".
std::string FixedText(Extended x, int width, int decimals);

// Up to 15 significant digits (18 to nearest first, then half up at the 16th), trailing
// zeros dropped; exponent form ("1,234E-5", "1E15") when the value is at least 10^15 or
// below 10^-4 after rounding. Zero, negative zero and values below the normal range give
// "0"; infinity and NaN give "INF", "-INF" and "NAN".
std::string GeneralText(Extended x, char decimalSeparator);

// A probability strictly between 0 and 1 as GeneralText writes it, but never as "1" or "0",
// which it is not: beside a comparison ("F(99) = 1" under "kleinstes k mit F(k) ≥ 1") that
// would contradict the answer. One that rounds to 1 is written by its distance to 1,
// `complement` (1 − x computed with its own digits): "1 − 7,88860905221012E-31"; one below
// the smallest normal extended value, where GeneralText writes "0", as "kleiner als
// 3,36210314311209E-4932", and one closer to 1 than that as "größer als 1 − 3,36…E-4932".
std::string ProbabilityText(Extended x, Extended complement, char decimalSeparator);

// A probability field's text: without a decimal point the digits are the decimals, so
// "0." goes in front ("25" reads 0.25); a text with a point stays as it is.
std::string WithDecimalPoint(std::string text);

} // namespace stochalon
