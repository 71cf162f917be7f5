// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The keyboard of the windows designed for this program, "Binomialverteilung: Bereiche,
// Tests, Intervalle" with its pages, the Vierfeldertafel and the Wahrscheinlichkeitsrechner:
// every field's label gives it an access letter, no two controls in view share a letter, and
// Alt with the letter puts the focus into the field.

#include "dialogs/fourfoldwindow.h"
#include "dialogs/probabilitycalculator.h"
#include "dialogs/rangewindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace stochalon::test {
namespace {

// A window's state in which other controls are in view: a page of its tabs, a distribution.
struct View {
    QString name;
    QWidget* window;
    std::function<void()> show;
};

// Expects the access letters of the controls in view to differ, and returns the letter of
// each label's buddy. Qt gives a letter only to a control that is visible, so the letters of
// a hidden page are free to reuse.
QMap<QWidget*, QKeySequence> DistinctLettersInView(QWidget& window) {
    QMap<QKeySequence, QString> seen;
    QMap<QWidget*, QKeySequence> fieldKeys;
    const auto add = [&seen](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return key;
        EXPECT_FALSE(seen.contains(key)) << text.toStdString() << " and " << seen.value(key).toStdString();
        seen.insert(key, text);
        return key;
    };
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->buddy() != nullptr)
            fieldKeys.insert(label->buddy(), add(label->text()));
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            add(button->text());
    for (QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            add(tabs->tabText(tab));
    return fieldKeys;
}

TEST(AccessLetters, EveryFieldInViewHasALetterOfItsOwnThatReachesIt) {
    BinomialRangeWindow ranges([] { return BinomialStart{100, 0.3L, 1}; });
    FourfoldWindow fourfold;
    ProbabilityCalculatorWindow calculator;
    std::vector<View> views;
    for (int tab = 0; tab < ranges.pages->count(); ++tab)
        views.push_back(
            {ranges.pages->tabText(tab), &ranges, [&ranges, tab] { ranges.pages->setCurrentIndex(tab); }});
    views.push_back({QStringLiteral("Vierfeldertafel"), &fourfold, [&fourfold] { fourfold.Open(); }});
    QComboBox* distributions = calculator.page->distributionChoice;
    for (int i = 0; i < distributions->count(); ++i)
        views.push_back({distributions->itemText(i), &calculator,
                         [distributions, i] { distributions->setCurrentIndex(i); }});

    for (const View& view : views) {
        SCOPED_TRACE(view.name.toStdString());
        view.window->show();
        view.show();
        QApplication::setActiveWindow(view.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.window));
        const QMap<QWidget*, QKeySequence> fieldKeys = DistinctLettersInView(*view.window);
        for (QLineEdit* field : view.window->findChildren<QLineEdit*>()) {
            if (!field->isVisible() || qobject_cast<QAbstractSpinBox*>(field->parentWidget()) != nullptr)
                continue;
            const QKeySequence key = fieldKeys.value(field);
            ASSERT_FALSE(key.isEmpty()) << field->text().toStdString();
            if (!field->isEnabled())
                continue;
            QTest::keySequence(QApplication::focusWidget(), key);
            EXPECT_TRUE(field->hasFocus()) << key.toString().toStdString();
        }
        view.window->hide();
    }
}

} // namespace
} // namespace stochalon::test
