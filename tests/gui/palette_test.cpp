// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/mainform.h"
#include "dialogs/about.h"
#include "dialogs/berechnung.h"
#include "dialogs/binomialchart.h"
#include "dialogs/chartexport.h"
#include "dialogs/fourfoldwindow.h"
#include "dialogs/gausver.h"
#include "dialogs/guide.h"
#include "dialogs/hypergeo.h"
#include "dialogs/notedfield.h"
#include "dialogs/optionen.h"
#include "dialogs/poissonver.h"
#include "dialogs/probabilitycalculator.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "platform/contrast.h"
#include "platform/staleresult.h"
#include "platform/stringgrid.h"
#include "tests/gui/palettes.h"

#include <QAbstractAxis>
#include <QChart>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stochalon::test {
namespace {

// A desktop to test under: its name goes into the trace messages and the picture file names, and
// its function builds that desktop's palette.
struct Desktop {
    const char* name;
    std::function<QPalette()> palette;
};

// Three desktops: the application's own palette, a dark one and a high-contrast one.
const Desktop kDesktops[] = {
    {"hell", [] { return QApplication::palette(); }},
    {"dunkel", DarkPalette},
    {"kontrast", HighContrastPalette},
};

TEST(ContrastTest, RatiosAreThoseOfTheAccessibilityGuidelines) {
    // Black against white gives 21 in either order, so the ratio does not depend on which colour
    // is the text.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    // Grey 0x77 on white falls just below 4.5.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // A colour against itself gives 1, the lowest possible ratio.
    EXPECT_NEAR(ContrastRatio(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35)), 1.0, 1e-9);
    // A colour that reads already stays as it is; one that does not moves as little as it must.
    EXPECT_EQ(Readable(QColor(0xc0, 0, 0), Qt::white, Qt::black, kTextContrast), QColor(0xc0, 0, 0));
    // On dark grey, the red is moved toward the third argument, white, only until it meets the
    // threshold: it lands below threshold + 0.5 and stays redder than it is green.
    const QColor lightened = Readable(QColor(0xc0, 0, 0), QColor(0x35, 0x35, 0x35), Qt::white, kTextContrast);
    EXPECT_GE(ContrastRatio(lightened, QColor(0x35, 0x35, 0x35)), kTextContrast);
    EXPECT_LT(ContrastRatio(lightened, QColor(0x35, 0x35, 0x35)), kTextContrast + 0.5);
    EXPECT_GT(lightened.red(), lightened.green());
}

// The colour of a cell's text: of its pixels, the one farthest from the background.
QColor Ink(const QImage& cell, const QColor& background) {
    // Starting from the background means a blank cell returns the background itself, whose ratio
    // of 1 fails the check.
    QColor ink = background;
    for (int x = 0; x < cell.width(); ++x)
        for (int y = 0; y < cell.height(); ++y)
            if (ContrastRatio(cell.pixelColor(x, y), background) > ContrastRatio(ink, background))
                ink = cell.pixelColor(x, y);
    return ink;
}

TEST(PaletteTest, TheTablesTextLinesAndSelectionStandOutOnEveryDesktop) {
    for (const Desktop& desktop : kDesktops) {
        SCOPED_TRACE(desktop.name);
        const DesktopPalette palette(desktop.palette());
        StringGrid grid;
        grid.resize(300, 120);
        grid.SetDefaultColWidth(38);
        grid.SetColCount(4);
        grid.SetRowCount(4);
        // The header row and the first column get " 10"; every other cell gets "0.1048".
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                grid.SetCell(col, row, col == 0 || row == 0 ? " 10" : "0.1048");
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // Grabbing the viewport makes CellRect's coordinates match the image's pixels.
        const QImage image = grid.viewport()->grab().toImage();
        // A header, a row label, an ordinary and the selected cell.
        for (const QPoint at : {QPoint(2, 0), QPoint(0, 2), QPoint(2, 2), QPoint(grid.Col(), grid.Row())}) {
            SCOPED_TRACE(QStringLiteral("cell %1, %2").arg(at.x()).arg(at.y()).toStdString());
            const QRect rect = grid.CellRect(at.x(), at.y());
            // The background is sampled one pixel inside the top-left corner, past the cell's
            // border line.
            const QColor background = image.pixelColor(rect.topLeft() + QPoint(1, 1));
            // The image is cropped to the cell so that Ink only sees that cell's own text.
            EXPECT_GE(ContrastRatio(Ink(image.copy(rect), background), background), kTextContrast);
            // The lines part the cells; the selection stands out by its fill.
            if (at == QPoint(grid.Col(), grid.Row()))
                continue;
            // This pixel lies just right of the cell, on the line between it and the next, at half
            // the cell's height.
            const QColor line = image.pixelColor(rect.right() + 1, rect.center().y());
            EXPECT_GE(ContrastRatio(line, background), kLineContrast);
        }
    }
}

