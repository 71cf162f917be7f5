#pragma once

// Where the main window meets its dialogs: what the binomial dialog copies when it opens,
// and the commands that show the dialogs.

#include "berechnung.h"

#include <functional>

namespace stochalon {

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The binomial dialog's start values from the main window: the n field's value and the
// table's selected cell.
std::function<BinomialStart()> BinomialStartOf(const TForm1& form1);

// Makes the main window's commands show the dialogs modally.
void ConnectDialogs(TForm1& form1, TForm2& form2, TForm3& form3, TForm4& form4, TForm5& form5, TForm6& form6);

} // namespace stochalon
