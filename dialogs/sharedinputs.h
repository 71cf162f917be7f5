// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// n and p of the pages of the binomial window. Each page has fields of its own for them,
// so that it reads as a whole; typing n or p on one page shows the same text on every
// other page, usable or not, and each page judges and computes it as its own typing.

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;

namespace stochalon {

class SharedBinomialInputs : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // Joins a page's n and p fields to those of the pages shared before; a page without
    // one of them passes nullptr.
    void Share(QLineEdit* nField, QLineEdit* pField);

    // Puts n and p into every page's fields at once, as the window's opening does, and
    // then emits Reset: each page computes once, from both new texts.
    void Set(const QString& n, const QString& p);

  signals:
    // n and p were set by Set: every page computes again and may take new starting values
    // for its other fields.
    void Reset();

  private:
    std::vector<QLineEdit*> nFields_;
    std::vector<QLineEdit*> pFields_;
};

} // namespace stochalon
