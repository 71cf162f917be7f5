// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// A random variable given as a table: its results exact in fractions, the checks of the table with their
// German reasons, observed data by their counts, and the verdict on a game.

#include "core/randomvariable.h"

#include "core/rationaltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace stochalon {
namespace {

// Every test reads rows through here. "in Zeile" is the phrase the problems use to point at a row,
// as in "P(X = x) in Zeile 2 fehlt", and ',' is the decimal separator, so expected sums read 1,1
// and not 1.1.
RandomVariableTable Read(const std::vector<ValueRow>& rows, Weights weights = Weights::Probabilities) {
    return ReadRandomVariable(rows, weights, "in Zeile", ',');
}

// A fair die, shared by the summary test and by the copy-and-read-back check of pasted rows.
const std::vector<ValueRow> kDie{{"1", "1/6"}, {"2", "1/6"}, {"3", "1/6"},
                                 {"4", "1/6"}, {"5", "1/6"}, {"6", "1/6"}};

TEST(RandomVariable, ADieHasExactExpectationAndVariance) {
    const RandomVariableTable table = Read(kDie);
    // Google Test builds the failure message only when the assertion fails, so front() is read
    // only when there is at least one problem.
    ASSERT_TRUE(table.problems.empty()) << table.problems.front();
    const RandomVariableSummary s = Summarize(table, Weights::Probabilities);
    // E(X) = (1 + … + 6)/6 = 21/6 = 7/2, and E(X²) = 91/6, so Var(X) = 91/6 − 49/4 = 35/12.
    EXPECT_EQ(s.mean, Rational(7, 2));
    EXPECT_EQ(s.variance, Rational(35, 12));
    // σ is the root of 35/12 and no fraction, so it is checked as a float within a tolerance.
    EXPECT_NEAR(double(s.sigma), 1.7078251276599330, 1e-15);
    // Probabilities give no sample variance; only counts have an n − 1 to divide by.
    EXPECT_FALSE(s.sampleSigma);
}

// Decimals with either separator and fractions are the numbers they name, not the nearest
// binary floats: 0,1 + 0,2 + 0,7 is exactly 1, and E(X) of a game with negative gains is
// exactly −1/6.
TEST(RandomVariable, ReadsDecimalsAndFractionsExactly) {
    // The dot and the comma are both read here even though ',' is passed as the separator. The
    // weights 0,1 + 0,2 + 0,7 sum to exactly 1, so no problem is reported.
    const RandomVariableTable table = Read({{"-1", "0,1"}, {"0.5", "0.2"}, {"2/3", "0,7"}});
    ASSERT_TRUE(table.problems.empty()) << table.problems.front();
    const RandomVariableSummary s = Summarize(table, Weights::Probabilities);
    EXPECT_EQ(s.mean, Rational(-1, 10) + Rational(1, 10) + Rational(7, 15));

    // −1 · 5/6 + 4 · 1/6 = −5/6 + 4/6 = −1/6.
    const RandomVariableTable game = Read({{"-1", "5/6"}, {"4", "1/6"}});
    EXPECT_EQ(Summarize(game, Weights::Probabilities).mean, Rational(-1, 6));
}

TEST(RandomVariable, NamesWhatIsWrongWithTheTable) {
    struct Case {
        std::vector<ValueRow> rows;
        Weights weights;
        std::vector<std::string> problems;
    };
    // The sum is written as a fraction (5/6) or as a decimal (1,1), following how the weights were
    // typed. "1,0" counts as the same value as "1". Several faults are each named, in row order.
    const Case cases[] = {
        {{{"1", "1/2"}, {"2", "1/3"}},
         Weights::Probabilities,
         {"Die Wahrscheinlichkeiten ergeben zusammen 5/6, nicht 1"}},
        {{{"1", "0,6"}, {"2", "0,5"}},
         Weights::Probabilities,
         {"Die Wahrscheinlichkeiten ergeben zusammen 1,1, nicht 1"}},
        {{{"1", "1,2"}, {"2", "-0,2"}},
         Weights::Probabilities,
         {"P(X = x) in Zeile 2 darf nicht negativ sein"}},
        {{{"1", "0,5"}, {"2", "0,25"}, {"1,0", "0,25"}},
         Weights::Probabilities,
         {"Der Wert x = 1 steht in Zeile 1 und noch einmal in Zeile 3"}},
        {{{"a", "0,5"}, {"2", ""}},
         Weights::Probabilities,
         {"x in Zeile 1 ist keine Zahl", "P(X = x) in Zeile 2 fehlt"}},
        {{{"1", "2,5"}, {"2", "-1"}},
         Weights::Counts,
         {"Häufigkeit in Zeile 1 muss eine ganze Zahl sein",
          "Häufigkeit in Zeile 2 darf nicht negativ sein"}},
        {{{"1", "0"}, {"2", "0"}},
         Weights::Counts,
         {"Die Häufigkeiten ergeben zusammen 0: Es gibt keine Beobachtung"}},
        {{{"", " "}, {" ", ""}}, Weights::Probabilities, {"Die Tabelle enthält noch keinen Wert"}},
    };
    // The whole list is compared, so both the number and the order of the problems matter.
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.rows, c.weights).problems, c.problems) << c.rows.size() << " rows";
}

