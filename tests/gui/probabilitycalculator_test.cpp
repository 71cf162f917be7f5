// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The window "Wahrscheinlichkeitsrechner" opened with F12 from the real main window and
// driven by keys: it answers as the command "verteilung" does.

#include "app/commandline.h"
#include "app/dialogwiring.h"
#include "dialogs/probabilitycalculator.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sstream>
#include <string>
#include <vector>

namespace stochalon::test {
namespace {

class ProbabilityCalculatorTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        window = std::make_unique<ProbabilityCalculatorWindow>(form.get());
        ConnectProbabilityCalculator(*form, *window);
        QTest::keyClick(form->SpinEdit1, Qt::Key_F12);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        page = window->page;
    }

    // Picks the entry `index` of a choice with the arrow keys, as the user would.
    static void Choose(QComboBox* choice, int index) {
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(choice, Qt::Key_Down);
        ASSERT_EQ(choice->currentIndex(), index);
    }

    // Replaces a field's text by typing: select all, delete, type.
    static void Type(const NotedField& input, const QString& text) {
        input.field->setFocus();
        QTest::keyClick(input.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input.field, Qt::Key_Delete);
        QTest::keyClicks(input.field, text);
    }

    std::unique_ptr<ProbabilityCalculatorWindow> window;
    ProbabilityCalculatorPage* page = nullptr;
};

// The command's first line under the same separator.
std::string CommandAnswer(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RunCommandLine(args, out, err, Application::Instance().DecimalSeparator());
    const std::string text = out.str();
    return text.substr(0, text.find('\n'));
}

TEST_F(ProbabilityCalculatorTest, F12OpensItBesideTheMainWindowWhichStaysUsable) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(ProbabilityCalculatorTest, TypedQuestionsGetTheCommandsAnswer) {
    // Index into the distribution and question choices, the typed texts of the parameters and
    // of a, b, q (numbers written with "."), and the same call of the command.
    const struct {
        int distribution, question;
        std::vector<const char*> parameters;
        const char *a, *b, *q;
        std::vector<std::string> command;
    } cases[] = {
        {0, 1, {"100", "0.5"}, "", "41", "", {"verteilung", "binomial", "100", "0.5", "--bis", "41"}},
        {0, 5, {"100", "1/6"}, "", "", "0.5", {"verteilung", "binomial", "100", "1/6", "--quantil", "0.5"}},
        {1,
         0,
         {"49", "6", "6"},
         "3",
         "",
         "",
         {"verteilung", "hypergeometrisch", "49", "6", "6", "--gleich", "3"}},
        {2, 2, {"3"}, "2", "", "", {"verteilung", "poisson", "3", "--ab", "2"}},
        {3, 3, {"0.2"}, "2", "5", "", {"verteilung", "geometrisch", "0.2", "--von", "2", "--bis", "5"}},
        {4,
         4,
         {"100", "15"},
         "70",
         "130",
         "",
         {"verteilung", "normal", "100", "15", "--ausserhalb", "70", "130"}},
        {5, 5, {"0.5"}, "", "", "0.9", {"verteilung", "exponential", "0.5", "--quantil", "0.9"}},
        {6, 1, {"2", "6"}, "", "3.5", "", {"verteilung", "gleichverteilt", "2", "6", "--bis", "3.5"}},
    };
    for (const auto& c : cases) {
        Choose(page->distributionChoice, c.distribution);
        Choose(page->questionChoice, c.question);
        for (std::size_t i = 0; i < c.parameters.size(); ++i)
            Type(page->parameters[c.distribution][i], Local(c.parameters[i]));
        for (const auto& [input, text] : {std::pair{&page->a, c.a}, {&page->b, c.b}, {&page->q, c.q}})
            if (*text != '\0')
                Type(*input, Local(text));
        std::vector<std::string> command = c.command;
        for (std::string& argument : command)
            argument = Local(argument.c_str()).toStdString();
        const QString expected = QString::fromStdString(CommandAnswer(command));
        EXPECT_EQ(page->answerResult->text(), expected) << ::testing::PrintToString(c.command);
        // A screen reader hears the meaning with the value.
        EXPECT_EQ(page->answerResult->accessibleName(), expected);
        EXPECT_TRUE(page->meanResult->accessibleName().startsWith(QStringLiteral("E(X) = ")));
        EXPECT_TRUE(page->sigmaResult->accessibleName().startsWith(QStringLiteral("σ = ")));
    }
}

TEST_F(ProbabilityCalculatorTest, AnUnusableFieldShowsItsNoteAndDashes) {
    Choose(page->distributionChoice, 0);
    Choose(page->questionChoice, 1);
    Type(page->b, QStringLiteral("41"));
    EXPECT_EQ(page->answerResult->accessibleName(), Local("P(X ≤ 41) = 0.0443130400570338"));
    const NotedField& p = page->parameters[0][1];
    Type(p, QStringLiteral("2"));
    EXPECT_EQ(p.note->text(), QStringLiteral("p muss kleiner als 1 sein"));
    for (QLabel* result : {page->answerResult, page->meanResult, page->sigmaResult})
        EXPECT_EQ(result->text(), QStringLiteral("–"));
    EXPECT_EQ(page->answerResult->accessibleName(), QStringLiteral("P(X ≤ b) = –"));
    EXPECT_EQ(page->meanResult->accessibleName(), QStringLiteral("E(X) = –"));
    EXPECT_FALSE(page->saveButton->isEnabled());
    Type(p, Local("0.5"));
    EXPECT_EQ(page->answerResult->text(), Local("P(X ≤ 41) = 0.0443130400570338"));
}

TEST_F(ProbabilityCalculatorTest, EscClosesIt) {
    QTest::keyClick(page->distributionChoice, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace stochalon::test
