// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/commandline.h"
#include "core/tablesheet.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

namespace stochalon {
namespace {

// Splits text at newlines. std::getline drops each newline, so "a\nb\n" gives two lines, not
// three, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits one table line at tabs. An empty field between two tabs is kept as "", but a final tab
// yields no trailing empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// Each case names the arguments, the expected exit status and a part of standard error to look
// for.
TEST(CommandLine, ArgumentHandling) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err; // a part of the message on standard error; "" for none
    } cases[] = {
        {{"--hilfe"}, kExitOk, ""},
        {{"-h"}, kExitOk, ""},
        {{"--help"}, kExitOk, ""},
        {{"--version"}, kExitOk, ""},
        {{"tabelle", "fünf"}, kExitBadInput, "Das Argument N („fünf“) ist keine ganze Zahl."},
        {{"tabelle", "1"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "0"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "-5"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "16001"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "99999999999"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "5", "--nachkommastellen", "3"}, kExitBadInput, "zwischen 4 und 9"},
        {{"tabelle", "5", "--nachkommastellen=10"}, kExitBadInput, "zwischen 4 und 9"},
        {{"tabelle", "5", "--nachkommastellen", "x"}, kExitBadInput, "Das Argument D"},
        {{"binomial", "10", "0,5", "5"}, kExitOk, ""},
        {{"binomial", "0", "0.5", "5"},
         kExitBadInput,
         "Das Argument N („0“) liegt außerhalb des erlaubten Bereichs 1 ≤ N ≤ 16000 (n > 0!)."},
        {{"binomial", "16001", "0.5", "5"},
         kExitBadInput,
         "Das Argument N („16001“) liegt außerhalb des erlaubten Bereichs 1 ≤ N ≤ 16000 (n < 16000!)."},
        {{"binomial", "10", "1", "5"},
         kExitBadInput,
         "Das Argument P („1“) liegt außerhalb des erlaubten Bereichs 0 < P < 1 (p < 1)."},
        {{"binomial", "10", "0", "5"}, kExitBadInput, "p > 0"},
        {{"binomial", "10", "halb", "5"}, kExitBadInput, "Das Argument P („halb“) ist keine Zahl."},
        {{"binomial", "10", "", "5"}, kExitBadInput, "Das Argument P"},
        {{"binomial", "10", "0,5,5", "5"}, kExitBadInput, "Das Argument P („0,5,5“) ist keine Zahl."},
        {{"binomial", "10", "0.5", "5.5"}, kExitBadInput, "Das Argument K"},
        // A negative number is an argument, not an option.
        {{"normal", "-1", "-2", "1"}, kExitOk, ""},
        {{"normal", "-,5", "-.5", "1", "--stuetzstellen", "200"}, kExitOk, ""},
        {{"binomial", "-3", "0.5", "1"},
         kExitBadInput,
         "Das Argument N („-3“) liegt außerhalb des erlaubten Bereichs 1 ≤ N ≤ 16000."},
        {{"binomial", "10", "0.5", "-1"},
         kExitBadInput,
         "Das Argument K („-1“) liegt außerhalb des erlaubten Bereichs 0 ≤ K ≤ 4294967295."},
        // A probability is read as the exact number it names, so 10⁵⁰⁰⁰ is out of its range;
        // a plain number that large would read as infinite.
        {{"binomial", "10", "1e5000", "1"},
         kExitBadInput,
         "Das Argument P („1e5000“) liegt außerhalb des erlaubten Bereichs 0 < P < 1"},
        {{"poisson", "1e5000", "3"}, kExitBadInput, "Das Argument LAMBDA („1e5000“) ist zu groß"},
    };
    // Every case runs with the default separator, since only status and messages are compared.
    for (const auto& c : cases) {
        const Outcome run = RunInProcess(c.args);
        const std::string call = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.status, c.status) << call;
        // find("") returns 0, so an empty c.err always passes. A real message only has to contain
        // the expected part.
        EXPECT_NE(run.err.find(c.err), std::string::npos) << call << ": " << run.err;
        // A failed call must leave standard output empty. A successful one must leave standard
        // error empty.
        if (c.status != kExitOk)
            EXPECT_EQ(run.out, "") << call;
        else
            EXPECT_EQ(run.err, "") << call;
    }
}

// The last line of every wrong call's standard error, which the next test checks with ends_with.
constexpr const char* kHelpHint = "Alle Aufrufe zeigt „stochalon --hilfe“.\n";

