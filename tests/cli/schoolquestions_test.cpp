// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's school questions: "mindestens", "hoechstens", "quantil",
// "sigmaumgebung" and "konfidenzintervall".

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// The German separator unless a case names another.
Outcome Command(const std::vector<std::string>& args, char separator = ',') {
    // Passes the arguments on unchanged. The subcommand name is part of `args`, and ',' is the
    // output separator unless a case gives another.
    return RunInProcess(args, separator);
}

// Each call succeeds and prints `out`, with the German separator.
struct PrintCase {
    // The full call, including the subcommand name.
    std::vector<std::string> args;
    // The complete expected output, compared byte for byte.
    const char* out;
};
// Every case runs through Command with ',' as the separator, so all expected texts here use
// decimal commas. Input written with '.' is still accepted.
void ExpectPrinted(std::initializer_list<PrintCase> cases) {
    for (const PrintCase& c : cases) {
        const Outcome run = Command(c.args);
        EXPECT_EQ(run.status, kExitOk) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
        // Each call must also leave the error stream empty.
        EXPECT_EQ(run.err, "");
    }
}

// A tail equal to the typed level exactly (0,7² = 0,49): the answer and its printed
// neighbours agree, and fractions are read as the numbers they name.
TEST(SchoolQuestionCommands, TiesAndFractionsAsTheExactNumbersSay) {
    // Example: for "hoechstens 0,3 0 0,49", P(X ≤ 0) = 0,7ⁿ. At n = 2 this is exactly 0,49, so n =
    // 2 counts, and its neighbour n = 3 gives 0,343. For "mindestens 0,7 1 0,91", 1 − 0,3² = 0,91
    // meets the level at n = 2. Fractions such as "1 / 6", spaces included, and "25/36" are read
    // as the exact numbers they name. "9/10", "1/1000", "1/2" print the same lines as the decimal
    // form.
    ExpectPrinted({
        {{"hoechstens", "0,3", "0", "0,49"},
         "n = 2\nP(X ≤ 0) = 0,49 für n = 2\nP(X ≤ 0) = 0,343 für n = 3\n"},
        {{"hoechstens", "0,6", "0", "0,16"},
         "n = 2\nP(X ≤ 0) = 0,16 für n = 2\nP(X ≤ 0) = 0,064 für n = 3\n"},
        {{"hoechstens", "0,3", "0", "0,343"},
         "n = 3\nP(X ≤ 0) = 0,343 für n = 3\nP(X ≤ 0) = 0,2401 für n = 4\n"},
        {{"mindestens", "0,7", "1", "0,91"}, "n = 2\nP(X ≥ 1) = 0,91 für n = 2\nP(X ≥ 1) = 0,7 für n = 1\n"},
        {{"mindestens", "0,9", "3", "0,729"}, "n = 3\nP(X ≥ 3) = 0,729 für n = 3\nP(X ≥ 3) = 0 für n = 2\n"},
        {{"mindestens", "1/6", "1", "0,9"},
         "n = 13\nP(X ≥ 1) = 0,906536121012821 für n = 13\nP(X ≥ 1) = 0,887843345215385 für n = 12\n"},
        {{"hoechstens", "1 / 6", "0", "25/36"},
         "n = 2\nP(X ≤ 0) = 0,694444444444444 für n = 2\nP(X ≤ 0) = 0,578703703703704 für n = 3\n"},
        {{"quantil", "2", "0,3", "0,49"},
         "k = 0 (kleinstes k mit F(k) ≥ q)\nF(0) = 0,49\nF(−1) = 0\n"
         "k = 1 (größtes k mit P(X ≥ k) ≥ q)\nP(X ≥ 1) = 0,51\nP(X ≥ 2) = 0,09\n"},
        {{"quantil", "2", "0,6", "0,16"},
         "k = 0 (kleinstes k mit F(k) ≥ q)\nF(0) = 0,16\nF(−1) = 0\n"
         "k = 2 (größtes k mit P(X ≥ k) ≥ q)\nP(X ≥ 2) = 0,36\nP(X ≥ 3) = 0\n"},
        {{"quantil", "2", "0,7", "0,49"},
         "k = 1 (kleinstes k mit F(k) ≥ q)\nF(1) = 0,51\nF(0) = 0,09\n"
         "k = 2 (größtes k mit P(X ≥ k) ≥ q)\nP(X ≥ 2) = 0,49\nP(X ≥ 3) = 0\n"},
        // q = 1: the neighbours round to 1 but are not 1.
        {{"quantil", "100", "1/2", "1"},
         "k = 100 (kleinstes k mit F(k) ≥ q)\nF(100) = 1\nF(99) = 1 − 7,88860905221012E-31\n"
         "k = 0 (größtes k mit P(X ≥ k) ≥ q)\nP(X ≥ 0) = 1\nP(X ≥ 1) = 1 − 7,88860905221012E-31\n"},
        {{"ablehnungsbereich", "3", "0,3", "0,027"},
         "links: leer\nrechts: X ≥ 3 (P = 0,027)\nbeidseitig: leer\n"},
        {{"ablehnungsbereich", "3", "0,9", "0,002"},
         "links: X ≤ 0 (P = 0,001)\nrechts: leer\nbeidseitig: X ≤ 0 (P = 0,001)\n"},
        {{"ablehnungsbereich", "2", "1/2", "1/2"},
         "links: X ≤ 0 (P = 0,25)\nrechts: X ≥ 2 (P = 0,25)\nbeidseitig: X ≤ 0 oder X ≥ 2 (P = 0,25 + "
         "0,25)\n"},
        {{"hypothesentest", "3", "0,9", "0,001", "links", "0,5"},
         "Ablehnungsbereich: X ≤ 0\nAnnahmebereich: 1 ≤ X ≤ 3\nFehler 1. Art = 0,001\n"
         "Fehler 2. Art = 0,875\nGüte = 0,125\n"},
        {{"hypothesentest", "3", "9/10", "1/1000", "links", "1/2"},
         "Ablehnungsbereich: X ≤ 0\nAnnahmebereich: 1 ≤ X ≤ 3\nFehler 1. Art = 0,001\n"
         "Fehler 2. Art = 0,875\nGüte = 0,125\n"},
        {{"binomial", "3", "1/2", "1"}, "B(n,p,k) = 0,375\nF(n,p,k) = 0,5\nn! = 6\nC(n,k) = 3\n"},
        {{"konfidenzintervall", "100", "25", "19/20"},
         "Clopper-Pearson: [0,168779738099342 ; 0,346552495758808]\n"
         "Wilson: [0,175452113622877 ; 0,343044635480616]\n"
         "c = 1,95996398454005\n"},
    });
    // A fraction must name a number.
    EXPECT_EQ(Command({"mindestens", "1/0", "1", "0,9"}).err, "Das Argument P („1/0“) ist keine Zahl.\n");
    // A fraction with a zero denominator or no denominator is refused as no number, under the name
    // of its argument.
    EXPECT_EQ(Command({"quantil", "10", "0,5", "1/"}).err, "Das Argument Q („1/“) ist keine Zahl.\n");
}

