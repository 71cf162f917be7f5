// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/stringgrid.h"

#include "core/checked.h"
#include "platform/contrast.h"
#include "platform/gridaccessibility.h"
#include "platform/uifont.h"
#include "platform/zoom.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>

namespace stochalon {

namespace {
// Text starts this far right of and below a cell's top left corner, at 100 %.
constexpr int kTextInset = 2;
// Text ends at least this far left of the line right of its cell, at 100 %.
constexpr int kTextMargin = 1;
} // namespace

// The viewport tracks the mouse, so MouseMoved is emitted even with no button held.
StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setFont(UiFont(kSmallFontPixels));
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    cells_.Resize(5, 5);
    // The scroll ranges must match the initial 5 by 5 cells before the first paint.
    UpdateScrollBars();
    InstallGridAccessibility();
}

void StringGrid::SetDefaultColWidth(int width) {
    // At least 1, and SetZoom then derives the on-screen width from it.
    designColWidth_ = std::max(width, 1);
    SetZoom(zoom_);
}

void StringGrid::SetZoom(int percent) {
    // Everything scales by the same factor, so a text keeps the share of its cell it has at
    // 100 %; the font's digits grow a little less than linearly, never more.
    zoom_ = percent;
    setFont(UiFont(Zoomed(kSmallFontPixels, percent)));
    colWidth_ = Zoomed(designColWidth_, percent);
    rowHeight_ = Zoomed(kRowHeight, percent);
    lineWidth_ = Zoomed(kLineWidth, percent);
    textInset_ = Zoomed(kTextInset, percent);
    textMargin_ = Zoomed(kTextMargin, percent);
    // Whole rows and columns on screen depend on the new pitches, so the scroll ranges are
    // recomputed.
    UpdateScrollBars();
    viewport()->update();
}

void StringGrid::SetColCount(int count) {
    // At least one scrollable column is kept, so Select always has a column to choose; a selection
    // beyond the new last column moves to it, e.g. column 7 with five columns becomes 4.
    cells_.Resize(std::max(count, kFixedCols + 1), RowCount());
    col_ = std::min(col_, ColCount() - 1);
    UpdateScrollBars();
    viewport()->update();
    AnnounceResized(this);
}

void StringGrid::SetRowCount(int count) {
    // The same rule for rows: one scrollable row at least, and the selection moves back within the
    // count.
    cells_.Resize(ColCount(), std::max(count, kFixedRows + 1));
    row_ = std::min(row_, RowCount() - 1);
    UpdateScrollBars();
    viewport()->update();
    AnnounceResized(this);
}

