// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/arithmetic_fault.h"
#include "core/keyfilters.h"
#include "platform/fieldfilter.h"
#include "platform/keypress.h"
#include "platform/spinedit.h"
#include "tests/gui/modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace stochalon {
namespace {

// A form with one edit, a key preview and a handler of the edit's own.
class KeyPressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layout and the edit become children of the form, which deletes them when it goes.
        auto* layout = new QVBoxLayout(&form);
        edit = new QLineEdit;
        layout->addWidget(edit);
        // The preview on the form sees each typed character of its child widgets before the
        // widget's own handler. It changes the character in place, here turning 'a' into 'b'.
        SetKeyPreview(&form, [this](char32_t& key) {
            previewSaw.push_back(key);
            if (key == U'a')
                key = U'b';
        });
        // Setting the key to 0 swallows the character. Throwing makes the fault reach the error
        // display.
        SetKeyPressHandler(edit, [this](char32_t& key) {
            controlSaw.push_back(key);
            if (key == U'x')
                key = 0;
            if (key == U'!')
                throw ArithmeticFault(FaultKind::Range);
        });
        form.show();
        // Without the focus on the edit, the key clicks below would not reach its handler.
        edit->setFocus();
    }

    QWidget form;
    QLineEdit* edit = nullptr;
    // These vectors record what each stage saw, in order, so the tests can compare both sequences.
    std::vector<char32_t> previewSaw;
    std::vector<char32_t> controlSaw;
};

TEST_F(KeyPressTest, ThePreviewRunsBeforeTheControlsHandlerAndMayReplace) {
    QTest::keyClicks(edit, QStringLiteral("ca"));
    EXPECT_EQ(edit->text(), QStringLiteral("cb"));
    // The preview gets the raw keys, while the handler gets 'b', the preview's replacement.
    EXPECT_EQ(previewSaw, (std::vector<char32_t>{U'c', U'a'}));
    EXPECT_EQ(controlSaw, (std::vector<char32_t>{U'c', U'b'}));
}

TEST_F(KeyPressTest, ASwallowedCharacterIsNotTyped) {
    QTest::keyClicks(edit, QStringLiteral("yxz"));
    // The x was swallowed, so only the y and the z are typed.
    EXPECT_EQ(edit->text(), QStringLiteral("yz"));
}

TEST_F(KeyPressTest, BackspaceIsCharacterEight) {
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // Backspace still edits, and the preview sees it as kBackspaceCharacter.
    EXPECT_EQ(previewSaw.back(), kBackspaceCharacter);
}

TEST_F(KeyPressTest, ChordsAndKeysThatTypeNothingPassUnseen) {
    QTest::keyClicks(edit, QStringLiteral("wxyz"));
    // Clearing drops the typed letters, so only the keys below count.
    previewSaw.clear();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // The x was swallowed while typing, so Ctrl+A selects "wyz". The chord itself selects text but
    // reaches no filter.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("wyz"));
    QTest::keyClick(edit, Qt::Key_Home);
    // Delete at the start removes the 'w'. Like Home and F5, it types no character, so the preview
    // never sees it.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_F5);
    EXPECT_EQ(edit->text(), QStringLiteral("yz"));
    EXPECT_TRUE(previewSaw.empty());
}

TEST_F(KeyPressTest, AButtonTakesItsKeysItselfAndSpacePressesIt) {
    auto* button = new QPushButton(QStringLiteral("&Beenden"), &form);
    form.layout()->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button->setFocus();
    // Space on a focused button clicks it without passing through the form's preview.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(previewSaw.empty());
    // The fields still get what the filters let through.
    QTest::keyClicks(edit, QStringLiteral("a b"));
    // The preview still turns 'a' into 'b'. The space passes unchanged.
    EXPECT_EQ(edit->text(), QStringLiteral("b b"));
}

TEST_F(KeyPressTest, AFaultInAHandlerReachesTheErrorDisplayAndTheCharacterIsNotTyped) {
    test::BoxSeen seen;
    // The answer is armed before typing, because the fault's message box is modal and blocks the
    // key click until it is answered.
    test::AnswerNextBox(seen, QStringLiteral("OK"));
    QTest::keyClicks(edit, QStringLiteral("1!2"));
    EXPECT_EQ(seen.text, QString::fromUtf8("Fehler bei Bereichsprüfung."));
    // The '!' is dropped after the fault, and typing goes on normally with the '2'.
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

} // namespace
} // namespace stochalon

namespace stochalon {
namespace {

// What reaches a digit field and the n field when a key is typed with modifiers held.
TEST(TypedCharacterTest, AltMetaAndAltGrCharactersGoThroughTheFilters) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* digits = new QLineEdit;
    auto* spin = new SpinEdit;
    layout->addWidget(digits);
    layout->addWidget(spin);
    // The digit field keeps only what DigitFilter lets through.
    SetFieldFilter(digits, DigitFilter);
    spin->SetMinValue(2);
    spin->SetMaxValue(16000);
    // A range of 2 to 16000 and at most 5 characters leave room for "107".
    spin->SetMaxLength(5);
    form.show();

    const struct {
        char key;
        Qt::KeyboardModifiers modifiers;
        // A case either types its key like an unmodified key or leaves both fields unchanged.
        const char* digitField; // the text after typing into "1"
        const char* spinField;  // the text after typing into "10"
    } cases[] = {
        {'q', Qt::AltModifier, "1", "10"},
        {'q', Qt::MetaModifier, "1", "10"},
        {'@', Qt::ControlModifier | Qt::AltModifier, "1", "10"}, // AltGr
        {'7', Qt::AltModifier, "17", "107"},
        {'7', Qt::MetaModifier, "17", "107"},
        {'7', Qt::NoModifier, "17", "107"},
    };
    for (const auto& c : cases) {
        // Each round starts again from "1", so one case's result cannot carry into the next.
        digits->setText("1");
        QTest::keyClick(digits, c.key, c.modifiers);
        EXPECT_EQ(digits->text(), c.digitField) << c.key << " " << c.modifiers;
        spin->SetValue(10);
        spin->setFocus();
        // End puts the cursor after "10", so a typed digit is appended, giving "107".
        QTest::keyClick(spin, Qt::Key_End);
        QTest::keyClick(spin, c.key, c.modifiers);
        EXPECT_EQ(spin->Text(), c.spinField) << c.key << " " << c.modifiers;
    }
}

} // namespace
} // namespace stochalon
