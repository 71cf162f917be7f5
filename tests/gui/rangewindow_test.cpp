// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/dialogwiring.h"
#include "dialogs/binomialchart.h"
#include "dialogs/rangewindow.h"
#include "platform/application.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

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
    void Open(BinomialStart from = {100, 8, 1}) {
        start = from;
        ASSERT_TRUE(OpenUntilFocused(window, window.nField));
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
};

TEST_F(BinomialRangeWindowTest, OpeningCopiesNAndPAndTakesTheOneSigmaInterval) {
    Open();
    EXPECT_EQ(window.nField->text(), "100");
    EXPECT_EQ(window.pField->text(), "0.3");
    // μ ± σ = 30 ± 4,58
    EXPECT_EQ(window.aField->text(), "25");
    EXPECT_EQ(window.bField->text(), "35");
    EXPECT_EQ(window.alphaField->text(), "0.05");
    EXPECT_EQ(window.betweenResult->text(), Local("0.770351212276761"));
    EXPECT_EQ(window.atMostResult->text(), Local("0.883921393980943"));
    EXPECT_EQ(window.atLeastResult->text(), Local("0.886429818295818"));
    EXPECT_EQ(window.exactlyResult->text(), Local("0.0495599227621702"));
    EXPECT_EQ(window.meanResult->text(), "30");
    EXPECT_EQ(window.sigmaResult->text(), Local("4.58257569495584"));
    EXPECT_EQ(window.nNote->text(), "(1 ≤ n ≤ 16000)");
}

TEST_F(BinomialRangeWindowTest, TypingComputesAtEveryValidChange) {
    Open();
    Type(window.pField, "0,5"); // the comma becomes a point
    EXPECT_EQ(window.pField->text(), "0.5");
    EXPECT_EQ(window.leftRegion->text(), Local("X ≤ 41 (P = 0.0443130400570338)"));
    EXPECT_EQ(window.rightRegion->text(), Local("X ≥ 59 (P = 0.0443130400570338)"));
    EXPECT_EQ(window.twoSidedRegion->text(),
              Local("X ≤ 39 oder X ≥ 61 (P = 0.0176001001088524 + 0.0176001001088524)"));
    EXPECT_EQ(window.meanResult->text(), "50");

    Type(window.alphaField, "0.001");
    EXPECT_EQ(window.leftRegion->text(), Local("X ≤ 34 (P = 0.000894965195743426)"));
    Type(window.nField, "10");
    EXPECT_EQ(window.leftRegion->text(), Local("X ≤ 0 (P = 0.0009765625)"));
    EXPECT_EQ(window.twoSidedRegion->text(), "leer");

    Type(window.aField, "5");
    Type(window.bField, "5");
    EXPECT_EQ(window.betweenResult->text(), Local("0.24609375"));
    EXPECT_EQ(window.exactlyResult->text(), Local("0.24609375"));
    EXPECT_EQ(window.atMostResult->text(), Local("0.623046875"));
}

TEST_F(BinomialRangeWindowTest, AnUnusableFieldNamesItsFaultAndTheOthersGoOn) {
    Open();
    const QString between = window.betweenResult->text();
    const QString left = window.leftRegion->text();

    Type(window.bField, "20"); // below a = 25
    EXPECT_EQ(window.bNote->text(), "b darf nicht kleiner als a sein");
    EXPECT_EQ(window.betweenResult->text(), between);
    // The regions do not depend on b.
    Type(window.alphaField, "0.1");
    EXPECT_NE(window.leftRegion->text(), left);
    EXPECT_EQ(window.betweenResult->text(), between);

    Type(window.bField, "");
    EXPECT_EQ(window.bNote->text(), "b fehlt");
    Type(window.bField, "35");
    EXPECT_EQ(window.bNote->text(), "(a ≤ b ≤ n)");
    EXPECT_EQ(window.betweenResult->text(), between);

    Type(window.nField, "16001"); // valid up to its last digit
    EXPECT_EQ(window.nNote->text(), "n darf höchstens 16000 sein");
    const QString regions = window.leftRegion->text();
    Type(window.alphaField, "0.2");
    EXPECT_EQ(window.leftRegion->text(), regions); // n is needed for everything
    Type(window.nField, "0");
    EXPECT_EQ(window.nNote->text(), "n muss mindestens 1 sein");

    Type(window.nField, "100");
    Type(window.pField, "1.");
    EXPECT_EQ(window.pNote->text(), "p muss kleiner als 1 sein");
    Type(window.pField, ".");
    EXPECT_EQ(window.pNote->text(), "p muss größer als 0 sein");
    Type(window.alphaField, "");
    EXPECT_EQ(window.alphaNote->text(), "α fehlt");
    Type(window.pField, "0.3");
    Type(window.aField, "101");
    EXPECT_EQ(window.aNote->text(), "a darf höchstens n sein");
    EXPECT_EQ(window.pNote->text(), "(0 < p < 1)");
    // A pasted text that is no number.
    window.pField->setText(QStringLiteral("0,3"));
    EXPECT_EQ(window.pNote->text(), "p ist keine Zahl");
}

