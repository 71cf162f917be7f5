// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A random variable given as a table, of the window "Zufallsgröße" and the command
// "zufallsgroesse": values x with their probabilities P(X = x), or with the counts of
// observed data ("Häufigkeiten"). Every typed number is exact (a decimal or a fraction,
// core/exacttext.h), so E(X) and Var(X) are computed in fractions and are exact (E(X) = 7/2
// for a die); σ, a square root, beside them as a long double. How they come about, the sums
// term by term, is written by core/randomvariableworking.

#include "core/checked.h"
#include "core/rational.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stochalon {

// What the second column holds.
enum class Weights { Probabilities, Counts };

// One row as typed: the value x and its probability or count.
struct ValueRow {
    std::string x;
    std::string weight;
};

// A table is capped, so that a pasted sheet of many thousand rows is refused at once
// instead of growing its exact sums without end.
inline constexpr std::size_t kMaxValueRows = 1000;

// The rows read and checked: the values and weights of the rows that hold any text (a blank
// row is left out, as one just added), and every reason, in German, why they give no random
// variable: a text that is no number, a negative probability, a negative or broken count,
// a repeated x, probabilities that do not add up to 1 (with their exact sum), no rows. A
// message names row i by `rowPlace` and i: "x in Zeile 3", "x im Argument 3".
struct RandomVariableTable {
    std::vector<Rational> values;
    std::vector<Rational> weights;
    std::vector<std::string> problems;
};
RandomVariableTable ReadRandomVariable(const std::vector<ValueRow>& rows, Weights weights,
                                       std::string_view rowPlace, char decimalSeparator);

// Rows pasted from a spreadsheet: a line a row, its two cells separated by a tab or by ";"
// (a spreadsheet's own text and a German CSV file), blank lines left out, and a first line
// of headings ("x;P(X = x)") too; or why the text is no such table.
struct PastedRows {
    std::vector<ValueRow> rows;
    std::optional<std::string> problem;
};
PastedRows ReadPastedRows(std::string_view text);
// The rows as a spreadsheet takes them back: the cells as typed, tab-separated, a line a row.
std::string CopiedRows(const std::vector<ValueRow>& rows);

// The results of a table without problems. Of probabilities: E(X), Var(X) and σ. Of counts:
// the mean, the variance and standard deviation of the data (dividing by n) and the sample
// standard deviation (dividing by n − 1), which needs at least two observations.
struct RandomVariableSummary {
    Rational total; // n of counts, 1 of probabilities
    Rational mean;
    Rational variance;
    Extended sigma = 0;
    std::optional<Rational> sampleVariance;
    std::optional<Extended> sampleSigma;
};
RandomVariableSummary Summarize(const RandomVariableTable& table, Weights weights);

// Why a data set has no sample standard deviation.
inline constexpr const char* kSingleObservation =
    "Die Stichprobenstandardabweichung braucht mindestens zwei Beobachtungen.";

// The verdict on a game whose values are gains: "Das Spiel ist fair (E(X) = 0)." or "Das
// Spiel ist nicht fair: E(X) = −1/6 (im Mittel ein Verlust von 0,17 je Spiel)."
std::string FairGameLine(const Rational& mean, char decimalSeparator);

} // namespace stochalon
