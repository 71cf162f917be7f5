// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "verteilung" and "naeherung": the answer first, in the user's separator, for every
// distribution and every question; bad values and wrong calls as the other commands.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// One call of a command with the beginning its standard output must show. Lines after that
// beginning, such as E(X), σ or the worked solution, are compared only as far as firstLines
// reaches.
struct PrintingCall {
    std::vector<std::string> args;
    // If this text did not end in "\n", an output of 0.07958923 would pass an expected 0.0795892;
    // ending on whole lines keeps the last number exact.
    const char* firstLines; // the output's beginning, whole lines
};

// Runs every call with the given decimal separator and expects three things of each: status
// kExitOk, an output starting with firstLines, and an empty error stream. The checks are EXPECT
// rather than ASSERT, so every failing call of a list is reported in one run, each labelled with
// its argument list.
void ExpectOutputs(const std::vector<PrintingCall>& calls, char separator = '.') {
    for (const auto& c : calls) {
        // The separator is passed as the user's decimal separator. It governs both how numbers in
        // the arguments are read and how the answer writes them, as WritesTheUsersSeparator shows.
        const Outcome run = RunInProcess(c.args, separator);
        const std::string call = ::testing::PrintToString(c.args);
        // A wrong status prints the error stream, which carries the command's reason for failing.
        EXPECT_EQ(run.status, kExitOk) << call << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with(c.firstLines)) << call << ":\n" << run.out;
        // Even a correct answer fails if anything was also written to the error stream.
        EXPECT_EQ(run.err, "") << call;
    }
}