TEST(PaletteTest, StaleResultsAndNotesReadOnEveryDesktopAndStayWhatTheyAre) {
    for (const Desktop& desktop : kDesktops) {
        SCOPED_TRACE(desktop.name);
        const DesktopPalette palette(desktop.palette());
        QWidget page;
        auto* grid = new QGridLayout(&page);
        // The field is given a note label, which ShowNote fills below.
        const NotedField input = AddNotedField(&page, grid, {"n", "(1 ≤ n ≤ 16000)", 5, nullptr});
        auto* result = new QLabel;
        auto* kept = new QLabel(QStringLiteral("0,25"));
        grid->addWidget(result, 1, 0);
        grid->addWidget(kept, 1, 1);
        const QColor window = page.palette().color(QPalette::Window);
        const QColor text = page.palette().color(QPalette::WindowText);

        // One label gets an absent result and the other is marked stale; both must still read, yet
        // look apart from current text.
        ShowResult(result, std::nullopt);
        MarkStale({kept}, true);
        for (const QLabel* stale : {result, kept}) {
            // A disabled label draws from the Disabled group, so the colour is checked in the
            // group actually used.
            const QPalette::ColorGroup group = stale->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const QColor colour = stale->palette().color(group, QPalette::WindowText);
            EXPECT_GE(ContrastRatio(colour, window), kTextContrast);
            // Greyed: set apart from the current results.
            EXPECT_GE(ContrastRatio(colour, text), 1.4);
        }

        for (const bool problem : {true, false}) {
            // A problem note is shown first, then cleared; the note's colour must read in both
            // states.
            ShowNote(input, problem ? std::optional<std::string>("keine Zahl") : std::nullopt);
            const QColor colour = input.note->palette().color(QPalette::WindowText);
            EXPECT_GE(ContrastRatio(colour, window), kTextContrast);
            if (problem) {
                // Red must exceed both green and blue by more than 40.
                EXPECT_GT(colour.red(), std::max(colour.green(), colour.blue()) + 40) << "still red";
            }
        }
    }
}

// The chart's fills in print: the regions differ in grey as well as in colour.
TEST(PaletteTest, TheChartsRegionsDifferInGreyscale) {
    const BarGroup groups[] = {BarGroup::Other, BarGroup::Interval, BarGroup::Rejection, BarGroup::Both};
    std::vector<QImage> greys;
    for (const BarGroup group : groups) {
        // Each group's brush fills a 16 by 16 image, which is then converted to 8-bit grey. Whole
        // images are compared, so brush patterns count as well as shades.
        QImage image(16, 16, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), BinomialChart::BrushOf(group));
        painter.end();
        greys.push_back(image.convertToFormat(QImage::Format_Grayscale8));
    }
    // Every pair is checked: 4 groups give 6 pairs.
    for (std::size_t i = 0; i < greys.size(); ++i)
        for (std::size_t j = i + 1; j < greys.size(); ++j)
            EXPECT_NE(greys[i], greys[j]) << i << " and " << j;
}

