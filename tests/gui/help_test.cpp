// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The "Hilfe" menu: its place and keys, the guide that F1 opens and the About box.

#include "core/version.h"
#include "dialogs/guide.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>

#include <set>

namespace stochalon::test {
namespace {

// The help menu is taken as the last top-level action of the menu bar. The result is null when the
// bar is empty or when that last action has no submenu.
QMenu* HelpMenu(const TForm1& form) {
    const QList<QAction*> bar = form.MainMenu1->actions();
    return bar.isEmpty() ? nullptr : bar.last()->menu();
}

TEST_F(MainFormTest, TheHelpMenuStandsLastWithUniqueAccessLetters) {
    QMenu* help = HelpMenu(*form);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->title(), QStringLiteral("&Hilfe"));
    const QList<QAction*> commands = help->actions();
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0]->text(), QStringLiteral("&Kurzanleitung"));
    EXPECT_EQ(commands[0]->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(commands[1]->text(), QString::fromUtf8("Ü&ber Stochalon"));
    // std::set::insert reports .second as false for a letter already present. Letters are lowered
    // first, so 'K' and 'k' count as a duplicate.
    std::set<QChar> letters;
    for (const QAction* command : commands) {
        // The access letter is the character after the first '&': "&Kurzanleitung" gives 'k' and
        // "Ü&ber Stochalon" gives 'b'. The ASSERT stops the test if a command has no '&'.
        const qsizetype amp = command->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << command->text().toStdString();
        EXPECT_TRUE(letters.insert(command->text().at(amp + 1).toLower()).second)
            << command->text().toStdString();
    }
}

TEST_F(MainFormTest, F1OpensTheGuideToEveryWindowAndKey) {
    // F1 goes to a child control of the main window, not to the window itself.
    QTest::keyClick(form->SpinEdit1, Qt::Key_F1);
    GuideWindow* guide = form->guideWindow;
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Kurzanleitung"));
    // Different minimum and maximum sizes mean the guide window can be resized.
    EXPECT_NE(guide->minimumSize(), guide->maximumSize());
    const QString text = guide->page->toPlainText();
    // Every key the main window answers to, every window and the command line.
    for (const char* expected :
         {"F5", "Esc", "F6", "F7", "F8", "F9", "F11", "Strg+C", "Strg+Umschalt+C", "Strg+S", "Strg+P",
          "Alt+X", "Optionen", "Dezimaltrennzeichen", "stochalon --hilfe"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Not modal: the main window takes keys while the guide stays open beside it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window is made active again so that the typed digits reach it. The value 12 then
    // shows it took keys while the guide stayed visible.
    form->activateWindow();
    WaitUntilActive();
    TypeN(QStringLiteral("12"));
    EXPECT_EQ(form->SpinEdit1->Value(), 12);
    EXPECT_TRUE(guide->isVisible());
    // Esc closes it.
    QTest::keyClick(form->SpinEdit1, Qt::Key_F1);
    // The second F1 must make the already open guide the active window again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    // Esc is sent to the text page inside the guide, where the focus sits.
    QTest::keyClick(guide->page, Qt::Key_Escape);
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(MainFormTest, TheAboutBoxNamesVersionLicenceAndQt) {
    BoxSeen seen;
    // The answer is arranged before the trigger, and seen is read right after it. The box is
    // therefore met and closed within the trigger call.
    AnswerNextBox(seen, QStringLiteral("OK"));
    // Action 1 is "Über Stochalon", as the previous test checks.
    HelpMenu(*form)->actions().at(1)->trigger();
    EXPECT_EQ(seen.caption, QString::fromUtf8("Über Stochalon"));
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    // "Stochalon " STOCHALON_VERSION joins by literal concatenation, so the macro has to expand to
    // a string literal.
    for (const QString& expected :
         {QStringLiteral("Stochalon " STOCHALON_VERSION), QStringLiteral("GPL-3.0-or-later"),
          QStringLiteral("Die Autorinnen und Autoren von Stochalon"),
          QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"),
          QStringLiteral("Qt-Version: ") + qVersion()})
        EXPECT_TRUE(seen.text.contains(expected)) << expected.toStdString();
    // Waits until the main window is active again after the box has closed.
    WaitUntilActive();
}

} // namespace
} // namespace stochalon::test
