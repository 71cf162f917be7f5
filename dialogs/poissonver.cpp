// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/poissonver.h"

#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "core/poisson.h"
#include "dialogs/resultbuttons.h"
#include "dialogs/resultlabel.h"
#include "platform/accessiblenames.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/busystate.h"
#include "platform/fieldfilter.h"
#include "platform/placement.h"
#include "platform/uifont.h"

#include <QLineEdit>

namespace stochalon {
namespace {

constexpr int kClientWidth = 506;
constexpr int kClientHeight = 390;
constexpr int kButtonTop = 330;

} // namespace

TForm6::TForm6(QWidget* parent)
    : FixedDialog(QStringLiteral("Poissonverteilung"), {kClientWidth, kClientHeight}, parent) {
    PlaceAt({292, 180});
    const QFont font = UiFont(kFormFontPixels);
    // λ is a serif Greek letter, as in a printed formula; a pixel larger than the dialog
    // font, as the serif face runs smaller.
    const QFont greek = SerifFont(kFormFontPixels + 1);

    // The buttons come first in the focus chain: the dialog opens with the focus on a
    // button, and only a computation that went through moves it into the λ field.
    const ResultButtons buttons = CreateResultButtons(
        *this, {kClientWidth / 4, kButtonTop}, {kClientWidth / 2, kButtonTop}, [this] { BitBtn1Click(); },
        [this] { BitBtn2Click(); });
    BitBtn1 = buttons.close;
    BitBtn2 = buttons.compute;

    Label4 = PlacedLabel(this, QString::fromUtf8("λ ="), {24, 24, 40, 24}, greek);
    Edit2 = PlacedField(this, 21, {72, 24, 185, 24}, font);
    Edit2->setToolTip(QStringLiteral("Bitte hier statt einem Komma einen Punkt eingeben"));
    Label9 = PlacedLabel(this, QString::fromUtf8("(λ  > 0)"), {272, 24, 200, 24}, greek);
    Label5 = PlacedLabel(this, QStringLiteral("k ="), {24, 60, 40, 24}, font);
    Edit3 = PlacedField(this, 5, {72, 60, 121, 24}, font);
    Label10 = PlacedLabel(this, QStringLiteral("(k >= 0) "), {208, 60, 200, 24}, font);
    NameField(Edit2, Label4, Label9);
    NameField(Edit3, Label5, Label10);

    Label6 = GrowingLabel(this, QString::fromUtf8("λ"), {109, 205}, greek);
    // Our λ is lower and narrower than the letter the layout was drawn for; the exponent
    // follows it, so that it reads as λ to the k and not as k above λ.
    Label7 = GrowingLabel(this, QStringLiteral("k"), {116, 199}, UiFont(kTinyFontPixels));
    Label1 = GrowingLabel(this, QStringLiteral("___"), {104, 207}, font);
    Label3 = GrowingLabel(this, QStringLiteral("k!"), {109, 224}, font);
    Label8 = GrowingLabel(this, QStringLiteral("e"), {127, 212}, font);
    Label11 = GrowingLabel(this, QString::fromUtf8("−λ"), {133, 202}, greek);
    Label2 = GrowingLabel(this, QStringLiteral("="), {152, 212}, SerifFont(kFormFontPixels));
    Label13 = PlacedLabel(this, {}, {176, 208, 297, 20}, font);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, Edit2);
    setTabOrder(Edit2, Edit3);

    SetFieldFilter(Edit2, DecimalFilter);
    SetFieldFilter(Edit3, DigitFilter);
    MakeResultLabel(Label13, QStringLiteral("P(X = k) ="));
    GreyWhenEdited({Edit2, Edit3}, {Label13});
    SetOnActivate([this] { FormActivate(); });

    FormCreate();
}

void TForm6::FormCreate() {
    Edit2->setText(QStringLiteral("6"));
    Edit3->setText(QStringLiteral("25"));
}

void TForm6::FormActivate() {
    // A fault in the computation ends the opening here, and the focus stays where it was.
    BitBtn2Click();
    Edit2->setFocus();
}

void TForm6::BitBtn1Click() {
    done(1);
}

void TForm6::BitBtn2Click() {
    const BusyState busy(BitBtn2, {BitBtn2, BitBtn1});
    ClearResult(Label13);
    const auto p = ComputePoisson(Edit2->text().toStdString(), Edit3->text().toStdString());
    ShowCurrentResult(Label13,
                      p ? QString::fromStdString(GeneralText(*p, Application::Instance().DecimalSeparator()))
                        : QString::fromUtf8(kNoPoissonComputation));
}

} // namespace stochalon
