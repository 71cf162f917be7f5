// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial table as a value: its settings, its columns, the n and the values of the
// last run, and the steps of a run, which the main window and the command line share, so
// that both show the same numbers.

#include "core/checked.h"
#include "core/kernels.h"
#include "core/rowcoefficients.h"
#include "core/tableshape.h"

#include <array>
#include <cstdint>
#include <string>

namespace stochalon {

// How a table's cells read.
struct TableOptions {
    std::int32_t decimals = 4; // of a table cell, 4 … 9
    bool showOnes = true;      // when false, a cell whose text begins with "1" stays empty

    bool operator==(const TableOptions&) const = default;
};

// One table: the main window owns one for the whole run of the program; the command line
// makes one per table it prints.
class TableState {
  public:
    // The start settings and the start columns (0.02 … 0.98).
    explicit TableState(TableOptions options = {});

    TableOptions Options() const { return {Decimals, ShowOnes}; }
    void SetOptions(const TableOptions& options);

    // Starts row k of the table for TableN: RowCoefficient := C(TableN, k). Row 0 starts a
    // new table, which reuses nothing from the last one.
    void StartRow(std::int32_t k);

    // Computes F(TableN, p_c, k) for grid column c, stores it in CumulativeTable[c][k + 1]
    // and returns it. Rows must be started in ascending k.
    Extended ComputeCell(std::int32_t k, int column);

    // Cell text of a value: FixedText with Decimals decimals, or empty for a value that
    // reads as 1 when ShowOnes is off.
    std::string CellText(Extended value) const;

    // The coefficients of the table's rows, kept for the n of the last run; the binomial
    // dialog takes them when it computes for the same n.
    RowCoefficients& Coefficients() { return rowCoefficients_; }

    // The n of the table shown.
    std::int32_t TableN = 0;
    CumulativeValues CumulativeTable;
    // C(n, k) of the table row being computed.
    Extended RowCoefficient = 0;
    // p of grid columns 1 … 21; entry 0 belongs to the label column and is unused.
    std::array<Extended, kColumnCount> ColumnProbabilities;
    // Header texts of grid columns 0 … 21, at most 10 characters each.
    std::array<std::string, kColumnCount> ColumnTitles;
    // Decimals of a table cell, 4 … 9.
    std::int32_t Decimals;
    // When false, a table cell whose text begins with "1" stays empty.
    bool ShowOnes;
    // Set by the stop command, read by the table run, reset when a run ends.
    bool StopRequested = false;

  private:
    // What the cells reuse from row to row: the coefficients and, per grid column, the
    // logarithms of its p.
    RowCoefficients rowCoefficients_;
    std::array<PowerLogs, kColumnCount> columnLogs_;
};

} // namespace stochalon
