// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The working ("Rechenweg") as a student writes it: the F-terms of the phrases, the trial
// tables of the searches with their boundary rows, the decision rules, the rounding, and
// the signs of a tail that equals its level exactly.

#include "core/intervalworking.h"
#include "core/phraseworking.h"
#include "core/questioninputs.h"
#include "core/rationaltext.h"
#include "core/searchworking.h"
#include "core/testworking.h"
#include "core/workingtext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace stochalon {
namespace {

const WorkingStyle kStyle; // four decimals, ","

// The optional is dereferenced without a check. Every text passed here is a valid probability.
ExactProbability Typed(const char* text) {
    return *ReadProbabilityText(text, "p").number;
}

// Only WorkingLine steps are kept. Tables and the other kinds of step are skipped.
std::vector<std::string> Lines(const WorkingSteps& working) {
    std::vector<std::string> lines;
    for (const WorkingStep& step : working.steps)
        if (const auto* line = std::get_if<WorkingLine>(&step))
            lines.push_back(line->text);
    return lines;
}

// Precondition: working holds at least one TrialTable. Every caller here passes a search working
// that has one.
const TrialTable& FirstTable(const WorkingSteps& working) {
    return std::get<TrialTable>(
        *std::find_if(working.steps.begin(), working.steps.end(),
                      [](const WorkingStep& step) { return std::holds_alternative<TrialTable>(step); }));
}

// The line that follows the first table: its comparison written out.
std::string Comparison(const WorkingSteps& working) {
    const auto table = std::find_if(working.steps.begin(), working.steps.end(), [](const WorkingStep& step) {
        return std::holds_alternative<TrialTable>(step);
    });
    // If the step after the table is not a WorkingLine, std::get throws, and the test fails.
    return std::get<WorkingLine>(*(table + 1)).text;
}

// "=" is written when the rounded text equals the value and "≈" otherwise. So 0.5 gives "= 0,5"
// with trailing zeros dropped, 0.99996 gives "≈ 1", and −0.00001 gives "≈ 0" without a sign. With
// the third style field set, fifteen significant digits replace the four decimals: −1/3 gives
// fifteen threes.
TEST(Working, RoundsToTheDecimalsWithApproximatelyWhereRoundingChangedTheValue) {
    const struct {
        Extended x;
        WorkingStyle style;
        const char* written;
    } cases[] = {
        {0.0284439668L, kStyle, "≈ 0,0284"},
        {50, kStyle, "= 50"},
        {0.5L, kStyle, "= 0,5"},
        {0.99996L, kStyle, "≈ 1"},
        {-0.00001L, kStyle, "≈ 0"},
        {-2.1L, kStyle, "= −2,1"}, // the minus sign, not the hyphen
        {-1.0L / 3, {4, ',', true}, "≈ −0,333333333333333"},
        {0.0284439668L, {6, '.', false}, "≈ 0.028444"},
        {0.028443966812345678L, {4, ',', true}, "≈ 0,0284439668123457"},
        {2, {4, ',', true}, "= 2"},
        {0.9716L, {4, ',', true}, "= 0,9716"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EqualsNumber(c.x, c.style), c.written);
    EXPECT_EQ(ExactText(Typed("1/6").Exact(), ','), "1/6");
    // The exact half of 0.05 is written as the decimal 0,025, not as a fraction.
    EXPECT_EQ(ExactText(Typed("0.05").Exact() / 2, ','), "0,025");
}

// Every case uses n = 100 and p = 0.5, and b is read only for Between. The edge cases collapse:
// Between from 0 needs a single F, "less than 0" is 0, and "at least 0" is 1, with no F-term at
// all.
TEST(Working, TranslatesEachPhraseIntoItsFTerm) {
    const ExactProbability half = Typed("0.5");
    const struct {
        Phrase phrase;
        std::uint32_t k, b;
        const char* line;
    } cases[] = {
        {Phrase::Exactly, 60, 60,
         "genau 60: P(X = 60) = P(X ≤ 60) − P(X ≤ 59) = F(100; 0,5; 60) − F(100; 0,5; 59) ≈ 0,9824 − 0,9716 "
         "≈ "
         "0,0108"},
        {Phrase::AtMost, 60, 60, "höchstens 60: P(X ≤ 60) = F(100; 0,5; 60) ≈ 0,9824"},
        {Phrase::LessThan, 60, 60, "weniger als 60: P(X < 60) = P(X ≤ 59) = F(100; 0,5; 59) ≈ 0,9716"},
        {Phrase::AtLeast, 60, 60,
         "mindestens 60: P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0,5; 59) ≈ 1 − 0,9716 ≈ 0,0284"},
        {Phrase::MoreThan, 60, 60,
         "mehr als 60: P(X > 60) = 1 − P(X ≤ 60) = 1 − F(100; 0,5; 60) ≈ 1 − 0,9824 ≈ 0,0176"},
        {Phrase::Between, 41, 59,
         "zwischen 41 und 59: P(41 ≤ X ≤ 59) = P(X ≤ 59) − P(X ≤ 40) = F(100; 0,5; 59) − F(100; 0,5; 40) ≈ "
         "0,9716 "
         "− 0,0284 ≈ 0,9431"},
        {Phrase::Between, 0, 59, "zwischen 0 und 59: P(0 ≤ X ≤ 59) = F(100; 0,5; 59) ≈ 0,9716"},
        {Phrase::LessThan, 0, 0, "weniger als 0: P(X < 0) = 0"},
        {Phrase::AtLeast, 0, 0, "mindestens 0: P(X ≥ 0) = 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhraseLine(c.phrase, 100, half, c.k, c.b, kStyle), c.line);
}

// In each search table, three rows lie on each side of the marked row: 38 to 44 around 41. The
// marked row's cells are k, the rounded value and its comparison with the level.
TEST(Working, TrialTablesShowThreeRowsOnEachSideOfTheBoundaryAndMarkIt) {
    const ExactProbability half = Typed("0.5");
    const RejectionRegions regions = ComputeRejectionRegions(100, half, Typed("0.05"));
    const Quantiles quantiles = ComputeQuantiles(100, half, Typed("0.95"));
    const ExactProbability sixth = Typed("1/6");
    const TrialsAnswer trials = FindTrials(TrialsQuestion::AtLeast, sixth, 1, Typed("0.9"));
    const struct {
        WorkingSteps working;
        std::string first, last, marked, markedCells, comparison;
    } cases[] = {
        {LeftRegionSearch(100, half, {"α", Typed("0.05")}, regions.left, kStyle), "38", "44", "41",
         "41 0,0443 < 0,05", "F(100; 0,5; 41) ≈ 0,0443 ≤ 0,05 < F(100; 0,5; 42) ≈ 0,0666 ⇒ k = 41"},
        {RightRegionSearch(100, half, {"α", Typed("0.05")}, regions.right, kStyle), "56", "62", "59",
         "59 0,0443 < 0,05", "1 − F(100; 0,5; 58) ≈ 0,0443 ≤ 0,05 < 1 − F(100; 0,5; 57) ≈ 0,0666 ⇒ k = 59"},
        {QuantileSearch(100, half, Typed("0.95"), quantiles, kStyle), "55", "61", "58", "58 0,9557 > 0,95",
         "F(100; 0,5; 57) ≈ 0,9334 < 0,95 ≤ F(100; 0,5; 58) ≈ 0,9557 ⇒ k = 58"},
        {TrialsSearch(TrialsQuestion::AtLeast, sixth, 1, Typed("0.9"), trials, kStyle), "10", "16", "13",
         "13 0,9065 > 0,9", "1 − F(12; 1/6; 0) ≈ 0,8878 < 0,9 ≤ 1 − F(13; 1/6; 0) ≈ 0,9065 ⇒ n = 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comparison);
        const TrialTable& table = FirstTable(c.working);
        EXPECT_EQ(table.rows.front().front(), c.first);
        EXPECT_EQ(table.rows.back().front(), c.last);
        ASSERT_TRUE(table.marked);
        const auto& row = table.rows[*table.marked];
        EXPECT_EQ(row[0] + " " + row[1] + " " + row[2], c.markedCells);
        EXPECT_EQ(Comparison(c.working), c.comparison);
    }
    // The quantile's second search: the largest k with P(X ≥ k) ≥ q.
    EXPECT_EQ(Lines(QuantileSearch(100, half, Typed("0.95"), quantiles, kStyle)).back(),
              "1 − F(100; 0,5; 42) ≈ 0,9334 < 0,95 ≤ 1 − F(100; 0,5; 41) ≈ 0,9557 ⇒ k = 42");
}

TEST(Working, WritesTheDecisionRuleAndTheErrorsOfEachSide) {
    const ExactProbability half = Typed("0.5");
    const ExactProbability alpha = Typed("0.05");
    const struct {
        TestSide side;
        const char *rule, *firstKind;
    } cases[] = {
        {TestSide::Left, "Entscheidungsregel: Ist X ≤ 41, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt.",
         "Fehler 1. Art: P(X ≤ 41 | p = 0,5) = F(100; 0,5; 41) ≈ 0,0443"},
        {TestSide::Right, "Entscheidungsregel: Ist X ≥ 59, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt.",
         "Fehler 1. Art: P(X ≥ 59 | p = 0,5) = 1 − F(100; 0,5; 58) ≈ 0,0443"},
        {TestSide::TwoSided,
         "Entscheidungsregel: Ist X ≤ 39 oder X ≥ 61, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt.",
         "Fehler 1. Art: P(X ≤ 39 oder X ≥ 61 | p = 0,5) = F(100; 0,5; 39) + 1 − F(100; 0,5; 60) ≈ 0,0176 + "
         "0,0176 ≈ 0,0352"},
    };
    for (const auto& c : cases) {
        const HypothesisTest test = ComputeHypothesisTest(100, half, alpha, c.side);
        const std::vector<std::string> lines =
            Lines(HypothesisTestWorking(test, half, alpha, c.side, std::nullopt, kStyle));
        // The rule may stand on any line, but the first-kind error must be the last line when no
        // p₁ is given.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.rule), lines.end()) << c.rule;
        EXPECT_EQ(lines.back(), c.firstKind);
    }
    const HypothesisTest left = ComputeHypothesisTest(100, half, alpha, TestSide::Left);
    const ExactProbability p1 = Typed("0.4");
    const std::vector<std::string> lines = Lines(
        HypothesisTestWorking(left, half, alpha, TestSide::Left, ErrorsAtP1{p1, ErrorsAt(left, p1)}, kStyle));
    // With ErrorsAtP1, the second-kind error and the power close the working. β and the power add
    // up to one: 0,3775 + 0,6225 = 1.
    EXPECT_EQ(lines[lines.size() - 2],
              "Fehler 2. Art: β = P(42 ≤ X ≤ 100 | p = 0,4) = 1 − F(100; 0,4; 41) ≈ 0,3775");
    EXPECT_EQ(lines.back(), "Güte: 1 − β ≈ 0,6225");
    // An empty region: no row chosen, and the row at its end says why.
    const RejectionRegions none = ComputeRejectionRegions(3, half, Typed("0.1"));
    // For n = 3 and p = 0.5, F(3; 0,5; 0) = 0.125 > 0.1 and 1 − F(3; 0,5; 2) = 0.125 > 0.1. Both
    // regions are therefore empty, and no row is marked.
    const WorkingSteps noLeft = LeftRegionSearch(3, half, {"α", Typed("0.1")}, none.left, kStyle);
    EXPECT_FALSE(FirstTable(noLeft).marked);
    EXPECT_EQ(Lines(noLeft).back(), "Schon F(3; 0,5; 0) > 0,1: Der linksseitige Ablehnungsbereich ist leer.");
    const WorkingSteps noRight = RightRegionSearch(3, half, {"α", Typed("0.1")}, none.right, kStyle);
    EXPECT_FALSE(FirstTable(noRight).marked);
    EXPECT_EQ(Lines(noRight).back(),
              "Schon 1 − F(3; 0,5; 2) > 0,1: Der rechtsseitige Ablehnungsbereich ist leer.");
    // An empty region rejects nothing, and says so.
    EXPECT_EQ(DecisionRule(std::nullopt, std::nullopt),
              "Entscheidungsregel: Der Ablehnungsbereich ist leer; H₀ wird bei keinem Ergebnis abgelehnt.");
}

// For one hit at least, or none at all, the bound on n is solved by a logarithm before the
// trial confirms it; from two hits on there is no such line.
TEST(Working, SolvesTheBoundOnNByALogarithmWhereTheTailIsAPower) {
    // The answer comes from FindTrials with the same inputs, so the working describes the n the
    // search actually found.
    const auto lines = [](TrialsQuestion question, const char* p, std::uint32_t k, const char* beta) {
        const std::vector<std::string> all = Lines(TrialsSearch(
            question, Typed(p), k, Typed(beta), FindTrials(question, Typed(p), k, Typed(beta)), kStyle));
        return std::vector<std::string>(all.begin(), all.end() - 1); // without the trial's comparison
    };
    // 1 − (5/6)ⁿ ≥ 0.9 gives n ≥ ln 0.1 / ln(5/6) ≈ 12.63, and rounding up gives the smallest n,
    // 13.
    EXPECT_EQ(
        lines(TrialsQuestion::AtLeast, "1/6", 1, "0,9"),
        (std::vector<std::string>{
            "P(X ≥ 1) = 1 − P(X = 0) = 1 − (5/6)ⁿ ≥ 0,9", "⇔ (5/6)ⁿ ≤ 0,1",
            "⇔ n ≥ ln(0,1)/ln(5/6) ≈ 12,6293 (geteilt durch ln(5/6) < 0: das Ungleichheitszeichen kehrt "
            "sich um)",
            "⇒ kleinstes n = 13"}));
    // 0.7ⁿ ≥ 0.5 gives n ≤ 1.94, and rounding down gives the largest n, 1.
    EXPECT_EQ(lines(TrialsQuestion::AtMost, "0,3", 0, "0,5"),
              (std::vector<std::string>{
                  "P(X ≤ 0) = P(X = 0) = (0,7)ⁿ ≥ 0,5",
                  "⇔ n ≤ ln(0,5)/ln(0,7) ≈ 1,9434 (geteilt durch ln(0,7) < 0: das Ungleichheitszeichen kehrt "
                  "sich um)",
                  "⇒ größtes n = 1"}));
    // With two or more hits the tail is a sum of terms rather than one power, so no logarithm line
    // is written. The same holds for "at most 1".
    EXPECT_TRUE(lines(TrialsQuestion::AtLeast, "1/6", 2, "0,9").empty());
    EXPECT_TRUE(lines(TrialsQuestion::AtMost, "0,3", 1, "0,5").empty());
    // p = 1: no logarithm of 0.
    EXPECT_TRUE(lines(TrialsQuestion::AtLeast, "1", 1, "0,9").empty());
}

// Where a tail equals its level exactly, the working writes "=" and the row stays chosen,
// as the search decided it exactly.
TEST(Working, WritesEqualWhereATailIsItsLevelExactly) {
    const auto trials = [](TrialsQuestion question, const char* p, std::uint32_t k, const char* beta) {
        return TrialsSearch(question, Typed(p), k, Typed(beta),
                            FindTrials(question, Typed(p), k, Typed(beta)), kStyle);
    };
    // All regions here use n = 3.
    const auto regions = [](const char* p, const char* alpha) {
        return ComputeRejectionRegions(3, Typed(p), Typed(alpha));
    };
    const struct {
        WorkingSteps working;
        const char *level, *chosen;
    } cases[] = {
        {trials(TrialsQuestion::AtMost, "0,3", 0, "0,49"), "0,49", "2"},    // 0,7² = 0,49
        {trials(TrialsQuestion::AtMost, "1/6", 0, "25/36"), "25/36", "2"},  // (5/6)²
        {trials(TrialsQuestion::AtLeast, "0,7", 1, "0,91"), "0,91", "2"},   // 1 − 0,3²
        {trials(TrialsQuestion::AtLeast, "0,9", 3, "0,729"), "0,729", "3"}, // 0,9³
        {QuantileSearch(2, Typed("0,3"), Typed("0,49"), ComputeQuantiles(2, Typed("0,3"), Typed("0,49")),
                        kStyle),
         "0,49", "0"},
        {LeftRegionSearch(3, Typed("0,9"), {"α", Typed("0,001")}, regions("0,9", "0,001").left, kStyle),
         "0,001", "0"},
        {RightRegionSearch(3, Typed("0,3"), {"α", Typed("0,027")}, regions("0,3", "0,027").right, kStyle),
         "0,027", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const TrialTable& table = FirstTable(c.working);
        ASSERT_TRUE(table.marked);
        EXPECT_EQ(table.rows[*table.marked][0], c.chosen);
        // The marked row's third cell reads "= level" rather than "<" or ">".
        EXPECT_EQ(table.rows[*table.marked][2], "= " + std::string(c.level));
        // Neither "≤" nor "≥": the chosen value stands equal to the level.
        const std::string comparison = Comparison(c.working);
        const std::string level = c.level;
        EXPECT_EQ(comparison.find("≤"), std::string::npos) << comparison;
        // The level must stand beside "=" on one side or the other, depending on whether the tail
        // is written before or after it.
        EXPECT_TRUE(comparison.find("= " + level + " ") != std::string::npos ||
                    comparison.find(level + " = ") != std::string::npos)
            << comparison;
        EXPECT_NE(comparison.find("⇒ "), std::string::npos);
    }
    // The two-sided test at α = 1/2: both tails are α/2 = 1/4 exactly.
    const RejectionRegions both = ComputeRejectionRegions(2, Typed("1/2"), Typed("1/2"));
    const ExactProbability quarter = Typed("1/4");
    // Each side is searched against α/2 = 1/4 under the label "α/2". For both, the tail equals it
    // exactly.
    EXPECT_EQ(Comparison(LeftRegionSearch(2, Typed("1/2"), {"α/2", quarter}, both.twoSidedLeft, kStyle)),
              "F(2; 0,5; 0) = 0,25 = 0,25 < F(2; 0,5; 1) = 0,75 ⇒ k = 0");
    EXPECT_EQ(Comparison(RightRegionSearch(2, Typed("1/2"), {"α/2", quarter}, both.twoSidedRight, kStyle)),
              "1 − F(2; 0,5; 1) = 0,25 = 0,25 < 1 − F(2; 0,5; 0) = 0,75 ⇒ k = 2");
}

TEST(Working, FillsInTheSigmaAndConfidenceIntervals) {
    const ExactProbability half = Typed("0.5");
    const std::vector<std::string> sigma =
        Lines(SigmaWorking(100, half, ComputeSigmaIntervals(100, half), kStyle));
    // With μ = 50 and σ = 5, the 1.96σ interval is 50 ± 9.8 = 40.2 to 59.8. Only whole values
    // inside it count, which gives 41 to 59.
    EXPECT_EQ(sigma[0], "μ = n · p = 100 · 0,5 = 50");
    EXPECT_EQ(sigma[1], "σ = √(n · p · (1 − p)) = √(100 · 0,5 · 0,5) = 5");
    EXPECT_NE(
        std::find(sigma.begin(), sigma.end(),
                  "μ ± 1,96σ = 50 ± 9,8 ⇒ 40,2 ≤ X ≤ 59,8 ⇒ 41 ≤ X ≤ 59; P(41 ≤ X ≤ 59) = F(100; 0,5; 59) − "
                  "F(100; 0,5; 40) ≈ 0,9431"),
        sigma.end());

    const std::vector<std::string> confidence =
        Lines(ConfidenceWorking(100, 25, 0.95L, ComputeConfidenceIntervals(100, 25, 0.95L), kStyle));
    EXPECT_EQ(confidence[0], "Punktschätzung: h = k/n = 25/100 = 0,25");
    EXPECT_EQ(confidence[1],
              "γ = 95 % ⇒ c = 1,96 (gerundeter Wert der Schulbücher; genau: c = 1,95996398454005)");
    EXPECT_EQ(confidence[2],
              "Wilson: |h − p| ≤ c · √(p · (1 − p) / n): |0,25 − p| ≤ 1,96 · √(p · (1 − p) / 100)");
    // Here c²/n = 1.96²/100 = 0.038416. The coefficients are then 1 + 0.0384 = 1,0384, 2·0.25 +
    // 0.0384 = 0,5384 and 0.25² = 0,0625.
    EXPECT_EQ(confidence[4],
              "⇔ (1 + c²/n) · p² − (2h + c²/n) · p + h² ≤ 0: 1,0384 · p² − 0,5384 · p + 0,0625 ≤ 0");
    EXPECT_EQ(confidence[5], "⇒ 0,1755 ≤ p ≤ 0,343");
    // Another γ takes the exact quantile.
    const std::string other =
        Lines(ConfidenceWorking(100, 25, 0.8L, ComputeConfidenceIntervals(100, 25, 0.8L), kStyle))[1];
    // Only γ = 95 % takes the school value 1,96. Any other γ writes its quantile to four decimals.
    EXPECT_TRUE(other.starts_with("γ = 80 % ⇒ c ≈ 1,2816 (Quantil")) << other;
}

TEST(Working, TakesLinesAlreadyWrittenAsStepsAndSplitsAFormulaBelowItsName) {
    // A window's text that puts its formula on a line of its own gives two steps, so that
    // HTML, which joins the lines of one paragraph, keeps the formula on its own line.
    EXPECT_EQ(
        Lines(LinesWorking({"exakt: P(X ≤ 5) = 0,0576", "mit Korrektur:\nΦ((5 + 0,5 − 10)/3) = 0,0666"})),
        (std::vector<std::string>{"exakt: P(X ≤ 5) = 0,0576",
                                  "mit Korrektur:", "Φ((5 + 0,5 − 10)/3) = 0,0666"}));
}

TEST(WorkingText, AlignsTheTableInPlainTextAndKeepsItATableInHtml) {
    WorkingSteps working;
    working.Heading("Linksseitig:");
    // The table has a header, two rows and the marked row index 1.
    working.Table({{"k", "F(k)"}, {{"9", "≈ 0,1"}, {"10", "< 1"}}, 1});
    working.Line("X < 5 & mehr");
    // Plain text indents rows by two spaces, prefixes the marked row with "→ " and pads the first
    // column so that the second lines up.
    EXPECT_EQ(WorkingPlainText(working), "Linksseitig:\n"
                                         "  k    F(k)\n"
                                         "  9    ≈ 0,1\n"
                                         "→ 10   < 1\n"
                                         "X < 5 & mehr\n");
    // HTML escapes < and &, puts the heading in bold, and highlights the marked row with bold
    // cells.
    EXPECT_EQ(WorkingHtml(working), "<p><b>Linksseitig:</b></p>\n"
                                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                                    "<tr><th>k</th><th>F(k)</th></tr>\n"
                                    "<tr><td>9</td><td>≈ 0,1</td></tr>\n"
                                    "<tr bgcolor=\"#ffe9a0\"><td><b>10</b></td><td><b>&lt; 1</b></td></tr>\n"
                                    "</table>\n"
                                    "<p>X &lt; 5 &amp; mehr</p>\n");
}

} // namespace
} // namespace stochalon
