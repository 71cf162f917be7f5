// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The window "Simulation" opened with Strg+F12 from the real main window: a run from a typed
// Startwert shows what the command "simulation" prints for it, a stopped run what it has,
// and the Galton board paused and stepped moves on by one row.

#include "app/commandline.h"
#include "app/dialogwiring.h"
#include "core/galtonboard.h"
#include "dialogs/binomialsimulationpage.h"
#include "dialogs/galtonboardpage.h"
#include "dialogs/simulationwindow.h"
#include "dialogs/testsimulationpage.h"
#include "dialogs/urnsimulationpage.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/resultlabels.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include <sstream>
#include <string>
#include <vector>

namespace stochalon::test {
namespace {

class SimulationWindowTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        window = std::make_unique<SimulationWindow>(form.get());
        ConnectSimulation(*form, *window);
        QTest::keyClick(form->SpinEdit1, Qt::Key_F12, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Picks the experiment `index` with the arrow keys, as the user would.
    void Choose(int index) {
        window->experimentChoice->setFocus();
        QTest::keyClick(window->experimentChoice, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(window->experimentChoice, Qt::Key_Down);
        ASSERT_EQ(window->experimentPages->currentIndex(), index);
    }

    // Types `text` as the field's whole new text.
    static void Type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // What the command prints for `args`, with the window's decimal separator.
    static std::vector<QString> CommandLines(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCommandLine(args, out, err, Application::Instance().DecimalSeparator()), kExitOk)
            << err.str();
        std::vector<QString> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(QString::fromStdString(line));
        return lines;
    }

    std::unique_ptr<SimulationWindow> window;
};

TEST_F(SimulationWindowTest, ASeededBinomialRunShowsTheCommandsNumbers) {
    auto& page = *static_cast<BinomialSimulationPage*>(window->experiments[0]);
    Type(page.n.field, QStringLiteral("40"));
    Type(page.p.field, Local("0.35"));
    Type(page.repetitions.field, QStringLiteral("5000"));
    Type(window->seedField, QStringLiteral("424242"));
    QTest::keyClick(window->seedField, Qt::Key_Return); // the default button

    const auto lines = CommandLines(
        {"simulation", "binomial", "40", "0.35", "--wiederholungen", "5000", "--startwert", "424242"});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], QStringLiteral("Startwert = 424242"));
    EXPECT_EQ(page.meanResult->text(), lines[1]);
    EXPECT_EQ(page.deviationResult->text(), lines[2]);
    EXPECT_EQ(page.extentResult->text(), QStringLiteral("Simuliert = 5000 Wiederholungen"));
    EXPECT_EQ(page.meanResult->accessibleName(), lines[1]);
    EXPECT_EQ(page.muResult->text(), QStringLiteral("μ = 14"));
    // The Startwert stays: the same run again gives the same numbers; a change of an input
    // greys them until the next run.
    const QString mean = page.meanResult->text();
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(page.meanResult->text(), mean);
    Type(page.n.field, QStringLiteral("41"));
    EXPECT_TRUE(Grey(page.meanResult));
}

TEST_F(SimulationWindowTest, ASeededTestRunShowsTheCommandsRejections) {
    Choose(3);
    auto& page = *static_cast<TestSimulationPage*>(window->experiments[3]);
    Type(page.n.field, QStringLiteral("50"));
    Type(page.p0.field, Local("0.5"));
    Type(page.alpha.field, Local("0.05"));
    page.sideChoice->setFocus();
    QTest::keyClick(page.sideChoice, Qt::Key_Home); // links
    Type(page.p.field, Local("0.4"));
    Type(page.repetitions.field, QStringLiteral("2000"));
    Type(window->seedField, QStringLiteral("7"));
    QTest::mouseClick(window->startButton, Qt::LeftButton);

    const auto lines = CommandLines({"simulation", "test", "50", "0.5", "0.05", "links", "0.4",
                                     "--wiederholungen", "2000", "--startwert", "7"});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(page.rejectionsResult->text(), lines[1]);
    EXPECT_EQ(page.shareResult->text(), lines[2]);
    EXPECT_EQ(page.exactResult->text(), QStringLiteral("exakt (Güte)") + lines[3].mid(5));
    EXPECT_EQ(page.regionResult->text(), QStringLiteral("Ablehnungsbereich = X ≤ 18"));
}

// A run of 10⁷ urn draws of 16000 balls each takes far longer than the test: the stop button,
// pressed while the run shows its progress, ends it with what it has.
TEST_F(SimulationWindowTest, AStoppedRunShowsWhatItHasMarkedIncomplete) {
    Choose(4);
    auto& page = *static_cast<UrnSimulationPage*>(window->experiments[4]);
    Type(page.balls.field, QStringLiteral("16000"));
    Type(page.marked.field, QStringLiteral("4000"));
    Type(page.drawn.field, QStringLiteral("16000"));
    Type(page.repetitions.field, QStringLiteral("10000000"));
    bool progressShown = false;
    bool fieldsLocked = false;
    QTimer::singleShot(SimulationWindow::kProgressAfterMs + 300, window.get(), [&] {
        progressShown = window->progress->isVisible();
        fieldsLocked = page.balls.field->isReadOnly() && !window->experimentChoice->isEnabled();
        QTest::mouseClick(window->stopButton, Qt::LeftButton);
    });
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(fieldsLocked);
    EXPECT_TRUE(page.extentResult->text().startsWith(QStringLiteral("Simuliert = unvollständig: ")))
        << page.extentResult->text().toStdString();
    EXPECT_TRUE(page.extentResult->text().endsWith(QStringLiteral(" von 10000000 Wiederholungen")));
    // Every draw without putting back takes all 16000 balls: all 4000 marked ones.
    EXPECT_EQ(page.meanWithoutResult->text(), QStringLiteral("Mittelwert ohne Zurücklegen = 4000"));
    EXPECT_FALSE(window->progress->isVisible());
    EXPECT_TRUE(window->startButton->isEnabled());
    EXPECT_FALSE(window->stopButton->isEnabled());
}

