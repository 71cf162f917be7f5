// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/spinedit.h"

#include "platform/application.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace stochalon {
namespace {

// The n field's settings: 2 … 16000, at most 5 characters.
class SpinEditTest : public ::testing::Test {
  protected:
    // The second focusable widget exists so that the focus can leave the field. The limits 2 to
    // 16000 and the length 5 are the ones the cases below test against.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        spin = new SpinEdit;
        other = new QWidget;
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(spin);
        layout->addWidget(other);
        spin->SetMinValue(2);
        spin->SetMaxValue(16000);
        spin->SetMaxLength(5);
        spin->SetValue(100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The focus is set after the window is active, so the key clicks reach the field.
        spin->setFocus();
    }

    // Ctrl+A and Delete clear the whole text, so every case starts from an empty field.
    void Type(const QString& text) {
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Delete);
        QTest::keyClicks(spin, text);
    }

    QWidget window;
    SpinEdit* spin = nullptr;
    QWidget* other = nullptr;
};

// While typing nothing is clamped ("20000" stays), text that is no whole number gives the minimum
// 2 ("", "-", "1.5"), and "123456" stops at 5 characters.
TEST_F(SpinEditTest, TheValueIsTheTextAsAWholeNumberOrTheMinimum) {
    const struct {
        const char* typed;
        const char* text;
        int value;
    } cases[] = {
        {"42", "42", 42}, {"20000", "20000", 20000}, {"-5", "-5", -5},  {"", "", 2},
        {"-", "-", 2},    {"+7", "+7", 7},           {"1.5", "1.5", 2}, {"123456", "12345", 12345},
    };
    // The decimal separator is the user's.
    const QChar separator = QLatin1Char(Application::Instance().DecimalSeparator());
    for (const auto& c : cases) {
        // Each '.' is replaced by the user's separator, so "1.5" is typed as a decimal and not as
        // a refused character.
        Type(QString::fromUtf8(c.typed).replace(QLatin1Char('.'), separator));
        EXPECT_EQ(spin->Text(), QString::fromUtf8(c.text).replace(QLatin1Char('.'), separator)) << c.typed;
        EXPECT_EQ(spin->Value(), c.value) << c.typed;
    }
}

TEST_F(SpinEditTest, TheCheckRefusesCharactersThatBelongToNoNumber) {
    // Letters and spaces are dropped as they are typed, so only "123" is left; Return does not
    // change it.
    Type(QStringLiteral("1a2 b3"));
    EXPECT_EQ(spin->Text(), QStringLiteral("123"));
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(spin->Text(), QStringLiteral("123"));
}

// Each key steps by one and clamps to the limits. Down from "20000" lands on 16000, not 19999, and
// Up from "" gives 3, because empty counts as the minimum 2.
TEST_F(SpinEditTest, SteppingKeepsTheValueWithinTheLimits) {
    const struct {
        const char* typed;
        Qt::Key key;
        const char* text;
    } cases[] = {
        {"100", Qt::Key_Up, "101"},     {"100", Qt::Key_Down, "99"},      {"16000", Qt::Key_Up, "16000"},
        {"2", Qt::Key_Down, "2"},       {"20000", Qt::Key_Down, "16000"}, {"", Qt::Key_Up, "3"},
        {"100", Qt::Key_PageUp, "101"}, {"100", Qt::Key_PageDown, "99"},
    };
    for (const auto& c : cases) {
        Type(QString::fromUtf8(c.typed));
        QTest::keyClick(spin, c.key);
        EXPECT_EQ(spin->Text(), QString::fromUtf8(c.text)) << c.typed;
    }
}

// Leaving clamps whole numbers (20000 → 16000, 0 and -7 → 2), but "-" and "" stay as typed.
TEST_F(SpinEditTest, LeavingTheFieldBringsAWholeNumberWithinTheLimits) {
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {{"20000", "16000"}, {"0", "2"}, {"-7", "2"}, {"500", "500"}, {"-", "-"}, {"", ""}};
    for (const auto& c : cases) {
        // The focus is set again each time, because the previous case moved it to other.
        spin->setFocus();
        Type(QString::fromUtf8(c.typed));
        other->setFocus();
        EXPECT_EQ(spin->Text(), QString::fromUtf8(c.text)) << c.typed;
    }
}

// SetValue clamps as leaving does: 1 is written as 2 and 20000 as 16000.
TEST_F(SpinEditTest, SettingTheValueWritesItWithinTheLimits) {
    spin->SetValue(1);
    EXPECT_EQ(spin->Text(), QStringLiteral("2"));
    spin->SetValue(20000);
    EXPECT_EQ(spin->Text(), QStringLiteral("16000"));
}

} // namespace
} // namespace stochalon
