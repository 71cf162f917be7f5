#pragma once

// The program without a window: tables and single values printed for worksheets and
// scripts, with the same kernels and texts as the windows.

#include <functional>
#include <iosfwd>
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
    // Writes the table as a PDF file; false when the file could not be written.
    std::function<bool(const TableSheet& sheet, char decimalSeparator, const std::string& path)>
        writeTablePdf;
};

// Runs the sub-command in `args` (the arguments after the program name, at least one).
// Results go to `out`, messages and the usage to `err`; returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator, const CommandLineServices& services = {});

} // namespace stochalon