TEST_F(BinomialRangeWindowTest, TheChartColoursTheIntervalAndTheRejectionRegion) {
    Open({10, 11, 1}); // n = 10, p = 0,5: all eleven bars, a = 3, b = 7
    Type(window.bField, "5");
    // α/2 = 0,025 on each side: P(X ≤ 1) = 11/1024, P(X ≤ 2) = 56/1024.
    BinomialChart& chart = *window.chart;
    EXPECT_EQ(chart.BarsIn(BarGroup::Other), (Ks{2, 6, 7, 8}));
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval), (Ks{3, 4, 5}));
    EXPECT_EQ(chart.BarsIn(BarGroup::Rejection), (Ks{0, 1, 9, 10}));
    EXPECT_TRUE(chart.BarsIn(BarGroup::Both).empty());
    // The legend shows the colours the bars are drawn in, and only those that are drawn.
    EXPECT_EQ(chart.intervalLegend->color(), BinomialChart::ColorOf(BarGroup::Interval));
    EXPECT_EQ(chart.rejectionLegend->color(), BinomialChart::ColorOf(BarGroup::Rejection));
    EXPECT_EQ(chart.otherLegend->color(), BinomialChart::ColorOf(BarGroup::Other));
    EXPECT_TRUE(chart.chart()->legend()->markers(chart.intervalLegend).front()->isVisible());
    EXPECT_FALSE(chart.chart()->legend()->markers(chart.bothLegend).front()->isVisible());
    // Drawn: the bar of k = 3 in the interval's colour, that of k = 9 in the region's.
    const QImage image = chart.Image();
    const auto colourAt = [&](double k, double p) {
        return image.pixelColor(chart.mapFromScene(chart.chart()->mapToPosition({k, p}, chart.meanLine)));
    };
    EXPECT_EQ(colourAt(3, 0.05), BinomialChart::ColorOf(BarGroup::Interval));
    EXPECT_EQ(colourAt(9, 0.005), BinomialChart::ColorOf(BarGroup::Rejection));
    EXPECT_EQ(colourAt(6, 0.1), BinomialChart::ColorOf(BarGroup::Other));
    EXPECT_NE(colourAt(6, 0.23), BinomialChart::ColorOf(BarGroup::Other)); // above P(X = 6) = 0,205
    // Numbers with the user's decimal separator, axes included.
    EXPECT_EQ(chart.chart()->title(), Local("Binomialverteilung mit n = 10 und p = 0.5"));
    EXPECT_EQ(chart.chart()->locale().decimalPoint(),
              QChar::fromLatin1(Application::Instance().DecimalSeparator()));
    EXPECT_EQ(chart.kAxis->titleText(), "k (Anzahl der Treffer)");
    EXPECT_EQ(chart.probabilityAxis->titleText(), "P(X = k)");
    // The bar of k = 5 is P(X = 5) high; μ stands at 5.
    EXPECT_DOUBLE_EQ(chart.HeightOf(5), 252 / 1024.0);
    EXPECT_EQ(chart.meanLine->at(0).x(), 5.0);
    EXPECT_DOUBLE_EQ(chart.kAxis->min(), -0.5);
    EXPECT_DOUBLE_EQ(chart.kAxis->max(), 10.5);

    Type(window.aField, "0");
    EXPECT_EQ(chart.BarsIn(BarGroup::Both), (Ks{0, 1}));
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval), (Ks{2, 3, 4, 5}));

    // The left-sided region at α = 0,05 is {0, 1}, the right-sided {9, 10}.
    window.regionChoice->setCurrentIndex(static_cast<int>(BinomialRangeWindow::ChartRegion::Right));
    EXPECT_EQ(chart.BarsIn(BarGroup::Rejection), (Ks{9, 10}));
    EXPECT_TRUE(chart.BarsIn(BarGroup::Both).empty());
    window.regionChoice->setCurrentIndex(static_cast<int>(BinomialRangeWindow::ChartRegion::None));
    EXPECT_TRUE(chart.BarsIn(BarGroup::Rejection).empty());

    EXPECT_FALSE(chart.cumulativeLine->isVisible());
    QTest::mouseClick(window.cumulativeBox, Qt::LeftButton, {},
                      QPoint(5, window.cumulativeBox->height() / 2));
    EXPECT_TRUE(chart.cumulativeLine->isVisible());
    // F(k) as steps: P(X ≤ 10) = 1 at the right end.
    EXPECT_DOUBLE_EQ(chart.cumulativeLine->points().back().y(), 1.0);
}

