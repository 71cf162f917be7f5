// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/dialogwiring.h"
#include "dialogs/binomialchart.h"
#include "dialogs/chartexport.h"
#include "dialogs/computingpage.h"
#include "dialogs/confidenceintervalpage.h"
#include "dialogs/hypothesistestpage.h"
#include "dialogs/minimumtrialspage.h"
#include "dialogs/quantilepage.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "dialogs/sharedinputs.h"
#include "dialogs/sigmaintervalpage.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/staleresult.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace stochalon::test {
namespace {

using Ks = std::vector<std::uint32_t>;

// Arranges to choose `fileName` in the next file dialog.
void ChooseFileNext(const QString& fileName) {
    OnNextModal([fileName](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->selectFile(fileName);
        static_cast<QDialog*>(dialog)->accept();
    });
}

class BinomialRangeWindowTest : public ::testing::Test {
  protected:
    void TearDown() override { CancelModalActions(); }

    // Opens the window as the main window would, from n = 100 and the column titled 0.30.
    void Open(BinomialStart from = {100, 0.30L, 1}) {
        start = from;
        ASSERT_TRUE(OpenUntilFocused(window, page.n.field));
    }

    // Replaces a field's text by typing: select all, delete, type.
    void Type(QLineEdit* field, const char* text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromUtf8(text));
    }

    BinomialStart start;
    BinomialRangeWindow window{[this] { return start; }};
    BinomialRangePage& page = *window.rangePage;
};

TEST_F(BinomialRangeWindowTest, OpeningCopiesNAndPAndTakesTheOneSigmaInterval) {
    Open();
    EXPECT_EQ(page.n.field->text(), "100");
    EXPECT_EQ(page.p.field->text(), Local("0.3"));
    // μ ± σ = 30 ± 4,58
    EXPECT_EQ(page.a.field->text(), "25");
    EXPECT_EQ(page.b.field->text(), "35");
    EXPECT_EQ(page.alpha.field->text(), Local("0.05"));
    EXPECT_EQ(page.betweenResult->text(), Local("0.770351212276761"));
    EXPECT_EQ(page.atMostResult->text(), Local("0.883921393980943"));
    EXPECT_EQ(page.atLeastResult->text(), Local("0.886429818295818"));
    EXPECT_EQ(page.exactlyResult->text(), Local("0.0495599227621702"));
    EXPECT_EQ(page.meanResult->text(), "30");
    EXPECT_EQ(page.sigmaResult->text(), Local("4.58257569495584"));
    EXPECT_EQ(page.n.note->text(), "(1 ≤ n ≤ 16000)");
}

TEST_F(BinomialRangeWindowTest, TypingComputesAtEveryValidChange) {
    Open();
    Type(page.p.field, "0,5"); // the comma becomes a point
    EXPECT_EQ(page.p.field->text(), "0.5");
    EXPECT_EQ(page.leftRegion->text(), Local("X ≤ 41 (P = 0.0443130400570338)"));
    EXPECT_EQ(page.rightRegion->text(), Local("X ≥ 59 (P = 0.0443130400570338)"));
    EXPECT_EQ(page.twoSidedRegion->text(),
              Local("X ≤ 39 oder X ≥ 61 (P = 0.0176001001088524 + 0.0176001001088524)"));
    EXPECT_EQ(page.meanResult->text(), "50");

    Type(page.alpha.field, "0.001");
    EXPECT_EQ(page.leftRegion->text(), Local("X ≤ 34 (P = 0.000894965195743426)"));
    Type(page.n.field, "10");
    EXPECT_EQ(page.leftRegion->text(), Local("X ≤ 0 (P = 0.0009765625)"));
    EXPECT_EQ(page.twoSidedRegion->text(), "leer");

    Type(page.a.field, "5");
    Type(page.b.field, "5");
    EXPECT_EQ(page.betweenResult->text(), Local("0.24609375"));
    EXPECT_EQ(page.exactlyResult->text(), Local("0.24609375"));
    EXPECT_EQ(page.atMostResult->text(), Local("0.623046875"));
}

