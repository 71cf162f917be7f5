// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/placement.h"

#include <QValidator>

#include <algorithm>

namespace stochalon {
namespace {

// Limits what the user enters; QLineEdit's own maximum length would also cut texts that
// the program sets. A longer text that the program set may be shortened, not lengthened.
class LengthLimit : public QValidator {
  public:
    LengthLimit(int maxLength, QLineEdit* field) : QValidator(field), maxLength_(maxLength) {
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& text) { shownLength_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        return input.size() <= std::max<qsizetype>(maxLength_, shownLength_) ? Acceptable : Invalid;
    }

  private:
    int maxLength_;
    qsizetype shownLength_ = 0;
};

} // namespace

QLabel* PlacedLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                    Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QLabel* GrowingLabel(QWidget* parent, const QString& text, QPoint topLeft, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(topLeft);
    label->adjustSize();
    return label;
}

QLabel* WrappedLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                     Qt::Alignment alignment) {
    QLabel* label = PlacedLabel(parent, text, geometry, font, alignment);
    label->setWordWrap(true);
    return label;
}

QLineEdit* PlacedField(QWidget* parent, int maxLength, const QRect& geometry, const QFont& font) {
    auto* field = new QLineEdit(parent);
    field->setFont(font);
    field->setValidator(new LengthLimit(maxLength, field));
    field->setGeometry(geometry);
    return field;
}

} // namespace stochalon
