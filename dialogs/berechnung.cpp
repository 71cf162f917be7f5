// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/berechnung.h"

#include "core/binomial.h"
#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "dialogs/resultbuttons.h"
#include "dialogs/resultlabel.h"
#include "platform/accessiblenames.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/busystate.h"
#include "platform/fieldfilter.h"
#include "platform/messageboxes.h"
#include "platform/placement.h"
#include "platform/uifont.h"

#include <QLineEdit>

namespace stochalon {
namespace {

// Client size and positions in pixels; all result rows share kResultLeft and kResultWidth, so
// their values line up in one column.
constexpr int kClientWidth = 522;
constexpr int kClientHeight = 484;
constexpr int kButtonTop = 424;
constexpr int kResultLeft = 160;
constexpr int kResultWidth = 297;

// A row of the result block: the quantity's name with its hint, and the result label.
QLabel* ResultRow(QWidget* parent, QLabel*& name, const char* text, const char* hint, int top) {
    // The name label comes back through the reference, and the empty result label as the return
    // value, so callers keep both.
    const QFont font = UiFont(kFormFontPixels);
    name = PlacedLabel(parent, QString::fromUtf8(text), {24, top, 120, 24}, font);
    name->setToolTip(QString::fromUtf8(hint));
    return PlacedLabel(parent, {}, {kResultLeft, top, kResultWidth, 24}, font);
}

} // namespace

TForm2::TForm2(std::function<BinomialStart()> startValues, QWidget* parent)
    : FixedDialog(QString::fromUtf8("Berechnung einer einzelnen oder aufsummierten Wahrscheinlichkeit"),
                  {kClientWidth, kClientHeight}, parent),
      startValues_(std::move(startValues)) {
    const QFont font = UiFont(kFormFontPixels);

    Label2 = PlacedLabel(this, QStringLiteral("n ="), {24, 24, 40, 24}, font);
    Edit1 = PlacedField(this, 5, {72, 24, 121, 24}, font);
    Label8 = PlacedLabel(this, QStringLiteral("(0 < n <= 16000)"), {208, 24, 200, 24}, font);
    Label4 = PlacedLabel(this, QStringLiteral("p ="), {24, 60, 40, 24}, font);
    Edit2 = PlacedField(this, 21, {72, 60, 185, 24}, font);
    Edit2->setToolTip(QStringLiteral("Bitte hier statt einem Komma einen Punkt eingeben"));
    Label9 = PlacedLabel(this, QStringLiteral("(0 < p < 1)"), {272, 60, 200, 24}, font);
    Label5 = PlacedLabel(this, QStringLiteral("k ="), {24, 96, 40, 24}, font);
    Edit3 = PlacedField(this, 5, {72, 96, 121, 24}, font);
    Label10 = PlacedLabel(this, QStringLiteral("(0 <= k <= n) "), {208, 96, 200, 24}, font);

    Label3 = ResultRow(this, Label1, "B(n,p,k) =", "Einzelwahrscheinlichkeit", 168);
    Label7 = ResultRow(this, Label6, "F(n,p,k) =", "aufsummierte Wahrscheinlichkeit", 216);
    Label12 = ResultRow(this, Label11, "n ! =", "Fakultät von n (1*2*3*...*n)", 264);

    // C(n,k): n above k between two tall parentheses.
    const QFont tall = UiFont(40);
    const QFont entry = UiFont(kFormFontPixels);
    Label14 = PlacedLabel(this, QStringLiteral("("), {24, 304, 16, 52}, tall, Qt::AlignCenter);
    Label15 = PlacedLabel(this, QStringLiteral("n"), {40, 308, 16, 20}, entry, Qt::AlignCenter);
    Label16 = PlacedLabel(this, QStringLiteral("k"), {40, 330, 16, 20}, entry, Qt::AlignCenter);
    Label17 = PlacedLabel(this, QStringLiteral(")"), {56, 304, 16, 52}, tall, Qt::AlignCenter);
    // The tooltip sits on all four pieces of the bracket, so hovering anywhere on C(n,k) shows the
    // formula.
    for (QLabel* sign : {Label14, Label15, Label16, Label17})
        sign->setToolTip(QStringLiteral("n!/(k!*(n-k)!)"));
    Label18 = PlacedLabel(this, QStringLiteral("="), {80, 318, 20, 24}, font);
    Label13 = PlacedLabel(this, {}, {kResultLeft, 318, kResultWidth, 24}, font);

    // FormCreate places them.
    const ResultButtons buttons = CreateResultButtons(
        *this, {}, {}, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
    BitBtn1 = buttons.close;
    BitBtn2 = buttons.compute;
    // The close button comes first in the tab order, followed by the three fields and then the
    // compute button.
    setTabOrder(BitBtn1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, BitBtn2);

    SetFieldFilter(Edit1, DigitFilter);
    SetFieldFilter(Edit2, DecimalFilter);
    SetFieldFilter(Edit3, DigitFilter);
    NameField(Edit1, Label2, Label8);
    NameField(Edit2, Label4, Label9);
    NameField(Edit3, Label5, Label10);
    MakeResultLabel(Label3, Label1->text());
    MakeResultLabel(Label7, Label6->text());
    MakeResultLabel(Label12, Label11->text());
    // The coefficient has no name label of its own, only the bracket pieces, so its accessible
    // name is given as text.
    MakeResultLabel(Label13, QStringLiteral("(n über k) ="));
    // Editing any field greys all four results, showing they no longer match the fields until the
    // next computation.
    GreyWhenEdited({Edit1, Edit2, Edit3}, {Label3, Label7, Label12, Label13});
    // Every opening fills the fields and computes, once the dialog is on screen.
    SetOnActivate([this] { FormActivate(); });

    FormCreate();
}

void TForm2::FormCreate() {
    // The close button is placed at a quarter of the width and the compute button at half.
    BitBtn1->move(width() / 4, kButtonTop);
    BitBtn2->move(width() / 2, kButtonTop);
    // This p is overwritten by FormActivate on each opening.
    Edit2->setText(QStringLiteral("0.99"));
}

void TForm2::FormActivate() {
    const BinomialStart start = startValues_();
    Edit1->setText(QString::number(start.n));
    // The table's p is written with 17 decimals, so the field shows every digit the text
    // conversion gives.
    Edit2->setText(QString::fromStdString(FixedText(start.p, 0, 17)));
    // The table's coefficients are handed over, so a computation for the table's n can reuse them.
    coefficients_.UseTable(start.tableCoefficients);
    // The k field is set one below start.row, so row 5 gives k = 4.
    Edit3->setText(QString::number(start.row - 1));
    // The focus is set after the computation because BitBtn2Click moves it to the n field as well.
    BitBtn2Click();
    Edit1->setFocus();
}

void TForm2::BitBtn1Click() {
    for (QLabel* result : {Label3, Label7, Label12, Label13})
        ClearResult(result);
    // The results are cleared before closing, so the next opening does not briefly show the old
    // values before FormActivate recomputes.
    done(1);
}

void TForm2::BitBtn2Click() {
    for (QLabel* result : {Label3, Label7, Label12, Label13})
        ClearResult(result);
    Edit1->setFocus();
    // The busy state lasts to the end of the method, including the early return on an input
    // message.
    const BusyState busy(BitBtn2, {BitBtn2, BitBtn1});

    // The error positions are not looked at: an empty field reads as 0, and a pasted text
    // gives the part before its first wrong character. A negative n or k is a range fault.
    const auto n = checked::Narrow<std::uint32_t>(ParseInteger64(Edit1->text().toStdString()).value);
    // The user sees the "0." put in front.
    const std::string pText = WithDecimalPoint(Edit2->text().toStdString());
    if (pText != Edit2->text().toStdString())
        Edit2->setText(QString::fromStdString(pText));
    const Extended p = ParseReal(pText).value;
    const auto k = checked::Narrow<std::uint32_t>(ParseInteger64(Edit3->text().toStdString()).value);
    // Pending events are handled here, so the cleared labels and the busy buttons are drawn before
    // the computation starts.
    Application::Instance().ProcessMessages();

    // The input check covers n and p; on a message the results stay cleared and only the error box
    // shows.
    if (const auto message = BinomialInputMessage(n, p)) {
        ErrorBox(QString::fromStdString(*message));
        return;
    }
    // All four texts come from one ComputeBinomial call with the user's decimal separator, so they
    // always belong to the same n, p and k.
    const BinomialTexts texts = BinomialResultTexts(ComputeBinomial(n, p, k, coefficients_),
                                                    Application::Instance().DecimalSeparator());
    ShowCurrentResult(Label7, QString::fromStdString(texts.cumulative));
    ShowCurrentResult(Label3, QString::fromStdString(texts.single));
    ShowCurrentResult(Label13, QString::fromStdString(texts.coefficient));
    ShowCurrentResult(Label12, QString::fromStdString(texts.factorial));
}

} // namespace stochalon
