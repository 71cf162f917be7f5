// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The window "Vierfeldertafel und Baumdiagramm", driven by typing and clicking: the completed
// table, the trees and the working, the notes on missing and contradictory givens, the
// switch to absolute frequencies, the access letters, and the table, the trees and the page
// leaving it.

#include "app/commandline.h"
#include "core/workingtext.h"
#include "dialogs/fourfoldwindow.h"
#include "platform/application.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/modal.h"
#include "tests/gui/pdftext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <sstream>

namespace stochalon::test {
namespace {

// Replaces the whole contents of a field the way a user would: focus it, select everything with
// Ctrl+A, delete it, then type the new text key by key, so the window's per-keystroke handling
// runs. The text goes through Local first, so a point in the test data reaches the field as the
// user's decimal separator. An empty text leaves the field empty.
void Type(QLineEdit* field, const char* text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, Local(text));
}

// Indexes the page's results by the numeric value of the Quantity enumerator. This relies on the
// results being stored in the same order as the quantities, the pairing that
// ShowsTheNumbersTheCommandPrints checks line by line.
QString Result(const FourfoldPage& page, Quantity q) {
    return page.results[static_cast<std::size_t>(q)]->text();
}

// The working as its view shows it.
QString Shown(const FourfoldPage& page) {
    // Reads the working as plain text. The tests below expect a single "–" here whenever the
    // givens cannot be completed.
    return page.workingPanel->view->toPlainText();
}

// Each test gets a fresh window, opened by the constructor before the test body runs.
class FourfoldWindowTest : public ::testing::Test {
  protected:
    // The page reference below is bound from window.page, so window must stay declared before
    // page: members are initialised in declaration order.
    FourfoldWindowTest() { window.Open(); }

    // The medical test: P(krank) = 0,01, P(positiv|krank) = 0,95, P(positiv|nicht krank) = 0,1.
    void TypeMedicalTest() {
        // The tests read cells[2] as P(A) and conditionals[0] and [1] as P(B|A) and P(B|Ā). The
        // last value is typed as the fraction 1/10, so fraction input is exercised alongside
        // decimals.
        Type(page.nameA, "krank");
        Type(page.nameB, "positiv");
        Type(page.cells[2].field, "0.01");
        Type(page.conditionals[0].field, "0.95");
        Type(page.conditionals[1].field, "1/10");
    }

