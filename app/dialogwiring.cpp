// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/dialogwiring.h"

#include "app/mainform.h"
#include "dialogs/berechnung.h"
#include "dialogs/fourfoldwindow.h"
#include "dialogs/gausver.h"
#include "dialogs/hypergeo.h"
#include "dialogs/optionen.h"
#include "dialogs/poissonver.h"
#include "dialogs/probabilitycalculator.h"
#include "dialogs/randomvariablewindow.h"
#include "dialogs/rangewindow.h"
#include "dialogs/simulationwindow.h"
#include "dialogs/workingpanel.h"
#include "platform/spinedit.h"
#include "platform/stringgrid.h"

namespace stochalon {

// Returns a reader, not values: each call reads the n field, the selected cell's row and the p of
// its column as they are then, so `form1` must outlive every copy of the function.
std::function<BinomialStart()> BinomialStartOf(TForm1& form1) {
    return [&form1] {
        return BinomialStart{form1.SpinEdit1->Value(),
                             checked::At(form1.table.ColumnProbabilities, form1.StringGrid1->Col()),
                             form1.StringGrid1->Row(), &form1.table.Coefficients(), form1.table.Decimals};
    };
}

// Each lambda holds references to the forms, so every form must live as long as `form1`'s dialog
// commands can be called.
void ConnectDialogs(TForm1& form1, TForm2& form2, TForm3& form3, TForm4& form4, TForm5& form5,
                    TForm6& form6) {
    form1.dialogs.ShowForm2 = [&form1, &form2] { form1.ShowModal(form2); };
    // The options dialog starts from `current` and hands back whatever ShowOptions returns for the
    // caller to apply.
    form1.dialogs.ShowForm3 = [&form1, &form3](const TableOptions& current) {
        return ShowOptions(form1, form3, current);
    };
    form1.dialogs.ShowForm4 = [&form1, &form4] { form1.ShowModal(form4); };
    form1.dialogs.ShowForm5 = [&form1, &form5] { form1.ShowModal(form5); };
    form1.dialogs.ShowForm6 = [&form1, &form6] { form1.ShowModal(form6); };
}

void ConnectBinomialRanges(TForm1& form1, BinomialRangeWindow& window) {
    form1.dialogs.ShowBinomialRanges = [&window] { ShowBeside(window); };
}

void ConnectRandomVariable(TForm1& form1, RandomVariableWindow& window) {
    // Passing `window` as the context object makes Qt drop the connection when the window is
    // destroyed; the decimals are copied again on every trigger, so a change in Optionen reaches
    // the next opening.
    QObject::connect(form1.RandomVariableAction, &QAction::triggered, &window, [&form1, &window] {
        window.workingSettings->SetDecimals(form1.table.Decimals);
        ShowBeside(window);
    });
}

void ShowBeside(QWidget& window) {
    // Shown again, the window keeps what the user typed in it; only its opening takes the
    // table's n and p.
    window.show();
    // After show(), raise() puts an already open window on top and activateWindow() gives it the
    // keyboard focus.
    window.raise();
    window.activateWindow();
}

void ConnectFourfoldTable(TForm1& form1, FourfoldWindow& window) {
    form1.dialogs.ShowFourfoldTable = [&window] { window.Open(); };
}

void ConnectProbabilityCalculator(TForm1& form1, ProbabilityCalculatorWindow& window) {
    // The same steps as ShowBeside, preceded by copying the table's decimals into the working
    // settings.
    QObject::connect(form1.ProbabilityCalculatorAction, &QAction::triggered, &window, [&form1, &window] {
        // The working rounds as the table does, to the decimals of Optionen.
        window.workingSettings->SetDecimals(form1.table.Decimals);
        window.show();
        window.raise();
        window.activateWindow();
    });
}

void ConnectSimulation(TForm1& form1, SimulationWindow& window) {
    QObject::connect(form1.SimulationAction, &QAction::triggered, &window, [&window] { ShowBeside(window); });
}

} // namespace stochalon
