// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// Typed numbers read exactly: decimals with either separator, exponents, fractions, and the
// notes for texts that are no number.

#include "core/exacttext.h"

#include <gtest/gtest.h>

#include <string>

namespace stochalon {
namespace {

// The fraction read, or the note.
std::string Outcome(const std::string& text) {
    // ReadExactText leaves its result in one of two places: the fraction it returns, or the note
    // it writes into problem when the text is no number.
    std::optional<std::string> problem;
    const std::optional<Rational> value = ReadExactText(text, "p", problem);
    // Each reading must yield exactly one of the two, a fraction or a note. Having both or neither
    // fails here, with the text shown.
    EXPECT_NE(value.has_value(), problem.has_value()) << text;
    // The "note: " prefix keeps a note apart from a fraction in the expected column. value_or("")
    // keeps this line defined even when the check above has just failed with neither set.
    return value ? value->FractionText() : "note: " + problem.value_or("");
}

TEST(ExactText, ReadsWhatIsTyped) {
    // Each case pairs a typed text with its fraction in lowest terms, or with the prefixed note.
    // For example, "2/4" reduces to 1/2, "2,5E4" is 25/10 · 10^4 = 25000, and the exponent padded
    // with zeros still reads as 2, giving 100. Leading spaces are accepted but trailing ones are
    // not. A comma and a point may not be mixed, and a fraction takes only whole numbers on both
    // sides.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"0,49", "49/100"},
        {"0.49", "49/100"},
        {"-1,5", "-3/2"},
        {"+0,3", "3/10"},
        {",5", "1/2"},
        {".5", "1/2"},
        {"5,", "5"},
        {"  0,25", "1/4"},
        {"0,070", "7/100"},
        {"007", "7"}, // decimal, not octal
        {"0,1", "1/10"},
        {"0,3333333333333333333333333333", "3333333333333333333333333333/10000000000000000000000000000"},
        {"1e-3", "1/1000"},
        {"1E-3", "1/1000"},
        {"2,5E4", "25000"},
        {"0,1e+2", "10"},
        {"1e0000000000000000000000000000000000000000000000000000000000000000000000000000000000000002", "100"},
        {"1/6", "1/6"},
        {"2/4", "1/2"},
        {"-1/6", "-1/6"},
        {"1 / 6", "1/6"},
        {"  3/9", "1/3"},
        {"0/5", "0"},
        // As ParseReal reads it: the separator alone is 0.
        {",", "0"},
        {"", "note: p fehlt"},
        {" ", "note: p ist keine Zahl"},
        {"abc", "note: p ist keine Zahl"},
        {"0,5 ", "note: p ist keine Zahl"},
        {"1,2,3", "note: p ist keine Zahl"},
        {"1.2,3", "note: p ist keine Zahl"},
        {"-", "note: p ist keine Zahl"},
        {"e5", "note: p ist keine Zahl"},
        {"1e", "note: p ist keine Zahl"},
        {"1e+", "note: p ist keine Zahl"},
        {"1e2,5", "note: p ist keine Zahl"},
        {"0x10", "note: p ist keine Zahl"},
        {"1 2", "note: p ist keine Zahl"},
        {"1/-6", "note: p ist keine Zahl"},
        {"1,5/2", "note: p ist keine Zahl"},
        {"1/6e2", "note: p ist keine Zahl"},
        {"/6", "note: p ist keine Zahl"},
        {"1/", "note: p ist keine Zahl"},
        {"1//2", "note: p ist keine Zahl"},
        {"1/0", "note: Der Nenner von p darf nicht 0 sein"},
        {"1/000", "note: Der Nenner von p darf nicht 0 sein"},
        {"1e10000", "note: Der Exponent von p muss zwischen −9999 und 9999 liegen"},
        {"1e-10000", "note: Der Exponent von p muss zwischen −9999 und 9999 liegen"},
        {"1e99999999999999999999999999999", "note: Der Exponent von p muss zwischen −9999 und 9999 liegen"},
    };
    // The text is quoted in the failure message so that leading and trailing spaces stay visible.
    for (const auto& c : cases)
        EXPECT_EQ(Outcome(c.text), c.expected) << '"' << c.text << '"';
}

// A p taken over from the table: its column's fraction, or the shortest decimal that reads
// back to the same value.
TEST(ExactText, ProbabilityFieldTextReadsBackToTheSameValue) {
    // Each case gives an extended value and the text ProbabilityFieldText must produce for it.
    // Sixths, thirds and sevenths come back as fractions, other values as short decimals, and zero
    // as "0.0".
    const struct {
        Extended p;
        const char* expected;
    } cases[] = {
        {1.0L / 6.0L, "1/6"}, {1.0L / 3.0L, "1/3"}, {2.0L / 3.0L, "2/3"},
        {5.0L / 6.0L, "5/6"}, {0.30L, "0.3"},       {0.02L, "0.02"},
        {0.5L, "0.5"},        {0.25L, "0.25"},      {0.123456789L, "0.123456789"},
        {1.0L / 7.0L, "1/7"}, {0, "0.0"},
    };
    for (const auto& c : cases) {
        const std::string text = ProbabilityFieldText(c.p);
        EXPECT_EQ(text, c.expected);
        std::optional<std::string> problem;
        // The comparison is exact. Reading the text back must give the very same extended value,
        // so "1/7" has to round to 1.0L / 7.0L and "0.3" to 0.30L.
        EXPECT_EQ(ReadExactText(text, "p", problem)->ToExtended(), c.p) << text;
    }
}

// 1e-9999 is the smallest exponent still accepted. It is kept exactly, as 1 over a 1 followed by
// 9999 zeros.
TEST(ExactText, ReachesTheExponentsAtTheCap) {
    std::optional<std::string> problem;
    const auto tiny = ReadExactText("1e-9999", "p", problem);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->NumeratorText(), "1");
    EXPECT_EQ(tiny->DenominatorText(), "1" + std::string(9999, '0'));
    // -2,5e9999 is -25/10 · 10^9999, which gives the numerator -25 followed by 9998 zeros. The
    // sign stays on the numerator.
    const auto huge = ReadExactText("-2,5e9999", "p", problem);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->NumeratorText(), "-25" + std::string(9998, '0'));
}

// A pasted text of a million digits is refused by its length, before any of it is read.
TEST(ExactText, RefusesOverlongTexts) {
    // The text is "0," followed by kMaxExactTextLength − 2 threes, exactly at the cap. With the
    // cap at 100 that is 98 threes, read as 98 threes over a 1 followed by 98 zeros.
    const std::string longest = "0," + std::string(kMaxExactTextLength - 2, '3');
    EXPECT_EQ(Outcome(longest), "3" + std::string(97, '3') + "/1" + std::string(98, '0'));
    // One character over the cap draws the length note instead of a value.
    EXPECT_EQ(Outcome(longest + "3"), "note: p darf höchstens 100 Zeichen lang sein");
    // A text far over the cap gets the same note as one that is a single character over.
    EXPECT_EQ(Outcome("0," + std::string(1'000'000, '3')), "note: p darf höchstens 100 Zeichen lang sein");
}

// The field name handed to ReadExactText opens the note, here α.
TEST(ExactText, NamesTheField) {
    std::optional<std::string> problem;
    EXPECT_FALSE(ReadExactText("x", "α", problem));
    EXPECT_EQ(problem, "α ist keine Zahl");
}

} // namespace
} // namespace stochalon