TEST_F(BinomialRangeWindowTest, LargeNShowsSixSigmaAroundTheMean) {
    Open({16000, 11, 1});
    BinomialChart& chart = *window.chart;
    EXPECT_DOUBLE_EQ(chart.kAxis->min(), 7619.5);
    EXPECT_DOUBLE_EQ(chart.kAxis->max(), 8380.5);
    // a = 7937, b = 8063: μ ± σ with σ = 63,2
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval).front(), 7937u);
    EXPECT_EQ(chart.BarsIn(BarGroup::Interval).back(), 8063u);
    EXPECT_EQ(chart.BarsIn(BarGroup::Rejection).back(), 8380u);
    EXPECT_EQ(window.twoSidedRegion->text(),
              Local("X ≤ 7875 oder X ≥ 8125 (P = 0.0245025483989119 + 0.0245025483989119)"));
}

TEST_F(BinomialRangeWindowTest, TheChartIsSavedAsSvgOrPngAndCopied) {
    Open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svg = dir.filePath(QStringLiteral("verteilung.svg"));
    ChooseFileNext(svg);
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("<svg"));
    EXPECT_TRUE(content.contains("Binomialverteilung mit n = 100"));

    const QString png = dir.filePath(QStringLiteral("verteilung"));
    ChooseFileNext(png);
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    const QImage saved(png + QStringLiteral(".png"));
    EXPECT_EQ(saved.size(), window.chart->size());

    // A file that cannot be written is reported.
    BoxSeen seen;
    ChooseFileNext(dir.filePath(QStringLiteral("fehlt/bild.png")));
    AnswerNextBox(seen, QStringLiteral("OK"));
    QTest::mouseClick(window.saveButton, Qt::LeftButton);
    EXPECT_EQ(seen.caption, "Fehler");
    EXPECT_TRUE(seen.text.endsWith("/fehlt“ gibt es nicht.")) << seen.text.toStdString();

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(window.copyButton, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), window.chart->size());
}

// The window as the program wires it to the main window's F11.
TEST_F(MainFormTest, F11OpensTheRangesWithTheNFieldAndTheSelectedColumn) {
    BinomialRangeWindow window(BinomialStartOf(*form), form.get());
    ConnectBinomialRanges(*form, window);
    EXPECT_EQ(form->BinomialRangesAction->text(), "Binomialverteilung: &Bereiche und Diagramm");
    QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                      form->StringGrid1->CellRect(6, 4).center()); // the column of 1/6
    TypeN(QStringLiteral("37"));
    QStringList seen;
    OnNextModal([&](QWidget*) {
        // The opening computes once the window is on screen.
        const auto close = std::make_shared<std::function<void(QDeadlineTimer)>>();
        *close = [&, close](QDeadlineTimer deadline) {
            if (window.betweenResult->text().isEmpty() && !deadline.hasExpired()) {
                QTimer::singleShot(5, &window, [close, deadline] { (*close)(deadline); });
                return;
            }
            seen = {window.nField->text(), window.pField->text(), window.aField->text(),
                    window.bField->text()};
            ClickButton(&window, QStringLiteral("&Beenden"));
        };
        (*close)(QDeadlineTimer(5000));
    });
    QTest::keyClick(form->SpinEdit1, Qt::Key_F11);
    QTest::qWait(50);
    // μ ± σ = 6,17 ± 2,27
    EXPECT_EQ(seen, (QStringList{"37", "0.16666666666666667", "4", "8"}));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace stochalon::test