// With --rechenweg the answer lines come first, then a blank line, then the steps rounded to four
// places. For the μ search the steps run (130 − μ)/15 ≈ 1.96, so μ ≈ 130 − 1.96 · 15 = 100.6.
TEST(DistributionCommand, AnswersEveryQuestionOfEveryDistributionFirst) {
    // The symmetric binomial n = 100, p = 0.5 lets rows check each other. P(X ≤ 41) equals P(X ≥
    // 59), since both bounds lie 9 from the mean 50, and the --ausserhalb value 0.0352002002177048
    // is 1 − 0.964799799782295. For q = 0.95, P(X ≤ 57) = 0.9334 < 0.95 ≤ P(X ≤ 58) = 0.9557, so k
    // = 58. For the geometric p = 0.2, 1 − 0.8^k gives 0.488 at k = 3 and 0.5904 at k = 4, so q =
    // 0.5 yields k = 4.
    ExpectOutputs({
        {{"verteilung", "binomial", "100", "0.5", "--gleich", "50"},
         "P(X = 50) = 0.0795892373871788\nE(X) = 50\nσ = 5\n"},
        {{"verteilung", "binomial", "100", "0.5", "--bis", "41"}, "P(X ≤ 41) = 0.0443130400570338\n"},
        {{"verteilung", "binomial", "100", "0.5", "--ab", "59"}, "P(X ≥ 59) = 0.0443130400570338\n"},
        {{"verteilung", "binomial", "100", "0.5", "--von", "40", "--bis", "60"},
         "P(40 ≤ X ≤ 60) = 0.964799799782295\n"},
        {{"verteilung", "binomial", "100", "0.5", "--ausserhalb", "40", "60"},
         "P(X < 40 oder X > 60) = 0.0352002002177048\n"},
        {{"verteilung", "hypergeometrisch", "49", "6", "6", "--gleich", "3"},
         "P(X = 3) = 0.0176504038668701\nE(X) = 0.73469387755102\n"},
        {{"verteilung", "poisson", "3", "--bis", "2"}, "P(X ≤ 2) = 0.423190081126844\nE(X) = 3\n"},
        {{"verteilung", "poisson", "1000000", "--ab", "1000000"}, "P(X ≥ 1000000) = 0.500132980760873\n"},
        {{"verteilung", "geometrisch", "1/6", "--gleich", "3"}, "P(X = 3) = 0.115740740740741\nE(X) = 6\n"},
        {{"verteilung", "normal", "100", "15", "--bis", "130"},
         "P(X ≤ 130) = 0.977249868051821\nE(X) = 100\nσ = 15\n"},
        {{"verteilung", "exponential", "0.5", "--ab", "2"}, "P(X ≥ 2) = 0.367879441171442\nE(X) = 2\n"},
        {{"verteilung", "gleichverteilt", "2", "6", "--von", "3", "--bis", "4"}, "P(3 ≤ X ≤ 4) = 0.25\n"},
        // Backwards: the smallest k with P(X ≤ k) ≥ q and its two neighbours' probabilities,
        // or the continuous x; a fraction as the probability works too.
        {{"verteilung", "binomial", "100", "0.5", "--quantil", "0.95"},
         "k = 58\nP(X ≤ 58) = 0.955686959942966\nP(X ≤ 57) = 0.933394690396393\nE(X) = 50\n"},
        {{"verteilung", "binomial", "100", "1/6", "--quantil", "0.5"},
         "k = 17\nP(X ≤ 17) = 0.599407441745495\nP(X ≤ 16) = 0.494158975685277\n"},
        {{"verteilung", "geometrisch", "0.2", "--quantil", "0.5"},
         "k = 4\nP(X ≤ 4) = 0.5904\nP(X ≤ 3) = 0.488\n"},
        {{"verteilung", "normal", "0", "1", "--quantil", "0.975"}, "x = 1.95996398454005\nE(X) = 0\n"},
        {{"verteilung", "gleichverteilt", "2", "6", "--quantil", "0.25"}, "x = 3\nE(X) = 4\n"},
        // q = 1: the top of a finite support, its neighbour by its distance to 1; where k is
        // beyond whole steps of the extended numbers the search ends at once.
        {{"verteilung", "binomial", "100", "0.5", "--quantil", "1"},
         "k = 100\nP(X ≤ 100) = 1\nP(X ≤ 99) = 1 − 7.88860905221012E-31\n"},
        {{"verteilung", "hypergeometrisch", "49", "6", "6", "--quantil", "1"}, "k = 6\nP(X ≤ 6) = 1\n"},
        {{"verteilung", "geometrisch", "1e-30", "--quantil", "0.5"},
         "k = 6.93147180559945E29\nP(X ≤ 6.93147180559945E29) = 0.5\nE(X) = 1E30\n"},
        // μ or σ of a normal distribution from a given probability.
        {{"verteilung", "normal", "gesucht", "15", "--bis", "130", "--wahrscheinlichkeit", "0.975"},
         "μ = 100.600540231899\n"},
        {{"verteilung", "normal", "100", "gesucht", "--ab", "130", "--wahrscheinlichkeit", "0.025"},
         "σ = 15.3064037077396\n"},
        {{"verteilung", "normal", "100", "gesucht", "--von", "90", "--bis", "110", "--wahrscheinlichkeit",
          "0.5"},
         "σ = 14.826022185056\n"},
        {{"verteilung", "binomial", "100", "0.5", "--ab", "60", "--rechenweg"},
         "P(X ≥ 60) = 0.0284439668204904\nE(X) = 50\nσ = 5\n\nP(X ≥ 60) = 1 − P(X ≤ 59) = 1 − "
         "F(100; 0.5; 59) ≈ 1 − 0.9716 = 0.0284\n"},
        {{"verteilung", "normal", "gesucht", "15", "--bis", "130", "--wahrscheinlichkeit", "0.975",
          "--rechenweg"},
         "μ = 100.600540231899\n\nP(X ≤ 130) = Φ((130 − μ)/15) = 0.975\n(130 − μ)/15 ≈ 1.96\n"
         "μ = 130 − 1.96 · 15 ≈ 100.6005\n"},
        // Options stand anywhere, the two values of --ausserhalb may be negative.
        {{"verteilung", "--ausserhalb", "-1", "1", "normal", "0", "1"},
         "P(X < -1 oder X > 1) = 0.317310507862914\n"},
    });
}

// These are the same questions as in the first test, asked with ','. "0,5" is read as one half,
// and the answer keeps the digits 0443130400570338 of the '.' run, only with a comma.
TEST(DistributionCommand, WritesTheUsersSeparator) {
    ExpectOutputs(
        {{{"verteilung", "binomial", "100", "0,5", "--bis", "41"}, "P(X ≤ 41) = 0,0443130400570338\n"},
         {{"verteilung", "normal", "0", "1", "--quantil", "0,975"}, "x = 1,95996398454005\n"}},
        ',');
}

