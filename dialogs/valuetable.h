// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The values a chart plots, shown as a table of their own, which a screen reader reads cell by
// cell and which "&Kopieren" puts on the clipboard tab separated, as a spreadsheet takes it.

#include "dialogs/plottedchart.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace stochalon {

// The values as lines of tab separated texts, the column titles first.
QString TabSeparated(const PlottedValues& values);

class ValueTableDialog : public QDialog {
    Q_OBJECT

  public:
    // `description` says what the chart shows; it heads the table.
    ValueTableDialog(const PlottedValues& values, const QString& description, QWidget* parent);

    QTableWidget* table;
    QPushButton* copyButton;
    QPushButton* closeButton;
};

} // namespace stochalon
