// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The main window's table run: a build lays the grid out for the n field's value, and its
// computation fills the cells one at a time, processing all pending events after every
// cell, so that the window stays usable, the table fills visibly and Esc can stop it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace stochalon {

class SpinEdit;
class StatusBar;
class StringGrid;
class TableState;

class TableRun {
  public:
    // What a run works on: the window (the hourglass), the n field, the grid and the status
    // bar, whose first panel shows the progress.
    struct Widgets {
        QWidget* window;
        SpinEdit* nField;
        StringGrid* grid;
        StatusBar* status;
    };

    // `runningChanged` is called whenever a build starts or ends.
    TableRun(TableState& table, Widgets widgets, std::function<void()> runningChanged);

    // A build under way, from its start to its end however it ends, faults included.
    class Build {
      public:
        explicit Build(TableRun& run);
        ~Build();
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;

      private:
        TableRun& run_;
    };

    // The build's first part: the start status, n read and limited, the grid laid out with
    // the header and the row labels, every value cell empty.
    void LayOut();
    // The computation, cell by cell, with all pending events processed after every cell.
    void Compute();

    // Whether a build is under way, one interrupted by a nested build included. A column's
    // p changes only while there is none, so that all values a run shows in a column
    // belong to one p.
    bool Running() const { return buildsRunning_ > 0; }

    // The k of the row at which the last computation was stopped; nothing when it completed
    // (or is under way). The exports say so, for the status says "bereit!" either way.
    std::optional<std::int32_t> StoppedAt() const { return stoppedAt_; }

  private:
    void SetStatus(std::string_view text);

    TableState& table_;
    Widgets widgets_;
    std::function<void()> runningChanged_;
    // Counts the builds. A computation that finds the count changed after processing events
    // has been replaced by a build started in that moment, which has already laid out and
    // computed its own table: it ends at once.
    std::uint64_t buildCount_ = 0;
    // Builds under way, those interrupted by a nested one included.
    int buildsRunning_ = 0;
    std::optional<std::int32_t> stoppedAt_;
};

} // namespace stochalon
