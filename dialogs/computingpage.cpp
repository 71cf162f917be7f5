// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/computingpage.h"

#include "dialogs/chartexport.h"
#include "dialogs/plottedchart.h"
#include "dialogs/valuetable.h"
#include "dialogs/workingpanel.h"
#include "platform/application.h"
#include "platform/guard.h"
#include "platform/staleresult.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stochalon {

ComputingPage::ComputingPage(QWidget* parent) : QWidget(parent) {}

void ComputingPage::Restart() {
    Recompute();
}

NotedField ComputingPage::AddField(QGridLayout* grid, const FieldShape& shape, const char* text) {
    const NotedField input = AddNotedField(this, grid, shape);
    // The names' column as wide on every page, so that n stands at the same place on each.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("p₀ = ")) + 4);
    input.field->setText(QString::fromUtf8(text));
    connect(input.field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    if (focusProxy() == nullptr)
        setFocusProxy(input.field);
    return input;
}

bool ComputingPage::ShowNotes(std::initializer_list<NoteOf> notes) {
    bool usable = true;
    for (const NoteOf& note : notes) {
        ShowNote(note.input, note.problem);
        usable = usable && !note.problem;
    }
    return usable;
}

ComputingPage::ChartButtons ComputingPage::CreateChartButtons(PlottedChart* chart,
                                                              std::function<QString()> fileName) {
    // The view's drawing area takes the focus with the view; it reads as the chart too.
    for (QWidget* named : {static_cast<QWidget*>(chart), chart->viewport()})
        named->setAccessibleName(QStringLiteral("Diagramm"));
    const ChartButtons buttons{new QPushButton(QStringLiteral("Diagramm &speichern…")),
                               new QPushButton(QStringLiteral("Diagramm &kopieren")),
                               new QPushButton(QStringLiteral("Werte als &Tabelle"))};
    for (QPushButton* button : {buttons.save, buttons.copy, buttons.values})
        button->setAutoDefault(false);
    connect(buttons.save, &QPushButton::clicked, this,
            Guarded([chart, fileName = std::move(fileName)] { AskAndSaveChart(chart, fileName()); }));
    connect(buttons.copy, &QPushButton::clicked, this, [chart] { CopyChart(chart); });
    connect(buttons.values, &QPushButton::clicked, this, [this, chart] {
        ValueTableDialog table(chart->Values(), chart->accessibleDescription(), this);
        table.exec();
    });
    return buttons;
}

void ComputingPage::SetContent(QLayout* content, const QString& title) {
    auto* layout = new QVBoxLayout(this);
    // Of the room beyond their least, the content takes three parts, the working two.
    layout->addLayout(content, 3);
    workingPanel = new WorkingPanel(this, title);
    layout->addWidget(workingPanel, 2);
}

void ComputingPage::ShowNamedResult(QLabel* label, const QString& meaning,
                                    const std::optional<QString>& text) {
    ShowResult(label, text);
    if (!text)
        label->setAccessibleName(meaning + QStringLiteral(" = ") + kStaleResult);
    else if (text->isEmpty())
        label->setAccessibleName(meaning);
    else
        label->setAccessibleName(QString(*text).replace(QLatin1Char('\n'), QStringLiteral("; ")));
}

char ComputingPage::DecimalSeparator() {
    return Application::Instance().DecimalSeparator();
}

HeldComputation::HeldComputation(const QWidget* onPage, std::function<void()> compute)
    : onPage_(onPage), compute_(std::move(compute)) {}

bool HeldComputation::Shown() const {
    return onPage_->isVisibleTo(onPage_->window());
}

void HeldComputation::Hold() {
    held_ = true;
}

void HeldComputation::Drop() {
    held_ = false;
}

void HeldComputation::ComputeIfShown() {
    if (held_ && Shown()) {
        held_ = false;
        RunHandler(compute_);
    }
}

} // namespace stochalon