// A wrong call says in one line what was wrong and, for a known sub-command, how it is
// called; then where the whole help is. Nothing goes to the standard output.
TEST(CommandLine, AWrongCallSaysWhatWasWrong) {
    // Each case holds the arguments, the first line of the message, and the start of the
    // sub-command's call form.
    const struct {
        std::vector<std::string> args;
        const char* what;
        const char* call; // the sub-command's call, "" for none
    } cases[] = {
        {{"foo"}, "Unbekannter Unterbefehl „foo“.", ""},
        {{"--unbekannt"}, "Unbekannte Option „--unbekannt“.", ""},
        {{"-x"}, "Unbekannte Option „-x“.", ""},
        {{"Tabelle", "5"}, "Unbekannter Unterbefehl „Tabelle“.", ""},
        {{"\x1B[31mrot"}, "Unbekannter Unterbefehl „\\x1B[31mrot“.", ""},
        {{std::string(60, 'z')}, "Unbekannter Unterbefehl „zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz…“.", ""},
        {{"--help", "x"}, "Zu viele Argumente, das erste überzählige ist „x“.", ""},
        {{"--version", "1", "2"}, "Zu viele Argumente, das erste überzählige ist „1“.", ""},
        {{"tabelle"},
         "Das Argument N fehlt.",
         "stochalon tabelle N [--nachkommastellen D] [--ohne-einsen] [--pdf DATEI]"},
        {{"tabelle", "5", "6"}, "Zu viele Argumente, das erste überzählige ist „6“.", "stochalon tabelle N"},
        {{"tabelle", "5", "--breit"}, "Unbekannte Option „--breit“.", "stochalon tabelle N"},
        {{"tabelle", "5", "--nachkommastellen"},
         "Die Option --nachkommastellen braucht einen Wert.",
         "stochalon tabelle N"},
        {{"tabelle", "5", "--pdf"}, "Die Option --pdf braucht einen Wert.", "stochalon tabelle N"},
        {{"tabelle", "5", "--pdf="}, "Die Option --pdf braucht einen Wert.", "stochalon tabelle N"},
        {{"tabelle", "5", "--pdf", "a.pdf", "--pdf", "b.pdf"},
         "Die Option --pdf ist doppelt angegeben.",
         "stochalon tabelle N"},
        {{"binomial"}, "Die Argumente N, P und K fehlen.", "stochalon binomial N P K"},
        {{"binomial", "10", "0.5"}, "Das Argument K fehlt.", "stochalon binomial N P K"},
        {{"binomial", "10", "0.5", "5", "6"},
         "Zu viele Argumente, das erste überzählige ist „6“.",
         "stochalon binomial N P K"},
        {{"poisson", "6"}, "Das Argument K fehlt.", "stochalon poisson LAMBDA K"},
        {{"hypergeometrisch", "10", "4"},
         "Die Argumente GEZOGEN und TREFFER fehlen.",
         "stochalon hypergeometrisch GESAMT"},
        {{"normal", "0", "--stuetzstellen", "50"},
         "Die Argumente MU und SIGMA fehlen.",
         "stochalon normal X MU SIGMA [--stuetzstellen ANZAHL]"},
        {{"normal", "0", "0", "1", "2,5"},
         "Zu viele Argumente, das erste überzählige ist „2,5“.",
         "stochalon normal"},
        {{"normal", "0", "0", "1", "--genau"}, "Unbekannte Option „--genau“.", "stochalon normal"},
        {{"intervall", "100", "0.3", "25"}, "Das Argument B fehlt.", "stochalon intervall N P A B"},
        // Every sub-command reads its options alike, wherever they stand.
        {{"hypothesentest", "100", "0,5", "0,05", "links", "--genau"},
         "Unbekannte Option „--genau“.",
         "stochalon hypothesentest"},
        {{"binomial", "--x", "10", "0,5", "5"}, "Unbekannte Option „--x“.", "stochalon binomial"},
        {{"quantil", "--hilfe", "0,3", "0,95"}, "Unbekannte Option „--hilfe“.", "stochalon quantil"},
        {{"poisson", "6", "-k", "3"}, "Unbekannte Option „-k“.", "stochalon poisson"},
        {{"konfidenzintervall", "100", "25", "--gamma=0,9"},
         "Unbekannte Option „--gamma=0,9“.",
         "stochalon konfidenzintervall"},
        {{"sigmaumgebung", "--", "100", "0,5"}, "Unbekannte Option „--“.", "stochalon sigmaumgebung"},
        {{"hypergeometrisch", "10", "4", "3", "2", "--hilfe"},
         "Unbekannte Option „--hilfe“.",
         "stochalon hypergeometrisch"},
        {{"intervall", "-v", "100", "0.3", "25", "35"}, "Unbekannte Option „-v“.", "stochalon intervall"},
        {{"ablehnungsbereich", "100", "0.5", "0.05", "--x"},
         "Unbekannte Option „--x“.",
         "stochalon ablehnungsbereich"},
        {{"mindestens", "0,5", "1", "0,9", "--x"}, "Unbekannte Option „--x“.", "stochalon mindestens"},
        {{"hoechstens", "--x", "0,5", "1", "0,9"}, "Unbekannte Option „--x“.", "stochalon hoechstens"},
        {{"--version", "--x"}, "Unbekannte Option „--x“.", ""},
        {{"tabelle", "5", "--ohne-einsen", "--ohne-einsen"},
         "Die Option --ohne-einsen ist doppelt angegeben.",
         "stochalon tabelle N"},
        {{"tabelle", "5", "--nachkommastellen=5", "--nachkommastellen", "6"},
         "Die Option --nachkommastellen ist doppelt angegeben.",
         "stochalon tabelle N"},
        {{"normal", "0", "0", "1", "--stuetzstellen=50", "--stuetzstellen=60"},
         "Die Option --stuetzstellen ist doppelt angegeben.",
         "stochalon normal"},
        {{"tabelle", "5", "--ohne-einsen=ja"},
         "Die Option --ohne-einsen hat keinen Wert.",
         "stochalon tabelle N"},
        {{"ablehnungsbereich", "100", "0.5", "0.05", "7"},
         "Zu viele Argumente, das erste überzählige ist „7“.",
         "stochalon ablehnungsbereich N P ALPHA"},
    };
    // Every case here is a wrong call, so each must end with kExitUsage and write nothing to
    // standard output.
    for (const auto& c : cases) {
        const Outcome run = RunInProcess(c.args);
        const std::string call = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.status, kExitUsage) << call;
        EXPECT_EQ(run.out, "") << call;
        const auto lines = Lines(run.err);
        // The message has two lines (what was wrong, then the help hint) or three when the
        // sub-command is known, with the "Aufruf:" line between them. *c.call is false only for
        // "".
        ASSERT_EQ(lines.size(), *c.call ? 3u : 2u) << call << ": " << run.err;
        EXPECT_EQ(lines.front(), c.what) << call;
        if (*c.call) {
            // Only the start of the call line is compared, so the options after it may change
            // without touching these cases.
            EXPECT_TRUE(lines[1].starts_with("Aufruf: " + std::string(c.call))) << call << ": " << lines[1];
        }
        EXPECT_TRUE(run.err.ends_with(kHelpHint)) << call;
    }
}

