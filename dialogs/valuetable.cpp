// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/valuetable.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stochalon {

// Writes the column titles as the first line, then one line per row, with cells joined by tabs and
// every line ending in a newline. For example, columns {"k", "P"} and one row {"0", "0,5"} give
// "k\tP\n0\t0,5\n". With no rows, only the title line is written.
QString TabSeparated(const PlottedValues& values) {
    QString text = values.columns.join('\t') + '\n';
    for (const QStringList& row : values.rows)
        text += row.join('\t') + '\n';
    return text;
}

ValueTableDialog::ValueTableDialog(const PlottedValues& values, const QString& description, QWidget* parent)
    : QDialog(parent),
      table(new QTableWidget(static_cast<int>(values.rows.size()), static_cast<int>(values.columns.size()))),
      copyButton(new QPushButton(QStringLiteral("&Kopieren"))),
      closeButton(new QPushButton(QStringLiteral("&Schließen"))) {
    setWindowTitle(QStringLiteral("Werte des Diagramms"));
    auto* heading = new QLabel(description);
    heading->setWordWrap(true);
    table->setHorizontalHeaderLabels(values.columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAccessibleName(QStringLiteral("Werte des Diagramms"));
    table->setAccessibleDescription(description);
    // The table already has one row per value row and one column per title. value(col) gives an
    // empty text when a row has fewer cells than there are titles, so a short row leaves blank
    // cells instead of reading past its end.
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col)
            table->setItem(row, col, new QTableWidgetItem(values.rows[row].value(col)));
    table->resizeColumnsToContents();

    // The text is built once, here, and the lambda keeps its own copy. Each "&Kopieren" therefore
    // puts the values given to the constructor on the clipboard, not whatever the table cells
    // hold.
    connect(copyButton, &QPushButton::clicked, this,
            [text = TabSeparated(values)] { QApplication::clipboard()->setText(text); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // As the default button, "Schließen" is the one Enter presses.
    closeButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
    resize(420, 480);
}

} // namespace stochalon
