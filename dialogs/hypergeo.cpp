// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/hypergeo.h"

#include "core/hypergeometric.h"
#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "dialogs/resultbuttons.h"
#include "dialogs/resultlabel.h"
#include "platform/accessiblenames.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/busystate.h"
#include "platform/keypress.h"
#include "platform/placement.h"
#include "platform/uifont.h"

#include <QLineEdit>

namespace stochalon {
namespace {

constexpr int kClientWidth = 523;
constexpr int kClientHeight = 441;
constexpr QPoint kDesignedPlace{491, 163};
constexpr int kButtonTop = 376;
constexpr int kSignPixels = 23; // parentheses and the multiplication dot of the formula
constexpr const char* kPointHint = "Bitte hier statt einem Komma einen Punkt eingeben";

// A field's text read as the dialog reads it: the error position is not looked at, so a
// pasted text gives the part before its first wrong character; a value outside the
// unsigned 32-bit range is a range fault.
std::uint32_t FieldValue(const QLineEdit* field) {
    return checked::Narrow<std::uint32_t>(ParseInteger64(field->text().toStdString()).value);
}

} // namespace

TForm4::TForm4(QWidget* parent)
    : FixedDialog(QStringLiteral("Hypergeometrische Verteilung"), {kClientWidth, kClientHeight}, parent) {
    PlaceAt(kDesignedPlace);
    const QFont font = UiFont(kFormFontPixels);

    Label2 = PlacedLabel(this, QStringLiteral("N ="), {24, 24, 40, 24}, font);
    Edit1 = PlacedField(this, 5, {72, 24, 121, 24}, font);
    Label8 = PlacedLabel(this, QStringLiteral("(0 < N <= 16000)"), {208, 24, 200, 24}, font);
    Label4 = PlacedLabel(this, QStringLiteral("M ="), {24, 60, 40, 24}, font);
    Edit2 = PlacedField(this, 21, {72, 60, 185, 24}, font);
    Label9 = PlacedLabel(this, QStringLiteral("(k <= M <= N)"), {272, 60, 200, 24}, font);
    Label5 = PlacedLabel(this, QStringLiteral("n ="), {24, 96, 40, 24}, font);
    Edit3 = PlacedField(this, 5, {72, 96, 121, 24}, font);
    Label10 = PlacedLabel(this, QStringLiteral("(k <= n <= N) "), {208, 96, 200, 24}, font);
    Label19 = PlacedLabel(this, QStringLiteral("k ="), {24, 132, 40, 24}, font);
    Edit4 = PlacedField(this, 21, {72, 132, 185, 24}, font);
    Label21 = PlacedLabel(this, QStringLiteral("(0 <= k <= n)"), {272, 132, 200, 24}, font);
    NameField(Edit1, Label2, Label8);
    NameField(Edit2, Label4, Label9);
    NameField(Edit3, Label5, Label10);
    NameField(Edit4, Label19, Label21);
    for (QLineEdit* field : {Edit2, Edit4})
        field->setToolTip(QString::fromUtf8(kPointHint));

    // C(M,k) · C(N−M,n−k) over C(N,n): the entries of each coefficient one above the other
    // between two tall parentheses.
    const QFont sign = UiFont(kSignPixels);
    const QFont entry = UiFont(kTinyFontPixels);
    Label1 = GrowingLabel(this, QStringLiteral("("), {56, 264}, sign);
    Label6 = WrappedLabel(this, QStringLiteral("M k"), {64, 266, 9, 28}, entry);
    Label15 = GrowingLabel(this, QStringLiteral(")"), {72, 264}, sign);
    Label17 = GrowingLabel(this, QStringLiteral("."), {81, 258}, sign);
    Label13 = GrowingLabel(this, QStringLiteral("("), {88, 264}, sign);
    Label7 = WrappedLabel(this, QStringLiteral("N - M  n - k"), {96, 266, 26, 28}, entry);
    Label14 = GrowingLabel(this, QStringLiteral(")"), {122, 264}, sign);
    Label18 = GrowingLabel(this, QStringLiteral("________________"), {48, 286}, font);
    Label12 = GrowingLabel(this, QStringLiteral("("), {80, 304}, sign);
    Label11 = WrappedLabel(this, QStringLiteral("N n"), {88, 306, 9, 28}, entry);
    Label16 = GrowingLabel(this, QStringLiteral(")"), {96, 304}, sign);
    for (QLabel* part : {Label1, Label15, Label17, Label13, Label14, Label12, Label16})
        part->setToolTip(QStringLiteral("Einzelwahrscheinlichkeit"));
    Label20 = GrowingLabel(this, QStringLiteral("="), {160, 291}, font);
    Label3 = PlacedLabel(this, {}, {184, 288, 313, 20}, font);

    const ResultButtons buttons = CreateResultButtons(
        *this, {kClientWidth / 4, kButtonTop}, {kClientWidth / 2, kButtonTop}, [this] { BitBtn1Click(); },
        [this] { BitBtn2Click(); });
    BitBtn1 = buttons.close;
    BitBtn2 = buttons.compute;
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Edit4);

    MakeResultLabel(Label3, QStringLiteral("P(X = k) ="));
    // A paint-driven run that stops at an empty field or a check leaves the result as it
    // was, grey from the first change of a field on.
    GreyWhenEdited({Edit1, Edit2, Edit3, Edit4}, {Label3});

    SetKeyPreview(this, [this](char32_t& key) { FormKeyPress(key); });
    // A failure is reported once for the same four texts when the dialog computes because
    // it came on screen: closing the message box uncovers the dialog again.
    SetComputationInputs([this] {
        return QStringList{Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}.join(u'\n');
    });
    SetOnOpeningPaint([this] { FormShow(); });
    SetOnPaint([this] { FormPaint(); });
}

void TForm4::FormShow() {
    BitBtn2->setFocus();
}

void TForm4::FormPaint() {
    // The busy state gives the focus back to a button that had it, however the run ends,
    // so that Enter computes once more.
    const BusyState busy(BitBtn2, {BitBtn2, BitBtn1});

    const HypergeometricInputs inputs{FieldValue(Edit1), FieldValue(Edit2), FieldValue(Edit3),
                                      FieldValue(Edit4)};
    // An empty field: nothing to compute yet. A typed 0 is a value like any other.
    for (const QLineEdit* field : {Edit1, Edit2, Edit3, Edit4})
        if (field->text().isEmpty())
            return;
    if (const auto message = HypergeometricInputMessage(inputs)) {
        ReportFailure(QString::fromStdString(*message));
        return;
    }
    const Extended p = ComputeHypergeometric(inputs);
    ShowCurrentResult(Label3,
                      QString::fromStdString(GeneralText(p, Application::Instance().DecimalSeparator())));
}

void TForm4::BitBtn1Click() {
    ClearResult(Label3);
    done(1);
}

void TForm4::BitBtn2Click() {
    ClearResult(Label3);
    BitBtn2->setFocus();
    RunComputation([this] { FormPaint(); });
}

void TForm4::FormKeyPress(char32_t& key) {
    key = DigitFilter(key, {});
}

} // namespace stochalon