// Every sub-command ends with 0 when it printed everything asked for, 1 when something could
// not be computed (what could stays in the output) and 2 for a wrong call.
TEST(CommandLine, ExitStatusOfEverySubcommand) {
    // printsSomething is true when standard output is expected to hold anything at all, even a
    // partial result.
    const struct {
        std::vector<std::string> args;
        int status;
        bool printsSomething;
    } cases[] = {
        {{"tabelle", "5"}, kExitOk, true},
        {{"tabelle", "1"}, kExitBadInput, false},
        {{"tabelle"}, kExitUsage, false},
        {{"binomial", "10", "0,5", "5"}, kExitOk, true},
        {{"binomial", "10", "0,5", "11"}, kExitBadInput, true},  // n! is there, the rest is not
        {{"binomial", "2000", "0,5", "5"}, kExitBadInput, true}, // all but n!
        {{"binomial", "10", "1,5", "5"}, kExitBadInput, false},
        {{"binomial", "10", "0,5"}, kExitUsage, false},
        {{"poisson", "6", "25"}, kExitOk, true},
        {{"poisson", "6", "1755"}, kExitBadInput, false},
        {{"poisson", "6", "25", "1"}, kExitUsage, false},
        {{"hypergeometrisch", "10", "4", "3", "2"}, kExitOk, true},
        {{"hypergeometrisch", "10", "4", "3", "4"}, kExitBadInput, false},
        {{"hypergeometrisch", "10", "4", "3"}, kExitUsage, false},
        {{"normal", "1,96", "0", "1"}, kExitOk, true},
        {{"normal", "0", "0", "0"}, kExitBadInput, false},
        {{"normal", "0", "0", "0,000001"}, kExitBadInput, false},
        {{"normal", "0", "0"}, kExitUsage, false},
        {{"intervall", "100", "0.3", "25", "35"}, kExitOk, true},
        {{"intervall", "100", "0.3", "35", "25"}, kExitBadInput, false},
        {{"intervall", "100", "0.3", "25"}, kExitUsage, false},
        {{"ablehnungsbereich", "10", "0.5", "0.001"}, kExitOk, true}, // "leer" is a result
        {{"ablehnungsbereich", "100", "0.5", "0"}, kExitBadInput, false},
        {{"ablehnungsbereich", "100", "0.5"}, kExitUsage, false},
    };
    for (const auto& c : cases) {
        // ',' is passed so that the "0,5" arguments and the printed numbers use the German
        // separator.
        const Outcome run = RunInProcess(c.args, ',');
        const std::string call = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.status, c.status) << call;
        // A partial result with kExitBadInput still counts as printing something, as the binomial
        // cases with k > n and n = 2000 show.
        EXPECT_EQ(!run.out.empty(), c.printsSomething) << call;
        // Standard error is empty exactly when the status is kExitOk. Every other status must
        // explain itself there.
        EXPECT_EQ(run.err.empty(), c.status == kExitOk) << call << ": " << run.err;
        // The words "keine Berechnung möglich" in the output must never come with a success
        // status.
        EXPECT_EQ(run.out.find("keine Berechnung möglich") != std::string::npos && c.status == kExitOk, false)
            << call;
    }
}

