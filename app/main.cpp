// The program's entry: with arguments the command line, which needs no display; without,
// the application object, the windows in their order and the event loop.

#include "application.h"
#include "berechnung.h"
#include "commandline.h"
#include "dialogwiring.h"
#include "mainform.h"
#include "optionen.h"
#include "qttranslations.h"
#include "tablepdf.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace stochalon;
    if (argc > 1)
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              SystemDecimalSeparator(), {.writeTablePdf = WriteTablePdfWithoutDisplay});

    Application application(argc, argv);
    application.SetTitle(QStringLiteral("Stochalon"));
    LoadQtTranslations(application);
    // Lets desktops match the window to the installed desktop entry and its icon.
    Application::setDesktopFileName(QStringLiteral(STOCHALON_APP_ID));
    // Creating the main window builds the table for n = 100 before anything shows.
    TForm1 form1;
    TForm2 form2(BinomialStartOf(form1), &form1);
    TForm3 form3(&form1);
    ConnectDialogs(form1, form2, form3);
    form1.show();
    return application.exec();
}