TEST_F(BinomialRangeWindowTest, AnUnusableFieldNamesItsFaultAndTheOthersGoOn) {
    Open();
    const QString between = page.betweenResult->text();
    const QString left = page.leftRegion->text();

    Type(page.b.field, "20"); // below a = 25
    EXPECT_EQ(page.b.note->text(), "b darf nicht kleiner als a sein");
    EXPECT_EQ(page.betweenResult->text(), kStaleResult);
    // The regions do not depend on b.
    Type(page.alpha.field, "0.1");
    EXPECT_NE(page.leftRegion->text(), left);
    EXPECT_EQ(page.betweenResult->text(), kStaleResult);

    Type(page.b.field, "");
    EXPECT_EQ(page.b.note->text(), "b fehlt");
    Type(page.b.field, "35");
    EXPECT_EQ(page.b.note->text(), "(a ≤ b ≤ n)");
    EXPECT_EQ(page.betweenResult->text(), between);

    Type(page.n.field, "16001"); // valid up to its last digit
    EXPECT_EQ(page.n.note->text(), "n darf höchstens 16000 sein");
    Type(page.alpha.field, "0.2");
    EXPECT_EQ(page.leftRegion->text(), kStaleResult); // n is needed for everything
    Type(page.n.field, "0");
    EXPECT_EQ(page.n.note->text(), "n muss mindestens 1 sein");

    Type(page.n.field, "100");
    Type(page.p.field, "1.");
    EXPECT_EQ(page.p.note->text(), "p muss kleiner als 1 sein");
    Type(page.p.field, ".");
    EXPECT_EQ(page.p.note->text(), "p muss größer als 0 sein");
    Type(page.alpha.field, "");
    EXPECT_EQ(page.alpha.note->text(), "α fehlt");
    Type(page.p.field, "0.3");
    Type(page.a.field, "101");
    EXPECT_EQ(page.a.note->text(), "a darf höchstens n sein");
    EXPECT_EQ(page.p.note->text(), "(0 < p < 1)");
    // A pasted text that is no number; a pasted "0,3" is one.
    page.p.field->setText(QStringLiteral("0,3,1"));
    EXPECT_EQ(page.p.note->text(), "p ist keine Zahl");
    page.p.field->setText(QStringLiteral("0,3"));
    EXPECT_EQ(page.p.note->text(), "(0 < p < 1)");
}

// A result whose inputs are not all usable shows "–"; the others are computed from the
// fields as they are, so that no label pairs a number with inputs it does not belong to.
TEST_F(BinomialRangeWindowTest, AResultWithAnUnusableInputIsStale) {
    enum Results { Between = 1, Moments = 2, Regions = 4, FromA = 8, ToB = 16 };
    const struct {
        NotedField BinomialRangePage::*field;
        const char* text;
        int fresh;
    } cases[] = {
        {&BinomialRangePage::n, "20", Moments | Regions},         // a = 25 > n
        {&BinomialRangePage::b, "20", Moments | Regions | FromA}, // b < a
        {&BinomialRangePage::b, "", Moments | Regions | FromA},
        {&BinomialRangePage::a, "", Moments | Regions | ToB},
        {&BinomialRangePage::alpha, "", Between | Moments | FromA | ToB},
        {&BinomialRangePage::alpha, "1", Between | Moments | FromA | ToB},
        {&BinomialRangePage::p, "1.", 0},
        {&BinomialRangePage::n, "16001", 0},
        {&BinomialRangePage::n, "", 0},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        window.Opening();
        Type(page.alpha.field, "0.05");
        Type((page.*c.field).field, c.text);
        for (const auto& [group, labels] :
             {std::pair{Between, std::vector{page.betweenResult}},
              std::pair{ToB, std::vector{page.atMostResult}},
              std::pair{FromA, std::vector{page.atLeastResult, page.exactlyResult}},
              std::pair{Moments, std::vector{page.meanResult, page.sigmaResult}},
              std::pair{Regions, std::vector{page.leftRegion, page.rightRegion, page.twoSidedRegion}}})
            for (QLabel* label : labels)
                EXPECT_EQ(label->text() == kStaleResult, !(c.fresh & group)) << label->text().toStdString();
        // The chart marks only what was computed, and without n and p it is dimmed with a note.
        BinomialChart& chart = *page.chart;
        EXPECT_EQ(chart.IsUnusable(), !(c.fresh & Moments));
        EXPECT_EQ(!chart.BarsIn(BarGroup::Interval).empty() || !chart.BarsIn(BarGroup::Both).empty(),
                  bool(c.fresh & Between));
        EXPECT_EQ(chart.chart()->title().contains("Ablehnungsbereich"), bool(c.fresh & Regions));
        EXPECT_EQ(page.saveButton->isEnabled(), bool(c.fresh & Moments));
    }
    // n from 100 to 20: μ and σ of n = 20 beside the stale interval of a = 25.
    window.Opening();
    Type(page.n.field, "20");
    EXPECT_EQ(page.a.note->text(), "a darf höchstens n sein");
    EXPECT_EQ(page.meanResult->text(), "6");
    EXPECT_EQ(page.sigmaResult->text(), Local("2.04939015319192"));
    EXPECT_TRUE(
        page.chart->chart()->title().startsWith(Local("Binomialverteilung mit n = 20 und p = 0.3<br>α")));
    EXPECT_EQ(page.chart->kAxis->max(), 20.5);
}

