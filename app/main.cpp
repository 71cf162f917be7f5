// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The program's entry: with arguments the command line, which needs no display; without,
// the application object, the windows in their order and the event loop, or a German
// message when no graphical session can be reached.

#include "app/commandline.h"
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
#include "platform/application.h"
#include "platform/qttranslations.h"
#include "print/tablepdf.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Connects to the X server as Qt is about to, and tells whether that works.
bool XServerAnswers(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Connects to a Wayland compositor's socket as Qt's Wayland client would.
bool WaylandCompositorAnswers(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// A standard descriptor the caller closed would go to the next file the program opens, and
// a result written "to the standard output" would land in it. Each closed one is held by
// /dev/null, opened for reading only, so that a write to it fails. Whether the standard
// output was closed.
bool HoldClosedStandardDescriptors() {
    bool outputClosed = false;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        outputClosed = outputClosed || fd == STDOUT_FILENO;
        // open() takes the lowest free descriptor, which is this one.
        if (::open("/dev/null", O_RDONLY) != fd)
            std::_Exit(stochalon::kExitBadInput);
    }
    return outputClosed;
}

} // namespace

int main(int argc, char** argv) {
    using namespace stochalon;
    const bool outputClosed = HoldClosedStandardDescriptors();
    if (argc > 1)
        return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              SystemDecimalSeparator(),
                              {.writeTablePdf = WriteTablePdfWithoutDisplay, .outputClosed = outputClosed});
    // Qt would abort with an English message of its own when it finds no display.
    if (const auto message = NoGraphicalSessionMessage([](const char* name) { return std::getenv(name); },
                                                       XServerAnswers, WaylandCompositorAnswers)) {
        std::cerr << *message;
        return kExitBadInput;
    }

    Application application(argc, argv);
    application.SetTitle(QStringLiteral("Stochalon"));
    LoadQtTranslations(application);
    // Lets desktops match the window to the installed desktop entry and its icon.
    Application::setDesktopFileName(QStringLiteral(STOCHALON_APP_ID));
    // Creating the main window builds the table for n = 100 before anything shows.
    TForm1 form1;
    TForm2 form2(BinomialStartOf(form1), &form1);
    TForm3 form3(form1.table.Options(), &form1);
    TForm4 form4(&form1);
    TForm5 form5(&form1);
    TForm6 form6(&form1);
    ConnectDialogs(form1, form2, form3, form4, form5, form6);
    BinomialRangeWindow binomialRanges(BinomialStartOf(form1), &form1);
    ConnectBinomialRanges(form1, binomialRanges);
    FourfoldWindow fourfold(&form1);
    ConnectFourfoldTable(form1, fourfold);
    ProbabilityCalculatorWindow calculator(&form1);
    ConnectProbabilityCalculator(form1, calculator);
    RandomVariableWindow randomVariable(&form1);
    ConnectRandomVariable(form1, randomVariable);
    SimulationWindow simulation(&form1);
    ConnectSimulation(form1, simulation);
    form1.show();
    return application.exec();
}