TEST(CommandLine, BinomialPrintsWhatItCouldComputeAndSaysWhatNot) {
    // k = 11 is above n = 10. The three values that need k ≤ n say so in place, while n! = 10! =
    // 3628800 still prints.
    const Outcome beyondN = RunInProcess({"binomial", "10", "0,5", "11"}, ',');
    EXPECT_EQ(beyondN.out, "B(n,p,k) = keine Berechnung möglich\nF(n,p,k) = keine Berechnung möglich\n"
                           "n! = 3628800\nC(n,k) = keine Berechnung möglich\n");
    // One line on standard error names all three missing values together.
    EXPECT_EQ(beyondN.err, "k ist größer als n: B(n,p,k), F(n,p,k) und C(n,k) sind nicht berechenbar.\n");
    // With n = 1755 and k = 0, B = F = 0.5^1755 ≈ 4.92E-529 and C(n,0) = 1. Only n! is out of
    // reach.
    const Outcome largeN = RunInProcess({"binomial", "1755", "0,5", "0"}, ',');
    EXPECT_EQ(largeN.out, "B(n,p,k) = 4,92444861073963E-529\nF(n,p,k) = 4,92444861073963E-529\n"
                          "n! = keine Berechnung möglich\nC(n,k) = 1\n");
    EXPECT_EQ(largeN.err, "n! ist nur bis n = 1754 berechenbar.\n");
    // 1754 is the last n for which n! succeeds, so the whole call ends with kExitOk.
    EXPECT_EQ(RunInProcess({"binomial", "1754", "0,5", "0"}).status, kExitOk);
}

