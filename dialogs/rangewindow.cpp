// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/rangewindow.h"

#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "core/state.h"
#include "dialogs/binomialchart.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/fieldfilter.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/placement.h"
#include "platform/savedialog.h"
#include "platform/uifont.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace stochalon {
namespace {

constexpr QSize kClientSize{1040, 640};
constexpr int kResultWidth = 290;
const QColor kProblemColor{0xc0, 0x00, 0x00};
const QColor kRangeColor{0x50, 0x50, 0x50};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A whole number of a field; nothing after naming the fault in `problem`.
std::optional<std::int64_t> ReadWhole(const QLineEdit* field, const char* name,
                                      std::optional<std::string>& problem) {
    const std::string text = field->text().toStdString();
    const auto parsed = ParseInteger64(text);
    if (parsed.ok())
        return parsed.value;
    problem = std::string(name) + (text.empty() ? " fehlt" : " ist keine ganze Zahl");
    return std::nullopt;
}

// A decimal number of a field (the key filter has turned "," into "."), as ReadWhole.
std::optional<Extended> ReadDecimal(const QLineEdit* field, const char* name,
                                    std::optional<std::string>& problem) {
    const std::string text = field->text().toStdString();
    const auto parsed = ParseReal(text);
    if (parsed.ok() && !text.empty())
        return parsed.value;
    problem = std::string(name) + (text.empty() ? " fehlt" : " ist keine Zahl");
    return std::nullopt;
}

// The fields read and judged: a text that is no number names that fault, a number the
// fault RangeInputProblems finds.
struct Reading {
    RangeInputs inputs;
    RangeProblems problems;
};

Reading Read(const BinomialRangeWindow& window) {
    RangeProblems unreadable;
    const auto n = ReadWhole(window.nField, "n", unreadable.n);
    const auto p = ReadDecimal(window.pField, "p", unreadable.p);
    const auto a = ReadWhole(window.aField, "a", unreadable.a);
    const auto b = ReadWhole(window.bField, "b", unreadable.b);
    const auto alpha = ReadDecimal(window.alphaField, "α", unreadable.alpha);
    // Stand-ins for unreadable texts that raise no fault of their own: an unreadable n
    // leaves a and b unjudged, an unreadable b is not compared with a.
    Reading reading{
        {n.value_or(0), p.value_or(0.5L), a.value_or(0), b.value_or(a.value_or(0)), alpha.value_or(0.5L)},
        {}};
    reading.problems = RangeInputProblems(reading.inputs);
    for (const auto& [own, judged] :
         {std::pair{&unreadable.n, &reading.problems.n}, std::pair{&unreadable.p, &reading.problems.p},
          std::pair{&unreadable.a, &reading.problems.a}, std::pair{&unreadable.b, &reading.problems.b},
          std::pair{&unreadable.alpha, &reading.problems.alpha}})
        if (*own)
            *judged = *own;
    return reading;
}

// The note beside a field: its range, or in red why its text cannot be used.
void ShowNote(QLabel* note, const std::optional<std::string>& problem, const char* range) {
    note->setText(problem ? Text(*problem) : QString::fromUtf8(range));
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, problem ? kProblemColor : kRangeColor);
    note->setPalette(palette);
}

// A probability as a field shows it: the 17 decimals of the table's dialogs without the
// zeros at the end ("0.3", "0.16666666666666667").
QString ProbabilityFieldText(Extended p) {
    std::string text = FixedText(p, 0, 17);
    text.erase(text.find_last_not_of('0') + 1);
    return Text(text);
}

QLabel* ResultLabel(QGridLayout* grid, int row, const char* name) {
    grid->addWidget(new QLabel(QString::fromUtf8(name)), row, 0);
    auto* result = new QLabel;
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setMinimumWidth(kResultWidth);
    result->setWordWrap(true);
    grid->addWidget(result, row, 1);
    return result;
}

} // namespace