// "0,16666666666666667" prints the same lines as "1/6" above. When no n can reach the level, a
// sentence is printed with kExitOk rather than an error. "konfidenzintervall 100 25" with no GAMMA
// prints the same lines as "19/20", so the default γ gives the same result as 0,95.
TEST(SchoolQuestionCommands, PrintThePagesLines) {
    ExpectPrinted({
        {{"mindestens", "0,16666666666666667", "1", "0,9"},
         "n = 13\nP(X ≥ 1) = 0,906536121012821 für n = 13\nP(X ≥ 1) = 0,887843345215385 für n = 12\n"},
        {{"mindestens", "0.5", "3", "1"},
         "Kein n erfüllt P(X ≥ 3) ≥ 1: für jedes n bleibt P(X ≥ 3) kleiner als 1.\n"},
        {{"hoechstens", "0.01", "3", "0.99"},
         "n = 83\nP(X ≤ 3) = 0,990171961845257 für n = 83\nP(X ≤ 3) = 0,989760773041219 für n = 84\n"},
        {{"quantil", "100", "0,3", "0,5"},
         "k = 30 (kleinstes k mit F(k) ≥ q)\nF(30) = 0,54912360076879\nF(29) = 0,462339736015362\n"
         "k = 30 (größtes k mit P(X ≥ k) ≥ q)\nP(X ≥ 30) = 0,537660263984638\nP(X ≥ 31) = "
         "0,45087639923121\n"},
        {{"sigmaumgebung", "16000", "0,02"},
         "μ = 320\n"
         "σ = 17,7087548969429\n"
         "μ ± 1σ: 303 ≤ X ≤ 337, P = 0,67700787399483; σ-Regel: 68,3 %\n"
         "μ ± 2σ: 285 ≤ X ≤ 355, P = 0,955082451753586; σ-Regel: 95,4 %\n"
         "μ ± 3σ: 267 ≤ X ≤ 373, P = 0,997459474497541; σ-Regel: 99,7 %\n"
         "μ ± 1,64σ: 291 ≤ X ≤ 349, P = 0,904376651152734; σ-Regel: 90 %\n"
         "μ ± 1,96σ: 286 ≤ X ≤ 354, P = 0,948698269948877; σ-Regel: 95 %\n"
         "μ ± 2,58σ: 275 ≤ X ≤ 365, P = 0,989812033099583; σ-Regel: 99 %\n"
         "σ > 3: Die σ-Regeln sind brauchbare Näherungen.\n"},
        {{"konfidenzintervall", "100", "25"},
         "Clopper-Pearson: [0,168779738099342 ; 0,346552495758808]\n"
         "Wilson: [0,175452113622877 ; 0,343044635480616]\n"
         "c = 1,95996398454005\n"},
        {{"konfidenzintervall", "100", "100", "0.99"},
         "Clopper-Pearson: [0,948395970375896 ; 1]\nWilson: [0,937779312284177 ; 1]\nc = 2,5758293035489\n"},
    });
    // With "." as the user's separator.
    EXPECT_EQ(Command({"konfidenzintervall", "100", "0"}, '.').out,
              "Clopper-Pearson: [0 ; 0.0362166926451764]\nWilson: [0 ; 0.0369934982069857]\nc = "
              "1.95996398454005\n");
}

