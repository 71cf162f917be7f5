// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The working ("Rechenweg") on the pages of the binomial window: it follows the results,
// is shown or hidden on all pages at once, rounds to the decimals of Optionen or writes
// every digit, is copied as text and HTML, and is printed with its page.

#include "dialogs/hypothesistestpage.h"
#include "dialogs/minimumtrialspage.h"
#include "dialogs/quantilepage.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "dialogs/workingpanel.h"
#include "print/pageprint.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/modal.h"
#include "tests/gui/pdftext.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

// Replaces a field's text by typing over it.
void Type(const NotedField& input, const char* text) {
    input.field->setFocus();
    input.field->selectAll();
    QTest::keyClicks(input.field, QString::fromUtf8(text));
}

// Clicks a side's button on its circle.
void Choose(QRadioButton* side) {
    QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(6, side->height() / 2));
}

// The page's working as its view shows it.
QString Shown(const ComputingPage& page) {
    return page.workingPanel->view->toPlainText();
}

class WorkingPanelTest : public ::testing::Test {
  protected:
    // n = 100, p = 0,5, the table at six decimals.
    BinomialRangeWindow window{[] { return BinomialStart{100, 0.5L, 1, nullptr, 6}; }};

    void SetUp() override { ASSERT_TRUE(OpenUntilFocused(window, window.rangePage->n.field)); }
    void TearDown() override { window.done(1); }

    HypothesisTestPage& Test() {
        window.pages->setCurrentWidget(window.testPage);
        return *window.testPage;
    }
};

TEST_F(WorkingPanelTest, TheTestPageWritesTheDecisionRuleOfEachSide) {
    HypothesisTestPage& page = Test();
    const struct {
        QRadioButton* side;
        QString rule;
    } cases[] = {
        {page.leftSided, QStringLiteral("Entscheidungsregel: Ist X ≤ 41, wird H₀ abgelehnt")},
        {page.rightSided, QStringLiteral("Entscheidungsregel: Ist X ≥ 59, wird H₀ abgelehnt")},
        {page.twoSided, QStringLiteral("Entscheidungsregel: Ist X ≤ 39 oder X ≥ 61, wird H₀ abgelehnt")},
    };
    for (const auto& c : cases) {
        Choose(c.side);
        EXPECT_TRUE(Shown(page).contains(c.rule)) << c.rule.toStdString();
    }
    // The working follows the results: stale with them, and back with them.
    Type(page.alpha, "2");
    EXPECT_EQ(Shown(page), QStringLiteral("–"));
    EXPECT_FALSE(page.workingPanel->copyButton->isEnabled());
    Type(page.alpha, "0.05");
    EXPECT_TRUE(Shown(page).contains(cases[2].rule));
}

TEST_F(WorkingPanelTest, RoundsToTheDecimalsOfOptionenOrWritesEveryDigit) {
    window.pages->setCurrentWidget(window.quantilePage);
    const QString rounded = Local("F(100; 0.5; 57) ≈ 0.933395 < 0.95 ≤ F(100; 0.5; 58) ≈ 0.955687 ⇒ k = 58");
    EXPECT_TRUE(Shown(*window.quantilePage).contains(rounded)) << Shown(*window.quantilePage).toStdString();
    QTest::mouseClick(window.quantilePage->workingPanel->fullBox, Qt::LeftButton);
    EXPECT_TRUE(Shown(*window.quantilePage).contains(Local("F(100; 0.5; 57) ≈ 0.933394690396393 < 0.95")));
    EXPECT_FALSE(Shown(*window.quantilePage).contains(rounded));
}

TEST_F(WorkingPanelTest, IsShownOrHiddenOnAllPagesAtOnce) {
    HypothesisTestPage& page = Test();
    QTest::mouseClick(page.workingPanel->shownBox, Qt::LeftButton);
    EXPECT_FALSE(page.workingPanel->view->isVisible());
    window.pages->setCurrentWidget(window.quantilePage);
    EXPECT_FALSE(window.quantilePage->workingPanel->shownBox->isChecked());
    EXPECT_FALSE(window.quantilePage->workingPanel->view->isVisible());
    QTest::mouseClick(window.quantilePage->workingPanel->shownBox, Qt::LeftButton);
    EXPECT_TRUE(window.quantilePage->workingPanel->view->isVisible());
    EXPECT_TRUE(Shown(*window.quantilePage).contains(QStringLiteral("⇒ k = 58")));
}

TEST_F(WorkingPanelTest, CopiesTheWorkingAsTextAndHtml) {
    HypothesisTestPage& page = Test();
    Choose(page.leftSided);
    QTest::mouseClick(page.workingPanel->copyButton, Qt::LeftButton);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The chosen row marked in the text's aligned columns, a table in the HTML.
    EXPECT_TRUE(copied->text().contains(QStringLiteral("→ 41"))) << copied->text().toStdString();
    EXPECT_TRUE(copied->text().contains(QStringLiteral("Entscheidungsregel: Ist X ≤ 41")));
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<table")));
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<td><b>41</b></td>")));
}

TEST_F(WorkingPanelTest, TheRangePageTranslatesTheChosenPhrase) {
    BinomialRangePage& page = *window.rangePage;
    Type(page.a, "60");
    Type(page.b, "70");
    // From "zwischen a und b" up to "mindestens k".
    page.phraseChoice->setFocus();
    QTest::keyClick(page.phraseChoice, Qt::Key_Up);
    QTest::keyClick(page.phraseChoice, Qt::Key_Up);
    EXPECT_TRUE(Shown(page).contains(
        Local("mindestens 60: P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0.5; 59) ≈ 1 − 0.971556 ≈ 0.028444")))
        << Shown(page).toStdString();
    EXPECT_TRUE(Shown(page).contains(Local("μ = n · p = 100 · 0.5 = 50")));
}

TEST_F(WorkingPanelTest, TheMindestensPageShowsItsTrial) {
    MinimumTrialsPage& page = *window.trialsPage;
    window.pages->setCurrentWidget(&page);
    Type(page.p, "1/6");
    Type(page.k, "1");
    Type(page.beta, "0.9");
    EXPECT_TRUE(Shown(page).contains(
        Local("1 − F(12; 1/6; 0) ≈ 0.887843 < 0.9 ≤ 1 − F(13; 1/6; 0) ≈ 0.906536 ⇒ n = 13")))
        << Shown(page).toStdString();
}

// The page's print goes through the print preview, printed from there into a file: the page
// as a picture finer than the screen's pixels, so that it is sharp on paper, and its working
// as text.
TEST_F(WorkingPanelTest, PrintsThePageThroughThePreview) {
    HypothesisTestPage& page = Test();
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("seite.pdf"));
    PrintThroughPreview(page.workingPanel->printButton, path);
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Entscheidungsregel")));
    const QList<int> pictures = PdfImageWidths(path);
    ASSERT_FALSE(pictures.isEmpty());
    EXPECT_GE(pictures.front(), 2 * page.width());
}

TEST(PagePrint, PutsTheWorkingBelowThePageOnPaper) {
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("seite.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    RenderPagePrint(printer, QStringLiteral("Hypothesentest"), picture,
                    QStringLiteral("<p>Entscheidungsregel: Ist X ≤ 41, wird H₀ abgelehnt.</p>"));
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Hypothesentest")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rechenweg")));
    EXPECT_TRUE(text.contains(QStringLiteral("Entscheidungsregel: Ist X ≤ 41"))) << text.toStdString();
}

} // namespace
} // namespace stochalon::test
