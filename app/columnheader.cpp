// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The main window's header row: each probability column's p as the hint of its header,
// and a new p for the column by a right click on it, or by F2 for the selected cell's column.

#include "app/mainform.h"

#include "core/numbertext.h"
#include "platform/messageboxes.h"
#include "platform/stringgrid.h"

#include <QAction>

#include <optional>
#include <string>
#include <utility>

namespace stochalon {
namespace {

constexpr int kHintDecimals = 8;
constexpr int kProposalDecimals = 17;
constexpr std::size_t kTitleLength = 10;

// The user's entry as a probability: the first "," stands for "."; digits without a
// point are the decimals ("25" is 0.25). Nothing when the text is no number strictly
// between 0 and 1.
std::optional<Extended> EnteredProbability(std::string text) {
    if (const std::size_t comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    const Parsed<Extended> parsed = ParseReal(WithDecimalPoint(std::move(text)));
    if (!parsed.ok() || parsed.value <= 0 || parsed.value >= 1)
        return std::nullopt;
    return parsed.value;
}

} // namespace

int TForm1::HeaderColumnAt(int x, int y) const {
    // Only what the grid shows: a button released after a drag can lie outside it.
    if (x < 0 || x >= StringGrid1->viewport()->width() || y < 0)
        return 0;
    const int column = StringGrid1->ColAt(x);
    const bool inHeaderRow = StringGrid1->RowAt(y) == 0;
    return inHeaderRow && column >= kFirstValueColumn && column <= kLastValueColumn ? column : 0;
}

void TForm1::StringGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    if (button == Qt::RightButton)
        AskColumnProbability(HeaderColumnAt(x, y));
}

void TForm1::ColumnProbabilityClick() {
    AskColumnProbability(StringGrid1->Col());
}

void TForm1::AskColumnProbability(int column) {
    // Refused during every build, F5 runs among them: a run interrupted by the change
    // would carry its column on from values of the old p.
    if (run_->Running() || column < kFirstValueColumn || column > kLastValueColumn)
        return;
    Extended& p = checked::At(table.ColumnProbabilities, column);
    const std::optional<QString> entry = InputBox(QStringLiteral("Binomialverteilung"),
                                                  QStringLiteral("Neue Wahrscheinlichkeit (0 < p < 1) :"),
                                                  QString::fromStdString(FixedText(p, 0, kProposalDecimals)));
    if (!entry)
        return;
    const std::optional<Extended> entered = EnteredProbability(entry->toStdString());
    if (!entered) {
        ErrorBox(QStringLiteral("fehlerhafte Eingabe!"));
        return;
    }
    // The cells keep their values until the next run computes them with the new p.
    p = *entered;
    std::string& title = checked::At(table.ColumnTitles, column);
    title = FixedText(p, 0, table.Decimals).substr(0, kTitleLength);
    StringGrid1->SetCell(column, 0, title);
}

void TForm1::StringGrid1MouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (Berechnungbeenden1->isEnabled())
        return;
    const int column = HeaderColumnAt(x, y);
    if (column == 0) {
        StringGrid1->SetShowHint(false);
        return;
    }
    StringGrid1->SetHint(
        QString::fromStdString(FixedText(checked::At(table.ColumnProbabilities, column), 0, kHintDecimals)));
    StringGrid1->SetShowHint(true);
}

} // namespace stochalon