// Typed digit by digit, n passes 2000 on its way to 20000; nothing may stay at 2000.
TEST_F(BinomialRangeWindowTest, NothingStaysAtAValuePassedOnTheWay) {
    Open();
    Type(page.n.field, "2000");
    EXPECT_EQ(page.meanResult->text(), "600");
    QTest::keyClick(page.n.field, Qt::Key_0);
    EXPECT_EQ(page.n.note->text(), "n darf höchstens 16000 sein");
    for (QLabel* label :
         {page.betweenResult, page.atMostResult, page.atLeastResult, page.exactlyResult, page.meanResult,
          page.sigmaResult, page.leftRegion, page.rightRegion, page.twoSidedRegion})
        EXPECT_EQ(label->text(), kStaleResult);
    BinomialChart& chart = *page.chart;
    EXPECT_TRUE(chart.IsUnusable());
    EXPECT_EQ(chart.unusableNote->text(), "Kein Diagramm: n darf höchstens 16000 sein");
    EXPECT_EQ(chart.chart()->title(), "");
    EXPECT_TRUE(chart.BarsIn(BarGroup::Other).empty());
    EXPECT_EQ(chart.meanLine->count(), 0);
    EXPECT_FALSE(chart.kAxis->isVisible());
    EXPECT_FALSE(page.copyButton->isEnabled());
    // Back to a usable n, the chart is whole again.
    QTest::keyClick(page.n.field, Qt::Key_Backspace);
    EXPECT_FALSE(chart.IsUnusable());
    EXPECT_TRUE(chart.kAxis->isVisible());
    EXPECT_EQ(chart.meanLine->at(0).x(), 600.0);
}

// The title names n, p, a, b, α and the marked region, so that a copied or saved chart
// says what it shows.
TEST_F(BinomialRangeWindowTest, TheChartsTitleNamesWhatItShows) {
    Open({10, 0.50L, 1}); // n = 10, p = 0,5, a = 3, b = 7
    const auto title = [this] { return page.chart->chart()->title(); };
    EXPECT_EQ(title(), Local("Binomialverteilung mit n = 10 und p = 0.5<br>a = 3, b = 7<br>α = 0.05, "
                             "Ablehnungsbereich beidseitig: X ≤ 1 oder X ≥ 9"));
    page.regionChoice->setCurrentIndex(static_cast<int>(BinomialRangePage::ChartRegion::Right));
    EXPECT_TRUE(title().endsWith(Local("α = 0.05, Ablehnungsbereich rechtsseitig: X ≥ 9")));
    page.regionChoice->setCurrentIndex(static_cast<int>(BinomialRangePage::ChartRegion::None));
    EXPECT_EQ(title(), Local("Binomialverteilung mit n = 10 und p = 0.5<br>a = 3, b = 7"));
}

