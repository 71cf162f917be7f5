// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/working.h"
#include "core/rationaltext.h"

#include "core/numbertext.h"

#include <algorithm>

namespace stochalon {
namespace {

// Rounds with '.' as separator, then drops trailing zeros and a bare point: 0.04430 becomes
// "0.0443" and 50.0000 becomes "50".
std::string Rounded(Extended x, int decimals) {
    std::string text = FixedText(x, 0, decimals);
    // The guard matters: without it, an integer text such as "50" would lose its last zero and
    // read "5".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // "-0" is 0 here: a difference that rounds away is no negative number.
    return text == "-0" ? "0" : text;
}

} // namespace

WorkingSteps LinesWorking(const std::vector<std::string>& lines) {
    WorkingSteps working;
    for (const std::string& line : lines) {
        std::size_t start = 0;
        // Every '\n' closes one step, and the remainder after the last break is added after the
        // loop; "a\nb" gives two steps, and a line ending in '\n' gives an empty last step.
        for (std::size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1)
            working.Line(line.substr(start, end - start));
        working.Line(line.substr(start));
    }
    return working;
}

std::string WorkingNumber(Extended x, const WorkingStyle& style) {
    if (style.full)
        return WithMinusSign(GeneralText(x, style.separator));
    std::string text = Rounded(x, style.decimals);
    // The separator is swapped in only after rounding, so Rounded stays in '.' form and
    // WrittenExactly can parse it.
    std::replace(text.begin(), text.end(), '.', style.separator);
    return WithMinusSign(text);
}

bool WrittenExactly(Extended x, const WorkingStyle& style) {
    // The written number read back: equal to the value, or rounded. In full a value such as
    // 2 or 0,5 is written exactly too; one of more digits than shown is not.
    const std::string written = style.full ? GeneralText(x, '.') : Rounded(x, style.decimals);
    // Example with 4 decimals: 0.5 is written "0.5" and parses back to 0.5, so EqualsNumber uses
    // "="; 1/3 is written "0.3333", which differs, so it uses "≈".
    return ParseReal(written).value == x;
}

std::string EqualsNumber(Extended x, const WorkingStyle& style) {
    return (WrittenExactly(x, style) ? "= " : "≈ ") + WorkingNumber(x, style);
}

std::string FractionOperand(const std::string& number) {
    return number.find('/') == std::string::npos ? number : "(" + number + ")";
}

std::string NegativeOperand(const std::string& number) {
    // The Unicode minus and the ASCII hyphen both count, so a negative number is bracketed
    // whichever sign it carries.
    return number.starts_with("−") || number.starts_with('-') ? "(" + number + ")" : number;
}

std::string TermNumber(const ExactProbability& value, char separator) {
    std::string typed = ExactText(value.Exact(), separator);
    // Longer exact texts fall back to the binary value's general form, which keeps a term
    // readable.
    return typed.size() <= kLongestTypedText ? typed : GeneralText(value.Value(), separator);
}

std::string FTerm(std::uint32_t n, const std::string& p, std::int64_t k) {
    return FTerm(std::to_string(n), p, std::to_string(k));
}

std::string FTerm(const std::string& n, const std::string& p, const std::string& k) {
    return "F(" + n + "; " + p + "; " + k + ")";
}

std::string BetweenTerm(std::uint32_t n, const std::string& p, std::uint32_t a, std::uint32_t b) {
    // With a = 0 there is no lower term, and with b = n the upper F is 1. For n = 100: a = 0, b =
    // 100 gives "1"; a = 42, b = 100 gives "1 − F(100; p; 41)".
    if (a == 0)
        return b == n ? "1" : FTerm(n, p, b);
    const std::string below = FTerm(n, p, std::int64_t{a} - 1);
    return b == n ? "1 − " + below : FTerm(n, p, b) + " − " + below;
}

} // namespace stochalon
