// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/commandline.h"

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/arithmetic_fault.h"
#include "core/quotedtext.h"
#include "core/version.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace stochalon {
namespace {

// The sub-commands in the order the usage lists them.
constexpr const cli::Subcommand* kSubcommands[] = {
    &cli::kTableCommand,           &cli::kBinomialCommand,       &cli::kPoissonCommand,
    &cli::kHypergeometricCommand,  &cli::kNormalCommand,         &cli::kIntervalCommand,
    &cli::kRejectionRegionCommand, &cli::kMinimumTrialsCommand,  &cli::kMaximumTrialsCommand,
    &cli::kQuantileCommand,        &cli::kSigmaIntervalCommand,  &cli::kConfidenceIntervalCommand,
    &cli::kHypothesisTestCommand,  &cli::kFourfoldTableCommand,  &cli::kDistributionCommand,
    &cli::kApproximationCommand,   &cli::kRandomVariableCommand, &cli::kBinomialSimulationCommand,
    &cli::kTestSimulationCommand,
};

// The number of characters, not bytes, of a UTF-8 text: what a terminal's columns count.
std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The explanations start in this column; a longer call moves its explanation to the next line.
constexpr std::size_t kDescriptionColumn = 46;

// How the usage writes a sub-command's call.
std::string CallOf(const cli::Subcommand& command) {
    return "stochalon " + std::string(command.name) + " " + std::string(command.arguments);
}

void AppendUsageLine(std::string& usage, std::string call, std::string_view description) {
    usage += "  " + call;
    std::size_t width = 2 + Utf8Length(call);
    for (std::size_t start = 0; start <= description.size();) {
        const std::size_t end = std::min(description.find('\n', start), description.size());
        if (width >= kDescriptionColumn) {
            usage += '\n';
            width = 0;
        }
        usage.append(kDescriptionColumn - width, ' ');
        usage.append(description.substr(start, end - start));
        usage += '\n';
        width = 0;
        start = end + 1;
    }
}

std::string Usage() {
    std::string usage = "Stochalon berechnet Wahrscheinlichkeiten der Binomial-, der hypergeometrischen,\n"
                        "der Normal- und der Poissonverteilung: im Programmfenster oder, mit einem\n"
                        "Unterbefehl, auf der Kommandozeile.\n"
                        "\n"
                        "Aufruf:\n";
    AppendUsageLine(usage, "stochalon", "öffnet das Programmfenster");
    for (const cli::Subcommand* command : kSubcommands)
        AppendUsageLine(usage, CallOf(*command), command->description);
    AppendUsageLine(usage, "stochalon --hilfe | -h | --help", "diese Hilfe");
    AppendUsageLine(usage, "stochalon --version", "die Versionsnummer");
    usage += "\n"
             "Zahlen dürfen \".\" oder \",\" als Dezimaltrennzeichen haben; Wahrscheinlichkeiten\n"
             "(P, P0, P1, ALPHA, BETA, Q, GAMMA) dürfen auch Brüche wie 1/6 sein. Eine Option\n"
             "mit Wert geht auch in einem Stück: --nachkommastellen=6 wie --nachkommastellen 6.\n"
             "Ergebnisse erscheinen mit dem Dezimaltrennzeichen der Spracheinstellung (LC_ALL,\n"
             "LC_NUMERIC, LANG: \",\" bei de_DE.UTF-8, \".\" bei C); nur die Tabelle als Text hat\n"
             "immer \".\", wie im Programmfenster.\n"
             "\n"
             "Rückgabewert:\n"
             "  0  alles Verlangte ist berechnet und ausgegeben\n"
             "  1  eine Eingabe ist nicht berechenbar (was berechenbar war, steht in der\n"
             "     Ausgabe), eine Datei oder die Ausgabe ließ sich nicht schreiben, oder das\n"
             "     Programmfenster findet keine grafische Sitzung\n"
             "  2  falscher Aufruf\n";
    return usage;
}

// The arguments a usage names outside brackets, in their order: "N P K" gives N, P and K,
// "N [--pdf DATEI]" gives N.
std::vector<std::string_view> PositionalNames(std::string_view arguments) {
    std::vector<std::string_view> names;
    int depth = 0;
    for (std::size_t start = 0; start < arguments.size();) {
        const std::size_t end = std::min(arguments.find(' ', start), arguments.size());
        const std::string_view word = arguments.substr(start, end - start);
        const auto opened = std::ranges::count(word, '[');
        if (depth == 0 && opened == 0 && !word.empty())
            names.push_back(word);
        depth += static_cast<int>(opened - std::ranges::count(word, ']'));
        start = end + 1;
    }
    return names;
}

// "Das Argument K fehlt." or "Die Argumente N, P und K fehlen.", named as `command`'s usage
// names them.
std::string MissingArgumentsMessage(const cli::Subcommand& command, const cli::MissingArguments& missing) {
    const auto names = PositionalNames(command.arguments);
    const std::size_t last = std::min(missing.needed, names.size());
    if (missing.given >= last)
        return "Es fehlen Argumente.";
    std::string list;
    for (std::size_t i = missing.given; i < last; ++i) {
        if (i > missing.given)
            list += i + 1 == last ? " und " : ", ";
        list += names[i];
    }
    return last - missing.given == 1 ? "Das Argument " + list + " fehlt."
                                     : "Die Argumente " + list + " fehlen.";
}

// A wrong call: what was wrong, how the sub-command is called, and where to read more.
void ReportWrongUsage(std::ostream& err, const std::string& message, const cli::Subcommand* command) {
    err << message << '\n';
    if (command)
        err << "Aufruf: " << CallOf(*command) << '\n';
    err << "Alle Aufrufe zeigt „stochalon --hilfe“.\n";
}

// A sub-command of several forms has a row for each, its usage starting with the form's word
// ("simulation test …"): the call's word after the name picks the row, the first one otherwise.
const cli::Subcommand* FindSubcommand(const std::vector<std::string>& args) {
    const cli::Subcommand* found = nullptr;
    for (const cli::Subcommand* command : kSubcommands) {
        if (command->name != args[0])
            continue;
        if (args.size() > 1 && command->arguments.starts_with(args[1] + ' '))
            return command;
        if (!found)
            found = command;
    }
    return found;
}

bool IsHelp(std::string_view argument) {
    return argument == "--hilfe" || argument == "-h" || argument == "--help";
}

// Runs the sub-command named first in `args`; whether its output arrived is checked by the caller.
int RunSubcommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  char decimalSeparator, const CommandLineServices& services) {
    const std::string& name = args.at(0);
    const cli::Subcommand* command = FindSubcommand(args);
    try {
        if (IsHelp(name)) {
            cli::ReadCall(args, 1);
            out << Usage();
            return kExitOk;
        }
        if (name == "--version") {
            cli::ReadCall(args, 1);
            out << "stochalon " STOCHALON_VERSION
                   "\nCopyright (C) 2026 The Stochalon authors\nLizenz: GPL-3.0-or-later (GNU General Public "
                   "License, Version 3 oder neuer) <https://www.gnu.org/licenses/gpl-3.0.html>\n";
            return kExitOk;
        }
        if (!command)
            throw name.starts_with('-') ? cli::UnknownOption(name)
                                        : cli::WrongUsage("Unbekannter Unterbefehl " + Quoted(name) + ".");
        return command->run({args, out, decimalSeparator, services});
    } catch (const cli::MissingArguments& missing) {
        ReportWrongUsage(err, MissingArgumentsMessage(*command, missing), command);
        return kExitUsage;
    } catch (const cli::WrongUsage& wrong) {
        ReportWrongUsage(err, wrong.message, command);
        return kExitUsage;
    } catch (const cli::BadInput& bad) {
        err << bad.message << '\n';
        return kExitBadInput;
    } catch (const ArithmeticFault& fault) {
        err << DisplayMessage(fault.what()) << '\n';
        return kExitBadInput;
    }
}

} // namespace