TEST_F(BinomialRangeWindowTest, TheChartColoursTheIntervalAndTheRejectionRegion) {
    Open({10, 0.50L, 1}); // n = 10, p = 0,5: all eleven bars, a = 3, b = 7
    Type(page.b.field, "5");
    // α/2 = 0,025 on each side: P(X ≤ 1) = 11/1024, P(X ≤ 2) = 56/1024.
    BinomialChart& chart = *page.chart;
    EXPECT_EQ(chart.BarsIn(BarGroup::Other), (Ks{2, 6, 7, 8}));
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval), (Ks{3, 4, 5}));
    EXPECT_EQ(chart.BarsIn(BarGroup::Rejection), (Ks{0, 1, 9, 10}));
    EXPECT_TRUE(chart.BarsIn(BarGroup::Both).empty());
    // The legend shows the fills the bars are drawn with, and only those that are drawn.
    for (const auto& [legend, group] : {std::pair{chart.intervalLegend, BarGroup::Interval},
                                        std::pair{chart.rejectionLegend, BarGroup::Rejection},
                                        std::pair{chart.otherLegend, BarGroup::Other}}) {
        const QBrush drawn = BinomialChart::BrushOf(group);
        EXPECT_EQ(legend->brush().style(), drawn.style());
        EXPECT_EQ(legend->brush().textureImage(), drawn.textureImage());
        EXPECT_EQ(legend->brush().color(), drawn.color());
    }
    EXPECT_TRUE(chart.chart()->legend()->markers(chart.intervalLegend).front()->isVisible());
    EXPECT_FALSE(chart.chart()->legend()->markers(chart.bothLegend).front()->isVisible());
    // Drawn: the bar of k = 3 in the interval's colour, that of k = 9 in the region's, their
    // hatching over it.
    const QImage image = ChartImage(&chart);
    const auto colourAt = [&](double k, double p) {
        const QPoint onScreen = chart.mapFromScene(chart.chart()->mapToPosition({k, p}, chart.meanLine));
        const QPoint centre = (QPointF(onScreen) * image.devicePixelRatio()).toPoint();
        // The colour most of the pixels around have: the fill between the hatch's lines.
        QMap<QRgb, int> counts;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy)
                ++counts[image.pixel(centre + QPoint(dx, dy))];
        QRgb most = counts.firstKey();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts[most])
                most = it.key();
        return QColor(most);
    };
    EXPECT_EQ(colourAt(3, 0.05), BinomialChart::ColorOf(BarGroup::Interval));
    EXPECT_EQ(colourAt(9, 0.005), BinomialChart::ColorOf(BarGroup::Rejection));
    EXPECT_EQ(colourAt(6, 0.1), BinomialChart::ColorOf(BarGroup::Other));
    EXPECT_NE(colourAt(6, 0.23), BinomialChart::ColorOf(BarGroup::Other)); // above P(X = 6) = 0,205
    // Numbers with the user's decimal separator, axes included.
    EXPECT_TRUE(chart.chart()->title().startsWith(Local("Binomialverteilung mit n = 10 und p = 0.5<br>")));
    EXPECT_EQ(chart.chart()->locale().decimalPoint(),
              QChar::fromLatin1(Application::Instance().DecimalSeparator()));
    EXPECT_EQ(chart.kAxis->titleText(), "k (Anzahl der Treffer)");
    EXPECT_EQ(chart.probabilityAxis->titleText(), "P(X = k)");
    // The bar of k = 5 is P(X = 5) high; μ stands at 5.
    EXPECT_DOUBLE_EQ(chart.HeightOf(5), 252 / 1024.0);
    EXPECT_EQ(chart.meanLine->at(0).x(), 5.0);
    EXPECT_DOUBLE_EQ(chart.kAxis->min(), -0.5);
    EXPECT_DOUBLE_EQ(chart.kAxis->max(), 10.5);

    Type(page.a.field, "0");
    EXPECT_EQ(chart.BarsIn(BarGroup::Both), (Ks{0, 1}));
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval), (Ks{2, 3, 4, 5}));

    // The left-sided region at α = 0,05 is {0, 1}, the right-sided {9, 10}.
    page.regionChoice->setCurrentIndex(static_cast<int>(BinomialRangePage::ChartRegion::Right));
    EXPECT_EQ(chart.BarsIn(BarGroup::Rejection), (Ks{9, 10}));
    EXPECT_TRUE(chart.BarsIn(BarGroup::Both).empty());
    page.regionChoice->setCurrentIndex(static_cast<int>(BinomialRangePage::ChartRegion::None));
    EXPECT_TRUE(chart.BarsIn(BarGroup::Rejection).empty());

    EXPECT_FALSE(chart.cumulativeLine->isVisible());
    QTest::mouseClick(page.cumulativeBox, Qt::LeftButton, {}, QPoint(5, page.cumulativeBox->height() / 2));
    EXPECT_TRUE(chart.cumulativeLine->isVisible());
    // F(k) as steps: P(X ≤ 10) = 1 at the right end.
    EXPECT_DOUBLE_EQ(chart.cumulativeLine->points().back().y(), 1.0);
}

