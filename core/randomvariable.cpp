// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/randomvariable.h"

#include "core/exacttext.h"
#include "core/numbertext.h"
#include "core/quotedtext.h"
#include "core/rationaltext.h"

#include <cmath>
#include <map>

namespace stochalon {
namespace {

// True for an empty cell and for one of spaces only; a row counts as blank only when both of its
// cells are.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// Strips spaces and double quotes at both ends, as a CSV file may quote its cells, and a trailing
// carriage return, which a pasted CRLF line keeps after the split at '\n'.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '"'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '"' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The cells of a pasted line: split at its tabs where it has any, else at its semicolons.
std::vector<std::string> Cells(std::string_view line) {
    // One tab in the line makes tabs the only separator, so "1,5\t2;3" gives the cells "1,5" and
    // "2;3"; without a tab, "1;0,5" gives "1" and "0,5".
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ';';
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        // On the last cell `end` is npos, and `end - start` then asks for more than is left, which
        // substr cuts to the rest of the line.
        const std::size_t end = line.find(separator, start);
        cells.emplace_back(Trimmed(line.substr(start, end - start)));
        if (end == std::string_view::npos)
            return cells;
        start = end + 1;
    }
}

// Only whether the text reads as an exact number matters here, so the cell gets no name and its
// problem is dropped.
bool IsNumber(const std::string& text) {
    std::optional<std::string> problem;
    return ReadExactText(text, "", problem).has_value();
}

// "in Zeile 3": where a message finds row 3.
std::string Place(std::string_view rowPlace, std::size_t row) {
    std::string place(rowPlace);
    place += ' ';
    place += std::to_string(row);
    return place;
}

Extended SquareRoot(const Rational& value) {
    return checked::Checked(std::sqrt(value.ToExtended()));
}

} // namespace

// A table over the cap is refused before any row is read. The loop reads every row on, even after
// a problem, so that one pass reports all of them.
RandomVariableTable ReadRandomVariable(const std::vector<ValueRow>& rows, Weights weights,
                                       std::string_view rowPlace, char decimalSeparator) {
    RandomVariableTable table;
    if (rows.size() > kMaxValueRows) {
        table.problems.push_back("Die Tabelle darf höchstens " + std::to_string(kMaxValueRows) +
                                 " Zeilen haben");
        return table;
    }
    const bool counts = weights == Weights::Counts;
    // The keys are the read values, not their texts, and map to the first 1-based row that holds
    // each one, which a later duplicate names.
    std::map<Rational, std::size_t> rowOfValue;
    bool allRead = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (IsBlank(rows[i].x) && IsBlank(rows[i].weight))
            continue;
        const std::string where = Place(rowPlace, i + 1);
        std::optional<std::string> problem;
        const std::optional<Rational> x = ReadExactText(rows[i].x, "x " + where, problem);
        if (problem)
            table.problems.push_back(*problem);
        problem.reset();
        const std::string weightName = (counts ? "Häufigkeit " : "P(X = x) ") + where;
        const std::optional<Rational> weight = ReadExactText(rows[i].weight, weightName, problem);
        // With no problem reported, the weight was read and can be checked for its sign and, as a
        // count, for being whole.
        if (problem)
            table.problems.push_back(*problem);
        else if (weight->Sign() < 0)
            table.problems.push_back(weightName + " darf nicht negativ sein");
        else if (counts && !weight->IsWhole())
            table.problems.push_back(weightName + " muss eine ganze Zahl sein");
        // A repeated x is reported even where that row's weight failed to read.
        if (x) {
            const auto [earlier, first] = rowOfValue.emplace(*x, i + 1);
            if (!first)
                table.problems.push_back("Der Wert x = " + WithMinusSign(ExactText(*x, decimalSeparator)) +
                                         " steht " + Place(rowPlace, earlier->second) + " und noch einmal " +
                                         where);
        }
        // Such a row stays out of `values` and `weights`, so both lists remain the same length.
        if (!x || !weight) {
            allRead = false;
            continue;
        }
        table.values.push_back(*x);
        table.weights.push_back(*weight);
    }
    // The totals are checked only once every row has been read without a problem.
    if (!allRead || !table.problems.empty())
        return table;
    if (table.values.empty()) {
        table.problems.push_back("Die Tabelle enthält noch keinen Wert");
        return table;
    }
    Rational total;
    for (const Rational& weight : table.weights)
        total += weight;
    if (counts && total.Sign() == 0)
        table.problems.push_back("Die Häufigkeiten ergeben zusammen 0: Es gibt keine Beobachtung");
    // The sum is exact: 0,333 typed three times gives 0,999, which is refused with that sum.
    if (!counts && total != Rational(1))
        table.problems.push_back("Die Wahrscheinlichkeiten ergeben zusammen " +
                                 ExactText(total, decimalSeparator) + ", nicht 1");
    return table;
}