TEST(PaletteTest, AChartTakesTheDesktopsColoursOnScreenAndPapersOnesWhenItLeaves) {
    const DesktopPalette palette(DarkPalette());
    BinomialRangeWindow window([] { return BinomialStart{100, 0.5L, 1}; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Opening runs once the window is exposed.
    window.Opening();
    BinomialChart* view = window.rangePage->chart;
    QChart* chart = view->chart();
    const QColor background = DarkPalette().color(QPalette::Base);
    // On screen, the chart's background is the palette's Base colour.
    EXPECT_EQ(chart->backgroundBrush().color(), background);
    EXPECT_GE(ContrastRatio(chart->titleBrush().color(), background), kTextContrast);
    for (QAbstractAxis* axis : chart->axes())
        EXPECT_GE(ContrastRatio(axis->labelsBrush().color(), background), kTextContrast);
    EXPECT_GE(ContrastRatio(view->meanLine->pen().color(), background), kLineContrast);

    // The exported picture has a white background, like paper.
    const QImage picture = ChartImage(view);
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white));
    // After the export, the chart on screen has its desktop colours back.
    EXPECT_EQ(chart->backgroundBrush().color(), background);
    EXPECT_GE(ContrastRatio(view->meanLine->pen().color(), background), kLineContrast);
}

// Every window under every desktop palette: each label's text reads on its background. The
// pictures go to the temporary folder, to be looked at.
TEST(PaletteTest, EveryLabelOfEveryWindowReadsOnEveryDesktop) {
    const QString folder = QDir::tempPath() + QStringLiteral("/stochalon-looks");
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(folder);
    for (const Desktop& desktop : kDesktops) {
        SCOPED_TRACE(desktop.name);
        const DesktopPalette palette(desktop.palette());
        // form1 and ranges live on the stack; the other windows are owned by `owned` and are
        // deleted at the end of each pass.
        TForm1 form1;
        BinomialRangeWindow ranges([] { return BinomialStart{100, 0.5L, 1}; });
        std::vector<std::pair<QString, QWidget*>> windows{{QStringLiteral("tabelle"), &form1}};
        std::vector<std::unique_ptr<QWidget>> owned;
        const auto add = [&](const char* name, QWidget* window) {
            owned.emplace_back(window);
            windows.emplace_back(QString::fromLatin1(name), window);
        };
        add("f6", new TForm2([] { return BinomialStart{100, 0.5L, 1}; }));
        add("optionen", new TForm3(TableOptions{}));
        add("f7", new TForm4);
        add("f8", new TForm5);
        add("f9", new TForm6);
        add("vierfeldertafel", new FourfoldWindow);
        add("rechner", new ProbabilityCalculatorWindow);
        add("kurzanleitung", new GuideWindow);
        add("ueber", new AboutBox);
        ranges.show();
        ranges.Opening();
        for (int page = 0; page < ranges.pages->count(); ++page) {
            ranges.pages->setCurrentIndex(page);
            // Each tab page gets its own entry, all pointing at the same window; the page index
            // rides in the name.
            windows.emplace_back(QStringLiteral("f11-%1").arg(page), &ranges);
        }
        for (const auto& [name, window] : windows) {
            SCOPED_TRACE(name.toStdString());
            window->show();
            if (name.startsWith(QStringLiteral("f11-")))
                ranges.pages->setCurrentIndex(name.mid(4).toInt());
            // A zero wait processes pending events, so layout and painting are done before the
            // grab.
            QTest::qWait(0);
            window->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(folder, QString::fromLatin1(desktop.name), name));
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                // Hidden and empty labels are skipped, as are labels that belong to another
                // top-level window.
                if (!label->isVisible() || label->text().isEmpty() || label->window() != window)
                    continue;
                const QPalette::ColorGroup group = label->isEnabled() ? QPalette::Active : QPalette::Disabled;
                const QColor text = label->palette().color(group, label->foregroundRole());
                // The background is always taken from the Active group's Window role.
                const QColor background = label->palette().color(QPalette::Active, QPalette::Window);
                EXPECT_GE(ContrastRatio(text, background), kTextContrast) << label->text().toStdString();
            }
            // ranges stays shown across its pages; every other window is hidden before the next
            // one is checked.
            if (window != &ranges)
                window->hide();
        }
    }
}

} // namespace
} // namespace stochalon::test
