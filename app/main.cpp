// The program's entry: with arguments the command line, which needs no display; without,
// the application object, the windows in their order and the event loop.

#include "application.h"
#include "berechnung.h"
#include "binomialranges.h"
#include "commandline.h"
#include "dialogwiring.h"
#include "mainform.h"
#include "optionen.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace stochalon;
    if (argc > 1)
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              SystemDecimalSeparator());

    Application application(argc, argv);
    application.SetTitle(QStringLiteral("Stochalon"));
    // Creating the main window builds the table for n = 100 before anything shows.
    TForm1 form1;
    TForm2 form2(BinomialStartOf(form1), &form1);
    TForm3 form3(&form1);
    ConnectDialogs(form1, form2, form3);
    BinomialRangeWindow binomialRanges(BinomialStartOf(form1), &form1);
    ConnectBinomialRanges(form1, binomialRanges);
    form1.show();
    return application.exec();
}