// The help says what the program is, how it is called, how numbers read and print, and what
// its exit statuses mean; N is only the binomial n, the population and the node density
// have words of their own.
TEST(CommandLine, TheHelp) {
    // The help goes to standard output with status kExitOk.
    const Outcome help = RunInProcess({"--hilfe"});
    ASSERT_EQ(help.status, kExitOk);
    const auto lines = Lines(help.out);
    EXPECT_TRUE(lines.front().starts_with("Stochalon berechnet Wahrscheinlichkeiten")) << lines.front();
    // Each part is looked up anywhere in the help. The leading "\n" pins headings such as
    // "Aufruf:" to the start of a line.
    for (const char* part :
         {"\nAufruf:\n", "Dezimaltrennzeichen der Spracheinstellung", "--nachkommastellen=6",
          "\nRückgabewert:\n  0  ", "\n  1  ", "\n  2  falscher Aufruf\n",
          "stochalon hypergeometrisch GESAMT MARKIERT GEZOGEN TREFFER", "[--stuetzstellen ANZAHL]",
          "0 < N ≤ 16000", "Brüche wie 1/6"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    // Comparisons in the help are written with ≤ and ≥ only, never with the ASCII pairs.
    EXPECT_EQ(help.out.find("<="), std::string::npos);
    EXPECT_EQ(help.out.find(">="), std::string::npos);
}

TEST(CommandLine, BinomialUsesTheGivenSeparator) {
    // Without a separator argument the output uses '.'. B(10,0.5,5) = 252/1024 = 0.24609375 and F
    // = (1+10+45+120+210+252)/1024 = 638/1024 = 0.623046875.
    EXPECT_EQ(RunInProcess({"binomial", "10", "0.5", "5"}).out,
              "B(n,p,k) = 0.24609375\nF(n,p,k) = 0.623046875\nn! = 3628800\nC(n,k) = 252\n");
    // The same values with ','. The input "0,5" is read as 0.5 just as "0.5" is.
    EXPECT_EQ(RunInProcess({"binomial", "10", "0,5", "5"}, ',').out,
              "B(n,p,k) = 0,24609375\nF(n,p,k) = 0,623046875\nn! = 3628800\nC(n,k) = 252\n");
}

// The table for n = 2 has a header plus rows k = 0 and k = 1, so three lines. The header holds "k"
// and 21 p columns, with 1/6 as one of them.
TEST(CommandLine, SmallestTable) {
    const auto lines = Lines(RunInProcess({"tabelle", "2"}).out);
    ASSERT_EQ(lines.size(), 3u);
    const auto header = Fields(lines[0]);
    ASSERT_EQ(header.size(), 22u);
    EXPECT_EQ(header[0], "k");
    EXPECT_EQ(header[1], "0.02");
    EXPECT_EQ(header[6], "1/6");
    EXPECT_EQ(header[11], "0.50");
    EXPECT_EQ(header[21], "0.98");
    const auto row0 = Fields(lines[1]);
    const auto row1 = Fields(lines[2]);
    EXPECT_EQ(row0[0], "0");
    // At p = 0.5, F(2,0.5,0) = 0.25, printed with the default four decimals.
    EXPECT_EQ(row0[11], "0.2500");
    EXPECT_EQ(row1[0], "1");
    EXPECT_EQ(row1[11], "0.7500");
    // F(2,0.02,1) = 1 − 0.02² = 0.9996.
    EXPECT_EQ(row1[1], "0.9996");
}

TEST(CommandLine, TableWithoutOnesAndNineDecimals) {
    // With n = 10 the output is a header and rows k = 0 to 9, which is 11 lines. lines[6] is row k
    // = 5.
    const auto lines = Lines(RunInProcess({"tabelle", "10", "--ohne-einsen", "--nachkommastellen", "9"}).out);
    ASSERT_EQ(lines.size(), 11u);
    const auto row5 = Fields(lines[6]);
    ASSERT_EQ(row5.size(), 22u);
    EXPECT_EQ(row5[1], "0.999999987"); // F(10, 0.02, 5): not yet 1 at 9 decimals
    EXPECT_EQ(row5[11], "0.623046875");
    // The option --ohne-einsen leaves empty any cell that would print as 1 at the chosen decimals.
    // The field is still present, as "", between its tabs.
    EXPECT_EQ(Fields(lines[10])[1], ""); // F(10, 0.02, 9) = 1 - 1e-17 reads as 1.000000000
    const auto withOnes = Lines(RunInProcess({"tabelle", "10", "--nachkommastellen=9"}).out);
    // Without the option, the same cell prints in full.
    EXPECT_EQ(Fields(withOnes[10])[1], "1.000000000");
}

// The PDF goes to the writer the entry hands in, with the table and the user's separator;
// a file that cannot be written ends the command with a German message.
TEST(CommandLine, TablePdfGoesToTheWriter) {
    // Runs twice: once with the writer reporting success, once with it returning a message.
    for (const bool written : {true, false}) {
        std::string pathSeen;
        std::string cellSeen;
        char separatorSeen = 0;
        // The services carry one function, the PDF writer. This lambda records what it is handed
        // in place of writing a file.
        const CommandLineServices services{
            [&](const TableSheet& sheet, char separator, const std::string& path) {
                pathSeen = path;
                // Cell(0, 1) is row k = 0 in the first p column, 0.02: F(100,0.02,0) = 0.98^100 ≈
                // 0.13262 at five decimals. The sheet's cell holds '.', and the separator reaches
                // the writer as its own argument.
                cellSeen = sheet.Cell(0, 1);
                separatorSeen = separator;
                return written ? std::nullopt : std::optional<std::string>("Kein Platz.");
            }};
        std::ostringstream out, err;
        const int status = RunCommandLine({"tabelle", "100", "--pdf", "t.pdf", "--nachkommastellen", "5"},
                                          out, err, ',', services);
        EXPECT_EQ(pathSeen, "t.pdf");
        EXPECT_EQ(cellSeen, "0.13262");
        EXPECT_EQ(separatorSeen, ',');
        // With --pdf the table is not printed to standard output as well.
        EXPECT_EQ(out.str(), "");
        // A message from the writer turns into kExitBadInput.
        EXPECT_EQ(status, written ? kExitOk : kExitBadInput);
        // The writer's message is printed as it stands, with a newline added.
        EXPECT_EQ(err.str(), written ? "" : "Kein Platz.\n");
    }
}

// A stream buffer that takes `room` characters and then fails, as a full disk does; it keeps
// nothing. With `flushFails` it also fails to flush, as buffered output that finds the disk full
// only at the end does.
class FailingBuffer : public std::streambuf {
  public:
    // `room` is how many characters are accepted before every later write fails.
    FailingBuffer(std::size_t room, bool flushFails) : room_(room), flushFails_(flushFails) {}

  protected:
    // No put area is ever set, so every character written comes here. Each one uses up one unit of
    // room. At zero, eof makes the ostream set badbit.
    int_type overflow(int_type ch) override {
        if (room_ == 0)
            return traits_type::eof();
        --room_;
        return traits_type::not_eof(ch);
    }
    // sync is what flushing the ostream calls, and -1 sets badbit there.
    int sync() override { return flushFails_ ? -1 : 0; }

  private:
    // Characters still accepted; it counts down to zero and stays there.
    std::size_t room_;
    bool flushFails_;
};

TEST(CommandLine, FailedWriteIsNoSuccess) {
    // Room that no run can use up, so in these cases only the flush can fail.
    constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();
    const struct {
        std::vector<std::string> args;
        std::size_t room;
        bool flushFails;
    } cases[] = {
        {{"binomial", "10", "0.5", "5"}, 0, false},
        {{"binomial", "10", "0.5", "5"}, 30, false}, // fails in the second line
        {{"binomial", "10", "0.5", "5"}, kUnlimited, true},
        {{"tabelle", "100"}, 0, false},
        {{"tabelle", "100"}, 5000, false}, // fails within the table
        {{"tabelle", "100"}, kUnlimited, true},
        {{"--hilfe"}, 0, false},
        {{"--version"}, kUnlimited, true},
    };
    for (const auto& c : cases) {
        // A fresh buffer per case, so room used by one case does not carry into the next.
        FailingBuffer buffer(c.room, c.flushFails);
        std::ostream out(&buffer);
        std::ostringstream err;
        const std::string call = ::testing::PrintToString(c.args) + " room " + std::to_string(c.room);
        // Every failure to write, wherever it happens, must end with kExitBadInput.
        EXPECT_EQ(RunCommandLine(c.args, out, err, '.'), kExitBadInput) << call;
        // Standard error carries exactly one German line, the same for a failed write and a failed
        // flush.
        EXPECT_EQ(err.str(), "Die Ausgabe konnte nicht vollständig geschrieben werden.\n") << call;
    }
    // The same buffer with room enough and a working flush: success, so the fixture is not what fails.
    FailingBuffer roomy(kUnlimited, false);
    // The roomy buffer is the control case: if it failed, the cases above would prove nothing
    // about the command line.
    std::ostream out(&roomy);
    std::ostringstream err;
    EXPECT_EQ(RunCommandLine({"tabelle", "100"}, out, err, '.'), kExitOk);
    EXPECT_EQ(err.str(), "");
}

// NoGraphicalSessionMessage gets three functions: an environment lookup, an X server probe and a
// Wayland socket probe. Each case fixes what they answer.
TEST(CommandLine, WindowNeedsAGraphicalSession) {
    const struct {
        std::map<std::string, std::string> environment;
        bool xServerAnswers;
        bool compositorAnswers;
        const char* refusal; // a part of the message, nullptr when the window may try
    } cases[] = {
        {{}, false, false, "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt."},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, false, false, "nicht gesetzt."},
        {{{"HOME", "/root"}, {"TERM", "xterm"}}, false, false, "nicht gesetzt."},
        {{{"DISPLAY", ":0"}}, true, false, nullptr},
        {{{"DISPLAY", ":77"}}, false, false, "die in DISPLAY genannte („:77“) ist nicht erreichbar."},
        {{{"DISPLAY", ":77"}, {"QT_QPA_PLATFORM", "xcb"}}, false, false, "(„:77“) ist nicht erreichbar."},
        {{{"DISPLAY", "\x1B]0;x\a"}}, false, false, "(„\\x1B]0;x\\x07“)"},
        {{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}}, false, false, "DISPLAY ist nicht gesetzt."},
        // A compositor that answers takes the window, whatever the X server does.
        {{{"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
         false,
         true,
         nullptr},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1"}}, false, true, nullptr},
        {{{"WAYLAND_SOCKET", "5"}}, false, false, nullptr}, // handed over by the compositor
        // A stale Wayland session: Qt falls back to the X server, if there is one.
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1"}},
         false,
         false,
         "der Wayland-Compositor („wayland-0“) antwortet nicht, und DISPLAY ist nicht gesetzt."},
        {{{"XDG_SESSION_TYPE", "wayland"}}, false, false, "(„wayland-0“) antwortet nicht"},
        {{{"WAYLAND_DISPLAY", "/tmp/weg"}, {"DISPLAY", ":77"}},
         false,
         false,
         "(„/tmp/weg“) antwortet nicht, und die in DISPLAY genannte („:77“) ist nicht erreichbar."},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, true, false, nullptr},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, false, false, nullptr},
        {{{"QT_QPA_PLATFORM", "wayland"}}, false, false, nullptr}, // named by hand: Qt's to try
        {{{"DISPLAY", ":77"}, {"QT_QPA_PLATFORM", "offscreen"}}, false, false, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<std::string> probed;
        std::vector<std::string> sockets;
        const auto message = NoGraphicalSessionMessage(
            [&](const char* name) -> const char* {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
            },
            [&](const char* display) {
                probed.emplace_back(display);
                return c.xServerAnswers;
            },
            [&](const std::string& path) {
                sockets.push_back(path);
                return c.compositorAnswers;
            });
        const std::string environment = ::testing::PrintToString(c.environment);
        // A message comes exactly when the case expects a refusal. ASSERT stops the case before it
        // dereferences a missing message.
        ASSERT_EQ(message.has_value(), c.refusal != nullptr) << environment;
        if (message) {
            EXPECT_NE(message->find(c.refusal), std::string::npos) << *message;
            // Every refusal also says that a graphical session is needed and points to the help.
            EXPECT_NE(message->find("grafische Sitzung"), std::string::npos) << *message;
            EXPECT_NE(message->find("stochalon --hilfe"), std::string::npos) << *message;
        }
        // The X probe is only ever asked about DISPLAY's own value. at() throws if a probe
        // happened in a case without DISPLAY, which fails the test.
        for (const std::string& display : probed)
            EXPECT_EQ(display, c.environment.at("DISPLAY")) << environment;
        // When a compositor answers, the only socket asked about is wayland-0 in XDG_RUNTIME_DIR.
        // For the session-type case that holds even without WAYLAND_DISPLAY set.
        if (c.compositorAnswers) {
            EXPECT_EQ(sockets, std::vector<std::string>{"/run/user/1/wayland-0"}) << environment;
        }
    }
}