PastedRows ReadPastedRows(std::string_view text) {
    PastedRows pasted;
    std::size_t lineNumber = 0;
    // The `<=` also reads a last line that has no '\n'. A text that ends in '\n' gives one empty
    // line more, which is skipped.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        // Blank lines are counted as well, so that a message names the line as it stands in the
        // clipboard.
        ++lineNumber;
        if (line.empty())
            continue;
        std::vector<std::string> cells = Cells(line);
        // A spreadsheet copies the empty cells right of the table too.
        while (cells.size() > 2 && cells.back().empty())
            cells.pop_back();
        if (cells.size() != 2) {
            pasted.problem = "Zeile " + std::to_string(lineNumber) + " der Zwischenablage (" + Quoted(line) +
                             ") hat nicht zwei Spalten, getrennt durch Tabulator oder Semikolon";
            pasted.rows.clear();
            return pasted;
        }
        // Every line before the first kept row whose two cells are both no numbers is taken as
        // headings.
        const bool headings = pasted.rows.empty() && !IsNumber(cells[0]) && !IsNumber(cells[1]);
        if (!headings)
            pasted.rows.push_back({cells[0], cells[1]});
        // The check comes after the push, so row kMaxValueRows + 1 fails. Every failure clears the
        // rows, so a caller gets either rows or a problem.
        if (pasted.rows.size() > kMaxValueRows) {
            pasted.problem =
                "Die Zwischenablage enthält mehr als " + std::to_string(kMaxValueRows) + " Zeilen";
            pasted.rows.clear();
            return pasted;
        }
    }
    if (pasted.rows.empty())
        pasted.problem = "Die Zwischenablage enthält keine Werte";
    return pasted;
}

std::string CopiedRows(const std::vector<ValueRow>& rows) {
    std::string text;
    for (const ValueRow& row : rows)
        text += row.x + "\t" + row.weight + "\n";
    return text;
}

// This needs a table without problems, whose total is positive: n of counts, or exactly 1 of
// probabilities. For a die, 1 to 6 each with 1/6, the mean is 7/2 and the variance 35/12.
RandomVariableSummary Summarize(const RandomVariableTable& table, Weights weights) {
    RandomVariableSummary summary;
    Rational weightedSum;
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        summary.total += table.weights[i];
        weightedSum += table.values[i] * table.weights[i];
    }
    summary.mean = weightedSum / summary.total;
    Rational squaresSum;
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        const Rational distance = table.values[i] - summary.mean;
        squaresSum += distance * distance * table.weights[i];
    }
    summary.variance = squaresSum / summary.total;
    summary.sigma = SquareRoot(summary.variance);
    // Only counts with n > 1 get the n − 1 values; with n = 1 both optionals stay empty.
    if (weights == Weights::Counts && summary.total > Rational(1)) {
        summary.sampleVariance = squaresSum / (summary.total - 1);
        summary.sampleSigma = SquareRoot(*summary.sampleVariance);
    }
    return summary;
}

std::string FairGameLine(const Rational& mean, char decimalSeparator) {
    if (mean.Sign() == 0)
        return "Das Spiel ist fair (E(X) = 0).";
    const Rational amount = mean.Sign() < 0 ? -mean : mean;
    std::string rounded = RoundedText(amount, 2, decimalSeparator);
    // A mean of 1/1000 rounds to "0" at two places, so it is written in general form instead, and
    // a game that is not fair never shows a loss of 0.
    if (rounded == "0")
        rounded = GeneralText(amount.ToExtended(), decimalSeparator);
    return "Das Spiel ist nicht fair: E(X) = " + WithMinusSign(ExactText(mean, decimalSeparator)) +
           " (im Mittel ein " + (mean.Sign() < 0 ? "Verlust" : "Gewinn") + " von " + rounded + " je Spiel).";
}

} // namespace stochalon
