// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/simulationexperiment.h"

#include "core/numbertext.h"
#include "dialogs/simulationchart.h"
#include "platform/application.h"
#include "platform/staleresult.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stochalon {

// The chart and both buttons are created before ShowNoRunYet, which uses all three. The left
// column (fields, controls, results) keeps its natural width, and the chart column takes the rest
// of the space.
SimulationExperimentPage::SimulationExperimentPage(QWidget* parent, const QString& chartFile)
    : ComputingPage(parent) {
    auto* left = new QVBoxLayout;
    fields = new QGridLayout;
    controls = new QVBoxLayout;
    results_ = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(controls);
    left->addLayout(results_);
    left->addStretch(1);

    chart = new SimulationChart(this);
    // The file name is captured by value, so it outlives the constructor's argument.
    const ChartButtons buttons = CreateChartButtons(chart, [chartFile] { return chartFile; });
    saveButton = buttons.save;
    copyButton = buttons.copy;
    ShowNoRunYet();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(saveButton);
    buttonRow->addWidget(copyButton);
    buttonRow->addWidget(buttons.values);
    buttonRow->addStretch(1);
    chartColumn = new QVBoxLayout;
    chartColumn->addWidget(chart, 1);
    chartColumn->addLayout(buttonRow);

    auto* content = new QHBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    content->addLayout(left);
    content->addLayout(chartColumn, 1);
}

NotedField SimulationExperimentPage::AddExperimentField(const FieldShape& shape, const char* text,
                                                        QChar letter) {
    const NotedField input = AddField(fields, shape, text);
    // This takes the label that AddField put in column 0 of the grid's new last row.
    auto* label = qobject_cast<QLabel*>(fields->itemAtPosition(fields->rowCount() - 1, 0)->widget());
    QString name = QString::fromUtf8(shape.name);
    // The access letter is matched without regard to case. Worked example: "Wiederholungen" with
    // 'h' becomes "Wieder&holungen =". A letter that is not in the name is put in front, e.g. "p"
    // with 'q' becomes "&q: p =".
    const qsizetype at = name.indexOf(letter, 0, Qt::CaseInsensitive);
    label->setText(at < 0 ? QStringLiteral("&") + letter + QStringLiteral(": ") + name + QStringLiteral(" =")
                          : name.insert(at, QLatin1Char('&')) + QStringLiteral(" ="));
    label->setBuddy(input.field);
    // The accessible name is the label without its '&', e.g. "Wiederholungen =".
    input.field->setAccessibleName(label->text().remove(QLatin1Char('&')));
    lockedFields_.push_back(input.field);
    return input;
}

QLabel* SimulationExperimentPage::AddResultLabel() {
    auto* label = new QLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Named before the first run too, while it is still empty; each result renames it.
    label->setAccessibleName(QStringLiteral("Ergebnis"));
    results_->addWidget(label);
    return label;
}

void SimulationExperimentPage::ShowLine(QLabel* label, const QString& meaning,
                                        const std::optional<QString>& value) {
    // A present value gives the line "μ = 3,5"; an absent value passes std::nullopt on to
    // ShowNamedResult.
    ShowNamedResult(label, meaning,
                    value ? std::optional<QString>(meaning + QStringLiteral(" = ") + *value) : std::nullopt);
}

void SimulationExperimentPage::ShowNoRunYet() {
    chart->ShowNothing(QStringLiteral("Noch keine Simulation: „Simulation starten“"));
    saveButton->setEnabled(false);
    copyButton->setEnabled(false);
}

void SimulationExperimentPage::ShowMoments(QLabel* mu, QLabel* sigma,
                                           const std::optional<BinomialMoments>& moments) {
    ShowLine(mu, QStringLiteral("μ"), moments ? std::optional(Number(moments->mean)) : std::nullopt);
    ShowLine(sigma, QStringLiteral("σ"), moments ? std::optional(Number(moments->sigma)) : std::nullopt);
}

void SimulationExperimentPage::RequestStop() {
    stopRequested_ = true;
}

// Every call greys the simulated results, whether usability changed or not. The signal fires only
// on a real change of usability.
void SimulationExperimentPage::SetUsable(bool usable) {
    // The simulated results stay, greyed: they belong to the inputs they ran with.
    MarkStale(simulatedLabels, true);
    if (usable != usable_) {
        usable_ = usable;
        emit usableChanged(usable);
    }
}

// The stop flag is cleared at a run's start and at its end, so a stop asked for one run never ends
// the next one.
void SimulationExperimentPage::SetRunning(bool running) {
    running_ = running;
    stopRequested_ = false;
    // A run's results are of the inputs it runs with, greyed or not before.
    MarkStale(simulatedLabels, false);
    for (QLineEdit* field : lockedFields_)
        field->setReadOnly(running);
    // The save and copy buttons become usable after the first run ends, and they stay so
    // afterwards.
    if (!running) {
        saveButton->setEnabled(true);
        copyButton->setEnabled(true);
    }
    emit runningChanged(running);
}

// The pending events are handed out before the flag is read. A click on the stop button that is
// waiting in this batch calls RequestStop, and it takes effect at this very check.
StopCheck SimulationExperimentPage::RunStopCheck() {
    return [this](std::uint64_t done, std::uint64_t total) {
        emit progressed(done, total);
        Application::Instance().ProcessMessages();
        return stopRequested_;
    };
}

// Worked example: a complete run gives "10000 Wiederholungen"; a stopped one gives "unvollständig:
// 4096 von 10000 Wiederholungen".
QString SimulationExperimentPage::ExtentText(const RunExtent& extent, const QString& unit) {
    if (extent.Complete())
        return QString::number(extent.done) + QLatin1Char(' ') + unit;
    return QStringLiteral("unvollständig: %1 von %2 ").arg(extent.done).arg(extent.planned) + unit;
}

QString SimulationExperimentPage::Number(Extended x) {
    return QString::fromStdString(GeneralText(x, DecimalSeparator()));
}

} // namespace stochalon
