// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/treediagram.h"

#include "dialogs/chartlook.h"
#include "platform/safefile.h"

#include <algorithm>

#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace stochalon {
namespace {

// PNG pictures are drawn at three times the tree coordinates. The pair of 1060×250 becomes
// 3180×750 pixels.
constexpr int kPngScale = 3;
constexpr int kSpacing = 20; // between the two trees

// A value left open, an empty optional, is shown and measured as "–".
QString OrOpen(const std::optional<QString>& value) {
    return value.value_or(QStringLiteral("–"));
}

// Two trees of kSize side by side with kSpacing between: 2·520 + 20 = 1060 wide, 250 high.
QSize PairSize() {
    return {2 * TreeDiagram::kSize.width() + kSpacing, TreeDiagram::kSize.height()};
}

// Fills the whole pair area with the paper's base colour. After each tree, the painter is shifted
// by a tree's width plus the spacing, so the second tree starts at x = 540.
void PaintPair(QPainter& painter, const std::array<const TreeDiagram*, 2>& trees) {
    // Saved and copied for paper, black on white, whatever the desktop's colours.
    const QPalette paper = PaperPalette();
    painter.fillRect(QRect(QPoint(0, 0), PairSize()), paper.color(QPalette::Base));
    for (const TreeDiagram* tree : trees) {
        tree->Paint(painter, paper.color(QPalette::Text));
        painter.translate(TreeDiagram::kSize.width() + kSpacing, 0);
    }
}

// The view box equals the size, so the SVG's units are the tree coordinates. The painter is ended
// before the buffer is read, so the generator has finished its output.
QByteArray PairSvg(const std::array<const TreeDiagram*, 2>& trees) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(PairSize());
    generator.setViewBox(QRect(QPoint(0, 0), PairSize()));
    generator.setTitle(trees[0]->Title() + QStringLiteral(", ") + trees[1]->Title());
    QPainter painter(&generator);
    PaintPair(painter, trees);
    painter.end();
    return buffer.data();
}

// The image is not cleared first. The scaled PaintPair fills every pixel with the paper's base
// colour.
QImage PairImage(const std::array<const TreeDiagram*, 2>& trees) {
    QImage image(PairSize() * kPngScale, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kPngScale, kPngScale);
    PaintPair(painter, trees);
    return image;
}

} // namespace

// The minimum size is the drawing's own size, so paintEvent only ever scales it up.
TreeDiagram::TreeDiagram(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setMinimumSize(kSize);
    setAccessibleName(title);
}

// Stores the content, refreshes the accessible description from it, and schedules a repaint.
void TreeDiagram::Show(const TreeContent& content) {
    content_ = content;
    setAccessibleDescription(Description());
    update();
}

// The first branches come first, then the second ones below each first event, then the paths. The
// index 2·i + j matches TreeContent's layout; for example, i = 1, j = 0 gives index 2: the first
// event below the second first event.
QString TreeDiagram::Description() const {
    const TreeContent& c = content_;
    QStringList parts;
    for (int i = 0; i < 2; ++i)
        parts << c.firstEvents[i] + QStringLiteral(": ") + OrOpen(c.first[i]);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            parts << c.secondEvents[j] + QStringLiteral(" nach ") + c.firstEvents[i] + QStringLiteral(": ") +
                         OrOpen(c.second[2 * i + j]);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            parts << QStringLiteral("Pfad ") + c.firstEvents[i] + QStringLiteral(" ∩ ") + c.secondEvents[j] +
                         QStringLiteral(": ") + OrOpen(c.paths[2 * i + j]);
    return parts.join(QStringLiteral("; "));
}

// One scale for both directions keeps the proportions. A 1040×300 widget gives min(2, 1.2) = 1.2,
// and the rest stays in the base colour.
void TreeDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const qreal scale = std::min(width() / qreal(kSize.width()), height() / qreal(kSize.height()));
    painter.scale(scale, scale);
    Paint(painter, palette().color(QPalette::Text));
}

