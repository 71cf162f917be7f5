// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A working ("Rechenweg"): the steps a student writes down to reach an answer, as data.
// Three kinds of step: a heading ("Linksseitiger Test"), a line of text (an equation chain
// "P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0,5; 59) ≈ 0,0284", or a sentence such as the
// decision rule) and a trial table (the systematic trial around a searched boundary, the
// chosen row marked). Builders fill a WorkingSteps from the results a question has already
// computed; core/workingtext writes it as plain text and as HTML, so that the windows and
// the command line show the same working.
//
// Numbers are written as exam answers are: rounded to the decimals of Optionen with "≈"
// where rounding changed them (WorkingStyle); the full value is one switch away.

#include "core/checked.h"
#include "core/exactprobability.h"
#include "core/rational.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stochalon {

struct WorkingHeading {
    std::string text;
    bool operator==(const WorkingHeading&) const = default;
};
struct WorkingLine {
    std::string text;
    bool operator==(const WorkingLine&) const = default;
};
// A table of the systematic trial: its column titles, its rows of cells, and the row the
// search chose (none where no row meets the condition).
struct TrialTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::optional<std::size_t> marked;
    bool operator==(const TrialTable&) const = default;
};
using WorkingStep = std::variant<WorkingHeading, WorkingLine, TrialTable>;

struct WorkingSteps {
    std::vector<WorkingStep> steps;

    void Heading(std::string text) { steps.emplace_back(WorkingHeading{std::move(text)}); }
    void Line(std::string text) { steps.emplace_back(WorkingLine{std::move(text)}); }
    void Table(TrialTable table) { steps.emplace_back(std::move(table)); }
    void Append(const WorkingSteps& other) {
        steps.insert(steps.end(), other.steps.begin(), other.steps.end());
    }
};

// A working of lines a computation has already written: each line a step, and a text that
// breaks its formula onto a second line ("\n", as the narrow windows do) two steps.
WorkingSteps LinesWorking(const std::vector<std::string>& lines);

// How a working writes its numbers: rounded to `decimals` places with the user's decimal
// separator, or, `full`, with all the digits the windows show elsewhere (15 significant).
inline constexpr int kDefaultWorkingDecimals = 4;
struct WorkingStyle {
    int decimals = kDefaultWorkingDecimals;
    char separator = ',';
    bool full = false;
};

// The value as the working writes it: rounded, trailing zeros dropped ("0,0443", "50",
// "9,8", "−2,1" with the minus sign), or in full.
std::string WorkingNumber(Extended x, const WorkingStyle& style);
// Whether the written number is the value itself, not rounded.
bool WrittenExactly(Extended x, const WorkingStyle& style);
// The value with its sign of equality: "= 50" where the written number is the value
// itself, "≈ 0,0443" where rounding changed it.
std::string EqualsNumber(Extended x, const WorkingStyle& style);

// A number as an operand in a line of working, in brackets where its own stroke or sign
// would read as part of the operation: a fraction that is divided or under a root,
// "(1/6) / (1/3)", "√(35/12)"; a negative number after an operator, "(−2) · 1/4",
// "100 + (−1,6449) · 15".
std::string FractionOperand(const std::string& number);
std::string NegativeOperand(const std::string& number);

// A probability of a term as typed (ExactText) where that is short, as with "1/6";
// otherwise, as for a value computed in binary, with 15 significant digits.
inline constexpr std::size_t kLongestTypedText = 24;
std::string TermNumber(const ExactProbability& value, char separator);

// The distribution function in school notation: "F(100; 0,5; 41)", or with letters for a
// column's title, "F(n; 1/6; 0)".
std::string FTerm(std::uint32_t n, const std::string& p, std::int64_t k);
std::string FTerm(const std::string& n, const std::string& p, const std::string& k);
// P(a ≤ X ≤ b) in F-terms, without the parts that are 0 or 1: "F(100; 0,5; 59) −
// F(100; 0,5; 40)", "1 − F(100; 0,5; 41)", "F(100; 0,5; 39)" or "1".
std::string BetweenTerm(std::uint32_t n, const std::string& p, std::uint32_t a, std::uint32_t b);

} // namespace stochalon