TEST(CommandLine, WaylandSocketPath) {
    // A plain socket name is joined to the runtime directory with a slash.
    EXPECT_EQ(WaylandSocketPath("wayland-1", "/run/user/1000"), "/run/user/1000/wayland-1");
    // A name that is already an absolute path is kept as it is.
    EXPECT_EQ(WaylandSocketPath("/tmp/compositor", "/run/user/1000"), "/tmp/compositor");
    // Without a runtime directory there is no path, and the result is empty.
    EXPECT_EQ(WaylandSocketPath("wayland-0", ""), "");
}

// Runs a shell command and returns its exit status and what it wrote to the pipe.
Outcome RunShell(const std::string& command) {
    // pclose is the deleter, so the pipe is closed if the function is left before the end.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 65536> buffer;
    // Reads until fread returns 0, at end of input or on an error.
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), read);
    // release hands the stream over so pclose runs once, here, and its wait status is kept.
    const int status = pclose(pipe.release());
    // Only standard output comes through the pipe, so err stays empty.
    return {WEXITSTATUS(status), out, ""};
}

// End to end through the built executable, with the locale deciding the separator.
Outcome RunExecutable(const std::string& arguments, const std::string& environment = "LC_ALL=C") {
    // The environment words go before the executable, so the shell runs it with them. Standard
    // error is thrown away.
    return RunShell(environment + " " STOCHALON_EXECUTABLE " " + arguments + " 2>/dev/null");
}