// A row left blank, as one just added, is no fault: the table reads as without it.
TEST(RandomVariable, LeavesOutBlankRows) {
    const RandomVariableTable table = Read({{"0", "1/2"}, {" ", ""}, {"1", "1/2"}});
    EXPECT_TRUE(table.problems.empty());
    // The blank middle row leaves no gap: the values are 0 and 1 in row order.
    EXPECT_EQ(table.values, (std::vector<Rational>{0, 1}));
}

TEST(RandomVariable, RefusesMoreRowsThanItTakes) {
    // Only the row limit is reported, although these rows also repeat x = 1 and their weights do
    // not sum to 1.
    const std::vector<ValueRow> rows(kMaxValueRows + 1, ValueRow{"1", "1"});
    EXPECT_EQ(Read(rows).problems, std::vector<std::string>{"Die Tabelle darf höchstens 1000 Zeilen haben"});
}

// The class's data: 3 times 1, 5 times 2, 2 times 3. n = 10, x̄ = 1,9, the squared distances
// add up to 4,9: the variance of the data is 0,49 (÷ 10), the sample's 49/90 (÷ 9).
TEST(RandomVariable, DescribesDataByTheirCounts) {
    const RandomVariableTable table = Read({{"1", "3"}, {"2", "5"}, {"3", "2"}}, Weights::Counts);
    ASSERT_TRUE(table.problems.empty()) << table.problems.front();
    const RandomVariableSummary s = Summarize(table, Weights::Counts);
    EXPECT_EQ(s.total, Rational(10));
    EXPECT_EQ(s.mean, Rational(19, 10));
    EXPECT_EQ(s.variance, Rational(49, 100));
    EXPECT_NEAR(double(s.sigma), 0.7, 1e-15);
    // With n − 1 = 9 the sample variance is 49/90, and its root is about 0,7379.
    ASSERT_TRUE(s.sampleVariance);
    EXPECT_EQ(*s.sampleVariance, Rational(49, 90));
    EXPECT_NEAR(double(*s.sampleSigma), 0.73786478737262181, 1e-15);

    // A single observation has n − 1 = 0, so the sample variance and sigma stay empty while the
    // variance of the data is 0.
    const RandomVariableTable single = Read({{"4", "1"}}, Weights::Counts);
    const RandomVariableSummary one = Summarize(single, Weights::Counts);
    EXPECT_EQ(one.variance, Rational(0));
    EXPECT_FALSE(one.sampleSigma);
}

