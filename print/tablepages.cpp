// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "print/tablepages.h"

#include "core/tablesheet.h"
#include "platform/uifont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

constexpr qreal kMarginMillimetres = 15;
// Sizes relative to the table's text size, so that the page keeps its look at every size.
constexpr qreal kGapEm = 0.9;        // between two columns
constexpr qreal kLineSpacing = 1.2;  // from row to row
constexpr qreal kTitleScale = 1.25;  // the title's text
constexpr qreal kTitleLines = 2.5;   // the title and the space below it, in rows
constexpr qreal kHeaderLines = 1.4;  // the column titles and their rule
constexpr qreal kFooterLines = 2.2;  // the space above "Seite i von m" and the line itself
constexpr int kRowsPerBand = 5;      // a faint rule after every fifth row guides the eye
constexpr int kMeasurePixels = 1000; // fonts are measured at this size, free of hinting

// Widths of the k column and of a probability column in ems of the table's text.
struct ColumnWidths {
    qreal k;
    qreal value;
};

QString LocalText(const std::string& number, char decimalSeparator) {
    return QString::fromStdString(WithSeparator(number, decimalSeparator));
}

QFont TableFont(qreal points, bool bold = false) {
    QFont font = UiFont(kMeasurePixels);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

ColumnWidths MeasureColumns(const TableSheet& sheet, char decimalSeparator) {
    QFont font = UiFont(kMeasurePixels);
    const QFontMetricsF plain(font);
    font.setBold(true);
    const QFontMetricsF heading(font);
    // Every cell of a table has the same number of decimals, and the digits of the font
    // share one width, so one cell's text stands for all of them.
    const std::string cell = "0." + std::string(static_cast<std::size_t>(sheet.decimals), '0');
    qreal value = plain.horizontalAdvance(LocalText(cell, decimalSeparator));
    for (const std::string& title : sheet.titles)
        value = std::max(value, heading.horizontalAdvance(LocalText(title, decimalSeparator)));
    const qreal k = std::max(heading.horizontalAdvance(QStringLiteral("k")),
                             plain.horizontalAdvance(QString::number(std::max(sheet.n - 1, 0))));
    return {k / kMeasurePixels, value / kMeasurePixels};
}

int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// A font of the table with its measures on the device. The widths of the texts drawn are
// kept: most cells of a large table read alike (0.0000, 1.0000), and measuring a text
// costs as much as drawing it.
class TableText {
  public:
    TableText(const QFont& font, const QPaintDevice& device) : font_(font), metrics_(font, &device) {}

    const QFont& Font() const { return font_; }
    const QFontMetricsF& Metrics() const { return metrics_; }

    qreal Advance(const QString& text) {
        auto found = advances_.constFind(text);
        if (found == advances_.constEnd())
            found = advances_.insert(text, metrics_.horizontalAdvance(text));
        return *found;
    }

  private:
    QFont font_;
    QFontMetricsF metrics_;
    QHash<QString, qreal> advances_;
};

// Draws single pages of one table laid out for one device.
class PagePainter {
  public:
    PagePainter(QPainter& painter, const QPagedPaintDevice& device, const TableSheet& sheet,
                char decimalSeparator, const TablePageLayout& layout, QSizeF area)
        : painter_(painter), sheet_(sheet), separator_(decimalSeparator), layout_(layout),
          widths_(MeasureColumns(sheet, decimalSeparator)), scaleX_(device.logicalDpiX() / 72.0),
          scaleY_(device.logicalDpiY() / 72.0), area_(area), plain_(TableFont(layout.points), device),
          bold_(TableFont(layout.points, true), device), title_(TableFont(layout.points * kTitleScale, true)),
          line_(layout.points * kLineSpacing) {}

    void Draw(int page) {
        const int block = (page - 1) / layout_.columnGroups;
        const int group = (page - 1) % layout_.columnGroups;
        const int firstColumn = 1 + group * layout_.columnsPerPage;
        const int lastColumn = std::min(kSheetColumns, firstColumn + layout_.columnsPerPage - 1);
        const std::int32_t firstK = block * layout_.rowsPerPage;
        const std::int32_t endK = std::min(sheet_.n, firstK + layout_.rowsPerPage);
        const int columns = lastColumn - firstColumn + 1;
        const qreal tableWidth = (widths_.k + columns * (widths_.value + kGapEm)) * layout_.points;
        const qreal left = std::max<qreal>(0, (area_.width() - tableWidth) / 2);
        const qreal kRight = left + widths_.k * layout_.points;
        auto columnRight = [&](int column) {
            return kRight + (column - firstColumn + 1) * (widths_.value + kGapEm) * layout_.points;
        };

        painter_.setPen(Qt::black);
        painter_.setFont(title_);
        painter_.drawText(Point(left, line_ * kTitleScale), QString::fromStdString(SheetTitle(sheet_.n)));

        qreal top = kTitleLines * line_;
        painter_.setFont(bold_.Font());
        DrawRight(bold_, QStringLiteral("k"), kRight, top);
        for (int column = firstColumn; column <= lastColumn; ++column)
            DrawRight(bold_, LocalText(sheet_.titles[static_cast<std::size_t>(column - 1)], separator_),
                      columnRight(column), top);
        const qreal rule = top + kHeaderLines * line_ - 0.2 * line_;
        const qreal bottom = rule + (endK - firstK) * line_ + 0.2 * line_;
        Rule(left, rule, left + tableWidth, rule, 0.6);
        const qreal kRuleX = kRight + kGapEm * layout_.points / 2;
        Rule(kRuleX, top, kRuleX, bottom, 0.6);

        top = rule + 0.2 * line_;
        painter_.setFont(plain_.Font());
        for (std::int32_t k = firstK; k < endK; ++k, top += line_) {
            DrawRight(plain_, QString::number(k), kRight, top);
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const std::string& cell = sheet_.Cell(k, column);
                if (!cell.empty())
                    DrawRight(plain_, LocalText(cell, separator_), columnRight(column), top);
            }
            if ((k + 1) % kRowsPerBand == 0 && k + 1 < endK)
                Rule(left, top + line_, left + tableWidth, top + line_, 0.25, Qt::gray);
        }

        const QString footer = QStringLiteral("Seite %1 von %2").arg(page).arg(layout_.PageCount());
        const qreal footerTop = area_.height() - line_;
        DrawRight(plain_, footer, (area_.width() + plain_.Advance(footer) / scaleX_) / 2, footerTop);
    }

  private:
    QPointF Point(qreal xPoints, qreal yPoints) const { return {xPoints * scaleX_, yPoints * scaleY_}; }

    // Draws `text` right-aligned at `right` in the row whose top is at `top` (points).
    void DrawRight(TableText& font, const QString& text, qreal right, qreal top) {
        const QFontMetricsF& metrics = font.Metrics();
        const qreal baseline = top * scaleY_ + (line_ * scaleY_ + metrics.ascent() - metrics.descent()) / 2;
        painter_.drawText(QPointF(right * scaleX_ - font.Advance(text), baseline), text);
    }

    void Rule(qreal x1, qreal y1, qreal x2, qreal y2, qreal widthPoints, QColor colour = Qt::black) {
        painter_.save();
        painter_.setPen(QPen(colour, widthPoints * scaleY_));
        painter_.drawLine(Point(x1, y1), Point(x2, y2));
        painter_.restore();
    }

    QPainter& painter_;
    const TableSheet& sheet_;
    const char separator_;
    const TablePageLayout layout_;
    const ColumnWidths widths_;
    const qreal scaleX_; // device units per point
    const qreal scaleY_;
    const QSizeF area_;
    TableText plain_;
    TableText bold_;
    const QFont title_;
    const qreal line_; // row height in points
};

} // namespace

