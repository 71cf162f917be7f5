// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/questionpage.h"

#include "core/keyfilters.h"
#include "platform/application.h"
#include "platform/guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace stochalon {
namespace {

constexpr int kResultWidth = 560;

} // namespace

QuestionPage::QuestionPage(const QString& question, QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout), fields_(new QGridLayout) {
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(layout_);
    auto* title = new QLabel(question);
    title->setWordWrap(true);
    layout_->addWidget(title);
    layout_->addSpacing(8);
    layout_->addLayout(fields_);
    fields_->setColumnMinimumWidth(2, 260);
    fields_->setColumnStretch(2, 1);
}

QuestionField QuestionPage::AddField(const char* name, const char* range, int maxLength,
                                     CharacterFilter filter, const char* text) {
    QuestionField input{nullptr, nullptr, name, range};
    AddNotedField(this, fields_, QString::fromUtf8(name) + QStringLiteral(" ="), maxLength, filter,
                  input.field, input.note);
    input.field->setText(QString::fromUtf8(text));
    connect(input.field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    // The first field takes the focus when the page is opened.
    if (focusProxy() == nullptr)
        setFocusProxy(input.field);
    return input;
}

QuestionField QuestionPage::AddNField() {
    const QuestionField n = AddField("n", "(1 ≤ n ≤ 16000)", 5, DigitFilter, "100");
    return n;
}

QuestionField QuestionPage::AddPField() {
    const QuestionField p = AddField("p", "(0 < p < 1)", 21, DecimalFilter, "0.5");
    return p;
}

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

std::optional<std::int64_t> QuestionPage::ReadWhole(const QuestionField& input,
                                                    std::optional<std::string>& problem) {
    return ReadWholeNumber(input.field, input.name, problem);
}

std::optional<Extended> QuestionPage::ReadDecimal(const QuestionField& input,
                                                  std::optional<std::string>& problem) {
    return ReadDecimalNumber(input.field, input.name, problem);
}

bool QuestionPage::ShowNotes(std::initializer_list<NoteOf> notes) {
    bool usable = true;
    for (const NoteOf& note : notes) {
        const auto& problem = note.own ? note.own : note.judged;
        ShowNote(note.input.note, problem, note.input.range);
        usable = usable && !problem;
    }
    return usable;
}

void QuestionPage::ShowAnswer(const std::vector<std::string>& lines) {
    if (chart_ != nullptr)
        chart_->show();
    for (std::size_t i = 0; i < answer.size(); ++i) {
        answer[i]->setEnabled(true);
        answer[i]->setText(i < lines.size() ? QString::fromStdString(lines[i]) : QString());
    }
}

void QuestionPage::ShowStaleAnswer() {
    if (chart_ != nullptr)
        chart_->hide();
    // A disabled label draws its text in the palette's disabled colour; one dash stands for the
    // whole answer.
    for (QLabel* label : answer) {
        label->setEnabled(false);
        label->setText(label == answer.front() ? QStringLiteral("–") : QString());
    }
}

void QuestionPage::AddChart(QWidget* chart) {
    QSizePolicy policy = chart->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    chart->setSizePolicy(policy);
    static_cast<QHBoxLayout*>(layout())->addWidget(chart, 1);
    chart_ = chart;
}

char QuestionPage::DecimalSeparator() const {
    return Application::Instance().DecimalSeparator();
}

} // namespace stochalon
