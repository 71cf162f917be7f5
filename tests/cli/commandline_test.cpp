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

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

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
        {{"--help", "x"}, kExitUsage, "Aufruf:"},
        {{"unbekannt"}, kExitUsage, "Aufruf:"},
        {{"tabelle"}, kExitUsage, "Aufruf:"},
        {{"tabelle", "5", "6"}, kExitUsage, "Aufruf:"},
        {{"tabelle", "5", "--breit"}, kExitUsage, "Aufruf:"},
        {{"tabelle", "5", "--nachkommastellen"}, kExitUsage, "Aufruf:"},
        {{"tabelle", "fünf"}, kExitBadInput, "Das Argument N („fünf“) ist keine ganze Zahl."},
        {{"tabelle", "1"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "0"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "-5"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "16001"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "99999999999"}, kExitBadInput, "n muss zwischen 2 und 16000 liegen."},
        {{"tabelle", "5", "--nachkommastellen", "3"}, kExitBadInput, "zwischen 4 und 9"},
        {{"tabelle", "5", "--nachkommastellen=10"}, kExitBadInput, "zwischen 4 und 9"},
        {{"tabelle", "5", "--nachkommastellen", "x"}, kExitBadInput, "Das Argument D"},
        {{"tabelle", "5", "--pdf"}, kExitUsage, "Aufruf:"},
        {{"tabelle", "5", "--pdf", "a.pdf", "--pdf", "b.pdf"}, kExitUsage, "Aufruf:"},
        {{"tabelle", "5", "--pdf="}, kExitUsage, "Aufruf:"},
        {{"binomial", "10", "0.5"}, kExitUsage, "Aufruf:"},
        {{"binomial", "10", "0.5", "5", "6"}, kExitUsage, "Aufruf:"},
        {{"binomial", "10", "0,5", "5"}, kExitOk, ""},
        {{"binomial", "0", "0.5", "5"}, kExitBadInput, "n > 0!"},
        {{"binomial", "16001", "0.5", "5"}, kExitBadInput, "n < 16000!"},
        {{"binomial", "10", "1", "5"}, kExitBadInput, "p < 1"},
        {{"binomial", "10", "0", "5"}, kExitBadInput, "p > 0"},
        {{"binomial", "10", "halb", "5"}, kExitBadInput, "Das Argument P („halb“) ist keine Zahl."},
        {{"binomial", "10", "", "5"}, kExitBadInput, "Das Argument P"},
        {{"binomial", "10", "0,5,5", "5"}, kExitBadInput, "Das Argument P („0,5,5“) ist keine Zahl."},
        {{"binomial", "10", "0.5", "5.5"}, kExitBadInput, "Das Argument K"},
        {{"binomial", "-3", "0.5", "1"}, kExitBadInput, "Fehler bei Bereichsprüfung."},
    };
    for (const auto& c : cases) {
        const Outcome run = RunInProcess(c.args);
        const std::string call = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.status, c.status) << call;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << call << ": " << run.err;
        if (c.status != kExitOk)
            EXPECT_EQ(run.out, "") << call;
        else
            EXPECT_EQ(run.err, "") << call;
    }
}

TEST(CommandLine, BinomialUsesTheGivenSeparator) {
    EXPECT_EQ(RunInProcess({"binomial", "10", "0.5", "5"}).out,
              "B(n,p,k) = 0.24609375\nF(n,p,k) = 0.623046875\nn! = 3628800\nC(n,k) = 252\n");
    EXPECT_EQ(RunInProcess({"binomial", "10", "0,5", "5"}, ',').out,
              "B(n,p,k) = 0,24609375\nF(n,p,k) = 0,623046875\nn! = 3628800\nC(n,k) = 252\n");
    EXPECT_EQ(RunInProcess({"binomial", "5", "0.5", "7"}).out,
              "B(n,p,k) = keine Berechnung möglich\nF(n,p,k) = keine Berechnung möglich\nn! = 120\n"
              "C(n,k) = keine Berechnung möglich\n");
}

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
    EXPECT_EQ(row0[11], "0.2500");
    EXPECT_EQ(row1[0], "1");
    EXPECT_EQ(row1[11], "0.7500");
    EXPECT_EQ(row1[1], "0.9996");
}

