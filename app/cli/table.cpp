// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/tableshape.h"
#include "core/tablesheet.h"
#include "core/tablestate.h"

#include <utility>

namespace stochalon::cli {
namespace {

int PrintTable(const Invocation& call) {
    const auto& args = call.args;
    std::optional<std::string> nText;
    std::optional<std::string> pdfPath;
    TableOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--ohne-einsen") {
            options.showOnes = false;
        } else if (const auto value = OptionValue(args, i, "--nachkommastellen")) {
            options.decimals = CountArgument("D", *value, 4, 9, "Nachkommastellen");
        } else if (auto value = OptionValue(args, i, "--pdf")) {
            if (pdfPath)
                throw WrongUsage("Die Option --pdf ist doppelt angegeben.");
            pdfPath = std::move(value);
        } else if (arg.starts_with("--")) {
            throw UnknownOption(arg);
        } else if (nText) {
            throw SurplusArgument(arg);
        } else {
            nText = arg;
        }
    }
    if (!nText)
        throw MissingArguments{0, 1};

    // A script has no field that shows a limited n, so an n outside the table's range is an error.
    const auto n = WholeNumberArgument("N", *nText);
    if (n < kMinTableN || n > kMaxTableN)
        throw BadInput{"n muss zwischen " + std::to_string(kMinTableN) + " und " +
                       std::to_string(kMaxTableN) + " liegen."};
    // The whole table is computed before anything is written, so a fault leaves no half table.
    const TableSheet sheet = ComputeTableSheet(n, options);
    if (pdfPath) {
        const auto& writePdf = call.services.writeTablePdf;
        if (!writePdf)
            throw BadInput{"PDF-Dateien kann das Programm hier nicht schreiben."};
        if (const auto failure = writePdf(sheet, call.decimalSeparator, *pdfPath))
            throw BadInput{*failure};
        return kExitOk;
    }
    call.out << TabSeparatedText(sheet, '.');
    return kExitOk;
}

} // namespace

const Subcommand kTableCommand{"tabelle", "N [--nachkommastellen D] [--ohne-einsen] [--pdf DATEI]",
                               "Tabelle von F(n,p,k) für n = N (2 bis 16000),\n"
                               "D Nachkommastellen (4 bis 9, ohne Angabe 4),\n"
                               "--ohne-einsen: Zellen mit dem Wert 1 bleiben leer,\n"
                               "--pdf: die Tabelle druckfertig in die PDF-Datei DATEI\n"
                               "(„-“: auf die Standardausgabe)",
                               PrintTable};

} // namespace stochalon::cli
