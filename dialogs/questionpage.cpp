// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/questionpage.h"

#include "dialogs/binomialfields.h"
#include "dialogs/plottedchart.h"
#include "dialogs/workingpanel.h"
#include "platform/staleresult.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace stochalon {
namespace {

// Each result label is at least this wide, so a long answer wraps inside it instead of squeezing
// the column.
constexpr int kResultWidth = 560;

} // namespace

// The question, the fields and the answer stack in layout_, which is the first column of columns_.
// AddChart may later add the chart as a second column beside it.
QuestionPage::QuestionPage(const QString& question, const QString& printTitle, QWidget* parent)
    : ComputingPage(parent), layout_(new QVBoxLayout), fields_(new QGridLayout), columns_(new QHBoxLayout) {
    columns_->addLayout(layout_);
    SetContent(columns_, printTitle);
    AddHeading(layout_, question);
    layout_->addLayout(fields_);
    // The grid's third column gets a minimum width and all of the stretch, so extra width goes
    // there and not to the columns before it.
    fields_->setColumnMinimumWidth(2, 260);
    fields_->setColumnStretch(2, 1);
}

NotedField QuestionPage::AddField(const FieldShape& shape, const char* text) {
    return ComputingPage::AddField(fields_, shape, text);
}

NotedField QuestionPage::AddNField() {
    return AddField(kTrialsField, "100");
}

NotedField QuestionPage::AddPField() {
    return AddField(kProbabilityField, "0.5");
}

// Call this after the last field: the labels go below whatever layout_ holds at that moment. The
// trailing stretch then keeps them at the top of the page.
void QuestionPage::AddAnswer(int lines) {
    layout_->addSpacing(16);
    for (int i = 0; i < lines; ++i) {
        auto* label = new QLabel;
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setMinimumWidth(kResultWidth);
        label->setWordWrap(true);
        layout_->addWidget(label);
        answer.push_back(label);
    }
    layout_->addStretch(1);
}

// The chart buttons are enabled again here, because ShowStaleAnswer disables them. The null check
// covers pages without a chart, where AddChart never set the buttons.
void QuestionPage::ShowAnswer(const std::vector<std::string>& lines) {
    for (QPushButton* button : {saveButton, copyButton})
        if (button != nullptr)
            button->setEnabled(true);
    std::vector<QString> texts;
    for (const std::string& line : lines)
        texts.push_back(QString::fromStdString(line));
    ShowResultLines(answer, texts);
}

void QuestionPage::ShowStaleAnswer() {
    // A stale chart is neither saved nor copied.
    for (QPushButton* button : {saveButton, copyButton})
        if (button != nullptr)
            button->setEnabled(false);
    // With std::nullopt, ShowResultLines shows the lines as stale rather than filling them with
    // text.
    ShowResultLines(answer, std::nullopt);
    workingPanel->ShowStale();
}

// The file name is captured by value, so the save button always proposes the name given here.
void QuestionPage::AddChart(PlottedChart* chart, const QString& fileName) {
    const ChartButtons buttons = CreateChartButtons(chart, [fileName] { return fileName; });
    saveButton = buttons.save;
    copyButton = buttons.copy;
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(saveButton);
    buttonRow->addWidget(copyButton);
    buttonRow->addWidget(buttons.values);
    auto* column = new QVBoxLayout;
    column->addWidget(chart, 1);
    column->addLayout(buttonRow);
    // Stretch 1 gives the chart column the width left over by the fields and the answer.
    columns_->addLayout(column, 1);
}

} // namespace stochalon