// The executable with its standard output on a full disk: the status and its standard error.
Outcome RunExecutableOnFullDisk(const std::string& arguments) {
    // The order of redirections matters. 2>&1 first points standard error at the pipe, then
    // standard output goes to /dev/full, where every write fails. run.out therefore holds standard
    // error.
    const Outcome run = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " " + arguments + " 2>&1 >/dev/full");
    // What came through the pipe was standard error, so it is moved into err.
    return {run.status, "", run.out};
}

TEST(CommandLineExecutable, RunsWithoutADisplay) {
    // With both display variables removed and QT_QPA_PLATFORM empty, the calculation must still
    // run and print.
    const Outcome dot =
        RunExecutable("binomial 10 0.5 5", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= LC_ALL=C");
    EXPECT_EQ(dot.status, 0);
    EXPECT_EQ(Lines(dot.out)[0], "B(n,p,k) = 0.24609375");
    // The German locale makes the executable print with a comma, with no separator given on the
    // command line.
    const Outcome comma = RunExecutable("binomial 10 0,5 5", "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(Lines(comma.out)[0], "B(n,p,k) = 0,24609375");
    // The exit statuses of the executable match those of RunInProcess: bad input, unknown
    // sub-command, and a partial binomial result.
    EXPECT_EQ(RunExecutable("binomial 0 0.5 5").status, kExitBadInput);
    EXPECT_EQ(RunExecutable("gibtsnicht").status, kExitUsage);
    EXPECT_EQ(RunExecutable("binomial 10 0,5 11").status, kExitBadInput);
}

TEST(CommandLineExecutable, WritesThePdfWithoutADisplay) {
    // mkdtemp replaces the XXXXXX in place, so `folder` then holds the new directory's name.
    char folder[] = "/tmp/stochalon-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/tabelle.pdf";
    // xcb is named without any display, yet the PDF must be written, since it needs no display.
    const Outcome run =
        RunExecutable("tabelle 100 --pdf " + path,
                      "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "");
    // pdftotext reads page 1 only and writes the text with its layout to standard output ("-").
    const std::string text = RunShell("pdftotext -layout -f 1 -l 1 " + path + " -").out;
    EXPECT_NE(text.find("Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 100"), std::string::npos) << text;
    // 0.98^100 ≈ 0.13262 at the default four decimals, with the German comma.
    EXPECT_NE(text.find("0,1326"), std::string::npos);
    EXPECT_NE(text.find("Seite 1 von "), std::string::npos);
    // The file is removed so that rmdir at the end finds the directory empty.
    std::remove(path.c_str());

    // Nobody, root included, creates files in /proc.
    EXPECT_EQ(RunExecutable("tabelle 10 --pdf /proc/tabelle.pdf").status, kExitBadInput);
    // The failed save must also leave nothing behind at that name.
    EXPECT_NE(access("/proc/tabelle.pdf", F_OK), 0);
    rmdir(folder);
}

// "-" is the standard output; anything but a regular file or a new name is left alone,
// and a name that is not UTF-8 is refused rather than changed (the tests run as root:
// mknod makes a copy of /dev/null).
TEST(CommandLineExecutable, ThePdfGoesOnlyToARegularFileOrTheStandardOutput) {
    // head -c 5 reads just the start of the output, which must be the PDF signature "%PDF-".
    const Outcome piped = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " tabelle 10 --pdf - | head -c 5");
    EXPECT_EQ(piped.out, "%PDF-");
    // Standard error goes to the pipe before standard output is sent to /dev/full, so run.out
    // holds the German message.
    const Outcome full = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " tabelle 10 --pdf - 2>&1 >/dev/full");
    EXPECT_EQ(full.status, kExitBadInput);
    EXPECT_EQ(full.out, "Die PDF-Datei konnte nicht auf die Standardausgabe geschrieben werden: Auf dem "
                        "Datenträger ist kein Platz mehr frei.\n");

    // A fresh directory, so that find below sees only what each case made.
    char folder[] = "/tmp/stochalon-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const struct {
        // The case's shell command, or "" when no file is made beforehand.
        const char* make; // shell command that makes the target, or ""
        const char* name;
        const char* type; // as find -printf %y shows it afterwards
        const char* message;
    } cases[] = {
        {"mkfifo", "fifo.pdf", "p", "keine gewöhnliche Datei"},
        {"mknod -m 600 {} c 1 3 && true", "null.pdf", "c", "keine gewöhnliche Datei"},
        {"",
         "tab\xff"
         "elle.pdf",
         "", "tab\\xFFelle.pdf“ ist kein gültiger UTF-8-Text"},
    };
    for (const auto& c : cases) {
        // The third name is split into two literals so that the byte 0xFF is not read together
        // with the "e" that follows as one hex escape.
        const std::string path = dir + "/" + c.name;
        if (*c.make) {
            std::string make = c.make;
            // "{}" marks where the quoted path goes in the command. Without it, the path is
            // appended at the end.
            const auto at = make.find("{}");
            make = at == std::string::npos ? make + " '" + path + "'" : make.replace(at, 2, "'" + path + "'");
            // Making the node must succeed, or the case would test nothing.
            ASSERT_EQ(std::system(make.c_str()), 0) << make;
        }
        const Outcome run =
            RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " tabelle 10 --pdf $(printf '" + path + "') 2>&1");
        EXPECT_EQ(run.status, kExitBadInput) << c.name;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        // find prints one letter per entry in the directory. The made node must keep its type, and
        // the refused name must leave nothing, so no file was created or replaced.
        EXPECT_EQ(RunShell("find " + dir + " -mindepth 1 -printf '%y'").out, c.type) << c.name;
        // Only cases that made a node have something to remove.
        if (*c.make)
            std::remove(path.c_str());
    }
    rmdir(folder);
}

