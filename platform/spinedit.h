// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A number field with up and down buttons. Its text is free within a typed-character check
// (Qt's own spin box would refuse texts such as "20000" or "-" on the way): the value is
// the text read as a whole number, or the minimum when the text is none; stepping and
// leaving the field bring the value within minimum … maximum.

#include <QAbstractSpinBox>

#include <cstdint>

namespace stochalon {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

  public:
    explicit SpinEdit(QWidget* parent = nullptr);

    std::int32_t MinValue() const { return minValue_; }
    std::int32_t MaxValue() const { return maxValue_; }
    void SetMinValue(std::int32_t value) { minValue_ = value; }
    void SetMaxValue(std::int32_t value) { maxValue_ = value; }
    void SetMaxLength(int length);

    // The text as a whole number, or the minimum when the text is none.
    std::int32_t Value() const;
    // Writes the value, brought within minimum … maximum, as the text.
    void SetValue(std::int64_t value);

    QString Text() const;

    void stepBy(int steps) override;

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Digits, "+", "-", the decimal separator and control characters other than Enter.
    bool AdmitsCharacter(char32_t key) const;
    std::int64_t Clamped(std::int64_t value) const;

    std::int32_t minValue_ = 0;
    std::int32_t maxValue_ = 100;
};

} // namespace stochalon
