// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/keyfilters.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace stochalon {
namespace {

using Filter = char32_t (*)(char32_t, std::u16string_view);

// One keystroke: the key, the text already in the field, and the character the filter hands back.
struct KeyCase {
    char32_t key;
    std::u16string_view fieldText;
    char32_t expected; // 0: swallowed
};

// Runs each case through the filter. A failure reports the key's code point and the field's
// length.
void ExpectFilter(Filter filter, std::initializer_list<KeyCase> cases) {
    for (const KeyCase& c : cases)
        EXPECT_EQ(filter(c.key, c.fieldText), c.expected)
            << "key " << static_cast<unsigned>(c.key) << " into a field of " << c.fieldText.size()
            << " characters";
}

// Keys that no number field takes: letters, blanks, signs, control characters (Enter,
// Esc, Tab, Ctrl+A, Delete), non-ASCII letters and digits of other scripts.
constexpr char32_t kForeignKeys[] = {U'a', U'E', U' ', U'+', U'$', U'x',      13,
                                     27,   9,    1,    0x7F, U'ä', U'\u0663', U'\uFF11'};

// Each digit passes into any field, and Backspace passes even into an empty one. Both separators
// and the minus sign are swallowed.
TEST(DigitFilter, PassesDigitsAndBackspaceOnly) {
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        EXPECT_EQ(DigitFilter(digit, u"12"), digit);
    ExpectFilter(DigitFilter, {{kBackspace, u"12", kBackspace},
                               {kBackspace, u"", kBackspace},
                               {U'.', u"12", 0},
                               {U',', u"12", 0},
                               {U'-', u"", 0}});
    // None of the foreign keys passes, digits of other scripts included.
    for (char32_t key : kForeignKeys)
        EXPECT_EQ(DigitFilter(key, u"12"), 0u) << static_cast<unsigned>(key);
}

TEST(DecimalFilter, TakesOnePointAndTurnsACommaIntoIt) {
    // A comma is handed back as '.', and either separator is swallowed once the field already
    // holds a '.'.
    ExpectFilter(DecimalFilter, {{U'.', u"", U'.'},
                                 {U',', u"", U'.'},
                                 {U'.', u"12", U'.'},
                                 {U',', u"12", U'.'},
                                 // Only a "." in the field counts; a pasted "," does not.
                                 {U'.', u"1,5", U'.'},
                                 {U'.', u"1.5", 0},
                                 {U',', u"1.5", 0},
                                 {U'.', u".", 0},
                                 {U'7', u"1.5", U'7'},
                                 {U'0', u"", U'0'},
                                 {kBackspace, u"1.5", kBackspace},
                                 {U'-', u"", 0},
                                 {U'-', u"1.5", 0}});
    for (char32_t key : kForeignKeys)
        EXPECT_EQ(DecimalFilter(key, u"1"), 0u) << static_cast<unsigned>(key);
}

// "1/6" typed key by key; a fraction's parts are whole numbers.
TEST(ProbabilityFilter, TakesOneSlashOrOnePoint) {
    // The field may hold one '/' or one '.', never both. After a '/', a second '/', a '.' and a
    // comma are swallowed, and after a '.', a '/' is swallowed. In a field without a '/', a comma
    // becomes '.' as in DecimalFilter.
    ExpectFilter(ProbabilityFilter, {{U'1', u"", U'1'},
                                     {U'/', u"1", U'/'},
                                     {U'6', u"1/", U'6'},
                                     {U'/', u"1/6", 0},
                                     {U'.', u"1/6", 0},
                                     {U',', u"1/", 0},
                                     {U'/', u"0.5", 0},
                                     {U',', u"0", U'.'},
                                     {U'.', u"0.5", 0},
                                     {kBackspace, u"1/6", kBackspace},
                                     {U'-', u"1", 0}});
    // The foreign keys stay swallowed after a digit too.
    for (char32_t key : kForeignKeys)
        EXPECT_EQ(ProbabilityFilter(key, u"1"), 0u) << static_cast<unsigned>(key);
}

TEST(SignedDecimalFilter, AddsTheMinusAnywhereAndAnyNumberOfTimes) {
    // The minus sign passes whatever the field holds, other minus signs included; the point rules
    // stay those of DecimalFilter.
    ExpectFilter(SignedDecimalFilter, {{U'-', u"", U'-'},
                                       {U'-', u"-", U'-'},
                                       {U'-', u"1.5", U'-'},
                                       {U'-', u"1.5-", U'-'},
                                       {U',', u"-1", U'.'},
                                       {U'.', u"-1.", 0},
                                       {U',', u"-1.", 0},
                                       {U'9', u"-1.", U'9'},
                                       {kBackspace, u"-", kBackspace}});
    // The foreign keys are swallowed here as well, '+' among them.
    for (char32_t key : kForeignKeys)
        EXPECT_EQ(SignedDecimalFilter(key, u"-1"), 0u) << static_cast<unsigned>(key);
}

} // namespace
} // namespace stochalon