// A closed standard output is named as such, also when the PDF was to go there; no file the
// program opens meanwhile takes its place.
TEST(CommandLineExecutable, AClosedStandardOutputIsNamed) {
    // Each call runs with standard output closed (>&-), including the PDF to "-" and the help.
    for (const char* arguments : {"binomial 10 0.5 5", "tabelle 10 --pdf -", "--hilfe"}) {
        // Standard error is sent to the pipe before standard output is closed, so the message
        // still arrives.
        const Outcome run =
            RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " " + std::string(arguments) + " 2>&1 >&-");
        EXPECT_EQ(run.status, kExitBadInput) << arguments;
        // Every call gives the same single line, kClosedOutputMessage, and kExitBadInput.
        EXPECT_EQ(run.out, std::string(kClosedOutputMessage) + "\n") << arguments;
    }
    // The messages still arrive with the standard output closed, and the standard input closed is
    // no concern of the command line.
    const Outcome bad = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " binomial 0 0.5 5 2>&1 >&- <&-");
    EXPECT_EQ(bad.status, kExitBadInput);
    EXPECT_NE(bad.out.find("Das Argument N („0“)"), std::string::npos) << bad.out;
}

TEST(CommandLineExecutable, LargestTableCompletes) {
    // The largest n. The rows run from k = 0 to 15999, so with the header there are 16001 lines.
    const Outcome run = RunExecutable("tabelle 16000");
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 16001u);
    EXPECT_EQ(Fields(lines.back())[0], "15999");
    // The last row still has all 21 p columns after its k.
    EXPECT_EQ(Fields(lines.back()).size(), 22u);
}

TEST(CommandLineExecutable, FullDiskIsReported) {
    for (const char* arguments : {"binomial 10 0.5 5", "tabelle 16000", "--hilfe"}) {
        // Output to /dev/full must be reported whether it fails at once or deep inside a long
        // table.
        const Outcome run = RunExecutableOnFullDisk(arguments);
        EXPECT_EQ(run.status, kExitBadInput) << arguments;
        EXPECT_EQ(run.err, "Die Ausgabe konnte nicht vollständig geschrieben werden.\n") << arguments;
    }
}

// No session at all, and a stale Wayland session (a socket name nobody serves, or the
// session type alone) without an X server to fall back to.
TEST(CommandLineExecutable, WindowWithoutAGraphicalSessionExplainsItself) {
    // env -i clears the whole environment, and each entry adds back only its own variables. ""
    // leaves no session at all.
    for (const char* environment :
         {"", "WAYLAND_DISPLAY=stochalon-weg XDG_RUNTIME_DIR=/tmp", "XDG_SESSION_TYPE=wayland"}) {
        const Outcome run = RunShell(std::string("env -i ") + environment + " " STOCHALON_EXECUTABLE " 2>&1");
        EXPECT_EQ(run.status, kExitBadInput) << environment;
        EXPECT_NE(run.out.find("grafische Sitzung"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("„stochalon --hilfe“"), std::string::npos) << run.out;
        // Nothing with Qt's "qt." logging prefix reaches the user, only the program's own message.
        EXPECT_EQ(run.out.find("qt."), std::string::npos) << run.out;
    }
}

// An X server that does not answer: a display number nobody serves, no socket behind it.
TEST(CommandLineExecutable, WindowWithAnUnreachableDisplayExplainsItself) {
    const char* display = ":7731";
    // A precondition: no X socket exists for display 7731, so nothing can answer there.
    ASSERT_NE(access("/tmp/.X11-unix/X7731", F_OK), 0);
    // Runs once with the platform left to choose and once with xcb named by hand. Both must give
    // the same explanation.
    for (const char* platform : {"", "xcb"}) {
        const Outcome run = RunShell(
            std::string("env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE ") +
            "DISPLAY=" + display + " QT_QPA_PLATFORM=" + platform + " " STOCHALON_EXECUTABLE " 2>&1");
        // The explanation ends the program with kExitBadInput, not with a usage error.
        EXPECT_EQ(run.status, kExitBadInput) << platform;
        EXPECT_NE(run.out.find("die in DISPLAY genannte („:7731“) ist nicht erreichbar."), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("„stochalon --hilfe“"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("qt."), std::string::npos) << run.out; // nothing of Qt's own
    }
}

} // namespace
} // namespace stochalon
