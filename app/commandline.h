// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program without a window: tables and single values printed for worksheets and
// scripts, with the same kernels and texts as the windows.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

struct TableSheet;

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// What the command line does through Qt, handed in by the program's entry, so that this
// library stays free of Qt.
struct CommandLineServices {
    // Writes the table as a PDF file ("-": to the standard output); the message why it could
    // not be written, or nothing.
    std::function<std::optional<std::string>(const TableSheet& sheet, char decimalSeparator,
                                             const std::string& path)>
        writeTablePdf;
};

// Runs the sub-command in `args` (the arguments after the program name, at least one).
// Results go to `out`, messages and the usage to `err`; returns the exit status. `out` is
// flushed at the end; when a write to it failed, a message goes to `err` and the status is
// kExitBadInput.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator, const CommandLineServices& services = {});

// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// For a start without arguments: the message why the window cannot open when no graphical
// session can be reached (no display and no platform named in the environment), or nothing
// when the window may try.
std::optional<std::string> NoGraphicalSessionMessage(const EnvironmentLookup& variable);

} // namespace stochalon
