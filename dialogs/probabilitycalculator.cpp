// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/probabilitycalculator.h"

#include "core/keyfilters.h"
#include "core/normalapproximation.h"
#include "core/numbertext.h"
#include "core/probabilityquestion.h"
#include "dialogs/probabilitychart.h"
#include "dialogs/windowzoom.h"
#include "platform/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <string_view>

namespace stochalon {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The keys of this window's fields: every field takes a number in either separator, signed
// (μ, a, b of a continuous distribution), in exponent form or as a fraction such as 1/6, so
// the keys pass such texts and the field's note says why one cannot be used.
char32_t NumberKeys(char32_t key, std::u16string_view) {
    const bool digit = key >= U'0' && key <= U'9';
    const bool sign = std::u32string_view(U".,-+/eE").find(key) != std::u32string_view::npos;
    return key == kBackspace || digit || sign ? key : 0;
}

// The label of the field just added to `grid` becomes its buddy, with `letter` as its
// access key.
void Label(QGridLayout* grid, const NotedField& input, QChar letter) {
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(grid->rowCount() - 1, 0)->widget());
    QString text = QString::fromUtf8(input.name);
    const qsizetype at = text.indexOf(letter);
    label->setText(at < 0 ? QStringLiteral("&") + letter + QStringLiteral(": ") + text + QStringLiteral(" =")
                          : text.insert(at, QLatin1Char('&')) + QStringLiteral(" ="));
    label->setBuddy(input.field);
    input.field->setAccessibleName(QString::fromUtf8(input.name));
}

} // namespace