// Each row gives an argument list, the expected exit status and the expected error text. Texts
// that stop mid-line, such as "Genau eine Frage: " or "Unbekannte Verteilung: zipf (", give only
// how the message begins.
TEST(DistributionCommand, BadValuesAndWrongCallsFailAsTheOtherCommands) {
    // kExitBadInput marks a call whose shape is right but whose values are not: p of 1.5, n above
    // 16000, a non-integer bound, b below a, or σ of 0 even beside a searched μ. kExitUsage marks
    // a wrong shape: no question or two questions, one value after --ausserhalb (also as
    // "--ausserhalb=4 5"), an unknown option, an extra argument, or two searched parameters. q = 1
    // is refused for poisson and geometrisch, while the first test accepts it for the finite
    // supports of binomial and hypergeometrisch.
    ExpectFailures({
        {{"verteilung", "binomial", "100", "1.5", "--bis", "41"},
         kExitBadInput,
         "p muss kleiner als 1 sein.\n"},
        {{"verteilung", "binomial", "16001", "0.5", "--bis", "41"},
         kExitBadInput,
         "n darf höchstens 16000 sein.\n"},
        {{"verteilung", "binomial", "100", "zehn", "--bis", "3"}, kExitBadInput, "p ist keine Zahl.\n"},
        {{"verteilung", "binomial", "100", "0.5", "--bis", "4.5"},
         kExitBadInput,
         "b muss eine ganze Zahl sein.\n"},
        {{"verteilung", "binomial", "100", "0.5", "--von", "60", "--bis", "40"},
         kExitBadInput,
         "b darf nicht kleiner als a sein.\n"},
        {{"verteilung", "hypergeometrisch", "10", "11", "3", "--gleich", "2"},
         kExitBadInput,
         "M darf höchstens N sein.\n"},
        {{"verteilung", "poisson", "1000001", "--bis", "3"},
         kExitBadInput,
         "λ darf höchstens 1000000 sein.\n"},
        {{"verteilung", "poisson", "0", "--bis", "3"}, kExitBadInput, "λ muss größer als 0 sein.\n"},
        {{"verteilung", "poisson", "5", "--quantil", "1"}, kExitBadInput, "q muss kleiner als 1 sein.\n"},
        {{"verteilung", "geometrisch", "0.2", "--quantil", "1"},
         kExitBadInput,
         "q muss kleiner als 1 sein.\n"},
        {{"verteilung", "geometrisch", "0", "--gleich", "2"}, kExitBadInput, "p muss größer als 0 sein.\n"},
        {{"verteilung", "normal", "0", "0", "--bis", "1"}, kExitBadInput, "σ muss größer als 0 sein.\n"},
        {{"verteilung", "normal", "0", "1", "--gleich", "1"},
         kExitBadInput,
         "P(X = k) gibt es nur bei diskreten Verteilungen.\n"},
        {{"verteilung", "exponential", "-1", "--bis", "1"}, kExitBadInput, "λ muss größer als 0 sein.\n"},
        {{"verteilung", "gleichverteilt", "6", "2", "--bis", "3"},
         kExitBadInput,
         "b muss größer als a sein.\n"},
        {{"verteilung", "normal", "100", "gesucht", "--bis", "130", "--wahrscheinlichkeit", "1.5"},
         kExitBadInput,
         "Die Wahrscheinlichkeit muss zwischen 0 und 1 liegen.\n"},
        {{"verteilung", "normal", "100", "gesucht", "--von", "110", "--bis", "130", "--wahrscheinlichkeit",
          "0.5"},
         kExitBadInput,
         "μ muss zwischen a und b liegen (a < μ < b)\n"},

        {{"verteilung", "binomial", "100"}, kExitUsage, "Das Argument FRAGE fehlt.\n"},
        {{"verteilung", "zipf", "3", "--bis", "2"}, kExitUsage, "Unbekannte Verteilung: zipf ("},
        {{"verteilung", "binomial", "100", "0.5"}, kExitUsage, "Genau eine Frage: "},
        {{"verteilung", "binomial", "100", "0.5", "--bis", "3", "--ab", "4"},
         kExitUsage,
         "Genau eine Frage: "},
        {{"verteilung", "binomial", "100", "0.5", "--bis", "3", "--wahrscheinlichkeit", "0.5"},
         kExitUsage,
         "Genau eine Frage: "},
        {{"verteilung", "binomial", "100", "0.5", "--ausserhalb", "4"},
         kExitUsage,
         "Die Option --ausserhalb braucht zwei Werte.\n"},
        {{"verteilung", "binomial", "100", "0.5", "--bis", "3", "--foo"},
         kExitUsage,
         "Unbekannte Option „--foo“.\n"},
        {{"verteilung", "binomial", "100", "0.5", "--bis", "3", "extra"},
         kExitUsage,
         "Zu viele Argumente, das erste überzählige ist „extra“.\n"},
        {{"verteilung", "normal", "gesucht", "0", "--bis", "3", "--wahrscheinlichkeit", "0.5"},
         kExitBadInput,
         "σ muss größer als 0 sein.\n"},
        {{"verteilung", "binomial", "100", "0.5", "--ausserhalb=4", "5"},
         kExitUsage,
         "Die Option --ausserhalb braucht zwei Werte.\n"},
        {{"verteilung", "normal", "gesucht", "gesucht", "--bis", "3", "--wahrscheinlichkeit", "0.5"},
         kExitUsage,
         "Nur einer von MU und SIGMA kann gesucht sein.\n"},
        {{"verteilung", "normal", "gesucht", "1", "--von", "1", "--bis", "3", "--wahrscheinlichkeit", "0.5"},
         kExitUsage,
         "Für μ: --bis X oder --ab X mit --wahrscheinlichkeit Q.\n"},
    });
}

