// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/tableshape.h"
#include "core/tablesheet.h"
#include "core/tablestate.h"

namespace stochalon::cli {
namespace {

int PrintTable(const Invocation& call) {
    const CallArguments args =
        ReadCall(call.args, 2, 2, {{"--nachkommastellen", 1}, {"--ohne-einsen", 0}, {"--pdf", 1}});
    TableOptions options;
    options.showOnes = !args.Option("--ohne-einsen");
    if (const auto decimals = args.Option("--nachkommastellen"))
        options.decimals = CountArgument("D", *decimals, 4, 9, "Nachkommastellen");
    const std::optional<std::string> pdfPath = args.Option("--pdf");
    const std::string& nText = args[1];

    // A script has no field that shows a limited n, so an n outside the table's range is an error.
    const auto n = WholeNumberArgument("N", nText);
    if (n < kMinTableN || n > kMaxTableN)
        throw BadInput{"n muss zwischen " + std::to_string(kMinTableN) + " und " +
                       std::to_string(kMaxTableN) + " liegen."};
    // The whole table is computed before anything is written, so a fault leaves no half table.
    const TableSheet sheet = ComputeTableSheet(n, options);
    if (pdfPath) {
        const auto& writePdf = call.services.writeTablePdf;
        if (!writePdf)
            throw BadInput{"PDF-Dateien kann das Programm hier nicht schreiben."};
        if (*pdfPath == "-" && call.services.outputClosed)
            throw BadInput{kClosedOutputMessage};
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