// Paused, the board stands still; a single step moves every falling ball one row down, drops
// those past the last row into their bins and lets new ones in at the top.
TEST_F(SimulationWindowTest, TheGaltonBoardPausedAndSteppedMovesOnByOneRow) {
    Choose(2);
    auto& page = *static_cast<GaltonBoardPage*>(window->experiments[2]);
    Type(page.rows.field, QStringLiteral("10"));
    Type(page.balls.field, QStringLiteral("4000"));
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    ASSERT_TRUE(page.frameTimer.isActive());
    QTest::qWait(100);
    QTest::mouseClick(page.pauseButton, Qt::LeftButton);
    ASSERT_TRUE(page.pauseButton->isChecked());
    const std::vector<FallingBall> before = page.Board()->Falling();
    const std::uint64_t landedBefore = page.Board()->Landed();
    QTest::qWait(100);
    EXPECT_EQ(page.Board()->Falling().size(), before.size()) << "moved while paused";

    QTest::mouseClick(page.stepButton, Qt::LeftButton);
    const std::vector<FallingBall>& after = page.Board()->Falling();
    std::size_t leaving = 0;
    for (const FallingBall& ball : before)
        leaving += ball.row + 1 == 10 ? 1 : 0;
    EXPECT_EQ(page.Board()->Landed(), landedBefore + leaving);
    ASSERT_GE(after.size(), before.size() - leaving);
    for (std::size_t i = 0; i + leaving < before.size(); ++i) {
        EXPECT_EQ(after[i].path, before[i + leaving].path);
        EXPECT_EQ(after[i].row, before[i + leaving].row + 1);
    }
    EXPECT_EQ(after.back().row, 0u);
    EXPECT_TRUE(page.extentResult->text().startsWith(QStringLiteral("Gefallen = unvollständig: ")));

    // Stopped, the bins keep what fell; the balls still falling are not counted.
    QTest::mouseClick(window->stopButton, Qt::LeftButton);
    EXPECT_FALSE(page.frameTimer.isActive());
    EXPECT_FALSE(page.Running());
    EXPECT_FALSE(page.stepButton->isEnabled());
}

// Run to its end at the highest speed, the animated board fills its bins as the plain run
// from the same Startwert does.
TEST_F(SimulationWindowTest, TheGaltonBoardFillsItsBinsAsTheRunFromItsStartwert) {
    Choose(2);
    auto& page = *static_cast<GaltonBoardPage*>(window->experiments[2]);
    Type(page.rows.field, QStringLiteral("6"));
    Type(page.balls.field, QStringLiteral("300"));
    Type(window->seedField, QStringLiteral("99"));
    page.speed->setValue(page.speed->maximum());
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.Running(); }, 10000));
    EXPECT_EQ(page.Board()->Bins(), SimulateGaltonBoard(99, 6, 0.5, 300, {}).counts);
    EXPECT_EQ(page.extentResult->text(), QStringLiteral("Gefallen = 300 Kugeln"));
}

TEST_F(SimulationWindowTest, ABadStartwertIsNamedAndCannotStart) {
    Type(window->seedField, QStringLiteral("18446744073709551616"));
    EXPECT_EQ(window->seedNote->text(),
              QStringLiteral("Der Startwert darf höchstens 18446744073709551615 sein"));
    EXPECT_FALSE(window->startButton->isEnabled());
    Type(window->seedField, QString());
    EXPECT_TRUE(window->startButton->isEnabled());
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    // A fresh Startwert, shown so that the run can be repeated.
    EXPECT_FALSE(window->seedField->text().isEmpty());
}

// Each control has its name for a screen reader, and Alt with a letter reaches one control of
// the page shown.
TEST_F(SimulationWindowTest, EveryControlIsNamedAndHasItsOwnAccessLetter) {
    for (int index = 0; index < window->experimentChoice->count(); ++index) {
        Choose(index);
        QWidget* page = window->experimentPages->currentWidget();
        QMap<QKeySequence, QString> seen;
        QStringList texts{window->startButton->text(), window->stopButton->text()};
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() && label->isVisibleTo(window.get()))
                texts << label->text();
        for (QPushButton* button : page->findChildren<QPushButton*>())
            texts << button->text();
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            ASSERT_FALSE(key.isEmpty()) << text.toStdString();
            EXPECT_FALSE(seen.contains(key))
                << text.toStdString() << " and " << seen.value(key).toStdString();
            seen.insert(key, text);
        }
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QSlider*>(control)) {
                EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            }
        }
    }
}

TEST_F(SimulationWindowTest, EscClosesTheWindow) {
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace stochalon::test
