#include "dialogwiring.h"

#include "binomialranges.h"
#include "mainform.h"
#include "optionen.h"
#include "spinedit.h"
#include "stringgrid.h"

namespace stochalon {

std::function<BinomialStart()> BinomialStartOf(const TForm1& form1) {
    return [&form1] {
        return BinomialStart{form1.SpinEdit1->Value(), form1.StringGrid1->Col(), form1.StringGrid1->Row()};
    };
}

void ConnectDialogs(TForm1& form1, TForm2& form2, TForm3& form3) {
    form1.dialogs.ShowForm2 = [&form1, &form2] { form1.ShowModal(form2); };
    form1.dialogs.ShowForm3 = [&form1, &form3](std::int32_t decimals) {
        return ShowOptions(form1, form3, decimals);
    };
}

void ConnectBinomialRanges(TForm1& form1, BinomialRangeWindow& window) {
    form1.dialogs.ShowBinomialRanges = [&form1, &window] { form1.ShowModal(window); };
}

} // namespace stochalon
