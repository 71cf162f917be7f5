// The program's entry: the application object, the windows in their order, the event loop.

#include "application.h"
#include "mainform.h"

int main(int argc, char** argv) {
    stochalon::Application application(argc, argv);
    application.SetTitle(QStringLiteral("Stochalon"));
    // Creating the main window builds the table for n = 100 before anything shows.
    stochalon::TForm1 form1;
    form1.show();
    return application.exec();
}