TEST(CommandLine, TableWithoutOnesAndNineDecimals) {
    const auto lines = Lines(RunInProcess({"tabelle", "10", "--ohne-einsen", "--nachkommastellen", "9"}).out);
    ASSERT_EQ(lines.size(), 11u);
    const auto row5 = Fields(lines[6]);
    ASSERT_EQ(row5.size(), 22u);
    EXPECT_EQ(row5[1], "0.999999987"); // F(10, 0.02, 5): not yet 1 at 9 decimals
    EXPECT_EQ(row5[11], "0.623046875");
    EXPECT_EQ(Fields(lines[10])[1], ""); // F(10, 0.02, 9) = 1 - 1e-17 reads as 1.000000000
    const auto withOnes = Lines(RunInProcess({"tabelle", "10", "--nachkommastellen=9"}).out);
    EXPECT_EQ(Fields(withOnes[10])[1], "1.000000000");
}

// The PDF goes to the writer the entry hands in, with the table and the user's separator;
// a file that cannot be written ends the command with a German message.
TEST(CommandLine, TablePdfGoesToTheWriter) {
    for (const bool written : {true, false}) {
        std::string pathSeen;
        std::string cellSeen;
        char separatorSeen = 0;
        const CommandLineServices services{
            [&](const TableSheet& sheet, char separator, const std::string& path) {
                pathSeen = path;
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
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(status, written ? kExitOk : kExitBadInput);
        EXPECT_EQ(err.str(), written ? "" : "Kein Platz.\n");
    }
}

// A stream buffer that takes `room` characters and then fails, as a full disk does; it keeps
// nothing. With `flushFails` it also fails to flush, as buffered output that finds the disk full
// only at the end does.
class FailingBuffer : public std::streambuf {
  public:
    FailingBuffer(std::size_t room, bool flushFails) : room_(room), flushFails_(flushFails) {}

  protected:
    int_type overflow(int_type ch) override {
        if (room_ == 0)
            return traits_type::eof();
        --room_;
        return traits_type::not_eof(ch);
    }
    int sync() override { return flushFails_ ? -1 : 0; }

  private:
    std::size_t room_;
    bool flushFails_;
};

TEST(CommandLine, FailedWriteIsNoSuccess) {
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
        FailingBuffer buffer(c.room, c.flushFails);
        std::ostream out(&buffer);
        std::ostringstream err;
        const std::string call = ::testing::PrintToString(c.args) + " room " + std::to_string(c.room);
        EXPECT_EQ(RunCommandLine(c.args, out, err, '.'), kExitBadInput) << call;
        EXPECT_EQ(err.str(), "Die Ausgabe konnte nicht vollständig geschrieben werden.\n") << call;
    }
    // The same buffer with room enough and a working flush: success, so the fixture is not what fails.
    FailingBuffer roomy(kUnlimited, false);
    std::ostream out(&roomy);
    std::ostringstream err;
    EXPECT_EQ(RunCommandLine({"tabelle", "100"}, out, err, '.'), kExitOk);
    EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, WindowNeedsAGraphicalSession) {
    const struct {
        std::map<std::string, std::string> environment;
        bool refused;
    } cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, true},
        {{{"HOME", "/root"}, {"TERM", "xterm"}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"WAYLAND_SOCKET", "5"}}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}}, false},
    };
    for (const auto& c : cases) {
        const auto message = NoGraphicalSessionMessage([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        const std::string environment = ::testing::PrintToString(c.environment);
        ASSERT_EQ(message.has_value(), c.refused) << environment;
        if (message) {
            EXPECT_NE(message->find("grafische Sitzung"), std::string::npos) << *message;
            EXPECT_NE(message->find("stochalon --hilfe"), std::string::npos) << *message;
        }
    }
}

// Runs a shell command and returns its exit status and what it wrote to the pipe.
Outcome RunShell(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 65536> buffer;
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), read);
    const int status = pclose(pipe.release());
    return {WEXITSTATUS(status), out, ""};
}

// End to end through the built executable, with the locale deciding the separator.
Outcome RunExecutable(const std::string& arguments, const std::string& environment = "LC_ALL=C") {
    return RunShell(environment + " " STOCHALON_EXECUTABLE " " + arguments + " 2>/dev/null");
}

// The executable with its standard output on a full disk: the status and its standard error.
Outcome RunExecutableOnFullDisk(const std::string& arguments) {
    const Outcome run = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " " + arguments + " 2>&1 >/dev/full");
    return {run.status, "", run.out};
}

