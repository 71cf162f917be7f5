// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/tablerun.h"

#include "core/table.h"
#include "core/tablestate.h"
#include "platform/application.h"
#include "platform/busycursor.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "platform/stringgrid.h"

#include <QScopeGuard>

#include <utility>

namespace stochalon {

TableRun::TableRun(TableState& table, Widgets widgets, std::function<void()> runningChanged)
    : table_(table), widgets_(widgets), runningChanged_(std::move(runningChanged)) {}

TableRun::Build::Build(TableRun& run) : run_(run) {
    // Counting before the callback lets it see Running() as true; nested builds each add one, so
    // Running() stays true until the outermost ends.
    ++run_.buildsRunning_;
    run_.runningChanged_();
}

TableRun::Build::~Build() {
    --run_.buildsRunning_;
    run_.runningChanged_();
}

void TableRun::SetStatus(std::string_view text) {
    widgets_.status->SetPanelText(0, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TableRun::LayOut() {
    SetStatus(kStatusStarting);
    // Events are processed here so the start status shows before the grid is laid out.
    Application::Instance().ProcessMessages();

    SpinEdit& nField = *widgets_.nField;
    const std::int32_t limited = LimitTableN(nField.Value());
    if (limited != nField.Value())
        nField.SetValue(limited);
    table_.TableN = nField.Value();
    nField.SetMaxValue(kMaxTableN);
    // Raising the count makes any earlier computation, paused in ProcessMessages, end after its
    // current cell instead of writing into this new layout.
    ++buildCount_;
    // A fresh layout is neither stopped nor complete yet, so the old stop row must not survive
    // into the exports.
    stoppedAt_.reset();

    StringGrid& grid = *widgets_.grid;
    const int width = ColumnWidth(table_.Decimals);
    grid.SetDefaultColWidth(width);
    grid.SetColCount(kColumnCount);
    // Row 0 holds the titles and row r holds k = r - 1; for n = 3 the grid has rows 0 to 3.
    grid.SetRowCount(table_.TableN + 1);
    for (int col = 0; col < kColumnCount; ++col) {
        grid.SetCell(col, 0, checked::At(table_.ColumnTitles, col));
        for (std::int32_t row = 1; row <= table_.TableN; ++row) {
            if (col == 0)
                grid.SetCell(col, row, RowLabel(row - 1, width));
            else
                grid.SetCell(col, row, {});
        }
    }
}

void TableRun::Compute() {
    Application& application = Application::Instance();
    // The count at start is kept so that a build started during event processing can be detected
    // after each cell.
    const std::uint64_t thisBuild = buildCount_;
    const BusyCursor hourglass{widgets_.window, widgets_.grid};
    // Put back however the run ends, also when a fault ends it.
    const auto endOfRun = qScopeGuard([this] {
        table_.StopRequested = false;
        SetStatus(kStatusReady);
    });

    StringGrid& grid = *widgets_.grid;
    const std::int32_t rows = table_.TableN;
    for (std::int32_t row = 1; row <= rows; ++row) {
        const std::int32_t k = row - 1;
        table_.StartRow(k);
        for (int col = kFirstValueColumn; col <= kLastValueColumn; ++col) {
            // A stop between two rows names the next one: the row of the first empty cell.
            if (table_.StopRequested) {
                // The stop is checked before each cell, so k is the row whose next cell stays
                // empty.
                stoppedAt_ = k;
                return;
            }
            grid.SetCell(col, row, table_.CellText(table_.ComputeCell(k, col)));
            application.ProcessMessages();
            if (buildCount_ != thisBuild)
                return;
        }
        // Progress is written only after a whole row is filled.
        SetStatus(ProgressText(k, rows));
    }
}

} // namespace stochalon
