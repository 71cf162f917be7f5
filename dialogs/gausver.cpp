// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/gausver.h"

#include "core/keyfilters.h"
#include "core/normal.h"
#include "core/numbertext.h"
#include "dialogs/resultbuttons.h"
#include "dialogs/resultlabel.h"
#include "platform/accessiblenames.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/busystate.h"
#include "platform/fieldfilter.h"
#include "platform/guard.h"
#include "platform/placement.h"
#include "platform/staleresult.h"
#include "platform/uifont.h"

#include <QSlider>

namespace stochalon {
namespace {

constexpr int kClientWidth = 494;
constexpr int kClientHeight = 489;
constexpr int kFieldLength = 21;
constexpr int kTickEvery = 250;

// Character heights of the formula's texts.
constexpr int kFormulaPixels = 11;
constexpr int kHeadPixels = 16;            // Φ(x) =
constexpr int kIntegralPixels = 37;        // ∫
constexpr int kRadicalPixels = 20;         // √
constexpr int kRadicandPixels = 13;        // 2πσ
constexpr int kBracketPixels = 24;         // ( and ) of the exponent
constexpr int kExponentPixels = 9;         // −½, raised after e
constexpr int kSquarePixels = 13;          // ², a raised sign already in its design
constexpr int kApproxPixels = kHeadPixels; // ≈, as large as the "=" of Φ(x) =
constexpr int kResultGap = 4;              // on both sides of ≈

QLineEdit* NumberField(QWidget* parent, const char* text, int top) {
    QLineEdit* field = PlacedField(parent, kFieldLength, {64, top, 193, 21}, UiFont(kFormFontPixels));
    field->setText(QString::fromUtf8(text));
    field->setToolTip(QStringLiteral("Bitte hier statt einem Komma einen Punkt eingeben"));
    SetFieldFilter(field, SignedDecimalFilter);
    return field;
}

// Where the text of a label that centres its text vertically sits on the line.
int Baseline(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    return label->y() + (label->height() - metrics.height()) / 2 + metrics.ascent();
}

void MoveToBaseline(QLabel* label, int baseline) {
    label->move(label->x(), label->y() + baseline - Baseline(label));
}

// A label of the formula: its signs and Greek letters come from the formula font, its
// Latin letters and bars from the dialog's font, which is narrower.
QLabel* FormulaLabel(QWidget* parent, const char* text, QPoint topLeft, const QFont& font) {
    return GrowingLabel(parent, QString::fromUtf8(text), topLeft, font);
}

} // namespace

TForm5::TForm5(QWidget* parent)
    : FixedDialog(QStringLiteral("Verteilungsfunktion der Normalverteilung"), {kClientWidth, kClientHeight},
                  parent) {
    CreateInputs();
    CreateTrackBar();
    CreateFormula();
    CreateResult();
    CreateButtons();
    FormCreate();
    AlignFormula();
}

// σ, μ and x, one under the other with their signs.
void TForm5::CreateInputs() {
    Label17 = GrowingLabel(this, QStringLiteral("σ ="), {24, 48}, FormulaFont(kFormFontPixels));
    Edit4 = NumberField(this, "1", 48);
    Label18 = GrowingLabel(this, QStringLiteral("μ ="), {24, 88}, FormulaFont(kFormFontPixels));
    Edit3 = NumberField(this, "0", 88);
    Label2 = GrowingLabel(this, QStringLiteral("x ="), {24, 136}, UiFont(kFormFontPixels));
    Edit1 = NumberField(this, "0", 136);
    NameField(Edit4, Label17);
    NameField(Edit3, Label18);
    NameField(Edit1, Label2);
}

// The node density: the track bar and the disabled field that shows its position.
void TForm5::CreateTrackBar() {
    Label5 = GrowingLabel(this, QString::fromUtf8("Genauigkeit der Verteilung (Anzahl der Stützstellen)"),
                          {32, 184}, SerifFont(kFormFontPixels));
    Edit2 = PlacedField(this, kFieldLength, {408, 184, 49, 21}, UiFont(kFormFontPixels));
    Edit2->setText(QString::number(kDefaultNodeDensity));
    Edit2->setEnabled(false);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setGeometry(24, 216, 441, 25);
    TrackBar1->setRange(kMinNodeDensity, kMaxNodeDensity);
    TrackBar1->setValue(kDefaultNodeDensity);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickInterval(kTickEvery);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    NameField(TrackBar1, Label5);
    NameField(Edit2, Label5);
    connect(TrackBar1, &QSlider::valueChanged, this, Guarded([this] { TrackBar1Change(); }));
}

// Φ(x) = ∫ 1/√(2πσ²) · e^(−½((x − μ)/σ)²) dx ≈, its signs set by FormCreate.
void TForm5::CreateFormula() {
    const QFont letters = UiFont(kFormulaPixels);
    const QFont signs = FormulaFont(kFormulaPixels);
    Label8 = FormulaLabel(this, "Φ", {40, 291}, FormulaFont(kHeadPixels));
    Label9 = FormulaLabel(this, "(x) = ", {51, 290}, UiFont(kHeadPixels));
    Label15 = FormulaLabel(this, "", {72, 320}, signs);
    Label1 = FormulaLabel(this, "", {80, 277}, FormulaFont(kIntegralPixels));
    Label16 = FormulaLabel(this, "x", {85, 264}, letters);
    Label13 = FormulaLabel(this, "", {93, 303}, FormulaFont(kRadicalPixels));
    Label11 = FormulaLabel(this, "_________", {96, 288}, signs);
    Label12 = FormulaLabel(this, "_______", {104, 293}, signs);
    Label14 = FormulaLabel(this, "2πσ", {108, 309}, FormulaFont(kRadicandPixels));
    Label10 = FormulaLabel(this, "1", {120, 285}, letters);
    Label19 = FormulaLabel(this, "", {136, 308}, FormulaFont(kSquarePixels));
    Label4 = FormulaLabel(this, "e", {152, 292}, letters);
    Label6 = FormulaLabel(this, "", {160, 284}, FormulaFont(kExponentPixels));
    Label21 = FormulaLabel(this, "(", {176, 270}, UiFont(kBracketPixels));
    Label24 = FormulaLabel(this, "x − ", {184, 272}, letters);
    Label22 = FormulaLabel(this, "_____", {184, 272}, signs);
    Label20 = FormulaLabel(this, "μ", {200, 270}, signs);
    Label25 = FormulaLabel(this, "σ", {196, 286}, signs);
    Label23 = FormulaLabel(this, ")", {216, 270}, UiFont(kBracketPixels));
    Label26 = FormulaLabel(this, "", {225, 270}, FormulaFont(kSquarePixels));
    Label7 = FormulaLabel(this, "dx", {230, 294}, letters);
    Label27 = FormulaLabel(this, "", {245, 296}, FormulaFont(kApproxPixels));
}

// Once the signs are set: "dx", "≈" and the result on the line of "e" and the bracket, so
// that none of them reads as an index; the square right after "2πσ".
void TForm5::AlignFormula() {
    const int line = Baseline(Label4);
    for (QLabel* label : {Label7, Label27, Label3})
        MoveToBaseline(label, line);
    Label27->move(Label7->geometry().right() + kResultGap, Label27->y());
    Label3->move(Label27->geometry().right() + kResultGap, Label3->y());
    Label19->move(Label14->x() + Label14->fontMetrics().horizontalAdvance(Label14->text()), Label19->y());
}

// The result at the formula's end, and the line about its accuracy below the formula.
void TForm5::CreateResult() {
    Label3 = PlacedLabel(this, {}, {256, 292, 209, 20}, UiFont(kFormFontPixels));
    deviationLabel = PlacedLabel(this, {}, {24, 344, 446, 40}, UiFont(kFormFontPixels));
    deviationLabel->setWordWrap(true);
    deviationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MakeResultLabel(Label3, QStringLiteral("Φ(x) ="));
    // Its text names the deviation; the meaning names the label while it is empty.
    MakeResultLabel(deviationLabel, QStringLiteral("Genauigkeit:"));
}

void TForm5::CreateButtons() {
    const ResultButtons buttons = CreateResultButtons(
        *this, {88, 424}, {288, 424}, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
    BitBtn1 = buttons.close;
    BitBtn2 = buttons.compute;

    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, TrackBar1);
    setTabOrder(TrackBar1, BitBtn2);
    setTabOrder(BitBtn2, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);

    SetOnOpeningPaint([this] { FormPaint(); });

    // The node density is an input as much as the three numbers.
    GreyWhenEdited({Edit1, Edit3, Edit4}, {Label3, deviationLabel});
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { MarkStale({Label3, deviationLabel}, true); });
}