TEST(CommandLineExecutable, RunsWithoutADisplay) {
    const Outcome dot =
        RunExecutable("binomial 10 0.5 5", "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= LC_ALL=C");
    EXPECT_EQ(dot.status, 0);
    EXPECT_EQ(Lines(dot.out)[0], "B(n,p,k) = 0.24609375");
    const Outcome comma = RunExecutable("binomial 10 0,5 5", "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(Lines(comma.out)[0], "B(n,p,k) = 0,24609375");
    EXPECT_EQ(RunExecutable("binomial 0 0.5 5").status, kExitBadInput);
    EXPECT_EQ(RunExecutable("gibtsnicht").status, kExitUsage);
}

TEST(CommandLineExecutable, WritesThePdfWithoutADisplay) {
    char folder[] = "/tmp/stochalon-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/tabelle.pdf";
    const Outcome run =
        RunExecutable("tabelle 100 --pdf " + path,
                      "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "");
    const std::string text = RunShell("pdftotext -layout -f 1 -l 1 " + path + " -").out;
    EXPECT_NE(text.find("Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 100"), std::string::npos) << text;
    EXPECT_NE(text.find("0,1326"), std::string::npos);
    EXPECT_NE(text.find("Seite 1 von "), std::string::npos);
    std::remove(path.c_str());

    // Nobody, root included, creates files in /proc.
    EXPECT_EQ(RunExecutable("tabelle 10 --pdf /proc/tabelle.pdf").status, kExitBadInput);
    EXPECT_NE(access("/proc/tabelle.pdf", F_OK), 0);
    rmdir(folder);
}

// "-" is the standard output; anything but a regular file or a new name is left alone,
// and a name that is not UTF-8 is refused rather than changed (the tests run as root:
// mknod makes a copy of /dev/null).
TEST(CommandLineExecutable, ThePdfGoesOnlyToARegularFileOrTheStandardOutput) {
    const Outcome piped = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " tabelle 10 --pdf - | head -c 5");
    EXPECT_EQ(piped.out, "%PDF-");
    const Outcome full = RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " tabelle 10 --pdf - 2>&1 >/dev/full");
    EXPECT_EQ(full.status, kExitBadInput);
    EXPECT_EQ(full.out, "Die PDF-Datei konnte nicht auf die Standardausgabe geschrieben werden: Auf dem "
                        "Datenträger ist kein Platz mehr frei.\n");

    char folder[] = "/tmp/stochalon-cli-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const struct {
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
        const std::string path = dir + "/" + c.name;
        if (*c.make) {
            std::string make = c.make;
            const auto at = make.find("{}");
            make = at == std::string::npos ? make + " '" + path + "'" : make.replace(at, 2, "'" + path + "'");
            ASSERT_EQ(std::system(make.c_str()), 0) << make;
        }
        const Outcome run =
            RunShell("LC_ALL=C " STOCHALON_EXECUTABLE " tabelle 10 --pdf $(printf '" + path + "') 2>&1");
        EXPECT_EQ(run.status, kExitBadInput) << c.name;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(RunShell("find " + dir + " -mindepth 1 -printf '%y'").out, c.type) << c.name;
        if (*c.make)
            std::remove(path.c_str());
    }
    rmdir(folder);
}

TEST(CommandLineExecutable, LargestTableCompletes) {
    const Outcome run = RunExecutable("tabelle 16000");
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 16001u);
    EXPECT_EQ(Fields(lines.back())[0], "15999");
    EXPECT_EQ(Fields(lines.back()).size(), 22u);
}

TEST(CommandLineExecutable, FullDiskIsReported) {
    for (const char* arguments : {"binomial 10 0.5 5", "tabelle 16000", "--hilfe"}) {
        const Outcome run = RunExecutableOnFullDisk(arguments);
        EXPECT_EQ(run.status, kExitBadInput) << arguments;
        EXPECT_EQ(run.err, "Die Ausgabe konnte nicht vollständig geschrieben werden.\n") << arguments;
    }
}

TEST(CommandLineExecutable, WindowWithoutAGraphicalSessionExplainsItself) {
    const Outcome run = RunShell("env -i " STOCHALON_EXECUTABLE " 2>&1");
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_NE(run.out.find("grafische Sitzung"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("„stochalon --hilfe“"), std::string::npos) << run.out;
}

} // namespace
} // namespace stochalon
