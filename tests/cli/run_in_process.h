// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The command line run inside the test's process, with its streams caught.

#include "app/commandline.h"

#include <sstream>
#include <string>
#include <vector>

namespace stochalon {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome RunInProcess(const std::vector<std::string>& args, char separator = '.') {
    std::ostringstream out, err;
    const int status = RunCommandLine(args, out, err, separator);
    return {status, out.str(), err.str()};
}

} // namespace stochalon