// Grid lines from the left axis only, μ as a dashed line in the legend, the widest region
// on one line, and each value clear of its label.
TEST_F(BinomialRangeWindowTest, TheChartAndTheResultsReadCleanly) {
    Open({16000, 0.50L, 1});
    BinomialChart& chart = *page.chart;
    QTest::mouseClick(page.cumulativeBox, Qt::LeftButton, {}, QPoint(5, page.cumulativeBox->height() / 2));
    ASSERT_TRUE(chart.cumulativeAxis->isVisible());
    EXPECT_TRUE(chart.probabilityAxis->isGridLineVisible());
    EXPECT_FALSE(chart.cumulativeAxis->isGridLineVisible());
    QLegendMarker* mean = chart.chart()->legend()->markers(chart.meanLine).front();
    EXPECT_EQ(mean->shape(), QLegend::MarkerShapeFromSeries);
    EXPECT_EQ(mean->pen(), chart.meanLine->pen());
    EXPECT_NE(mean->pen().style(), Qt::SolidLine);
    EXPECT_NE(chart.chart()->legend()->markers(chart.otherLegend).front()->shape(),
              QLegend::MarkerShapeFromSeries);

    Type(page.alpha.field, "0.0000000001"); // both sides' probabilities with an exponent
    ASSERT_TRUE(page.twoSidedRegion->text().contains("E-11")) << page.twoSidedRegion->text().toStdString();
    EXPECT_FALSE(page.twoSidedRegion->wordWrap());
    EXPECT_GE(page.twoSidedRegion->width(), page.twoSidedRegion->sizeHint().width());
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text() != QStringLiteral("σ = √(n·p·(1−p)) ="))
            continue;
        const int labelEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GE(page.sigmaResult->x() - labelEnd, 8);
    }
}

TEST_F(BinomialRangeWindowTest, LargeNShowsSixSigmaAroundTheMean) {
    Open({16000, 0.50L, 1});
    BinomialChart& chart = *page.chart;
    EXPECT_DOUBLE_EQ(chart.kAxis->min(), 7619.5);
    EXPECT_DOUBLE_EQ(chart.kAxis->max(), 8380.5);
    // a = 7937, b = 8063: μ ± σ with σ = 63,2
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval).front(), 7937u);
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval).back(), 8063u);
    EXPECT_EQ(chart.BarsIn(BarGroup::Rejection).back(), 8380u);
    EXPECT_EQ(page.twoSidedRegion->text(),
              Local("X ≤ 7875 oder X ≥ 8125 (P = 0.0245025483989119 + 0.0245025483989119)"));
}

TEST_F(BinomialRangeWindowTest, TheChartIsSavedAsSvgOrPngAndCopied) {
    Open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svg = dir.filePath(QStringLiteral("verteilung.svg"));
    ChooseFileNext(svg);
    QTest::mouseClick(page.saveButton, Qt::LeftButton);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("<svg"));
    EXPECT_TRUE(content.contains("Binomialverteilung mit n = 100"));
    EXPECT_TRUE(content.contains("a = 25, b = 35"));

    const QString png = dir.filePath(QStringLiteral("verteilung"));
    ChooseFileNext(png);
    QTest::mouseClick(page.saveButton, Qt::LeftButton);
    // At twice the pixels on screen: a worksheet prints it at 300 dpi.
    const QImage saved(png + QStringLiteral(".png"));
    EXPECT_EQ(saved.size(), page.chart->size() * 2);

    // A file that cannot be written is reported.
    BoxSeen seen;
    ChooseFileNext(dir.filePath(QStringLiteral("fehlt/bild.png")));
    AnswerNextBox(seen, QStringLiteral("OK"));
    QTest::mouseClick(page.saveButton, Qt::LeftButton);
    EXPECT_EQ(seen.caption, "Fehler");
    EXPECT_TRUE(seen.text.endsWith("/fehlt“ gibt es nicht.")) << seen.text.toStdString();

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(page.copyButton, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), page.chart->size() * 2);
}

