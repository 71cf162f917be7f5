// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Where the main window meets its dialogs: what the binomial dialog copies when it opens,
// and the commands that show the dialogs.

#include "dialogs/binomialstart.h"

#include <functional>

class QWidget;

namespace stochalon {

class BinomialRangeWindow;
class FourfoldWindow;
class ProbabilityCalculatorWindow;
class RandomVariableWindow;
class SimulationWindow;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The binomial windows' start values from the main window: the n field's value, the p and
// the row of the table's selected cell, and the coefficients the table run keeps.
std::function<BinomialStart()> BinomialStartOf(TForm1& form1);

// Makes the main window's commands show the dialogs modally.
void ConnectDialogs(TForm1& form1, TForm2& form2, TForm3& form3, TForm4& form4, TForm5& form5, TForm6& form6);

// Makes the main window's command show the window of binomial ranges and chart beside the
// others, not modally: a student works in it while looking at the table.
void ConnectBinomialRanges(TForm1& form1, BinomialRangeWindow& window);
// F12 shows the calculator beside the table, not modal, and brings it to the front.
void ConnectProbabilityCalculator(TForm1& form1, ProbabilityCalculatorWindow& window);
// Ctrl+F12 shows the Simulation window beside the table, not modal.
void ConnectSimulation(TForm1& form1, SimulationWindow& window);

// Umschalt+F12 shows the window "Zufallsgröße" beside the table, not modal, its working
// rounded to the table's decimals of Optionen.
void ConnectRandomVariable(TForm1& form1, RandomVariableWindow& window);

// Makes the main window's command show the four-field table's window, not modally.
void ConnectFourfoldTable(TForm1& form1, FourfoldWindow& window);

// Shows a window that is not modal, or, already open, brings it to the front as it is.
void ShowBeside(QWidget& window);

} // namespace stochalon
