// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/commandline.h"

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/arithmetic_fault.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace stochalon {
namespace {

// The sub-commands in the order the usage lists them.
constexpr const cli::Subcommand* kSubcommands[] = {
    &cli::kTableCommand,           &cli::kBinomialCommand,      &cli::kPoissonCommand,
    &cli::kHypergeometricCommand,  &cli::kNormalCommand,        &cli::kIntervalCommand,
    &cli::kRejectionRegionCommand, &cli::kMinimumTrialsCommand, &cli::kMaximumTrialsCommand,
    &cli::kQuantileCommand,        &cli::kSigmaIntervalCommand, &cli::kConfidenceIntervalCommand,
};

// The number of characters, not bytes, of a UTF-8 text: what a terminal's columns count.
std::size_t Utf8Length(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The explanations start in this column; a longer call moves its explanation to the next line.
constexpr std::size_t kDescriptionColumn = 46;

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
    std::string usage = "Aufruf:\n";
    AppendUsageLine(usage, "stochalon", "öffnet das Programmfenster");
    for (const cli::Subcommand* command : kSubcommands)
        AppendUsageLine(usage,
                        "stochalon " + std::string(command->name) + " " + std::string(command->arguments),
                        command->description);
    AppendUsageLine(usage, "stochalon --hilfe | -h | --help", "diese Hilfe");
    AppendUsageLine(usage, "stochalon --version", "die Versionsnummer");
    usage += "Zahlen dürfen \".\" oder \",\" als Dezimaltrennzeichen haben.\n";
    return usage;
}

// Runs the sub-command named first in `args`; whether its output arrived is checked by the caller.
int RunSubcommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  char decimalSeparator, const CommandLineServices& services) {
    try {
        const std::string& command = args.at(0);
        if (command == "--hilfe" || command == "-h" || command == "--help") {
            cli::RequireArgumentCount(args, 1);
            out << Usage();
            return kExitOk;
        }
        if (command == "--version") {
            cli::RequireArgumentCount(args, 1);
            out << "stochalon " STOCHALON_VERSION "\n";
            return kExitOk;
        }
        for (const cli::Subcommand* subcommand : kSubcommands)
            if (command == subcommand->name)
                return subcommand->run({args, out, decimalSeparator, services});
        throw cli::WrongUsage{};
    } catch (const cli::WrongUsage&) {
        err << Usage();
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

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator, const CommandLineServices& services) {
    const int status = RunSubcommand(args, out, err, decimalSeparator, services);
    // Every sub-command writes through `out`: a result that did not arrive whole (a full disk,
    // a closed output) is no success, whether a write or the final flush failed.
    if (!out.flush()) {
        err << "Die Ausgabe konnte nicht vollständig geschrieben werden.\n";
        return kExitBadInput;
    }
    return status;
}

std::optional<std::string> NoGraphicalSessionMessage(const EnvironmentLookup& variable) {
    // Qt reaches an X server through DISPLAY, a Wayland compositor through WAYLAND_DISPLAY or
    // WAYLAND_SOCKET; QT_QPA_PLATFORM names a platform by hand (offscreen, vnc …).
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0')
            return std::nullopt;
    }
    return "Das Programmfenster braucht eine grafische Sitzung (X11 oder Wayland), doch hier ist\n"
           "keine erreichbar: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt.\n"
           "Ohne Fenster rechnet Stochalon auf der Kommandozeile; was es dort berechnet, zeigt\n"
           "„stochalon --hilfe“.\n";
}

} // namespace stochalon
