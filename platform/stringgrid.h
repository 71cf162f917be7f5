// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A grid of texts with one fixed header row and one fixed label column, which stay in place
// while the rest scrolls by whole rows and columns. All columns share one width; rows are
// 16 pixels high, with 1-pixel lines between all cells. One cell is selected at a time, by
// mouse click or cursor keys. Mouse positions are reported in client pixels (the origin is
// the top left corner of the header row's first cell). The grid can be zoomed: its font,
// rows, columns and lines grow together, so that every text keeps its room.

#include "platform/celltexts.h"

#include <QAbstractScrollArea>
#include <QString>

#include <string_view>

namespace stochalon {

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT

  public:
    static constexpr int kFixedCols = 1;
    static constexpr int kFixedRows = 1;
    // The design's sizes, at 100 %.
    static constexpr int kRowHeight = 16;
    static constexpr int kLineWidth = 1;

    explicit StringGrid(QWidget* parent = nullptr);

    // The column width of the design, at 100 %.
    int DefaultColWidth() const { return designColWidth_; }
    void SetDefaultColWidth(int width);
    // Font, rows, columns and lines at `percent` of the design.
    void SetZoom(int percent);
    // The sizes on screen, zoomed.
    int ColWidth() const { return colWidth_; }
    int RowHeight() const { return rowHeight_; }
    int ColCount() const { return cells_.ColCount(); }
    void SetColCount(int count);
    int RowCount() const { return cells_.RowCount(); }
    void SetRowCount(int count);

    QString Cell(int col, int row) const;
    // Sets a cell's text (UTF-8); the grid repaints the cell only when the text changed
    // and the cell is on screen.
    void SetCell(int col, int row, std::string_view text);

    // The selected cell.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Selects a scrollable cell and scrolls it into view.
    void Select(int col, int row);

    // The first scrollable column and row on screen.
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);

    // The hint: a tool tip with the text, shown only while ShowHint is on.
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // Where a cell is on screen, in client pixels; empty when it is not on screen.
    QRect CellRect(int col, int row) const;
    // The cell under a client point: -1 for a position beyond the last column or row.
    int ColAt(int x) const;
    int RowAt(int y) const;

  signals:
    void MouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void DoubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    int ColPitch() const { return colWidth_ + lineWidth_; }
    int RowPitch() const { return rowHeight_ + lineWidth_; }
    // Scrollable columns and rows that fit on screen whole.
    int WholeColsOnScreen() const;
    int WholeRowsOnScreen() const;
    // Screen positions of a column's or row's left or top edge; -1 when scrolled away.
    int ColLeft(int col) const;
    int RowTop(int row) const;
    void UpdateScrollBars();
    void UpdateCell(int col, int row);

    CellTexts cells_;
    int zoom_ = 100;
    int designColWidth_ = 64;
    int colWidth_ = 64;
    int rowHeight_ = kRowHeight;
    int lineWidth_ = kLineWidth;
    int textInset_ = 2;
    int textMargin_ = 1;
    int col_ = kFixedCols;
    int row_ = kFixedRows;
    int leftCol_ = kFixedCols;
    int topRow_ = kFixedRows;
    QString hint_;
    bool showHint_ = false;
};

} // namespace stochalon
