#pragma once

// Every conversion between numbers and text. Nothing here looks at the system locale;
// the decimal separator of GeneralText is handed in by the caller.

#include "checked.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace stochalon {

// Result of a parse: errorPosition 0 means the whole text was a number; otherwise it is
// the 1-based position of the first character that does not fit (length + 1 when the
// text ends too early, 1 for the empty text) and value is what was read before it.
template <typename T>
struct Parsed {
    T value{};
    int errorPosition = 0;

    bool ok() const { return errorPosition == 0; }
    bool operator==(const Parsed&) const = default;
};

// Leading spaces, an optional sign, decimal digits or a hexadecimal number after "$",
// "0x" or "0X". On an error the value carries the sign.
Parsed<std::int64_t> ParseInteger64(std::string_view text);

// Leading spaces, then an optional sign with decimal digits, or without a sign a
// hexadecimal pattern of up to 8 digits after "$", "x", "X", "0x" or "0X" (two's
// complement). On an error the value is without its sign.
Parsed<std::int32_t> ParseInteger32(std::string_view text);

// Leading spaces, sign, digits, optional "." and digits, optional exponent. The decimal
// separator is always "."; "5.", ".5" and "." (0) are accepted. On an error the value is
// the digits read so far taken as one whole number.
Parsed<Extended> ParseReal(std::string_view text);

// Fixed notation: at least `width` characters (right-aligned with blanks), "-" when the
// sign bit is set, `decimals` digits after ".". The value is first brought to 18
// significant digits, then rounded half away from zero at the last requested digit.
std::string FixedText(Extended x, int width, int decimals);

// Up to 15 significant digits, trailing zeros dropped; exponent form ("1,234E-5", "1E15")
// when the decimal exponent is above 15 or below -3.
std::string GeneralText(Extended x, char decimalSeparator);

} // namespace stochalon