std::string WaylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeFolder) {
    if (waylandDisplay.starts_with('/'))
        return std::string(waylandDisplay);
    // Without a runtime folder the client library finds no socket at all.
    if (runtimeFolder.empty())
        return {};
    return std::string(runtimeFolder) + "/" + std::string(waylandDisplay);
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator, const CommandLineServices& services) {
    const int status = RunSubcommand(args, out, err, decimalSeparator, services);
    // Every sub-command writes through `out`: a result that did not arrive whole (a full disk,
    // a closed output) is no success, whether a write or the final flush failed.
    if (!out.flush()) {
        err << (services.outputClosed ? kClosedOutputMessage
                                      : "Die Ausgabe konnte nicht vollständig geschrieben werden.")
            << '\n';
        return kExitBadInput;
    }
    return status;
}

std::optional<std::string> NoGraphicalSessionMessage(const EnvironmentLookup& variable,
                                                     const XServerProbe& xServerAnswers,
                                                     const WaylandProbe& waylandAnswers) {
    const auto value = [&variable](const char* name) {
        const char* text = variable(name);
        return std::string_view(text == nullptr ? "" : text);
    };
    const std::string_view display = value("DISPLAY");
    const std::string_view platform = value("QT_QPA_PLATFORM");
    const std::string_view waylandDisplay = value("WAYLAND_DISPLAY");
    const bool wayland =
        !waylandDisplay.empty() || !value("WAYLAND_SOCKET").empty() || value("XDG_SESSION_TYPE") == "wayland";
    // Named no platform, Qt tries Wayland where the environment points to it and falls back to
    // the X server; an inherited socket (WAYLAND_SOCKET) is the compositor's own hand-over.
    // QT_QPA_PLATFORM=xcb (with options after a ":") goes to the X server alone. Any other
    // platform named by hand (wayland, offscreen, vnc …) is Qt's to try.
    const std::string_view compositorName = waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
    const bool compositorAnswers =
        wayland && platform.empty() &&
        (!value("WAYLAND_SOCKET").empty() ||
         waylandAnswers(WaylandSocketPath(compositorName, value("XDG_RUNTIME_DIR"))));
    if (compositorAnswers)
        return std::nullopt;
    const bool x11 = platform.empty() || platform == "xcb" || platform.starts_with("xcb:");
    const std::string staleWayland =
        wayland && platform.empty()
            ? "der Wayland-Compositor (" + Quoted(compositorName) + ") antwortet nicht, und "
            : std::string();
    std::string problem;
    if (platform.empty() && !wayland && display.empty())
        problem = "hier ist keine erreichbar: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt.";
    else if (x11 && display.empty())
        problem = "hier ist keine erreichbar: " + staleWayland + "DISPLAY ist nicht gesetzt.";
    else if (x11 && !xServerAnswers(std::string(display).c_str()))
        problem = staleWayland + "die in DISPLAY genannte (" + Quoted(display) + ") ist nicht erreichbar.";
    else
        return std::nullopt;
    return "Das Programmfenster braucht eine grafische Sitzung (X11 oder Wayland), doch\n" + problem +
           "\n"
           "Ohne Fenster rechnet Stochalon auf der Kommandozeile; was es dort berechnet, zeigt\n"
           "„stochalon --hilfe“.\n";
}

} // namespace stochalon