// Font and pen changes are undone by restore, so they do not leak into PaintPair, which paints the
// second tree with the same painter.
void TreeDiagram::Paint(QPainter& painter, const QColor& ink) const {
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetricsF metrics(font);
    // The widest text of a group, with open values measured as "–".
    const auto widest = [&metrics](const auto& texts) {
        qreal widest = 0;
        for (const auto& text : texts)
            widest = std::max(widest, metrics.horizontalAdvance(OrOpen(text)));
        return widest;
    };
    const TreeContent& c = content_;
    const qreal w = kSize.width(), h = kSize.height();
    painter.drawText(QRectF(0, 0, w, 20), Qt::AlignHCenter | Qt::AlignVCenter, title_);

    // The event names take the room they need, so that long names ("nicht krank") stay clear
    // of the branches; the two levels of branches share what is left.
    constexpr qreal kMargin = 8, kGap = 5;
    const qreal firstWidth = widest(c.firstEvents), secondWidth = widest(c.secondEvents);
    // The second names start where, counted from the right margin, there is room for the widest
    // path text, two gaps and the widest second name.
    const qreal secondX = w - kMargin - widest(c.paths) - kGap * 2 - secondWidth;
    // The width left between the margin, the first names and four gaps is split equally between
    // the two levels. With paths 40, second names 20 and first names 30 wide: secondX = 442,
    // branchLength = 192, firstX = 205.
    const qreal branchLength = (secondX - kMargin - firstWidth - 4 * kGap) / 2;
    const qreal firstX = kMargin + branchLength + kGap;
    // The root and the first nodes sit 10 lower than their share of the height, clear of the
    // 20-high title strip.
    const QPointF root(kMargin, h / 2 + 10);
    // At h = 250 the first nodes lie at 92.5 and 202.5. Their leaves lie 25 above and below.
    const qreal firstY[2] = {h * 0.33 + 10, h * 0.77 + 10};
    const qreal rowHeight = h * 0.2;
    const qreal lineHeight = metrics.height();

    // A branch from `from` to the event name at `to`, with its probability beside its middle:
    // above a rising branch, below a falling one.
    const auto branch = [&](QPointF from, QPointF to, const QString& event, const QString& value) {
        // The line stops a gap short of the name. The name's baseline is set so the text is
        // centred on to.y.
        const QPointF end = to - QPointF(kGap, 0);
        painter.drawLine(from, end);
        painter.drawText(QPointF(to.x(), to.y() + metrics.ascent() / 2 - 1), event);
        // Ending a little beyond the middle, or starting at the branch's start where the text is
        // longer than that; then as far from the branch as the branch's height at its end.
        const QPointF middle = (from + end) / 2;
        const qreal width = metrics.horizontalAdvance(value);
        const qreal left = std::max(from.x(), middle.x() + 8 - width);
        // In screen coordinates a rising branch has a negative slope. The label then goes above
        // the higher of the middle and the line at the label's right end, otherwise below the
        // lower, so the text never crosses the line.
        const qreal slope = (end.y() - from.y()) / (end.x() - from.x());
        const qreal lineAtRight = from.y() + (left + width - from.x()) * slope;
        const qreal top = slope < 0 ? std::min(middle.y(), lineAtRight) - lineHeight - 2
                                    : std::max(middle.y(), lineAtRight) + 2;
        painter.drawText(QRectF(left, top, width + 1, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, value);
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const QPointF node(firstX, firstY[i]);
        branch(root, node, c.firstEvents[i], OrOpen(c.first[i]));
        for (std::size_t j = 0; j < 2; ++j) {
            const QPointF leaf(secondX, firstY[i] + (j == 0 ? -rowHeight / 2 : rowHeight / 2));
            // A second-level branch starts after the first event's name and a gap.
            branch(node + QPointF(firstWidth + kGap, 0), leaf, c.secondEvents[j],
                   OrOpen(c.second[2 * i + j]));
            // The path probability stands right of the widest second name, in one column for all
            // four leaves.
            painter.drawText(QPointF(secondX + secondWidth + 2 * kGap, leaf.y() + metrics.ascent() / 2 - 1),
                             OrOpen(c.paths[2 * i + j]));
        }
    }
    painter.restore();
}

// ".svg" in any case selects SVG; any other name is saved as PNG. QIODevice::write returns −1 on
// failure, hence the ≥ 0 test.
std::optional<QString> SaveTrees(const std::array<const TreeDiagram*, 2>& trees, const QString& fileName) {
    const bool svg = fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return SaveSafely(fileName, [&](QIODevice& device) {
        if (svg)
            return device.write(PairSvg(trees)) >= 0;
        return PairImage(trees).save(&device, "PNG");
    });
}

// The clipboard takes ownership of the mime data. Both the picture and the SVG are offered, so the
// receiving program can take either.
void CopyTrees(const std::array<const TreeDiagram*, 2>& trees) {
    auto* data = new QMimeData;
    data->setImageData(PairImage(trees));
    data->setData(QStringLiteral("image/svg+xml"), PairSvg(trees));
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace stochalon
