// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/sharedinputs.h"

#include "platform/guard.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace stochalon {

void SharedBinomialInputs::Share(const Fields& fields, std::function<void()> compute) {
    // The page's index in pages_, captured by its field connections, lets Spread skip the page the
    // text was typed on.
    const std::size_t index = pages_.size();
    // The page's computation is tied to its first field present, n before p before α.
    QLineEdit* onPage = fields.n != nullptr ? fields.n : fields.p != nullptr ? fields.p : fields.alpha;
    pages_.push_back({fields, {onPage, std::move(compute)}});
    // Each present field copies its text into the same member's field of every other page; a page
    // without that field is passed over.
    for (const auto& [field, member] : {std::pair{fields.n, &Fields::n}, std::pair{fields.p, &Fields::p},
                                        std::pair{fields.alpha, &Fields::alpha}})
        if (field != nullptr)
            connect(field, &QLineEdit::textChanged, this,
                    [this, index, member = member](const QString& text) { Spread(index, member, text); });
}

void SharedBinomialInputs::Share(ComputingPage& page, const Fields& fields) {
    Share(fields, [&page] { page.Recompute(); });
    // Reset reaches every page shared this way, which then restarts from the new n and p.
    connect(this, &SharedBinomialInputs::Reset, &page, Guarded([&page] { page.Restart(); }));
}

void SharedBinomialInputs::Spread(std::size_t from, QLineEdit* Fields::*field, const QString& text) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        QLineEdit* other = page.fields.*field;
        // A field that already shows the text is left alone, so that the copies do not
        // echo back and forth.
        if (i == from || other == nullptr || other->text() == text)
            continue;
        // A hidden page gets the text silently and holds its computation until ComputeShownPages
        // finds it shown.
        if (page.computation.Shown()) {
            other->setText(text); // the page computes as at its own typing
        } else {
            const QSignalBlocker block(other);
            other->setText(text);
            page.computation.Hold();
        }
    }
}

void SharedBinomialInputs::Set(const QString& n, const QString& p) {
    for (Page& page : pages_) {
        for (const auto& [field, text] : {std::pair{page.fields.n, &n}, std::pair{page.fields.p, &p}})
            if (field != nullptr) {
                // Signals are blocked so no page computes or spreads during the setting; α is left
                // as it is, and Reset then restarts the pages.
                const QSignalBlocker block(field);
                field->setText(*text);
            }
        page.computation.Drop();
    }
    emit Reset();
}

void SharedBinomialInputs::ComputeShownPages() {
    for (Page& page : pages_)
        page.computation.ComputeIfShown();
}

} // namespace stochalon