    FourfoldWindow window;
    FourfoldPage& page = *window.page;
};

TEST_F(FourfoldWindowTest, CompletesTheMedicalTestExactlyWithTreesAndWorking) {
    TypeMedicalTest();
    // Worked through: P(positiv) = 0.01·0.95 + 0.99·0.1 = 0.0095 + 0.099 = 0.1085 = 217/2000.
    // P(krank|positiv) = 0.0095 / 0.1085 = 19/217 ≈ 0.08756, shown as 0.0876 at the current number
    // of places.
    EXPECT_EQ(Result(page, Quantity::AGivenB), Local("0.0876 (19/217)"));
    EXPECT_EQ(Result(page, Quantity::B), Local("0.1085 (217/2000)"));
    EXPECT_EQ(page.results[static_cast<std::size_t>(Quantity::AGivenB)]->accessibleName(),
              "P(krank|positiv) = " + Local("0.0876 (19/217)"));
    // With every quantity determined, the summary of what is missing stays empty.
    EXPECT_EQ(page.summary->text(), "");
    EXPECT_TRUE(Shown(page).contains(Local("= 0.01 · 0.95 / (0.01 · 0.95 + 0.99 · 0.1)")))
        << Shown(page).toStdString();
    EXPECT_TRUE(Shown(page).contains("= 19/217 ≈ " + Local("0.0876")));
    // The table is dependent because P(krank ∩ positiv) = 0.0095, while P(krank) · P(positiv) =
    // 0.01 · 0.1085 = 0.001085.
    EXPECT_EQ(page.verdict->text(), "krank und positiv sind nicht stochastisch unabhängig.");
    // Natural frequencies: 1% of 10000 is 100 sick persons, and 95% of those 100 is 95 positive.
    EXPECT_TRUE(Shown(page).contains(
        "Von 10000 Personen sind 100 krank; von diesen sind 95 positiv und 5 nicht positiv."));
    // The forward tree branches on krank first, so the branch "nicht positiv" after krank carries
    // 1 − 0.95 = 0.05 = 1/20.
    EXPECT_TRUE(page.forwardTree->accessibleDescription().contains("nicht positiv nach krank: " +
                                                                   Local("0.05 (1/20)")));
    // The reversed tree branches on positiv first, and its path positiv ∩ krank carries the same
    // joint probability of 19/2000 as the table cell.
    EXPECT_TRUE(page.reversedTree->accessibleDescription().contains("Pfad positiv ∩ krank: " +
                                                                    Local("0.0095 (19/2000)")))
        << page.reversedTree->accessibleDescription().toStdString();

    // Fewer places round the same exact values, in the table and in the working.
    page.places->setFocus();
    // Ctrl+A selects the spin box's text, so typing "2" replaces the number of places rather than
    // appending to it.
    QTest::keyClick(page.places, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page.places, "2");
    EXPECT_EQ(Result(page, Quantity::AGivenB), Local("0.09 (19/217)"));
    // The trailing newline pins the rounded value as the end of its line, so no further digits may
    // follow 0.09.
    EXPECT_TRUE(Shown(page).contains("= 19/217 ≈ " + Local("0.09\n"))) << Shown(page).toStdString();

    // "volle Genauigkeit" writes every digit instead.
    QTest::mouseClick(page.workingPanel->fullBox, Qt::LeftButton, {},
                      QPoint(6, page.workingPanel->fullBox->height() / 2));
    // With full precision the same fraction 19/217 is written out to every digit, not rounded to
    // the places setting.
    EXPECT_TRUE(Shown(page).contains("= 19/217 ≈ " + Local("0.0875576036866359")))
        << Shown(page).toStdString();
}

TEST_F(FourfoldWindowTest, TheWorkingFollowsTheGivensAndGoesStaleWithThem) {
    TypeMedicalTest();
    // Now P(positiv) = 0.0095 + 0.99·0.05 = 0.0095 + 0.0495 = 0.059, which is the denominator
    // expected in the next lines.
    Type(page.conditionals[1].field, "0.05");
    EXPECT_TRUE(Shown(page).contains(Local("= 0.01 · 0.95 / (0.01 · 0.95 + 0.99 · 0.05)")))
        << Shown(page).toStdString();
    EXPECT_TRUE(Shown(page).contains(Local("= 0.0095 / 0.059")));
    EXPECT_TRUE(Shown(page).contains(Local("P(krank ∩ positiv) = 0.0095 ≠ P(krank) · P(positiv)")));

    // A stale working shows up in three places at once: the view shows "–", the current working
    // has no steps, and the verdict is "–".
    const auto expectStale = [this](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(Shown(page), "–");
        EXPECT_TRUE(page.workingPanel->Current().steps.empty());
        EXPECT_EQ(page.verdict->text(), "–");
    };
    Type(page.conditionals[1].field, "");
    expectStale("a given missing");
    Type(page.conditionals[1].field, "x");
    expectStale("a given that is no number");
    Type(page.conditionals[1].field, "0.05");
    // cells[5] is P(Ā). A value of 0.5 cannot be reconciled with P(A) = 0.01, since the two must
    // add up to 1.
    Type(page.cells[5].field, "0.5");
    expectStale("a contradiction");
    // Emptying the contradicting cell restores consistent givens for the checks that follow.
    Type(page.cells[5].field, "");

    // The persons of the natural frequencies are set beside the working; without a usable
    // count the working goes on without them.
    Type(page.population.field, "1000");
    // 1% of 1000 gives 10 sick persons, and 95% of 10 gives 9.5 positive. A fractional count is
    // printed as it is, not rounded to whole persons.
    EXPECT_TRUE(Shown(page).contains(Local("Von 1000 Personen sind 10 krank; von diesen sind 9.5 positiv")))
        << Shown(page).toStdString();
    // A count of zero persons is refused with a note beside the field. Only the natural-frequency
    // sentence disappears; the Bayes working stays.
    Type(page.population.field, "0");
    EXPECT_EQ(page.population.note->text(), "Personen muss größer als 0 sein");
    EXPECT_FALSE(Shown(page).contains("Personen sind"));
    EXPECT_TRUE(Shown(page).contains("Satz von Bayes:"));

    // An independent table says so in the verdict and in its equation.
    Type(page.conditionals[1].field, "0.95");
    // With P(B|Ā) equal to P(B|A) = 0.95, P(B) = 0.95. Then P(A ∩ B) = 0.0095 = 0.01 · 0.95, so
    // the verdict flips to independent.
    EXPECT_EQ(page.verdict->text(), "krank und positiv sind stochastisch unabhängig.");
    EXPECT_TRUE(Shown(page).contains(Local("P(krank ∩ positiv) = 0.0095 = P(krank) · P(positiv)")))
        << Shown(page).toStdString();
}

// The command line prints the numbers the window shows, for the same givens.
TEST_F(FourfoldWindowTest, ShowsTheNumbersTheCommandPrints) {
    // The givens are cells[0] = P(A ∩ B), cells[2] = P(A) and cells[6] = P(B). They describe an
    // independent table, since 1/6 = 1/2 · 1/3. No names are typed, so the window keeps A and B.
    Type(page.cells[0].field, "1/6");
    Type(page.cells[2].field, "0.5");
    Type(page.cells[6].field, "1/3");
    std::ostringstream out, err;
    // Passing the application's separator makes the command format numbers exactly as the window
    // does, so the texts can be compared as strings.
    const char separator = Application::Instance().DecimalSeparator();
    ASSERT_EQ(
        RunCommandLine({"vierfeldertafel", "P(A ∩ B)=1/6", "P(A)=0,5", "P(B)=1/3"}, out, err, separator),
        kExitOk);
    const QStringList lines = QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts);
    // The output is one line per quantity followed by the verdict as the last line.
    ASSERT_EQ(lines.size(), 13);
    // Each quantity line must be its name, " = ", and exactly the text of the window's result at
    // the same index.
    for (std::size_t i = 0; i < kQuantityCount; ++i)
        EXPECT_EQ(lines[static_cast<int>(i)], QString::fromStdString(QuantityName(kAllQuantities[i], {})) +
                                                  " = " + page.results[i]->text());
    EXPECT_EQ(page.verdict->text(), "A und B sind stochastisch unabhängig.");
    EXPECT_EQ(lines.back(), "A und B sind stochastisch unabhängig.");