TablePageLayout LayOutTablePages(const TableSheet& sheet, char decimalSeparator, QSizeF area) {
    const ColumnWidths widths = MeasureColumns(sheet, decimalSeparator);
    const qreal columnEms = widths.value + kGapEm;
    const qreal fit = area.width() / (widths.k + kSheetColumns * columnEms);
    TablePageLayout layout;
    if (fit >= kReadablePoints) {
        layout.points = std::min(kLargestPoints, fit);
        layout.columnsPerPage = kSheetColumns;
    } else {
        // As many columns as fit at the readable size, shared out evenly; the text then
        // grows into the room the even share leaves.
        const int across =
            std::max(1, static_cast<int>((area.width() / kReadablePoints - widths.k) / columnEms));
        layout.columnGroups = CeilDiv(kSheetColumns, across);
        layout.columnsPerPage = CeilDiv(kSheetColumns, layout.columnGroups);
        layout.points = std::clamp(area.width() / (widths.k + layout.columnsPerPage * columnEms),
                                   kReadablePoints, kLargestPoints);
    }
    const qreal line = layout.points * kLineSpacing;
    const qreal rowsHeight = area.height() - (kTitleLines + kHeaderLines + kFooterLines) * line;
    layout.rowsPerPage = std::max(1, static_cast<int>(rowsHeight / line));
    layout.rowBlocks = std::max(1, CeilDiv(sheet.n, layout.rowsPerPage));
    return layout;
}

QPageLayout::Orientation TableOrientation(const TableSheet& sheet, char decimalSeparator,
                                          const QPageLayout& layout) {
    QPageLayout portrait = layout;
    portrait.setOrientation(QPageLayout::Portrait);
    const QSizeF area = portrait.paintRect(QPageLayout::Point).size();
    return LayOutTablePages(sheet, decimalSeparator, area).columnGroups == 1 ? QPageLayout::Portrait
                                                                             : QPageLayout::Landscape;
}

void PrepareTablePages(QPagedPaintDevice& device, const TableSheet& sheet, char decimalSeparator) {
    const qreal m = kMarginMillimetres;
    device.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    device.setPageOrientation(TableOrientation(sheet, decimalSeparator, device.pageLayout()));
}

bool RenderTablePages(QPagedPaintDevice& device, const TableSheet& sheet, char decimalSeparator) {
    const QSizeF area = device.pageLayout().paintRect(QPageLayout::Point).size();
    const TablePageLayout layout = LayOutTablePages(sheet, decimalSeparator, area);
    const QPageRanges ranges = device.pageRanges();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PagePainter pages(painter, device, sheet, decimalSeparator, layout, area);
    bool first = true;
    for (int page = 1; page <= layout.PageCount(); ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page))
            continue;
        if (!first && !device.newPage())
            return false;
        first = false;
        pages.Draw(page);
    }
    return painter.end();
}

} // namespace stochalon
