// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/computingpage.h"

#include "dialogs/chartexport.h"
#include "dialogs/plottedchart.h"
#include "dialogs/valuetable.h"
#include "dialogs/workingpanel.h"
#include "platform/accessiblenames.h"
#include "platform/application.h"
#include "platform/guard.h"
#include "platform/staleresult.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace stochalon {

ComputingPage::ComputingPage(QWidget* parent) : QWidget(parent) {}

void ComputingPage::Restart() {
    Recompute();
}

NotedField ComputingPage::AddField(QGridLayout* grid, const FieldShape& shape, const char* text) {
    const NotedField input = AddNotedField(this, grid, shape);
    // The labels' column as wide on every page as the widest label beside which n may stand,
    // so that n stands at the same place on each.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("wahres p₁ = ")) + 4);
    input.field->setText(LocalNumberText(QString::fromUtf8(text)));
    connect(input.field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    if (focusProxy() == nullptr)
        setFocusProxy(input.field);
    return input;
}

void ComputingPage::AddHeading(QBoxLayout* column, const QString& question) {
    heading = new QLabel(question);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Wrapping word by word, a line may end short by less than the next word: at half the
    // text and the longest word, two lines hold it.
    const QFontMetrics metrics = heading->fontMetrics();
    int longestWord = 0;
    for (const QString& word : question.split(QLatin1Char(' ')))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    heading->setMinimumWidth((metrics.horizontalAdvance(question) + longestWord) / 2 +
                             metrics.horizontalAdvance(QLatin1Char(' ')) + 2);
    column->addWidget(heading);
    column->addSpacing(8);
}

void AlignHeadings(const std::vector<ComputingPage*>& pages) {
    int height = 0;
    for (const ComputingPage* page : pages)
        height = std::max(height, page->heading->heightForWidth(page->heading->minimumWidth()));
    // A line with a subscript measures a pixel higher once shown than before: a quarter line
    // to spare.
    for (const ComputingPage* page : pages)
        page->heading->setFixedHeight(height + page->heading->fontMetrics().lineSpacing() / 4);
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
                               new QPushButton(QStringLiteral("Diagramm k&opieren")),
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
    SetResultMeaningInText(label, meaning);
    ShowResult(label, text);
}

QString ComputingPage::LocalNumberText(QString text) {
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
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
