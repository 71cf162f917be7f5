// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/gridaccessibility.h"

#include "platform/stringgrid.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace stochalon {
namespace {

// Cells use grid coordinates, headers included; the accessible table's row and column indices
// start after these fixed rows and columns.
constexpr int kFixedCols = StringGrid::kFixedCols;
constexpr int kFixedRows = StringGrid::kFixedRows;

// A table run writes thousands of cells a second; the screen reader hears of them at most
// this often, as one change of the rows written since.
constexpr int kTextChangePause = 500;

class GridTable;

// Declared ahead because a cell finds its header cells through the grid's table interface, which
// is defined below the cell.
GridTable* TableOf(StringGrid* grid);

// One cell of the grid, headers included; grid coordinates (the fixed row and column are 0).
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    GridCell(StringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    // The grid may have been destroyed, which nulls the QPointer, or may have shrunk since the
    // cell was made; such a cell then reports nothing.
    bool isValid() const override { return grid_ && col_ < grid_->ColCount() && row_ < grid_->RowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? grid_->Cell(col_, row_).trimmed() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = grid_->CellRect(col_, row_);
        // An empty cell rectangle means the cell is scrolled out of view; otherwise viewport
        // coordinates are mapped to the screen.
        return cell.isEmpty() ? QRect() : QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    // Row checks come first, so the corner cell where the fixed row and column meet is a column
    // header.
    QAccessible::Role role() const override {
        if (row_ < kFixedRows)
            return QAccessible::ColumnHeader;
        return col_ < kFixedCols ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool header = role() != QAccessible::Cell;
        state.selectable = !header;
        state.focusable = !header;
        state.selected = isSelected();
        // Only the current cell is selected, and it counts as focused only while the grid holds
        // the keyboard focus.
        state.focused = state.selected && grid_->hasFocus();
        state.invisible = grid_->CellRect(col_, row_).isEmpty();
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return isValid() && grid_->Col() == col_ && grid_->Row() == row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // Negative for header cells, which lie before the table's first column or row.
    int columnIndex() const override { return col_ - kFixedCols; }
    int rowIndex() const override { return row_ - kFixedRows; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<StringGrid> grid_;
    int col_;
    int row_;
};

// The grid itself; its children are the scrollable cells, row by row.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridTable(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override { ForgetCells(); }

    StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }

    // The interface of a cell in grid coordinates, made once and kept for the cell, so that
    // assistive technology sees the same object each time it asks.
    QAccessibleInterface* Cell(int col, int row) const {
        if (col < 0 || row < 0 || col >= Grid()->ColCount() || row >= Grid()->RowCount())
            return nullptr;
        // The row fills the high 32 bits and the column the low ones; both were checked
        // non-negative, so distinct cells never share a key. Column 3 of row 2 gives 2·2³² + 3.
        const long long key = static_cast<long long>(row) << 32 | col;
        const auto known = cells_.find(key);
        // The cache keeps ids, not pointers; Qt returns the interface registered under that id.
        if (known != cells_.end())
            return QAccessible::accessibleInterface(known->second);
        auto* cell = new GridCell(Grid(), col, row);
        // Registered interfaces belong to Qt's registry and are released only through ForgetCells.
        cells_.emplace(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    // The cells' interfaces, of which a smaller grid leaves some without a cell.
    void ForgetCells() {
        // Deleting by id also removes each interface from Qt's registry, so a stale cell is never
        // handed out again.
        for (const auto& [key, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    // Child index of a grid cell, row by row. With 5 table columns, the cell 3 columns and 2 rows
    // past the headers is child 2·5 + 3 = 13.
    int IndexOf(int col, int row) const { return (row - kFixedRows) * columnCount() + col - kFixedCols; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Inverse of IndexOf: with 5 columns, child 13 is table row 2, column 3, shifted back by
        // the fixed rows and columns.
        return Cell(kFixedCols + index % columnCount(), kFixedRows + index / columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Header cells are no children of the table, so they get -1 like foreign interfaces;
        // tableCellInterface is non-const, hence the cast.
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (cell == nullptr || child->role() != QAccessible::Cell)
            return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override {
        return Grid()->hasFocus() ? Cell(Grid()->Col(), Grid()->Row()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return Cell(kFixedCols + column, kFixedRows + row);
    }
    int columnCount() const override { return Grid()->ColCount() - kFixedCols; }
    int rowCount() const override { return Grid()->RowCount() - kFixedRows; }
    QString columnDescription(int column) const override {
        // Column headers are read from the fixed row 0, row headers from column 0.
        return Grid()->Cell(kFixedCols + column, 0).trimmed();
    }
    QString rowDescription(int row) const override { return Grid()->Cell(0, kFixedRows + row).trimmed(); }

    // The grid always has exactly one current cell.
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        return {Cell(Grid()->Col(), Grid()->Row())};
    }
    // One cell is selected at a time; whole rows and columns never are.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Changes are pushed by the Announce functions below, not received here.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Mutable because the const lookups create and cache interfaces on first request.
    mutable std::unordered_map<long long, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const {
    return {TableOf(grid_)->Cell(col_, 0)};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const {
    return {TableOf(grid_)->Cell(0, row_)};
}

GridTable* TableOf(StringGrid* grid) {
    // The cast holds because the factory below makes a GridTable for every StringGrid.
    return static_cast<GridTable*>(QAccessible::queryAccessibleInterface(grid));
}

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
    // Other classes get null, so Qt goes on to its other factories.
    if (className != QLatin1String(StringGrid::staticMetaObject.className()))
        return nullptr;
    return new GridTable(static_cast<StringGrid*>(object));
}

// The rows whose texts changed since the screen reader last heard of it.
class PendingRows : public QObject {
    Q_OBJECT

  public:
    // Parented to the grid, so it dies with it and AnnounceTextChanged can find it among the
    // grid's children.
    explicit PendingRows(StringGrid* grid) : QObject(grid), grid_(grid) {
        timer_.setSingleShot(true);
        timer_.setInterval(kTextChangePause);
        connect(&timer_, &QTimer::timeout, this, [this] { Announce(); });
    }

    // The timer starts only when idle, so a steady stream of writes cannot keep postponing the
    // announcement. Rows 10, 4 and 12 written within one pause make a single change of rows 4 to
    // 12.
    void Add(int row) {
        first_ = std::min(first_, row);
        last_ = std::max(last_, row);
        if (!timer_.isActive())
            timer_.start();
    }

  private:
    void Announce() {
        GridTable* table = TableOf(grid_);
        // Converted to table rows and clamped, because header rows may have been written and the
        // grid may have shrunk meanwhile.
        const int firstRow = std::max(first_ - kFixedRows, 0);
        const int lastRow = std::min(last_ - kFixedRows, table->rowCount() - 1);
        // Reset before the early return, so the next batch starts with an empty range.
        first_ = INT_MAX;
        last_ = -1;
        // An empty range remains when only header rows changed or all written rows now lie past
        // the table.
        if (lastRow < firstRow)
            return;
        QAccessibleTableModelChangeEvent event(grid_, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(firstRow);
        event.setLastRow(lastRow);
        event.setFirstColumn(0);
        // Every column of the rows is reported, since only rows are tracked.
        event.setLastColumn(table->columnCount() - 1);
        QAccessible::updateAccessibility(&event);
    }

    StringGrid* grid_;
    QTimer timer_;
    int first_ = INT_MAX;
    int last_ = -1;
};

} // namespace

void InstallGridAccessibility() {
    // A function-local static initializes once, so the factory is installed only at the first call
    // however often this runs.
    static const bool installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceSelection(StringGrid* grid) {
    // Without an active assistive technology, nothing is built or sent.
    if (!QAccessible::isActive())
        return;
    const int index = TableOf(grid)->IndexOf(grid->Col(), grid->Row());
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    // Focus follows the selection only while the grid has keyboard focus, matching the cells'
    // focused state.
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

void AnnounceTextChanged(StringGrid* grid, int row) {
    if (!QAccessible::isActive())
        return;
    // One collector per grid, made at the first change and reused after.
    auto* pending = grid->findChild<PendingRows*>(QString(), Qt::FindDirectChildrenOnly);
    if (pending == nullptr)
        pending = new PendingRows(grid);
    pending->Add(row);
}

void AnnounceResized(StringGrid* grid) {
    if (!QAccessible::isActive())
        return;
    // Cached cells may now lie outside the grid; dropping them and sending a model reset makes
    // clients ask again.
    TableOf(grid)->ForgetCells();
    QAccessibleTableModelChangeEvent reset(grid, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

} // namespace stochalon

#include "gridaccessibility.moc"