ProbabilityCalculatorPage::ProbabilityCalculatorPage(QWidget* parent) : ComputingPage(parent) {
    auto* left = new QVBoxLayout;
    auto* choices = new QGridLayout;
    distributionChoice = new QComboBox;
    for (const DistributionType* type : kDistributionTypes)
        distributionChoice->addItem(QString::fromUtf8(type->title));
    questionChoice = new QComboBox;
    questionChoice->addItems({QStringLiteral("P(X = k)"), QStringLiteral("P(X ≤ b)"),
                              QStringLiteral("P(X ≥ a)"), QStringLiteral("P(a ≤ X ≤ b)"),
                              QStringLiteral("P(X < a oder X > b)"),
                              QStringLiteral("Quantil: k oder x zur Wahrscheinlichkeit q")});
    questionChoice->setCurrentIndex(3);
    auto* distributionLabel = new QLabel(QStringLiteral("&Verteilung:"));
    distributionLabel->setBuddy(distributionChoice);
    auto* questionLabel = new QLabel(QStringLiteral("&Frage:"));
    questionLabel->setBuddy(questionChoice);
    choices->addWidget(distributionLabel, 0, 0);
    choices->addWidget(distributionChoice, 0, 1);
    choices->addWidget(questionLabel, 1, 0);
    choices->addWidget(questionChoice, 1, 1);
    left->addLayout(choices);

    // Access letters: V, F, the parameters' own letters (or d, e, g), a, b, q, R, N, s, o.
    parameterPages = new QStackedWidget;
    const QChar spare[] = {u'd', u'e', u'g'};
    for (const DistributionType* type : kDistributionTypes) {
        auto* holder = new QWidget;
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        std::vector<NotedField> fields;
        for (std::size_t i = 0; i < type->parameters.size(); ++i) {
            const ParameterShape& shape = type->parameters[i];
            fields.push_back(AddField(grid, {shape.name, shape.range, 24, NumberKeys}, type->defaults[i]));
            Label(grid, fields.back(), spare[i]);
        }
        parameters.push_back(fields);
        parameterPages->addWidget(holder);
    }
    left->addWidget(parameterPages);
    auto* questionGrid = new QGridLayout;
    a = AddField(questionGrid, {"a", "", 24, NumberKeys}, "40");
    Label(questionGrid, a, u'a');
    b = AddField(questionGrid, {"b", "", 24, NumberKeys}, "60");
    Label(questionGrid, b, u'b');
    q = AddField(questionGrid, {"q", "(0 < q < 1)", 24, NumberKeys}, "0.95");
    Label(questionGrid, q, u'q');
    left->addLayout(questionGrid);

    answerResult = new QLabel;
    detailsResult = new QLabel;
    meanResult = new QLabel;
    sigmaResult = new QLabel;
    workingBox = new QCheckBox(QStringLiteral("&Rechenweg"));
    workingBox->setChecked(true);
    workingResult = new QLabel;
    approximationBox = new QCheckBox(QStringLiteral("&Näherung durch die Normalverteilung"));
    approximationResult = new QLabel;
    for (QLabel* label :
         {answerResult, detailsResult, meanResult, sigmaResult, workingResult, approximationResult}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        left->addWidget(label);
        if (label == sigmaResult)
            left->addWidget(workingBox);
        if (label == workingResult)
            left->addWidget(approximationBox);
    }
    left->addStretch(1);

    chart = new ProbabilityChart(this);
    const ChartButtons buttons = CreateChartButtons(chart, [] { return QStringLiteral("verteilung.png"); });
    saveButton = buttons.save;
    copyButton = buttons.copy;
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(saveButton);
    buttonRow->addWidget(copyButton);
    buttonRow->addWidget(buttons.values);
    buttonRow->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(chart, 1);
    right->addLayout(buttonRow);

    auto* content = new QHBoxLayout(this);
    content->addLayout(left);
    content->addLayout(right, 1);
    setFocusProxy(distributionChoice);

    connect(distributionChoice, &QComboBox::currentIndexChanged, this, Guarded([this] {
                parameterPages->setCurrentIndex(distributionChoice->currentIndex());
                Recompute();
            }));
    connect(questionChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    for (QCheckBox* box : {workingBox, approximationBox})
        connect(box, &QCheckBox::toggled, this, Guarded([this] { Recompute(); }));
    Recompute();
}

void ProbabilityCalculatorPage::Clear(const QString& note) {
    for (QLabel* label :
         {answerResult, detailsResult, meanResult, sigmaResult, workingResult, approximationResult})
        Show(label, std::nullopt);
    saveButton->setEnabled(false);
    copyButton->setEnabled(false);
    chart->ShowUnusable(note);
}

// What a result label holds, to name it while it is stale or empty: the answer by the
// question as chosen ("P(a ≤ X ≤ b)", "Quantil").
QString ProbabilityCalculatorPage::MeaningOf(const QLabel* label) const {
    if (label == answerResult)
        return static_cast<QuestionKind>(questionChoice->currentIndex()) == QuestionKind::Quantile
                   ? QStringLiteral("Quantil")
                   : questionChoice->currentText();
    if (label == detailsResult)
        return QStringLiteral("Nachbarwerte");
    if (label == meanResult)
        return QStringLiteral("E(X)");
    if (label == sigmaResult)
        return QStringLiteral("σ");
    return label == workingResult ? QStringLiteral("Rechenweg") : QStringLiteral("Näherung");
}

void ProbabilityCalculatorPage::Show(QLabel* label, const std::optional<QString>& text) const {
    ShowNamedResult(label, MeaningOf(label), text);
}

void ProbabilityCalculatorPage::Recompute() {
    const int index = distributionChoice->currentIndex();
    const DistributionType& type = *kDistributionTypes[index];
    std::vector<std::string> texts;
    for (const NotedField& field : parameters[index])
        texts.push_back(field.field->text().toStdString());
    const DistributionReading reading = ReadDistribution(type, texts);
    bool usable = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ShowNote(parameters[index][i], reading.problems[i]);
        usable = usable && !reading.problems[i];
    }
    const auto kind = static_cast<QuestionKind>(questionChoice->currentIndex());
    const QuestionNeeds needs = NeedsOf(kind);
    Question question;
    question.kind = kind;
    FieldReading<Rational> readA = ReadNumberText(a.field->text().toStdString(), "a", type.discrete);
    FieldReading<Rational> readB = ReadNumberText(b.field->text().toStdString(), "b", type.discrete);
    FieldReading<Rational> readQ = ReadNumberText(q.field->text().toStdString(), "q", false);
    question.a = readA.number ? readA.number->ToExtended() : 0;
    question.b = readB.number ? readB.number->ToExtended() : question.a;
    question.q = readQ.number.value_or(Rational(1, 2));
    QuestionProblems problems;
    if (reading.distribution)
        problems = JudgeQuestion(question, *reading.distribution);
    const bool questionUsable = ShowNotes({{a, needs.a ? readA.Judge(problems.a) : std::nullopt},
                                           {b, needs.b ? readB.Judge(problems.b) : std::nullopt},
                                           {q, needs.q ? readQ.Judge(problems.q) : std::nullopt}});
    for (const NotedField* field : {&a, &b, &q})
        field->field->setEnabled(field == &a ? needs.a : (field == &b ? needs.b : needs.q));
    approximationBox->setEnabled(type.discrete);
    if (!usable || !questionUsable || problems.question) {
        Clear(QStringLiteral("Kein Diagramm") +
              (problems.question ? QStringLiteral(": ") + Text(*problems.question) : QString()));
        return;
    }
    const Distribution& distribution = *reading.distribution;
    const char separator = DecimalSeparator();
    try {
        const QuestionAnswer answer = AnswerQuestion(distribution, question, separator);
        const bool approximate =
            type.discrete && approximationBox->isChecked() && kind != QuestionKind::Quantile;
        QStringList approximationLines;
        if (approximate) {
            const NormalApproximation approximation =
                ApproximateNormally(distribution, question, &type == &kBinomialType, separator);
            for (const std::string& line : ApproximationLines(approximation, question, separator))
                approximationLines << Text(line);
            approximationLines.removeLast();
            approximationLines << Text(LaplaceVerdict(approximation, separator));
        }
        Show(answerResult, Text(answer.statement));
        QStringList details;
        for (const std::string& line : answer.details)
            details << Text(line);
        Show(detailsResult, details.join(QLatin1Char('\n')));
        Show(meanResult, QStringLiteral("E(X) = ") + Text(GeneralText(distribution.Mean(), separator)));
        Show(sigmaResult, QStringLiteral("σ = ") + Text(GeneralText(distribution.Sigma(), separator)));
        QStringList working;
        for (const std::string& line : answer.working)
            working << Text(line);
        Show(workingResult, workingBox->isChecked() ? working.join(QLatin1Char('\n')) : QString());
        Show(approximationResult, approximationLines.join(QLatin1Char('\n')));
        chart->Show(distribution, answer.shaded, approximate, separator);
        saveButton->setEnabled(true);
        copyButton->setEnabled(true);
    } catch (...) {
        Clear(QStringLiteral("Kein Diagramm"));
        throw;
    }
}

ProbabilityCalculatorWindow::ProbabilityCalculatorWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Wahrscheinlichkeitsrechner"));
    setModal(false);
    page = new ProbabilityCalculatorPage(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    resize(1100, 640);
    FollowProgramZoom(this);
}

} // namespace stochalon