TEST(ApproximationCommand, ComparesTheExactValueWithItsApproximations) {
    ExpectOutputs(
        {{{"naeherung", "100", "0,5", "40", "60"},
          "exakt: P(40 ≤ X ≤ 60) = 0,964799799782295\n"
          "Normalverteilung mit Stetigkeitskorrektur: Φ((60 + 0,5 − 50)/5) − Φ((40 − 0,5 − 50)/5) = "
          "0,964271158874367\n"
          "Normalverteilung ohne Stetigkeitskorrektur: Φ((60 − 50)/5) − Φ((40 − 50)/5) = 0,954499736103642\n"
          "Poissonverteilung mit λ = n·p = 50: P(40 ≤ Y ≤ 60) = 0,86326945126561\n"
          "Laplace-Bedingung: σ = 5 > 3 (erfüllt)\n"}},
        ',');
    // The Laplace condition's verdict either way, σ = √(n·p·(1 − p)).
    EXPECT_TRUE(RunInProcess({"naeherung", "100", "3/10", "20", "40"})
                    .out.ends_with("Laplace-Bedingung: σ = 4.58257569495584 > 3 (erfüllt)\n"));
    // Here n·p·(1 − p) = 20·0.1·0.9 = 1.8 and √1.8 ≈ 1.342 ≤ 3; the call above has 100·0.3·0.7 =
    // 21 and √21 ≈ 4.583 > 3. Both calls check only the last line and write '.' although no
    // separator is passed.
    EXPECT_TRUE(RunInProcess({"naeherung", "20", "0.1", "0", "4"})
                    .out.ends_with("Laplace-Bedingung: σ = 1.34164078649987 ≤ 3 (nicht erfüllt)\n"));
    // The interval bounds count outcomes, so 40.5 is refused. p of 1.5 and b below a get the same
    // texts as in the verteilung failures.
    ExpectFailures({
        {{"naeherung", "100", "1.5", "40", "60"}, kExitBadInput, "p muss kleiner als 1 sein.\n"},
        {{"naeherung", "100", "0.5", "60", "40"}, kExitBadInput, "b darf nicht kleiner als a sein.\n"},
        {{"naeherung", "100", "0.5", "40.5", "60"}, kExitBadInput, "A muss eine ganze Zahl sein.\n"},
        {{"naeherung", "100", "0.5", "40"}, kExitUsage, "Das Argument B fehlt.\n"},
        {{"naeherung", "100", "0.5", "40", "60", "70"}, kExitUsage, "Zu viele Argumente"},
    });
}

// Each usage line only has to appear somewhere in the help output; its order and surroundings are
// not checked.
TEST(DistributionCommand, TheHelpListsBothCommands) {
    const Outcome help = RunInProcess({"--hilfe"});
    EXPECT_EQ(help.status, kExitOk);
    for (const char* call :
         {"stochalon verteilung VERTEILUNG PARAMETER… FRAGE", "stochalon naeherung N P A B"})
        EXPECT_NE(help.out.find(call), std::string::npos) << call;
}

} // namespace
} // namespace stochalon