void TForm5::FormCreate() {
    ClearResult(Label3);
    ClearResult(deviationLabel);
    // The signs of the formula.
    const std::pair<QLabel*, const char*> signs[] = {
        {Label1, "∫"},  {Label13, "√"}, {Label15, "−∞"}, {Label6, "−½"},
        {Label19, "²"}, {Label26, "²"}, {Label27, "≈"},
    };
    for (const auto& [label, sign] : signs) {
        label->setText(QString::fromUtf8(sign));
        label->adjustSize();
    }
}

void TForm5::FormPaint() {
    Edit1->setFocus();
}

void TForm5::TrackBar1Change() {
    Edit2->setText(QString::number(TrackBar1->value()));
}

void TForm5::BitBtn1Click() {
    ClearResult(Label3);
    ClearResult(deviationLabel);
    done(1);
}

void TForm5::BitBtn2Click() {
    ClearResult(Label3);
    ClearResult(deviationLabel);
    Application::Instance().ProcessMessages();
    Edit1->setFocus();
    const BusyState busy(BitBtn2, {BitBtn2, BitBtn1});

    const char separator = Application::Instance().DecimalSeparator();
    const NormalTexts texts =
        ComputeNormal(ReadNormalInputs(Edit1->text().toStdString(), Edit3->text().toStdString(),
                                       Edit4->text().toStdString()),
                      TrackBar1->value(), separator);
    ShowCurrentResult(Label3, QString::fromStdString(texts.phi));
    ShowCurrentResult(deviationLabel,
                      QString::fromStdString(texts.deviation.empty() ? texts.refusal
                                                                     : kDeviationCaption + texts.deviation));
}

} // namespace stochalon