BinomialRangeWindow::BinomialRangeWindow(std::function<BinomialStart()> startValues, QWidget* parent)
    : FixedDialog(QStringLiteral("Binomialverteilung: Bereiche und Diagramm"), kClientSize, parent),
      startValues_(std::move(startValues)) {
    const QFont font = UiFont(kFormFontPixels);

    auto* inputs = new QGridLayout;
    const auto addField = [&](int row, const char* name, int maxLength, CharacterFilter filter,
                              QLineEdit*& field, QLabel*& note) {
        inputs->addWidget(new QLabel(QString::fromUtf8(name)), row, 0);
        field = PlacedField(this, maxLength, {}, font);
        field->setFixedWidth(row == 1 || row == 4 ? 170 : 80);
        SetFieldFilter(field, filter);
        inputs->addWidget(field, row, 1, Qt::AlignLeft);
        note = new QLabel;
        note->setMinimumWidth(220);
        inputs->addWidget(note, row, 2);
    };
    addField(0, "n =", 5, DigitFilter, nField, nNote);
    addField(1, "p =", 21, DecimalFilter, pField, pNote);
    addField(2, "a =", 5, DigitFilter, aField, aNote);
    addField(3, "b =", 5, DigitFilter, bField, bNote);
    addField(4, "α =", 21, DecimalFilter, alphaField, alphaNote);
    pField->setToolTip(QStringLiteral("Bitte hier statt einem Komma einen Punkt eingeben"));
    alphaField->setToolTip(QStringLiteral("Signifikanzniveau des Tests"));
    alphaField->setText(QStringLiteral("0.05"));
    inputs->setColumnStretch(2, 1);

    auto* results = new QGridLayout;
    betweenResult = ResultLabel(results, 0, "P(a ≤ X ≤ b) =");
    atMostResult = ResultLabel(results, 1, "P(X ≤ b) =");
    atLeastResult = ResultLabel(results, 2, "P(X ≥ a) =");
    exactlyResult = ResultLabel(results, 3, "P(X = a) =");
    meanResult = ResultLabel(results, 4, "μ = n·p =");
    sigmaResult = ResultLabel(results, 5, "σ = √(n·p·(1−p)) =");
    results->setColumnStretch(1, 1);

    auto* regionTitle = new QLabel(QStringLiteral("Ablehnungsbereiche zum Signifikanzniveau α:"));
    auto* regions = new QGridLayout;
    leftRegion = ResultLabel(regions, 0, "linksseitig:");
    rightRegion = ResultLabel(regions, 1, "rechtsseitig:");
    twoSidedRegion = ResultLabel(regions, 2, "beidseitig:");
    twoSidedRegion->setToolTip(QStringLiteral("je α/2 auf jeder Seite"));
    regions->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addSpacing(16);
    left->addLayout(results);
    left->addSpacing(16);
    left->addWidget(regionTitle);
    left->addLayout(regions);
    left->addStretch(1);

    chart = new BinomialChart(this);
    cumulativeBox = new QCheckBox(QStringLiteral("&Verteilungsfunktion F(k) zeigen"));
    regionChoice = new QComboBox;
    regionChoice->addItems({QStringLiteral("beidseitig"), QStringLiteral("linksseitig"),
                            QStringLiteral("rechtsseitig"), QStringLiteral("keiner")});
    auto* regionChoiceLabel = new QLabel(QStringLiteral("&Ablehnungsbereich im Diagramm:"));
    regionChoiceLabel->setBuddy(regionChoice);
    auto* chartOptions = new QHBoxLayout;
    chartOptions->addWidget(cumulativeBox);
    chartOptions->addStretch(1);
    chartOptions->addWidget(regionChoiceLabel);
    chartOptions->addWidget(regionChoice);
    auto* right = new QVBoxLayout;
    right->addWidget(chart, 1);
    right->addLayout(chartOptions);

    auto* content = new QHBoxLayout;
    content->addLayout(left);
    content->addLayout(right, 1);

    saveButton = new QPushButton(QStringLiteral("Diagramm &speichern…"));
    copyButton = new QPushButton(QStringLiteral("Diagramm &kopieren"));
    closeButton = new BitBtn(QStringLiteral("&Beenden"), QStringLiteral("exit"), this);
    // Enter in a field presses no button: the results follow the typing already.
    for (QPushButton* button : {saveButton, copyButton, static_cast<QPushButton*>(closeButton)}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(34);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(copyButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);

    for (QLineEdit* field : {nField, pField, aField, bField, alphaField})
        connect(field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    connect(regionChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    connect(cumulativeBox, &QCheckBox::toggled, this, [this](bool on) { chart->SetCumulativeVisible(on); });
    connect(saveButton, &QPushButton::clicked, this, Guarded([this] { SaveChart(); }));
    connect(copyButton, &QPushButton::clicked, this, Guarded([this] { CopyChart(); }));
    connect(closeButton, &QPushButton::clicked, this, [this] { done(1); });
    SetOnActivate([this] { Opening(); });
}

void BinomialRangeWindow::Opening() {
    const BinomialStart start = startValues_();
    const QString pText = ProbabilityFieldText(checked::At(ColumnProbabilities, start.column));
    // The interval μ ± σ, rounded to whole k, to begin with.
    const auto n = checked::Narrow<std::uint32_t>(start.n);
    const auto [mean, sigma] = ComputeBinomialMoments(n, ParseReal(pText.toStdString()).value);
    const auto a = static_cast<std::int64_t>(std::max<Extended>(0, std::round(mean - sigma)));
    const auto b = static_cast<std::int64_t>(std::min<Extended>(n, std::round(mean + sigma)));
    {
        const QSignalBlocker blockN(nField), blockP(pField), blockA(aField), blockB(bField);
        nField->setText(QString::number(n));
        pField->setText(pText);
        aField->setText(QString::number(a));
        bField->setText(QString::number(b));
    }
    Recompute();
    nField->setFocus();
    nField->selectAll();
}

void BinomialRangeWindow::Recompute() {
    const Reading reading = Read(*this);
    const RangeProblems& problems = reading.problems;
    const RangeInputs& in = reading.inputs;
    ShowNote(nNote, problems.n, "(1 ≤ n ≤ 16000)");
    ShowNote(pNote, problems.p, "(0 < p < 1)");
    ShowNote(aNote, problems.a, "(0 ≤ a ≤ b)");
    ShowNote(bNote, problems.b, "(a ≤ b ≤ n)");
    ShowNote(alphaNote, problems.alpha, "(0 < α < 1)");
    if (problems.n || problems.p)
        return;

    const char separator = Application::Instance().DecimalSeparator();
    const auto text = [separator](Extended x) { return Text(GeneralText(x, separator)); };
    const auto n = static_cast<std::uint32_t>(in.n);
    const bool intervalValid = !problems.a && !problems.b;
    const bool regionsValid = !problems.alpha;

    ChartMarks marks;
    if (intervalValid) {
        const auto a = static_cast<std::uint32_t>(in.a);
        const auto b = static_cast<std::uint32_t>(in.b);
        const BinomialInterval interval = ComputeBinomialInterval(n, in.p, a, b);
        betweenResult->setText(text(interval.between));
        atMostResult->setText(text(interval.atMost));
        atLeastResult->setText(text(interval.atLeast));
        exactlyResult->setText(text(interval.exactly));
        marks.interval = BarRange{a, b};
    }
    const BinomialMoments moments = ComputeBinomialMoments(n, in.p);
    meanResult->setText(text(moments.mean));
    sigmaResult->setText(text(moments.sigma));
    marks.mean = moments.mean;

    if (regionsValid) {
        const RejectionRegions regions = ComputeRejectionRegions(n, in.p, in.alpha);
        const RejectionRegionTexts texts = RegionTexts(regions, separator);
        leftRegion->setText(Text(texts.left));
        rightRegion->setText(Text(texts.right));
        twoSidedRegion->setText(Text(texts.twoSided));
        const auto mark = [&](const std::optional<TailRegion>& side, bool onTheLeft) {
            if (side)
                marks.rejection.push_back(onTheLeft ? BarRange{0, side->bound} : BarRange{side->bound, n});
        };
        switch (static_cast<ChartRegion>(regionChoice->currentIndex())) {
        case ChartRegion::TwoSided:
            mark(regions.twoSidedLeft, true);
            mark(regions.twoSidedRight, false);
            break;
        case ChartRegion::Left:
            mark(regions.left, true);
            break;
        case ChartRegion::Right:
            mark(regions.right, false);
            break;
        case ChartRegion::None:
            break;
        }
    }
    chart->Show(n, in.p, BinomialBars(n, in.p, VisibleBars(n, in.p)), marks, separator);
}

void BinomialRangeWindow::SaveChart() {
    const QString fileName =
        AskSaveFileName(this, QStringLiteral("Diagramm speichern"), QStringLiteral("binomialverteilung.png"),
                        QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    if (fileName.isEmpty())
        return;
    if (const std::optional<QString> failure = chart->SaveTo(fileName))
        ErrorBox(*failure);
}

void BinomialRangeWindow::CopyChart() {
    QGuiApplication::clipboard()->setImage(chart->Image());
}

} // namespace stochalon