TEST(RandomVariable, JudgesAGame) {
    struct Case {
        Rational mean;
        const char* line;
    };
    // A zero mean is fair. Otherwise the sign decides between "Verlust" and "Gewinn", and the
    // amount is written without its sign. −1/6 appears as 0,17, while 1/1000 keeps 0,001.
    const Case cases[] = {
        {Rational(0), "Das Spiel ist fair (E(X) = 0)."},
        {Rational(-1, 6), "Das Spiel ist nicht fair: E(X) = −1/6 (im Mittel ein Verlust von 0,17 je Spiel)."},
        {Rational(5, 4), "Das Spiel ist nicht fair: E(X) = 1,25 (im Mittel ein Gewinn von 1,25 je Spiel)."},
        {Rational(1, 1000),
         "Das Spiel ist nicht fair: E(X) = 0,001 (im Mittel ein Gewinn von 0,001 je Spiel)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FairGameLine(c.mean, ','), c.line);
}

TEST(RandomVariable, ReadsRowsPastedFromASpreadsheet) {
    struct Case {
        const char* text;
        std::vector<ValueRow> rows;
    };
    // Tab and semicolon both split the columns, and CRLF line ends are read. The header line
    // "x;P(X = x)" and blank lines are dropped, and quotes around a cell are removed.
    const Case cases[] = {
        {"1\t0,5\r\n2\t0,5\r\n", {{"1", "0,5"}, {"2", "0,5"}}},
        {"x;P(X = x)\n-1;5/6\n\n4;\"1/6\"\n", {{"-1", "5/6"}, {"4", "1/6"}}},
        // Empty cells right of the table, as a spreadsheet copies a wider selection.
        {"1\t3\t\t\n2\t4\t\n", {{"1", "3"}, {"2", "4"}}},
        // Cells that are no numbers stay, for the table's checks to name.
        {"1;0,5\nzwei;0,5", {{"1", "0,5"}, {"zwei", "0,5"}}},
    };
    for (const Case& c : cases) {
        const PastedRows pasted = ReadPastedRows(c.text);
        EXPECT_FALSE(pasted.problem) << c.text;
        EXPECT_EQ(pasted.rows.size(), c.rows.size()) << c.text;
        // Bounding by the smaller size keeps a size mismatch, already reported, from reading past
        // either vector.
        for (std::size_t i = 0; i < std::min(pasted.rows.size(), c.rows.size()); ++i) {
            EXPECT_EQ(pasted.rows[i].x, c.rows[i].x) << c.text;
            EXPECT_EQ(pasted.rows[i].weight, c.rows[i].weight) << c.text;
        }
    }
    // CopiedRows writes one tab-separated line per row, which ReadPastedRows reads back with the
    // fraction text "1/6" unchanged.
    const PastedRows copiedBack = ReadPastedRows(CopiedRows(kDie));
    ASSERT_EQ(copiedBack.rows.size(), kDie.size());
    EXPECT_EQ(copiedBack.rows[5].weight, "1/6");
    EXPECT_EQ(CopiedRows({{"1", "1/2"}, {"-1", "0,5"}}), "1\t1/2\n-1\t0,5\n");
}

TEST(RandomVariable, SaysWhyAPastedTextIsNoTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"1;0,5\n2 0,5\n", "Zeile 2 der Zwischenablage („2 0,5“) hat nicht zwei Spalten, getrennt durch "
                           "Tabulator oder Semikolon"},
        {"1\t2\t3", "Zeile 1 der Zwischenablage („1\\t2\\t3“) hat nicht zwei Spalten, getrennt durch "
                    "Tabulator oder Semikolon"},
        {"\n \n", "Die Zwischenablage enthält keine Werte"},
    };
    for (const auto& [text, problem] : cases) {
        const PastedRows pasted = ReadPastedRows(text);
        EXPECT_EQ(pasted.problem, std::optional<std::string>(problem)) << text;
        // When a problem is named, no rows are returned, not even the rows that read well.
        EXPECT_TRUE(pasted.rows.empty());
    }
}

TEST(RationalText, WritesFractionAndDecimalSideBySide) {
    // "=" marks an exact decimal and "≈" a rounded one. A whole number is written alone, and
    // negatives use the sign "−" rather than "-".
    EXPECT_EQ(FractionAndDecimalText(Rational(7, 2), ','), "7/2 = 3,5");
    EXPECT_EQ(FractionAndDecimalText(Rational(35, 12), ','), "35/12 ≈ 2,91666666666667");
    EXPECT_EQ(FractionAndDecimalText(Rational(-3), ','), "−3");
    EXPECT_EQ(FractionAndDecimalText(Rational(-1, 6), ','), "−1/6 ≈ −0,166666666666667");
    EXPECT_EQ(BracketedFraction(Rational(35, 12)), " (35/12)");
    EXPECT_EQ(BracketedFraction(Rational(1, 10007)), "");
    EXPECT_EQ(WithMinusSign("-1/6"), "−1/6");
}

} // namespace
} // namespace stochalon