    // With "--rechenweg" it prints the window's working after the results and a blank line.
    std::ostringstream withWorking;
    ASSERT_EQ(RunCommandLine({"vierfeldertafel", "P(A ∩ B)=1/6", "P(A)=0,5", "P(B)=1/3", "--rechenweg"},
                             withWorking, err, separator),
              kExitOk);
    // The output with the working is the plain output, then one blank line, then the plain-text
    // form of the window's current working, compared byte for byte.
    EXPECT_EQ(QString::fromStdString(withWorking.str()),
              QString::fromStdString(out.str() + "\n" + WorkingPlainText(page.workingPanel->Current())))
        << withWorking.str();
}

TEST_F(FourfoldWindowTest, NamesWhatIsMissingAndTheContradictionBesideItsField) {
    // Only P(A) and P(B|A) are given. The summary names one missing given, P(Ā) is still derivable
    // as 1 − 0.01, P(B) is not, and the working stays empty.
    Type(page.cells[2].field, "0.01");
    Type(page.conditionals[0].field, "0.95");
    EXPECT_EQ(page.summary->text(), "Es fehlt noch eine Angabe, etwa P(B|Ā).");
    EXPECT_EQ(Result(page, Quantity::NotA), Local("0.99 (99/100)"));
    EXPECT_EQ(Result(page, Quantity::B), "–");
    EXPECT_EQ(Shown(page), "–");

    Type(page.cells[5].field, "0.6");
    // The note beside the contradicting field quotes both values, each in the user's number
    // format.
    EXPECT_EQ(page.cells[5].note->text(),
              "P(Ā) = " + Local("0.6") + " passt nicht zu P(A) = " + Local("0.01") + ".");
    // While a contradiction stands, even P(A) is blanked and the first result is disabled.
    EXPECT_EQ(Result(page, Quantity::A), "–");
    EXPECT_FALSE(page.results[0]->isEnabled());

    // 0.99 agrees with P(A) = 0.01, so the note clears again.
    Type(page.cells[5].field, "0.99");
    EXPECT_EQ(page.cells[5].note->text(), "");
    // A single unreadable field blanks even results that the other givens would determine, such as
    // P(Ā).
    Type(page.cells[0].field, "x");
    EXPECT_EQ(page.cells[0].note->text(), "P(A ∩ B) ist keine Zahl");
    EXPECT_EQ(Result(page, Quantity::NotA), "–");
}