// Range refusals are short German sentences naming the quantity. A K that is no integer is named
// as the argument, as in the other commands.
TEST(SchoolQuestionCommands, BadInputIsNamedInGermanAndWrongCallsGetTheUsage) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } badInput[] = {
        {{"mindestens", "0", "1", "0.9"}, "p muss größer als 0 sein.\n"},
        {{"mindestens", "0.5", "0", "0.9"}, "k muss mindestens 1 sein.\n"},
        {{"mindestens", "0.5", "1", "1,5"}, "Mindestwahrscheinlichkeit darf höchstens 1 sein.\n"},
        {{"mindestens", "0.5", "eins", "0.9"}, "Das Argument K („eins“) ist keine ganze Zahl.\n"},
        {{"hoechstens", "0.5", "-1", "0.9"}, "k darf nicht negativ sein.\n"},
        {{"quantil", "16001", "0.5", "0.5"}, "n darf höchstens 16000 sein.\n"},
        {{"quantil", "10", "0.5", "-0.1"}, "q darf nicht negativ sein.\n"},
        {{"sigmaumgebung", "10", "1"}, "p muss kleiner als 1 sein.\n"},
        {{"konfidenzintervall", "10", "11"}, "k darf höchstens n sein.\n"},
        {{"konfidenzintervall", "10", "5", "1"}, "γ muss kleiner als 1 sein.\n"},
    };
    // The structured binding unpacks each case. The message labels the failure, since it is unique
    // for each case.
    for (const auto& [args, err] : badInput) {
        const Outcome run = Command(args);
        EXPECT_EQ(run.status, kExitBadInput) << err;
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(run.out, "") << err;
    }
    // Missing or extra arguments give kExitUsage. The wrong-count message comes first, and the
    // usage follows it, so only the start of the error text is compared.
    const struct {
        std::vector<std::string> args;
        const char* err;
    } wrongCalls[] = {
        {{"mindestens", "0.5", "1"}, "Das Argument MINDESTWAHRSCHEINLICHKEIT fehlt.\n"},
        {{"quantil", "10", "0.5"}, "Das Argument Q fehlt.\n"},
        {{"sigmaumgebung", "10", "0.5", "2"}, "Zu viele Argumente, das erste überzählige ist „2“.\n"},
        {{"konfidenzintervall", "10"}, "Das Argument K fehlt.\n"},
        {{"konfidenzintervall", "10", "5", "0.9", "0.8"},
         "Zu viele Argumente, das erste überzählige ist „0.8“.\n"},
    };
    for (const auto& [args, err] : wrongCalls) {
        const Outcome run = Command(args);
        EXPECT_EQ(run.status, kExitUsage) << err;
        // The whole error text is printed on a mismatch, to show what came before or instead.
        EXPECT_TRUE(run.err.starts_with(err)) << run.err;
    }
}

// Each school question must have its usage line somewhere in the help text.
TEST(SchoolQuestionCommands, HelpNamesThem) {
    const std::string help = Command({"--hilfe"}).out;
    for (const char* call : {"stochalon mindestens P K MINDESTWAHRSCHEINLICHKEIT",
                             "stochalon hoechstens P K MINDESTWAHRSCHEINLICHKEIT", "stochalon quantil N P Q",
                             "stochalon sigmaumgebung N P", "stochalon konfidenzintervall N K [GAMMA]"})
        EXPECT_NE(help.find(call), std::string::npos) << call;
}

// The program's exit status, end to end.
TEST(SchoolQuestionCommands, ExecutableExitStatus) {
    // Runs the built program through the shell and throws its output away. STOCHALON_EXECUTABLE
    // must expand to a string literal, so that it joins " " by adjacent-literal concatenation.
    // WEXITSTATUS takes the program's exit code out of the wait status that std::system returns.
    const auto status = [](const std::string& arguments) {
        const int raw = std::system((STOCHALON_EXECUTABLE " " + arguments + " >/dev/null 2>&1").c_str());
        return WEXITSTATUS(raw);
    };
    EXPECT_EQ(status("mindestens 0.5 1 0.9"), kExitOk);
    EXPECT_EQ(status("konfidenzintervall 100 25 0.9"), kExitOk);
    // q = 2 lies above 1, and the test expects it to end as bad input, not as a wrong call.
    EXPECT_EQ(status("quantil 100 0.5 2"), kExitBadInput);
    // The missing P makes this a wrong call, with status kExitUsage.
    EXPECT_EQ(status("sigmaumgebung 100"), kExitUsage);
}

} // namespace
} // namespace stochalon
