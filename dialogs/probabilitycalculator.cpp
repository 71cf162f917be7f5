// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/probabilitycalculator.h"

#include "core/keyfilters.h"
#include "core/normalapproximation.h"
#include "core/normalparameters.h"
#include "core/numbertext.h"
#include "core/probabilityquestion.h"
#include "core/questionworking.h"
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
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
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

// The normal distribution's questions for μ or σ from a given probability. They follow the
// questions of every distribution in the choice, which offers them for the normal
// distribution only; the given x is a or b, as in the question of the same event.
struct SoughtQuestion {
    const char* text;
    NormalSought sought;
    QuestionKind condition;
};
constexpr SoughtQuestion kSoughtQuestions[] = {
    {"μ gesucht (σ bekannt): P(X ≤ b) = q", NormalSought::Mean, QuestionKind::AtMost},
    {"μ gesucht (σ bekannt): P(X ≥ a) = q", NormalSought::Mean, QuestionKind::AtLeast},
    {"σ gesucht (μ bekannt): P(X ≤ b) = q", NormalSought::Sigma, QuestionKind::AtMost},
    {"σ gesucht (μ bekannt): P(X ≥ a) = q", NormalSought::Sigma, QuestionKind::AtLeast},
    {"σ gesucht (μ bekannt): P(a ≤ X ≤ b) = q", NormalSought::Sigma, QuestionKind::Between},
};
constexpr int kFirstSought = static_cast<int>(QuestionKind::Quantile) + 1;
constexpr int kNormalIndex = 4; // of the normal distribution in kDistributionTypes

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

    // Access letters: V, F, the parameters' own letters where they are free (else d, e, g),
    // a, b, q, h, the chart's s, o, t and the working's z, c.
    parameterPages = new QStackedWidget;
    const QChar spare[] = {u'd', u'e', u'g'};
    const QString taken = QStringLiteral("vfabqhsotzc");
    for (const DistributionType* type : kDistributionTypes) {
        auto* holder = new QWidget;
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        std::vector<NotedField> fields;
        QString used = taken;
        for (std::size_t i = 0; i < type->parameters.size(); ++i) {
            const ParameterShape& shape = type->parameters[i];
            fields.push_back(AddField(grid, {shape.name, shape.range, 24, NumberKeys}, type->defaults[i]));
            const QChar own = QString::fromUtf8(shape.name).front();
            const bool free = own.isLetter() && own.unicode() < 128 && !used.contains(own.toLower());
            const QChar letter = free ? own : spare[i];
            used += letter.toLower();
            Label(grid, fields.back(), letter);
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
    // The choices, the parameters of every distribution and a, b, q stand in grids of their
    // own; one width of the labels' column lines their fields up.
    std::vector<QGridLayout*> grids{choices, questionGrid};
    for (int i = 0; i < parameterPages->count(); ++i)
        grids.push_back(qobject_cast<QGridLayout*>(parameterPages->widget(i)->layout()));
    int labelWidth = 0;
    for (QGridLayout* grid : grids)
        for (int row = 0; row < grid->rowCount(); ++row)
            if (QLayoutItem* item = grid->itemAtPosition(row, 0))
                labelWidth = std::max(labelWidth, item->sizeHint().width());
    for (QGridLayout* grid : grids) {
        grid->setColumnMinimumWidth(0, labelWidth);
        // What is left over goes to the notes, not between label and field.
        grid->setColumnStretch(grid->columnCount() - 1, 1);
    }

    answerResult = new QLabel;
    detailsResult = new QLabel;
    meanResult = new QLabel;
    sigmaResult = new QLabel;
    approximationBox = new QCheckBox(QStringLiteral("Nä&herung durch die Normalverteilung"));
    approximationResult = new QLabel;
    // The approximations' lines are long: they wrap rather than widen the page and squeeze
    // the chart.
    approximationResult->setWordWrap(true);
    for (QLabel* label : {answerResult, detailsResult, meanResult, sigmaResult, approximationResult}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (label == approximationResult)
            left->addWidget(approximationBox);
        left->addWidget(label);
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

    auto* content = new QHBoxLayout;
    // Two fifths for the inputs and results, whose approximation lines wrap in them, three
    // for the chart.
    content->addLayout(left, 2);
    content->addLayout(right, 3);
    SetContent(content, QStringLiteral("Wahrscheinlichkeitsrechner"));
    setFocusProxy(distributionChoice);

    connect(distributionChoice, &QComboBox::currentIndexChanged, this, Guarded([this] {
                parameterPages->setCurrentIndex(distributionChoice->currentIndex());
                OfferSoughtQuestions(distributionChoice->currentIndex() == kNormalIndex);
                Recompute();
            }));
    connect(questionChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    connect(approximationBox, &QCheckBox::toggled, this, Guarded([this] { Recompute(); }));
    Recompute();
}

// Adds the questions for μ or σ to the choice, or takes them away; a question for μ or σ
// that goes becomes P(X ≤ b).
void ProbabilityCalculatorPage::OfferSoughtQuestions(bool normal) {
    const QSignalBlocker blocker(questionChoice);
    if (normal && questionChoice->count() == kFirstSought) {
        for (const SoughtQuestion& question : kSoughtQuestions)
            questionChoice->addItem(QString::fromUtf8(question.text));
    } else if (!normal) {
        if (questionChoice->currentIndex() >= kFirstSought)
            questionChoice->setCurrentIndex(static_cast<int>(QuestionKind::AtMost));
        while (questionChoice->count() > kFirstSought)
            questionChoice->removeItem(kFirstSought);
    }
}

void ProbabilityCalculatorPage::Clear(const QString& note) {
    for (QLabel* label : {answerResult, detailsResult, meanResult, sigmaResult, approximationResult})
        Show(label, std::nullopt);
    workingPanel->ShowStale();
    saveButton->setEnabled(false);
    copyButton->setEnabled(false);
    chart->ShowUnusable(note);
}

// What a result label holds, to name it while it is stale or empty: the answer by the
// question as chosen ("P(a ≤ X ≤ b)", "Quantil", "μ").
QString ProbabilityCalculatorPage::MeaningOf(const QLabel* label) const {
    const int question = questionChoice->currentIndex();
    if (label == answerResult) {
        if (question >= kFirstSought)
            return kSoughtQuestions[question - kFirstSought].sought == NormalSought::Mean
                       ? QStringLiteral("μ")
                       : QStringLiteral("σ");
        return static_cast<QuestionKind>(question) == QuestionKind::Quantile ? QStringLiteral("Quantil")
                                                                             : questionChoice->currentText();
    }
    if (label == detailsResult)
        return QStringLiteral("Nachbarwerte");
    if (label == meanResult)
        return QStringLiteral("E(X)");
    if (label == sigmaResult)
        return QStringLiteral("σ");
    return QStringLiteral("Näherung");
}

void ProbabilityCalculatorPage::Show(QLabel* label, const std::optional<QString>& text) const {
    ShowNamedResult(label, MeaningOf(label), text);
    // An empty result takes no line, so that the results stand together.
    label->setVisible(!text || !text->isEmpty());
}

ProbabilityCalculatorPage::TypedQuestion ProbabilityCalculatorPage::ReadTypedQuestion(QuestionKind kind,
                                                                                      bool discrete) const {
    TypedQuestion typed{{},
                        ReadNumberText(a.field->text().toStdString(), "a", discrete),
                        ReadNumberText(b.field->text().toStdString(), "b", discrete),
                        ReadNumberText(q.field->text().toStdString(), "q", false)};
    // A text that is no number stands in with a value that raises no fault of its own.
    typed.question.kind = kind;
    typed.question.a = typed.a.number ? typed.a.number->ToExtended() : 0;
    typed.question.b = typed.b.number ? typed.b.number->ToExtended() : typed.question.a;
    typed.question.q = typed.q.number.value_or(Rational(1, 2));
    return typed;
}

// Shows the notes of the fields the question needs, with `problems` where their texts are
// numbers, and enables only those fields; whether all of them can be used.
bool ProbabilityCalculatorPage::ShowQuestionNotes(TypedQuestion& typed, const QuestionProblems& problems) {
    const QuestionNeeds needs = NeedsOf(typed.question.kind);
    const bool needsQ = needs.q || questionChoice->currentIndex() >= kFirstSought;
    a.field->setEnabled(needs.a);
    b.field->setEnabled(needs.b);
    q.field->setEnabled(needsQ);
    return ShowNotes({{a, needs.a ? typed.a.Judge(problems.a) : std::nullopt},
                      {b, needs.b ? typed.b.Judge(problems.b) : std::nullopt},
                      {q, needsQ ? typed.q.Judge(problems.q) : std::nullopt}});
}

void ProbabilityCalculatorPage::Recompute() {
    try {
        const int question = questionChoice->currentIndex();
        if (question >= kFirstSought)
            AnswerSought(question - kFirstSought);
        else
            AnswerAsked(static_cast<QuestionKind>(question));
    } catch (...) {
        Clear(QStringLiteral("Kein Diagramm"));
        throw;
    }
}

void ProbabilityCalculatorPage::AnswerAsked(QuestionKind kind) {
    const int index = distributionChoice->currentIndex();
    const DistributionType& type = *kDistributionTypes[index];
    std::vector<std::string> texts;
    for (const NotedField& field : parameters[index])
        texts.push_back(field.field->text().toStdString());
    DistributionReading reading = ReadDistribution(type, texts);
    bool usable = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        parameters[index][i].field->setEnabled(true);
        ShowNote(parameters[index][i], reading.problems[i]);
        usable = usable && !reading.problems[i];
    }
    TypedQuestion typed = ReadTypedQuestion(kind, type.discrete);
    QuestionProblems problems;
    if (reading.distribution)
        problems = JudgeQuestion(typed.question, *reading.distribution);
    const bool questionUsable = ShowQuestionNotes(typed, problems);
    approximationBox->setEnabled(type.discrete);
    if (!usable || !questionUsable || problems.question) {
        Clear(QStringLiteral("Kein Diagramm") +
              (problems.question ? QStringLiteral(": ") + Text(*problems.question) : QString()));
        return;
    }
    // The working's builder keeps what it writes from: the distribution the reading made.
    const std::shared_ptr<const Distribution> distribution = std::move(reading.distribution);
    const char separator = DecimalSeparator();
    const QuestionAnswer answer = AnswerQuestion(*distribution, typed.question, separator);
    ShownAnswer shown;
    shown.statement = Text(answer.statement);
    QStringList details;
    for (const std::string& line : answer.details)
        details << Text(line);
    shown.details = details.join(QLatin1Char('\n'));
    shown.shaded = answer.shaded;
    shown.normalCurve = type.discrete && approximationBox->isChecked() && kind != QuestionKind::Quantile;
    const TermNotation notation = NotationOf(type, texts);
    std::optional<NormalApproximation> approximation;
    if (shown.normalCurve) {
        approximation =
            ApproximateNormally(*distribution, typed.question, &type == &kBinomialType, separator);
        QStringList lines;
        for (const std::string& line :
             ApproximationLines(*approximation, typed.question, separator, ApproximationStyle::Window))
            lines << Text(line);
        shown.approximation = lines.join(QLatin1Char('\n'));
    }
    shown.working = [distribution, notation, answer, question = typed.question,
                     approximation](const WorkingStyle& style) {
        WorkingSteps working = QuestionWorking(*distribution, notation, answer, question, style);
        if (approximation)
            working.Append(ApproximationWorking(*approximation, notation, question, style));
        return working;
    };
    ShowAnswer(*distribution, shown);
}

// μ or σ of the normal distribution from a given probability: the sought parameter's field
// is left out of the reading and says "gesucht", and the chart shows the distribution solved.
void ProbabilityCalculatorPage::AnswerSought(int sought) {
    const SoughtQuestion& asked = kSoughtQuestions[sought];
    const std::vector<NotedField>& fields = parameters[kNormalIndex];
    const std::size_t soughtAt = asked.sought == NormalSought::Mean ? 0 : 1;
    const std::vector<std::string> texts{fields[0].field->text().toStdString(),
                                         fields[1].field->text().toStdString()};
    const FieldReading<Extended> known = ReadKnownParameter(asked.sought, texts);
    fields[soughtAt].field->setEnabled(false);
    fields[1 - soughtAt].field->setEnabled(true);
    ShowNote({fields[soughtAt].field, fields[soughtAt].note, fields[soughtAt].name, "gesucht"}, std::nullopt);
    ShowNote(fields[1 - soughtAt], known.problem);
    TypedQuestion typed = ReadTypedQuestion(asked.condition, false);
    // The ends are judged as any continuous distribution judges them.
    QuestionProblems problems = JudgeQuestion(typed.question, *MakeNormal(0, 1));
    problems.q = NormalLevelProblem(typed.question.q);
    const bool questionUsable = ShowQuestionNotes(typed, problems);
    approximationBox->setEnabled(false);
    if (!known.Usable() || !questionUsable) {
        Clear(QStringLiteral("Kein Diagramm"));
        return;
    }
    const NormalGiven given = GivenOf(typed.question);
    if (const auto problem = SoughtProblem(asked.sought, given, *known.number)) {
        Clear(QStringLiteral("Kein Diagramm: ") + Text(*problem));
        return;
    }
    const NormalSolution solution = SolveSought(asked.sought, given, *known.number, DecimalSeparator());
    ShownAnswer shown;
    shown.statement = Text(solution.statement);
    shown.working = [sought = asked.sought, given, solution](const WorkingStyle& style) {
        return SoughtWorking(sought, given, solution, style);
    };
    shown.shaded = EventOf(typed.question, false);
    ShowAnswer(*MakeNormal(solution.mu, solution.sigma), shown);
}

void ProbabilityCalculatorPage::ShowAnswer(const Distribution& distribution, const ShownAnswer& shown) {
    const char separator = DecimalSeparator();
    Show(answerResult, shown.statement);
    Show(detailsResult, shown.details);
    Show(meanResult, QStringLiteral("E(X) = ") + Text(GeneralText(distribution.Mean(), separator)));
    Show(sigmaResult, QStringLiteral("σ = ") + Text(GeneralText(distribution.Sigma(), separator)));
    Show(approximationResult, shown.approximation);
    workingPanel->Show(shown.working);
    chart->Show(distribution, shown.shaded, shown.normalCurve, separator);
    saveButton->setEnabled(true);
    copyButton->setEnabled(true);
}

ProbabilityCalculatorWindow::ProbabilityCalculatorWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Wahrscheinlichkeitsrechner"));
    setModal(false);
    page = new ProbabilityCalculatorPage(this);
    workingSettings = new WorkingSettings(this);
    page->workingPanel->Join(*workingSettings);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    resize(1200, 680);
    FollowProgramZoom(this);
}

} // namespace stochalon