TEST_F(FourfoldWindowTest, AbsoluteFrequenciesConvertTheTypedCells) {
    TypeMedicalTest();
    // Switching to absolute frequencies converts the typed probabilities against a total of 1000
    // in cells[8]. P(A) = 0.01 becomes 10, and the total becomes an editable field.
    QTest::mouseClick(page.frequencies, Qt::LeftButton);
    ASSERT_TRUE(page.frequencies->isChecked());
    EXPECT_EQ(page.cells[2].field->text(), "10");
    EXPECT_EQ(page.cells[8].field->text(), "1000");
    EXPECT_FALSE(page.cells[8].field->isReadOnly());
    // 0.0095 · 1000 = 9.5 = 19/2. Fractional counts are kept, and conditional probabilities such
    // as P(A|B) stay the same because they are ratios.
    EXPECT_EQ(Result(page, Quantity::AAndB), Local("9.5 (19/2)"));
    EXPECT_EQ(Result(page, Quantity::AGivenB), Local("0.0876 (19/217)"));

    // Changing the total does not rescale the typed cells: A stays 10, and A ∩ B stays 0.95 · 10 =
    // 9.5.
    Type(page.cells[8].field, "10000");
    EXPECT_EQ(Result(page, Quantity::A), "10");
    EXPECT_EQ(Result(page, Quantity::AAndB), Local("9.5 (19/2)"));
    // A cell may not exceed the total, so 20000 against a total of 10000 is refused with the
    // allowed range.
    Type(page.cells[2].field, "20000");
    EXPECT_EQ(page.cells[2].note->text(), "H(krank) muss zwischen 0 und 10000 liegen");

    // Switching back divides by the total: 100 / 10000 = 0.01, the total becomes 1, and A ∩ B
    // becomes 0.0095.
    Type(page.cells[2].field, "100");
    QTest::mouseClick(page.probabilities, Qt::LeftButton);
    EXPECT_EQ(page.cells[2].field->text(), Local("0.01"));
    EXPECT_EQ(page.cells[8].field->text(), "1");
    EXPECT_EQ(Result(page, Quantity::AAndB), Local("0.0095 (19/2000)"));
}

