// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program without a window: tables and single values printed for worksheets and
// scripts, with the same kernels and texts as the windows.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stochalon {

struct TableSheet;

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// What a result meant for the standard output meets when the caller closed it.
inline constexpr const char* kClosedOutputMessage =
    "Die Standardausgabe ist geschlossen: das Ergebnis konnte nicht ausgegeben werden.";

// What the command line does through Qt, handed in by the program's entry, so that this
// library stays free of Qt.
struct CommandLineServices {
    // Writes the table as a PDF file ("-": to the standard output); the message why it could
    // not be written, or nothing.
    std::function<std::optional<std::string>(const TableSheet& sheet, char decimalSeparator,
                                             const std::string& path)>
        writeTablePdf;
    // Whether the caller closed the standard output: a failed write to it is named so.
    bool outputClosed = false;
};

// Runs the sub-command in `args` (the arguments after the program name, at least one).
// Results and the help go to `out`, messages to `err`; returns the exit status. `out` is
// flushed at the end; when a write to it failed, a message goes to `err` and the status is
// kExitBadInput.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator, const CommandLineServices& services = {});

// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;
// Whether the X server that `display` names (DISPLAY's value) accepts a connection.
using XServerProbe = std::function<bool(const char* display)>;
// Whether a Wayland compositor accepts a connection on the socket at `path` (false for "").
using WaylandProbe = std::function<bool(const std::string& path)>;

// Where a Wayland client looks for the compositor that WAYLAND_DISPLAY names: an absolute
// name as it is, otherwise in the runtime folder (XDG_RUNTIME_DIR); "" without one.
std::string WaylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeFolder);

// For a start without arguments: the message why the window cannot open, or nothing when
// the window may try. It cannot when the environment names no graphical session, or when
// the window would go to an X server that does not answer, a stale Wayland session's
// compositor not answering either: Qt would abort with a message of its own, in English.
std::optional<std::string> NoGraphicalSessionMessage(const EnvironmentLookup& variable,
                                                     const XServerProbe& xServerAnswers,
                                                     const WaylandProbe& waylandAnswers);

} // namespace stochalon
