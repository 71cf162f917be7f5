#include "commandline.h"

#include "arithmetic_fault.h"
#include "binomial.h"
#include "checked.h"
#include "numbertext.h"
#include "state.h"
#include "tablesheet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace stochalon {
namespace {

constexpr std::string_view kUsage =
    "Aufruf:\n"
    "  stochalon                                   öffnet das Programmfenster\n"
    "  stochalon tabelle N [--nachkommastellen D] [--ohne-einsen] [--pdf DATEI]\n"
    "                                              Tabelle von F(n,p,k) für n = N (2 bis 16000),\n"
    "                                              D Nachkommastellen (4 bis 9, ohne Angabe 4),\n"
    "                                              --ohne-einsen: Zellen mit dem Wert 1 bleiben leer,\n"
    "                                              --pdf: die Tabelle druckfertig in die PDF-Datei DATEI\n"
    "  stochalon binomial N P K                    B(n,p,k), F(n,p,k), n! und C(n,k)\n"
    "  stochalon --hilfe | -h | --help             diese Hilfe\n"
    "  stochalon --version                         die Versionsnummer\n"
    "Zahlen dürfen \".\" oder \",\" als Dezimaltrennzeichen haben.\n";

// A message for the user; the command ends with kExitBadInput.
struct BadInput {
    std::string message;
};

// A call that does not match the usage; the command ends with kExitUsage.
struct WrongUsage {};

std::int64_t WholeNumberArgument(std::string_view name, const std::string& text) {
    const auto parsed = ParseInteger64(text);
    if (!parsed.ok())
        throw BadInput{"Das Argument " + std::string(name) + " („" + text + "“) ist keine ganze Zahl."};
    return parsed.value;
}

Extended RealArgument(std::string_view name, const std::string& text) {
    std::string pointed = text;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    const auto parsed = ParseReal(pointed);
    if (!parsed.ok() || text.empty())
        throw BadInput{"Das Argument " + std::string(name) + " („" + text + "“) ist keine Zahl."};
    return parsed.value;
}

int PrintTable(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator,
               const CommandLineServices& services) {
    std::optional<std::string> nText;
    std::optional<std::string> pdfPath;
    std::int32_t decimals = 4;
    bool showOnes = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--ohne-einsen") {
            showOnes = false;
        } else if (arg == "--nachkommastellen" || arg.starts_with("--nachkommastellen=")) {
            std::string value;
            if (arg.size() > std::string_view("--nachkommastellen").size())
                value = arg.substr(arg.find('=') + 1);
            else if (++i < args.size())
                value = args[i];
            else
                throw WrongUsage{};
            const auto d = WholeNumberArgument("D", value);
            if (d < 4 || d > 9)
                throw BadInput{"Die Anzahl der Nachkommastellen muss zwischen 4 und 9 liegen."};
            decimals = static_cast<std::int32_t>(d);
        } else if (arg == "--pdf") {
            if (++i >= args.size() || pdfPath)
                throw WrongUsage{};
            pdfPath = args[i];
        } else if (arg.starts_with("--") || nText) {
            throw WrongUsage{};
        } else {
            nText = arg;
        }
    }
    if (!nText)
        throw WrongUsage{};

    const std::int64_t n = WholeNumberArgument("N", *nText);
    Decimals = decimals;
    ShowOnes = showOnes;
    const TableSheet sheet = ComputeTableSheet(n);
    if (pdfPath) {
        if (!services.writeTablePdf || !services.writeTablePdf(sheet, decimalSeparator, *pdfPath))
            throw BadInput{FileNotWrittenMessage(*pdfPath)};
        return kExitOk;
    }
    out << TabSeparatedText(sheet, '.');
    out.flush();
    return kExitOk;
}

int PrintBinomial(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    if (args.size() != 4)
        throw WrongUsage{};
    // Read like the dialog's fields: a negative n or k is a range fault.
    const auto n = checked::Narrow<std::uint32_t>(WholeNumberArgument("N", args[1]));
    const Extended p = RealArgument("P", args[2]);
    const auto k = checked::Narrow<std::uint32_t>(WholeNumberArgument("K", args[3]));
    if (const auto message = BinomialInputMessage(n, p))
        throw BadInput{*message};
    const auto texts = BinomialResultTexts(ComputeBinomial(n, p, k), decimalSeparator);
    out << "B(n,p,k) = " << texts.single << '\n'
        << "F(n,p,k) = " << texts.cumulative << '\n'
        << "n! = " << texts.factorial << '\n'
        << "C(n,k) = " << texts.coefficient << '\n';
    out.flush();
    return kExitOk;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator, const CommandLineServices& services) {
    try {
        const std::string& command = args.at(0);
        if (command == "--hilfe" || command == "-h" || command == "--help") {
            if (args.size() != 1)
                throw WrongUsage{};
            out << kUsage;
            return kExitOk;
        }
        if (command == "--version") {
            if (args.size() != 1)
                throw WrongUsage{};
            out << "stochalon " STOCHALON_VERSION "\n";
            return kExitOk;
        }
        if (command == "tabelle")
            return PrintTable(args, out, decimalSeparator, services);
        if (command == "binomial")
            return PrintBinomial(args, out, decimalSeparator);
        throw WrongUsage{};
    } catch (const WrongUsage&) {
        err << kUsage;
        return kExitUsage;
    } catch (const BadInput& bad) {
        err << bad.message << '\n';
        return kExitBadInput;
    } catch (const ArithmeticFault& fault) {
        err << DisplayMessage(fault.what()) << '\n';
        return kExitBadInput;
    }
}

} // namespace stochalon
