// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "print/tablepages.h"

#include "core/tablesheet.h"
#include "platform/uifont.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

// A font of the table with its glyphs on the device. The table's texts are drawn as glyph
// runs from glyphs looked up once per character: shaping every cell's text anew took most
// of a large PDF's time, and the table's texts (digits, separators, a few letters) need no
// shaping.
class TableText {
  public:
    TableText(const QFont& font, const QPaintDevice& device)
        : font_(font, &device), metrics_(font_, &device), raw_(QRawFont::fromFont(font_)) {}

    const QFont& Font() const { return font_; }
    const QFontMetricsF& Metrics() const { return metrics_; }
    const QRawFont& Raw() const { return raw_; }

    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };

    const Glyph& GlyphOf(QChar character) {
        const char16_t code = character.unicode();
        if (code < ascii_.size()) {
            std::optional<Glyph>& glyph = ascii_[code];
            if (!glyph)
                glyph = LookUp(character);
            return *glyph;
        }
        auto found = others_.constFind(code);
        if (found == others_.constEnd())
            found = others_.insert(code, LookUp(character));
        return *found;
    }

    qreal Advance(QStringView text) {
        qreal width = 0;
        for (const QChar character : text)
            width += GlyphOf(character).advance;
        return width;
    }

  private:
    Glyph LookUp(QChar character) const {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(character));
        if (indexes.isEmpty())
            return {};
        return {indexes.constFirst(),
                raw_.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics).constFirst().x()};
    }

    QFont font_;
    QFontMetricsF metrics_;
    QRawFont raw_;
    // Digits and separators, the bulk of the table, by their code; the rest by a hash.
    std::array<std::optional<Glyph>, 128> ascii_;
    QHash<char16_t, Glyph> others_;
};

// The texts of one line in one font, drawn at once. A PDF (file or printer) takes them as
// one glyph run; other devices (the print preview's recording) keep the texts themselves,
// since they would draw bare glyphs as outlines.
class TextLine {
  public:
    TextLine(TableText& font, bool asGlyphs) : font_(font), asGlyphs_(asGlyphs) {
        run_.setRawFont(font.Raw());
    }

    // Adds `text` ending at `right` (device units).
    void AddRight(QStringView text, qreal right) {
        qreal x = right - font_.Advance(text);
        if (!asGlyphs_) {
            texts_.push_back({text.toString(), x});
            return;
        }
        for (const QChar character : text) {
            const TableText::Glyph& glyph = font_.GlyphOf(character);
            glyphs_.append(glyph.index);
            positions_.append(QPointF(x, 0));
            x += glyph.advance;
        }
    }

    // Draws the texts added since the last time on `baseline` (device units).
    void Draw(QPainter& painter, qreal baseline) {
        if (!asGlyphs_) {
            painter.setFont(font_.Font());
            for (const auto& [text, x] : texts_)
                painter.drawText(QPointF(x, baseline), text);
            texts_.clear();
            return;
        }
        if (glyphs_.isEmpty())
            return;
        run_.setGlyphIndexes(glyphs_);
        run_.setPositions(positions_);
        painter.drawGlyphRun(QPointF(0, baseline), run_);
        glyphs_.resize(0);
        positions_.resize(0);
    }

  private:
    TableText& font_;
    const bool asGlyphs_;
    QGlyphRun run_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
    std::vector<std::pair<QString, qreal>> texts_;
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
          line_(layout.points * kLineSpacing),
          asGlyphs_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) {}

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
        painter_.drawText(Point(left, line_ * kTitleScale), QString::fromStdString(SheetHeading(sheet_)));

        qreal top = kTitleLines * line_;
        TextLine header(bold_, asGlyphs_);
        header.AddRight(u"k", kRight * scaleX_);
        for (int column = firstColumn; column <= lastColumn; ++column)
            header.AddRight(LocalText(sheet_.titles[static_cast<std::size_t>(column - 1)], separator_),
                            columnRight(column) * scaleX_);
        header.Draw(painter_, Baseline(bold_, top));
        const qreal rule = top + kHeaderLines * line_ - 0.2 * line_;
        const qreal bottom = rule + (endK - firstK) * line_ + 0.2 * line_;
        Rule(left, rule, left + tableWidth, rule, 0.6);
        const qreal kRuleX = kRight + kGapEm * layout_.points / 2;
        Rule(kRuleX, top, kRuleX, bottom, 0.6);

        top = rule + 0.2 * line_;
        TextLine row(plain_, asGlyphs_);
        QString text;
        for (std::int32_t k = firstK; k < endK; ++k, top += line_) {
            text.setNum(k);
            row.AddRight(text, kRight * scaleX_);
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const std::string& cell = sheet_.Cell(k, column);
                if (cell.empty())
                    continue;
                text.resize(0);
                for (const char character : cell)
                    text.append(QLatin1Char(character == '.' ? separator_ : character));
                row.AddRight(text, columnRight(column) * scaleX_);
            }
            row.Draw(painter_, Baseline(plain_, top));
            if ((k + 1) % kRowsPerBand == 0 && k + 1 < endK)
                Rule(left, top + line_, left + tableWidth, top + line_, 0.25, Qt::gray);
        }

        const QString footer = QStringLiteral("Seite %1 von %2").arg(page).arg(layout_.PageCount());
        TextLine foot(plain_, asGlyphs_);
        foot.AddRight(footer, (area_.width() * scaleX_ + plain_.Advance(footer)) / 2);
        foot.Draw(painter_, Baseline(plain_, area_.height() - line_));
    }

  private:
    QPointF Point(qreal xPoints, qreal yPoints) const { return {xPoints * scaleX_, yPoints * scaleY_}; }

    // The baseline (device units) of text in `font` centred in the row whose top is at `top`
    // (points).
    qreal Baseline(const TableText& font, qreal top) const {
        const QFontMetricsF& metrics = font.Metrics();
        return top * scaleY_ + (line_ * scaleY_ + metrics.ascent() - metrics.descent()) / 2;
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
    const bool asGlyphs_;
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

bool RenderTablePages(QPagedPaintDevice& device, const TableSheet& sheet, char decimalSeparator,
                      const PageProgress& progress) {
    const QSizeF area = device.pageLayout().paintRect(QPageLayout::Point).size();
    const TablePageLayout layout = LayOutTablePages(sheet, decimalSeparator, area);
    const QPageRanges ranges = device.pageRanges();
    std::vector<int> pagesToDraw;
    for (int page = 1; page <= layout.PageCount(); ++page)
        if (ranges.isEmpty() || ranges.contains(page))
            pagesToDraw.push_back(page);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PagePainter pages(painter, device, sheet, decimalSeparator, layout, area);
    const int total = static_cast<int>(pagesToDraw.size());
    for (int done = 0; done < total; ++done) {
        if (progress && !progress(done, total))
            return false;
        if (done > 0 && !device.newPage())
            return false;
        pages.Draw(pagesToDraw[static_cast<std::size_t>(done)]);
    }
    return painter.end();
}

} // namespace stochalon
