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

TEST(QuotedText, APathKeepsItsFileNameAndLosesItsMiddle) {
    const auto quoted = [](const std::string& inner) { return "„" + inner + "“"; };
    const std::string folders = "/home/anna/" + std::string(100, 'o') + "/";
    const std::string n(100, 'n');
    const std::string n19 = n.substr(0, 19);
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {"/tmp/tabelle.pdf", "„/tmp/tabelle.pdf“"},
        {"/tmp/\x1B[2J\n.pdf", "„/tmp/\\x1B[2J\\n.pdf“"},
        {"/tmp/" + n.substr(0, 75), quoted("/tmp/" + n.substr(0, 75))}, // eighty: whole
        // The start as far as it fits, then the file name whole.
        {folders + "tabelle.pdf", quoted(folders.substr(0, 67) + "…/tabelle.pdf")},
        // A file name that would leave no start keeps its end; the start keeps twenty.
        {"/" + n + ".pdf", quoted("/" + n19 + "…" + n.substr(0, 55) + ".pdf")},
        {n, quoted(n.substr(0, 20) + "…" + n.substr(0, 59))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedPath(c.path), c.shown) << ::testing::PrintToString(c.path);
    // Escapes count with their width and are never cut in half.
    const std::string escs(30, '\x1B'), breaks(30, '\n');
    const std::string escapes = "/" + escs + "/" + breaks + "/tt.pdf";
    std::string seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen += "\\x1B";
    EXPECT_EQ(QuotedPath(escapes), quoted("/" + seventeen + "…/tt.pdf"));
}

} // namespace
} // namespace stochalon
