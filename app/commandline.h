#pragma once

// The program without a window: tables and single values printed for worksheets and
// scripts, with the same kernels and texts as the windows.

#include <iosfwd>
#include <string>
#include <vector>

namespace stochalon {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;

// Runs the sub-command in `args` (the arguments after the program name, at least one).
// Results go to `out`, messages and the usage to `err`; returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator);

} // namespace stochalon