QString StringGrid::Cell(int col, int row) const {
    const std::string_view text = cells_.Text(col, row);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void StringGrid::SetCell(int col, int row, std::string_view text) {
    // SetText reports whether the text changed; only then are the cell repainted and the change
    // announced with its row.
    if (cells_.SetText(col, row, text)) {
        UpdateCell(col, row);
        AnnounceTextChanged(this, row);
    }
}

void StringGrid::Select(int col, int row) {
    checked::CheckRange(col, kFixedCols, ColCount() - 1);
    checked::CheckRange(row, kFixedRows, RowCount() - 1);
    // The old cell is repainted before col_ and row_ change, which removes its highlight.
    UpdateCell(col_, row_);
    col_ = col;
    row_ = row;
    // At least 1, so the target still becomes the first column when none fits whole. With leftCol_
    // 1 and four whole columns, selecting column 7 gives 7 >= 5 and left column 4, showing 4 to 7.
    const int wholeCols = std::max(WholeColsOnScreen(), 1);
    if (col < leftCol_)
        SetLeftCol(col);
    else if (col >= leftCol_ + wholeCols)
        SetLeftCol(col - wholeCols + 1);
    const int wholeRows = std::max(WholeRowsOnScreen(), 1);
    if (row < topRow_)
        SetTopRow(row);
    else if (row >= topRow_ + wholeRows)
        SetTopRow(row - wholeRows + 1);
    // When no scrolling happened, only this repaint shows the new selection.
    UpdateCell(col_, row_);
    AnnounceSelection(this);
}

void StringGrid::SetLeftCol(int col) {
    // Scroll bar value 0 is the first scrollable column; the new value reaches leftCol_ through
    // scrollContentsBy.
    horizontalScrollBar()->setValue(col - kFixedCols);
}

void StringGrid::SetTopRow(int row) {
    verticalScrollBar()->setValue(row - kFixedRows);
}

void StringGrid::SetShowHint(bool show) {
    showHint_ = show;
    // A tip already showing is hidden at once rather than left until it times out.
    if (!show)
        QToolTip::hideText();
}

int StringGrid::WholeColsOnScreen() const {
    // One line width is added back because the line right of the last column may fall off screen.
    // A 300-pixel viewport with pitch 65 gives (300 − 65 + 1) / 65 = 3.
    return std::max((viewport()->width() - kFixedCols * ColPitch() + lineWidth_) / ColPitch(), 0);
}

int StringGrid::WholeRowsOnScreen() const {
    return std::max((viewport()->height() - kFixedRows * RowPitch() + lineWidth_) / RowPitch(), 0);
}

int StringGrid::ColLeft(int col) const {
    // Fixed columns stay at their own slot. Scrollable ones count from leftCol_ after the fixed
    // ones; columns beyond the right edge get positions past the width, which CellRect filters.
    if (col < kFixedCols)
        return col * ColPitch();
    return col < leftCol_ ? -1 : (kFixedCols + col - leftCol_) * ColPitch();
}

int StringGrid::RowTop(int row) const {
    if (row < kFixedRows)
        return row * RowPitch();
    return row < topRow_ ? -1 : (kFixedRows + row - topRow_) * RowPitch();
}

int StringGrid::ColAt(int x) const {
    if (x < 0)
        return -1;
    // The line right of a cell counts as that cell. With pitch 65 and leftCol_ 3, x 140 is slot 2
    // and thus column 4.
    const int slot = x / ColPitch();
    const int col = slot < kFixedCols ? slot : leftCol_ + slot - kFixedCols;
    return col < ColCount() ? col : -1;
}

int StringGrid::RowAt(int y) const {
    if (y < 0)
        return -1;
    const int slot = y / RowPitch();
    const int row = slot < kFixedRows ? slot : topRow_ + slot - kFixedRows;
    return row < RowCount() ? row : -1;
}

QRect StringGrid::CellRect(int col, int row) const {
    const int left = ColLeft(col);
    const int top = RowTop(row);
    // A cell scrolled away or starting past the viewport gives an empty rectangle; a partly
    // visible cell gets its whole rectangle.
    if (left < 0 || top < 0 || left >= viewport()->width() || top >= viewport()->height())
        return {};
    return {left, top, colWidth_, rowHeight_};
}

void StringGrid::UpdateCell(int col, int row) {
    const QRect rect = CellRect(col, row);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void StringGrid::UpdateScrollBars() {
    // The range counts the scrollable columns that do not fit, so at its maximum the last column
    // stands whole at the right. Ten columns with three fitting give 0 … 6.
    const int hiddenCols = std::max(ColCount() - kFixedCols - WholeColsOnScreen(), 0);
    horizontalScrollBar()->setRange(0, hiddenCols);
    horizontalScrollBar()->setPageStep(std::max(WholeColsOnScreen(), 1));
    const int hiddenRows = std::max(RowCount() - kFixedRows - WholeRowsOnScreen(), 0);
    verticalScrollBar()->setRange(0, hiddenRows);
    verticalScrollBar()->setPageStep(std::max(WholeRowsOnScreen(), 1));
    // Re-read after setRange, which may have moved the value to fit the new range.
    leftCol_ = kFixedCols + horizontalScrollBar()->value();
    topRow_ = kFixedRows + verticalScrollBar()->value();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

// The pixel deltas are ignored: the grid scrolls by whole cells, so it takes the first cells from
// the scroll bars and repaints everything.
void StringGrid::scrollContentsBy(int, int) {
    leftCol_ = kFixedCols + horizontalScrollBar()->value();
    topRow_ = kFixedRows + verticalScrollBar()->value();
    viewport()->update();
}

void StringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const QPalette& colours = palette();
    painter.fillRect(dirty, colours.base());
    // The lines as the palette gives them, darkened or lightened until they show against
    // both the cells and the headers, on a dark or high-contrast desktop too.
    const QColor lines =
        Readable(Readable(colours.color(QPalette::Mid), colours.color(QPalette::Base),
                          colours.color(QPalette::Text), kLineContrast),
                 colours.color(QPalette::Button), colours.color(QPalette::ButtonText), kLineContrast);
    const QFontMetrics metrics = painter.fontMetrics();
    const int ascent = metrics.ascent();
    const bool focused = hasFocus();

    // Only the row and column slots that meet the dirty rectangle are drawn.
    const int firstRowSlot = std::max(dirty.top(), 0) / RowPitch();
    const int lastRowSlot = dirty.bottom() / RowPitch();
    const int firstColSlot = std::max(dirty.left(), 0) / ColPitch();
    const int lastColSlot = dirty.right() / ColPitch();
    for (int rowSlot = firstRowSlot; rowSlot <= lastRowSlot; ++rowSlot) {
        const int row = RowAt(rowSlot * RowPitch());
        // RowAt gives -1 past the last row; the space below stays in the base colour filled above,
        // and the same holds for columns.
        if (row < 0)
            break;
        const int top = rowSlot * RowPitch();
        for (int colSlot = firstColSlot; colSlot <= lastColSlot; ++colSlot) {
            const int col = ColAt(colSlot * ColPitch());
            if (col < 0)
                break;
            const int left = colSlot * ColPitch();
            const QRect cell(left, top, colWidth_, rowHeight_);
            // The cell with the lines right of and below it.
            painter.fillRect(QRect(left, top, ColPitch(), RowPitch()), lines);
            const bool fixed = col < kFixedCols || row < kFixedRows;
            const bool selected = !fixed && col == col_ && row == row_;
            QPalette::ColorRole background = fixed ? QPalette::Button : QPalette::Base;
            QColor foreground = colours.color(fixed ? QPalette::ButtonText : QPalette::Text);
            // The selected cell is what the binomial dialog opens with, so it stands out
            // whether or not the grid has the focus; its text reads even where the palette's
            // selection colours are too close for a cell's small digits.
            if (selected) {
                background = QPalette::Highlight;
                foreground =
                    Readable(colours.color(QPalette::HighlightedText), colours.color(QPalette::Highlight),
                             colours.color(QPalette::Text), kTextContrast);
            }
            painter.fillRect(cell, colours.brush(background));
            const std::string_view text = cells_.Text(col, row);
            if (!text.empty()) {
                const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
                // A text too wide for the inset moves left into it: the row labels' leading
                // blanks give way, so that a five-digit k keeps clear of the line at 4 decimals.
                const int inset =
                    std::clamp(colWidth_ - textMargin_ - metrics.horizontalAdvance(shown), 0, textInset_);
                painter.setPen(foreground);
                // The clip keeps overlong text out of the lines and neighbouring cells.
                painter.setClipRect(cell);
                // drawText takes the baseline, so the ascent puts the text's top at the inset.
                painter.drawText(left + inset, top + textInset_ + ascent, shown);
                painter.setClipping(false);
            }
            // The focus frame only marks keyboard focus; the highlight stays without it.
            if (selected && focused) {
                QStyleOptionFocusRect option;
                option.initFrom(this);
                option.rect = cell;
                option.backgroundColor = colours.color(QPalette::Highlight);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
            }
        }
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    int col = col_;
    int row = row_;
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        // PageUp and PageDown move by the whole rows on screen, at least one.
        row -= std::max(WholeRowsOnScreen(), 1);
        break;
    case Qt::Key_PageDown:
        row += std::max(WholeRowsOnScreen(), 1);
        break;
    case Qt::Key_Home:
        col = kFixedCols;
        if (control)
            row = kFixedRows;
        break;
    case Qt::Key_End:
        col = ColCount() - 1;
        if (control)
            row = RowCount() - 1;
        break;
    default:
        // Other keys go on to the parent, for example to a dialog's buttons.
        event->ignore();
        return;
    }
    // Moves past an edge stay on that edge, and Select scrolls the target into view.
    Select(std::clamp(col, kFixedCols, ColCount() - 1), std::clamp(row, kFixedRows, RowCount() - 1));
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int col = ColAt(event->position().toPoint().x());
    const int row = RowAt(event->position().toPoint().y());
    // Clicks on the header row, the label column or beyond the last cell change nothing.
    if (col >= kFixedCols && row >= kFixedRows)
        Select(col, row);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Positions are viewport pixels, the same ones ColAt and RowAt take.
    emit MouseMoved(event->modifiers(), at.x(), at.y());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseReleased(event->button(), event->modifiers(), at.x(), at.y());
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click selects like the first.
    mousePressEvent(event);
    // DoubleClicked comes after the selection, so a handler reads the clicked cell from Col and
    // Row; a double click on a header still emits it, with the selection unchanged.
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The selected cell is repainted to add or remove its focus frame.
    UpdateCell(col_, row_);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    UpdateCell(col_, row_);
}

bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    if (showHint_ && !hint_.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint_, viewport());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    // A tool tip event is handled here and never passed on, whether the hint is shown or hidden.
    return true;
}

} // namespace stochalon
