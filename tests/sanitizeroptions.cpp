// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The sanitizer build's defaults, read by the sanitizers' runtime before main. A report ends
// the program with a status of its own: by default it would be 1, the status of bad input,
// and a test that expects 1 for bad input would pass on a report. The variables
// ASAN_OPTIONS and UBSAN_OPTIONS still override these. Linked into every program of the
// sanitizer build, the command line that the tests start included.

extern "C" {

// The sanitizers' own interface, which declares no prototype for these.
const char* __asan_default_options();
const char* __ubsan_default_options();

const char* __asan_default_options() {
    return "exitcode=86";
}
const char* __ubsan_default_options() {
    return "exitcode=86:print_stacktrace=1";
}
}