// The pages share n and p: a page added later joins its fields, and typing on either
// page shows the text on both; a hidden page computes once it is shown.
TEST_F(BinomialRangeWindowTest, PagesShareNAndP) {
    auto* other = new QWidget;
    auto* otherN = new QLineEdit(other);
    auto* otherP = new QLineEdit(other);
    other->setFocusProxy(otherN);
    int resets = 0;
    int otherComputes = 0;
    window.sharedInputs->Share({otherN, otherP}, [&otherComputes] { ++otherComputes; });
    QObject::connect(window.sharedInputs, &SharedBinomialInputs::Reset, other, [&resets] { ++resets; });
    window.AddPage(other, QStringLiteral("&Zweite"));
    Open();
    EXPECT_EQ(otherN->text(), "100");
    EXPECT_EQ(otherP->text(), Local("0.3"));
    EXPECT_EQ(resets, 1);

    Type(page.n.field, "50");
    EXPECT_EQ(otherN->text(), "50");
    otherP->setText(QStringLiteral("0.5"));
    EXPECT_EQ(page.p.field->text(), "0.5");
    EXPECT_EQ(page.meanResult->text(), "25");
    // An unusable text is shared as it is; each page names the fault itself.
    otherN->setText(QStringLiteral("0"));
    EXPECT_EQ(page.n.field->text(), "0");
    EXPECT_EQ(page.n.note->text(), "n muss mindestens 1 sein");
    EXPECT_EQ(otherComputes, 0);
    window.pages->setCurrentWidget(other);
    EXPECT_EQ(otherComputes, 1);
    window.pages->setCurrentWidget(&page); // nothing new to compute
    window.pages->setCurrentWidget(other);
    EXPECT_EQ(otherComputes, 1);

    // The window opens on the page shown last, with the focus in its first field.
    window.pages->setCurrentWidget(other);
    window.Opening();
    EXPECT_TRUE(otherN->hasFocus());
    EXPECT_EQ(page.n.field->text(), "100");
    EXPECT_EQ(page.meanResult->text(), "30");
    EXPECT_EQ(resets, 2);
}

// Within a menu or a window, no two entries share an access letter: Alt and the letter
// reaches one of them.
void ExpectDistinctAccessLetters(const QStringList& texts, const QString& where) {
    QMap<QKeySequence, QString> seen;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            continue;
        EXPECT_FALSE(seen.contains(key))
            << where.toStdString() << ": " << text.toStdString() << " and " << seen.value(key).toStdString();
        seen.insert(key, text);
    }
}

TEST_F(MainFormTest, EveryMenuGivesEachEntryItsOwnAccessLetter) {
    EXPECT_EQ(form->BinomialRangesAction->text(), "Binomialverteilung: Bereiche, &Tests, Intervalle");
    QStringList bar;
    for (QAction* item : form->MainMenu1->actions()) {
        bar << item->text();
        if (!item->menu())
            continue;
        QStringList entries;
        for (QAction* entry : item->menu()->actions())
            entries << entry->text();
        ExpectDistinctAccessLetters(entries, item->text());
    }
    ExpectDistinctAccessLetters(bar, QStringLiteral("Menüleiste"));
}

// Alt and a letter reaches one control of the page shown: the tabs and "&Beenden" are on
// every page, each page's own controls only on it.
TEST_F(BinomialRangeWindowTest, EveryAccessLetterOfTheWindowIsItsOwn) {
    Open();
    QStringList common{window.closeButton->text()};
    for (int tab = 0; tab < window.pages->count(); ++tab)
        common << window.pages->tabText(tab);
    for (int tab = 0; tab < window.pages->count(); ++tab) {
        QStringList texts = common;
        QWidget* page = window.pages->widget(tab);
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            texts << button->text();
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->buddy())
                texts << label->text();
        ExpectDistinctAccessLetters(texts, window.pages->tabText(tab));
    }
}

