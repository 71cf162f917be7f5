// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The command line run inside the test's process, with its streams caught.

#include "app/commandline.h"

#include <gtest/gtest.h>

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

// A call that fails: its exit status and what it says on the error stream — all of it for
// bad input, the first line for a wrong call, which the hint to --hilfe follows.
struct FailingCall {
    std::vector<std::string> args;
    int status;
    const char* err;
};

// Runs each call and checks that it fails as described and prints no result.
inline void ExpectFailures(const std::vector<FailingCall>& calls) {
    for (const auto& c : calls) {
        const Outcome run = RunInProcess(c.args);
        const std::string call = ::testing::PrintToString(c.args);
        EXPECT_EQ(run.status, c.status) << call;
        EXPECT_EQ(run.out, "") << call;
        if (c.status == kExitBadInput)
            EXPECT_EQ(run.err, c.err) << call;
        else
            EXPECT_TRUE(run.err.starts_with(c.err)) << call << ": " << run.err;
    }
}

} // namespace stochalon