TEST_F(FourfoldWindowTest, EveryFieldHasALabelledBuddyAndEveryAccessLetterIsItsOwn) {
    TypeMedicalTest();
    // Maps each access key seen so far to the text it came from, so a clash can report both texts.
    QMap<QKeySequence, QString> seen;
    const auto expectOwn = [&seen](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        // Texts without an access letter are skipped.
        if (key.isEmpty())
            return;
        EXPECT_FALSE(seen.contains(key)) << text.toStdString() << " and " << seen.value(key).toStdString();
        seen.insert(key, text);
    };
    QList<QWidget*> buddies;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        expectOwn(label->text());
        if (label->buddy())
            buddies << label->buddy();
    }
    // Buttons share one key space with the labels, so they are checked against the same map.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        expectOwn(button->text());
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        // A spin box's internal editor has no label of its own, so it is excluded from the buddy
        // check.
        if (field->parent() != nullptr && field->parent()->inherits("QSpinBox"))
            continue;
        EXPECT_TRUE(buddies.contains(field)) << field->accessibleName().toStdString();
        EXPECT_FALSE(field->accessibleName().isEmpty());
    }
    // Alt and the field's key reach it.
    QApplication::setActiveWindow(&window);
    // The key is sent to whatever widget holds the focus. The Alt+U shortcut must move the focus
    // to conditionals[2] from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(page.conditionals[2].field->hasFocus());
}

TEST_F(FourfoldWindowTest, StaysBesideTheOthersAndEscapeClosesIt) {
    // The window is not modal, so it can stay open beside other windows.
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(page.cells[0].field, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FourfoldWindowTest, TableTreesAndPageLeaveTheWindow) {
    TypeMedicalTest();
    page.CopyTable();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const QStringList rows = copied->text().split(u'\n');
    // The first row starts with a tab, which leaves the corner cell of the header empty.
    EXPECT_EQ(rows[0], "\tpositiv\tnicht positiv\tSumme");
    // P(krank ∩ nicht positiv) = 0.01 · 0.05 = 0.0005 = 1/2000, and the row sum is 0.01.
    EXPECT_EQ(rows[1], "krank\t" + Local("0.0095 (19/2000)\t0.0005 (1/2000)\t0.01 (1/100)"));
    // The column sums are 0.1085 and 1 − 0.1085 = 0.8915, and the grand total is 1.
    EXPECT_EQ(rows[3], "Summe\t" + Local("0.1085 (217/2000)\t0.8915 (1783/2000)\t1"));
    EXPECT_TRUE(copied->text().contains("P(krank|positiv)\t" + Local("0.0876 (19/217)")));
    // The HTML copy carries the row header as a th cell. P(nicht krank ∩ positiv) = 0.99 · 0.1 =
    // 0.099 = 99/1000.
    EXPECT_TRUE(copied->html().contains("<th>nicht krank</th><td>" + Local("0.099 (99/1000)") + "</td>"));

    QTemporaryDir dir;
    const QString svg = dir.filePath("baum.svg"), png = dir.filePath("baum.png");
    // The same call writes an SVG or a PNG depending only on the file name. Both calls are
    // expected to return false, after which the files are read back.
    EXPECT_FALSE(SaveTrees({page.forwardTree, page.reversedTree}, svg));
    EXPECT_FALSE(SaveTrees({page.forwardTree, page.reversedTree}, png));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    EXPECT_TRUE(svgText.contains("<svg"));
    EXPECT_TRUE(svgText.contains("19/217"));
    // The expected width is the two trees side by side with 20 pixels between them, all scaled by
    // three.
    const QImage image(png);
    // Three times the drawing's size, for print.
    EXPECT_EQ(image.width(), 3 * (2 * TreeDiagram::kSize.width() + 20));

    // The one print of the window: the page and its working, through the print preview,
    // printed from there into a file.
    const QString pdf = dir.filePath("seite.pdf");
    // Prints through the preview into a PDF, whose text is then searched for the title, the
    // working and the exact fraction.
    PrintThroughPreview(page.workingPanel->printButton, pdf);
    const QString printed = PdfText(pdf);
    EXPECT_TRUE(printed.contains("Vierfeldertafel")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Satz von Bayes:"));
    EXPECT_TRUE(printed.contains("19/217"));
    // It is the only print command of the window.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        EXPECT_TRUE(button == page.workingPanel->printButton || !button->text().contains("ruck"))
            << button->text().toStdString();
}

} // namespace
} // namespace stochalon::test
