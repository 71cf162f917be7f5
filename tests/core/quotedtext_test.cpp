// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/quotedtext.h"

#include <gtest/gtest.h>

#include <string>

namespace stochalon {
namespace {

TEST(QuotedText, ShowsTheTextShortAndHarmless) {
    const std::string forty(40, 'x');
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"fünf", "„fünf“"},
        {"", "„“"},
        {"--unbekannt", "„--unbekannt“"},
        {"α ≤ 0,05 €", "„α ≤ 0,05 €“"},
        {"a\nb\tc\rd", "„a\\nb\\tc\\rd“"},
        {"\x1B[2J", "„\\x1B[2J“"},
        {std::string("a\0b", 3), "„a\\x00b“"},
        {"\x7F", "„\\x7F“"},
        {"C:\\x1B", "„C:\\\\x1B“"}, // a typed backslash is no escape
        {"\xC2\x9B"
         "31m",
         "„\\u009B31m“"}, // a C1 control
        {"abc\xE2\x80\xAE"
         "fdp.exe",
         "„abc\\u202Efdp.exe“"}, // right-to-left override
        {"bad\xFF\xFE", "„bad\\xFF\\xFE“"},
        {"\xC3", "„\\xC3“"},                            // a sequence cut short
        {"\xC0\xAF", "„\\xC0\\xAF“"},                   // an overlong "/"
        {"\xED\xA0\x80", "„\\xED\\xA0\\x80“"},          // a surrogate
        {"\xF4\x90\x80\x80", "„\\xF4\\x90\\x80\\x80“"}, // beyond U+10FFFF
        {"\xF0\x9F\x8E\xB2", "„🎲“"},
        {forty, "„" + forty + "“"},
        {forty + "y", "„" + forty + "…“"},
        {std::string(50, 'a') + "\n", "„" + std::string(40, 'a') + "…“"},
        {std::string(39, 'a') + "\x1B", "„" + std::string(39, 'a') + "…“"}, // no escape cut in half
        {std::string(45, 'a') + "\xFF", "„" + std::string(40, 'a') + "…“"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quoted(c.text), c.shown) << ::testing::PrintToString(c.text);
    // Forty characters, not bytes.
    std::string umlauts;
    for (int i = 0; i < 41; ++i)
        umlauts += "ä";
    EXPECT_EQ(Quoted(umlauts), "„" + umlauts.substr(0, 80) + "…“");
}

} // namespace
} // namespace stochalon
