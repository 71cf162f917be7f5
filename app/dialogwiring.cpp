// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/dialogwiring.h"

#include "app/mainform.h"
#include "dialogs/gausver.h"
#include "dialogs/hypergeo.h"
#include "dialogs/optionen.h"
#include "dialogs/poissonver.h"
#include "dialogs/rangewindow.h"
#include "platform/spinedit.h"
#include "platform/stringgrid.h"

namespace stochalon {

std::function<BinomialStart()> BinomialStartOf(const TForm1& form1) {
    return [&form1] {
        return BinomialStart{form1.SpinEdit1->Value(), form1.StringGrid1->Col(), form1.StringGrid1->Row()};
    };
}

void ConnectDialogs(TForm1& form1, TForm2& form2, TForm3& form3, TForm4& form4, TForm5& form5,
                    TForm6& form6) {
    form1.dialogs.ShowForm2 = [&form1, &form2] { form1.ShowModal(form2); };
    form1.dialogs.ShowForm3 = [&form1, &form3](std::int32_t decimals) {
        return ShowOptions(form1, form3, decimals);
    };
    form1.dialogs.ShowForm4 = [&form1, &form4] { form1.ShowModal(form4); };
    form1.dialogs.ShowForm5 = [&form1, &form5] { form1.ShowModal(form5); };
    form1.dialogs.ShowForm6 = [&form1, &form6] { form1.ShowModal(form6); };
}

void ConnectBinomialRanges(TForm1& form1, BinomialRangeWindow& window) {
    form1.dialogs.ShowBinomialRanges = [&form1, &window] { form1.ShowModal(window); };
}

} // namespace stochalon