// Turning the pages, n stands still: each page has its question in a heading of one height
// above the fields, whole at the window's least size, so that the first field stands at the
// same height on every page (on "Mindestens", whose n is the answer, that is p) and n at the
// same place.
TEST_F(BinomialRangeWindowTest, TheFirstFieldStandsAtTheSamePlaceOnEveryPage) {
    Open();
    const std::pair<ComputingPage*, QLineEdit*> pages[] = {
        {&page, page.n.field},
        {window.testPage, window.testPage->n.field},
        {window.sigmaPage, window.sigmaPage->n.field},
        {window.quantilePage, window.quantilePage->n.field},
        {window.trialsPage, window.trialsPage->p.field},
        {window.confidencePage, window.confidencePage->n.field},
    };
    for (const QSize size : {window.size(), window.minimumSize()}) {
        window.resize(size);
        const QPoint nAt = page.n.field->mapTo(&window, QPoint());
        for (const auto& [shown, first] : pages) {
            window.pages->setCurrentWidget(shown);
            QApplication::sendPostedEvents();
            const QString name = window.pages->tabText(window.pages->currentIndex());
            const QPoint at = first->mapTo(&window, QPoint());
            EXPECT_EQ(at.y(), nAt.y()) << name.toStdString();
            if (first != window.trialsPage->p.field) {
                EXPECT_EQ(at.x(), nAt.x()) << name.toStdString();
            }
            ASSERT_NE(shown->heading, nullptr) << name.toStdString();
            EXPECT_LE(shown->heading->heightForWidth(shown->heading->width()), shown->heading->height())
                << name.toStdString();
        }
    }
}

// The window as the program wires it to the main window's F11.
TEST_F(MainFormTest, F11OpensTheRangesWithTheNFieldAndTheSelectedColumn) {
    BinomialRangeWindow window(BinomialStartOf(*form), form.get());
    ConnectBinomialRanges(*form, window);
    QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                      form->StringGrid1->CellRect(6, 4).center()); // the column of 1/6
    TypeN(QStringLiteral("37"));
    const BinomialRangePage& page = *window.rangePage;
    QTest::keyClick(form->SpinEdit1, Qt::Key_F11);
    // The opening computes once the window is on screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.betweenResult->text().isEmpty(); }));
    // μ ± σ = 6,17 ± 2,27
    // The column's p as the fraction it is.
    EXPECT_EQ(
        (QStringList{page.n.field->text(), page.p.field->text(), page.a.field->text(), page.b.field->text()}),
        (QStringList{"37", "1/6", "4", "8"}));

    // Not modal: the main window takes keys and clicks while the window stays open.
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TypeN(QStringLiteral("12"));
    EXPECT_EQ(form->SpinEdit1->Value(), 12);
    EXPECT_TRUE(window.isVisible());
    // F11 again brings the window to the front as the user left it.
    QTest::keyClick(form->SpinEdit1, Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(page.n.field->text(), "37");

    // Esc closes it.
    QTest::keyClick(window.pages->currentWidget()->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// At its smallest size every control of every page has at least the room it asks for, and
// lies inside the window.
TEST_F(BinomialRangeWindowTest, NothingIsCutAtTheSmallestSize) {
    Open();
    EXPECT_LT(window.minimumWidth(), window.maximumWidth());
    window.resize(window.minimumSize());
    for (int tab = 0; tab < window.pages->count(); ++tab) {
        window.pages->setCurrentIndex(tab);
        QWidget* page = window.pages->currentWidget();
        QTest::qWait(20);
        SCOPED_TRACE(window.pages->tabText(tab).toStdString());
        for (QWidget* control : page->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(control);
            if (!control->isVisible() || (label != nullptr && label->wordWrap()))
                continue;
            // A line that does not wrap wants its whole text; a field or a button its own width.
            const QSize wanted = (label != nullptr ? control->sizeHint() : control->minimumSizeHint())
                                     .boundedTo(control->maximumSize());
            EXPECT_GE(control->width(), std::max(control->minimumWidth(), wanted.width()))
                << control->metaObject()->className();
            EXPECT_TRUE(window.rect().contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())))
                << control->metaObject()->className();
        }
    }
}

// α is the level of the ranges page's regions and of the test alike: typed on one page, it
// shows on the other.
TEST_F(BinomialRangeWindowTest, TheLevelIsSharedWithTheTest) {
    Open();
    Type(page.alpha.field, "0.1");
    EXPECT_EQ(window.testPage->alpha.field->text(), "0.1");
    window.pages->setCurrentWidget(window.testPage);
    const QString atTen = window.testPage->rejectionResult->text();
    Type(window.testPage->alpha.field, "0.01");
    EXPECT_EQ(page.alpha.field->text(), "0.01");
    EXPECT_NE(window.testPage->rejectionResult->text(), atTen); // the test follows its α
    // The opening takes n and p from the table, and leaves α as the user left it.
    window.Opening();
    EXPECT_EQ(page.alpha.field->text(), "0.01");
}

} // namespace
} // namespace stochalon::test
