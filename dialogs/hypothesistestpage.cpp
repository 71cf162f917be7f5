// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/hypothesistestpage.h"

#include "core/hypothesistest.h"
#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "dialogs/chartexport.h"
#include "dialogs/hypothesistestchart.h"
#include "dialogs/notedfield.h"
#include "dialogs/sharedinputs.h"
#include "platform/application.h"
#include "platform/fieldfilter.h"
#include "platform/guard.h"
#include "platform/staleresult.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stochalon {
namespace {

constexpr int kResultWidth = 170;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* ResultLabel(QGridLayout* grid, int row, const char* name) {
    auto* title = new QLabel(QString::fromUtf8(name));
    title->setWordWrap(true);
    grid->addWidget(title, row, 0);
    auto* result = new QLabel;
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setMinimumWidth(kResultWidth);
    result->setWordWrap(true);
    grid->addWidget(result, row, 1);
    return result;
}

TestSide SideOf(const HypothesisTestPage& page) {
    if (page.leftSided->isChecked())
        return TestSide::Left;
    return page.rightSided->isChecked() ? TestSide::Right : TestSide::TwoSided;
}

} // namespace

HypothesisTestPage::HypothesisTestPage(SharedBinomialInputs& shared, QWidget* parent) : QWidget(parent) {
    auto* inputs = new QGridLayout;
    AddNotedField(this, inputs, QStringLiteral("n ="), 5, DigitFilter, nField, nNote);
    AddNotedField(this, inputs, QStringLiteral("p₀ ="), 21, DecimalFilter, p0Field, p0Note);
    AddNotedField(this, inputs, QStringLiteral("α ="), 21, DecimalFilter, alphaField, alphaNote);
    AddNotedField(this, inputs, QStringLiteral("p₁ ="), 21, DecimalFilter, p1Field, p1Note);
    p0Field->setToolTip(QStringLiteral("Wahrscheinlichkeit unter der Nullhypothese H₀: p = p₀"));
    alphaField->setToolTip(QStringLiteral("Signifikanzniveau des Tests"));
    p1Field->setToolTip(
        QStringLiteral("Wahre Wahrscheinlichkeit für den Fehler 2. Art; leer: nicht gefragt"));
    alphaField->setText(QStringLiteral("0.05"));
    inputs->setColumnMinimumWidth(2, 200);
    inputs->setColumnStretch(2, 1);

    auto* sides = new QGroupBox(QStringLiteral("Gegenhypothese"));
    auto* sideLayout = new QVBoxLayout(sides);
    leftSided = new QRadioButton(QStringLiteral("linksseitig (H₁: p < p₀)"));
    rightSided = new QRadioButton(QStringLiteral("rechtsseitig (H₁: p > p₀)"));
    twoSided = new QRadioButton(QStringLiteral("beidseitig (H₁: p ≠ p₀)"));
    auto* sideGroup = new QButtonGroup(this);
    for (QRadioButton* side : {leftSided, rightSided, twoSided}) {
        sideGroup->addButton(side);
        sideLayout->addWidget(side);
    }
    twoSided->setChecked(true);

    auto* results = new QGridLayout;
    rejectionResult = ResultLabel(results, 0, "Ablehnungsbereich:");
    acceptanceResult = ResultLabel(results, 1, "Annahmebereich:");
    firstKindResult = ResultLabel(results, 2, "Fehler 1. Art: P(X im Ablehnungsbereich | p = p₀) =");
    secondKindResult = ResultLabel(results, 3, "Fehler 2. Art: P(X im Annahmebereich | p = p₁) =");
    powerResult = ResultLabel(results, 4, "Güte: 1 − β =");
    powerResult->setToolTip(QStringLiteral("P(X im Ablehnungsbereich | p = p₁)"));
    results->setColumnStretch(0, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addWidget(sides);
    left->addSpacing(12);
    left->addLayout(results);
    left->addStretch(1);

    chart = new HypothesisTestChart(this);
    curveChoice = new QComboBox;
    curveChoice->addItems(
        {QStringLiteral("Operationscharakteristik β(p)"), QStringLiteral("Gütefunktion 1 − β(p)")});
    auto* curveLabel = new QLabel(QStringLiteral("Dars&tellung:"));
    curveLabel->setBuddy(curveChoice);
    aroundP0Box = new QCheckBox(QStringLiteral("Nur &um p₀"));
    aroundP0Box->setToolTip(
        QStringLiteral("Die p-Achse nur über den Bereich, in dem die Kurve steigt oder fällt"));
    saveButton = new QPushButton(QStringLiteral("Diagramm s&peichern…"));
    copyButton = new QPushButton(QStringLiteral("Diagramm k&opieren"));
    auto* chartOptions = new QHBoxLayout;
    chartOptions->addWidget(curveLabel);
    chartOptions->addWidget(curveChoice);
    chartOptions->addWidget(aroundP0Box);
    chartOptions->addStretch(1);
    chartOptions->addWidget(saveButton);
    chartOptions->addWidget(copyButton);
    // Enter in a field presses no button: the results follow the typing already.
    for (QPushButton* button : {saveButton, copyButton})
        button->setAutoDefault(false);
    auto* right = new QVBoxLayout;
    right->addWidget(chart, 1);
    right->addLayout(chartOptions);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    for (QLineEdit* field : {nField, p0Field, alphaField, p1Field})
        connect(field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    shared.Share(nField, p0Field, [this] { Recompute(); });
    connect(&shared, &SharedBinomialInputs::Reset, this, Guarded([this] { Recompute(); }));
    setFocusProxy(nField);
    connect(sideGroup, &QButtonGroup::buttonToggled, this, Guarded([this] { Recompute(); }));
    connect(curveChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    connect(aroundP0Box, &QCheckBox::toggled, this, Guarded([this] { Recompute(); }));
    connect(saveButton, &QPushButton::clicked, this,
            Guarded([this] { AskAndSaveChart(chart, QStringLiteral("operationscharakteristik.png")); }));
    connect(copyButton, &QPushButton::clicked, this, [this] { CopyChart(chart); });
    Recompute();
}

void HypothesisTestPage::Recompute() {
    const HypothesisTestReading reading =
        ReadHypothesisTest({nField->text().toStdString(), p0Field->text().toStdString(),
                            alphaField->text().toStdString(), p1Field->text().toStdString(), SideOf(*this)});
    const HypothesisTestProblems& problems = reading.problems;
    const HypothesisTestInputs& in = reading.inputs;
    ShowNote(nNote, problems.n, "(1 ≤ n ≤ 16000)");
    ShowNote(p0Note, problems.p0, "(0 < p₀ < 1)");
    ShowNote(alphaNote, problems.alpha, "(0 < α < 1)");
    const bool testUsable = !problems.n && !problems.p0 && !problems.alpha;
    const bool p1Usable = in.p1 && !problems.p1;
    const auto remark =
        testUsable && p1Usable ? OutsideAlternativeRemark(in.side, in.p0, *in.p1) : std::nullopt;
    if (remark)
        ShowRemark(p1Note, Text(*remark));
    else
        ShowNote(p1Note, problems.p1, "(0 ≤ p₁ ≤ 1; leer: ohne)");
    // Nothing belongs to these inputs until it has been computed from them, a fault on the
    // way included.
    for (QLabel* result : {rejectionResult, acceptanceResult, firstKindResult, secondKindResult, powerResult})
        ShowResult(result, std::nullopt);
    chart->ShowUnusable();
    if (!testUsable)
        return;

    const char separator = Application::Instance().DecimalSeparator();
    const auto text = [separator](Extended x) { return Text(GeneralText(x, separator)); };
    const HypothesisTest test =
        ComputeHypothesisTest(static_cast<std::uint32_t>(in.n), in.p0, in.alpha, in.side);
    const auto p1 = p1Usable ? in.p1 : std::nullopt;
    const std::optional<TestErrors> atP1 = p1 ? std::optional(ErrorsAt(test, *p1)) : std::nullopt;
    const std::vector<CurvePoint> curve = OperatingCharacteristic(test, in.p0, p1);

    ShowResult(rejectionResult, Text(RejectionSetText(test)));
    ShowResult(acceptanceResult, Text(AcceptanceSetText(test)));
    ShowResult(firstKindResult, text(test.firstKindError));
    ShowResult(secondKindResult, atP1 ? text(atP1->beta) : std::optional<QString>());
    ShowResult(powerResult, atP1 ? text(atP1->power) : std::optional<QString>());
    chart->Show({test, curve, in.p0, p1, atP1,
                 static_cast<HypothesisTestChart::Curve>(curveChoice->currentIndex()),
                 aroundP0Box->isChecked()},
                separator);
}

} // namespace stochalon
