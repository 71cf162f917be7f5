// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// n and p of the pages of the binomial window, and the level α of those with a test. Each
// page has fields of its own for them, so that it reads as a whole; typing n, p or α on one
// page shows the same text on every other page that has the field, usable or not, and each
// page judges and computes it as its own typing.
// A page that is not shown only takes the text: it computes when it is shown again
// (ComputeShownPages), so that typing costs the computation of the page in view alone.

#include "dialogs/computingpage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;

namespace stochalon {

class SharedBinomialInputs : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // The fields of a page that it shares; nullptr for a field the page does not have.
    struct Fields {
        QLineEdit* n = nullptr;
        QLineEdit* p = nullptr;
        QLineEdit* alpha = nullptr;
    };

    // Joins a page's fields to those of the pages shared before. `compute` computes the
    // page from all its fields; it runs when the page is shown after a text it took while
    // hidden.
    void Share(const Fields& fields, std::function<void()> compute);
    // Joins the fields of `page` as above, computing by its Recompute, and makes the page
    // Restart at every Reset.
    void Share(ComputingPage& page, const Fields& fields);

    // Puts n and p into every page's fields at once, as the window's opening does (α stays
    // as the user left it), and then emits Reset: each page computes once, from both new texts.
    void Set(const QString& n, const QString& p);

    // Computes every page that took a new n or p while hidden and is shown now, as after
    // a change of the window's current page.
    void ComputeShownPages();

  signals:
    // n and p were set by Set: every page computes again and may take new starting values
    // for its other fields.
    void Reset();

  private:
    struct Page {
        Fields fields;
        HeldComputation computation;
    };

    // Copies `text`, typed into `field` of page `from`, to the same field of every other page.
    void Spread(std::size_t from, QLineEdit* Fields::*field, const QString& text);

    std::vector<Page> pages_;
};

} // namespace stochalon
