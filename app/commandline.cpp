#include "commandline.h"

#include "arithmetic_fault.h"
#include "binomial.h"
#include "binomialrange.h"
#include "checked.h"
#include "numbertext.h"
#include "state.h"
#include "table.h"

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
    "  stochalon tabelle N [--nachkommastellen D] [--ohne-einsen]\n"
    "                                              Tabelle von F(n,p,k) für n = N (2 bis 16000),\n"
    "                                              D Nachkommastellen (4 bis 9, ohne Angabe 4),\n"
    "                                              --ohne-einsen: Zellen mit dem Wert 1 bleiben leer\n"
    "  stochalon binomial N P K                    B(n,p,k), F(n,p,k), n! und C(n,k)\n"
    "  stochalon intervall N P A B                 P(A ≤ X ≤ B), P(X ≤ B), P(X ≥ A), μ und σ\n"
    "                                              (1 ≤ N ≤ 16000, 0 < P < 1, 0 ≤ A ≤ B ≤ N)\n"
    "  stochalon ablehnungsbereich N P ALPHA       Ablehnungsbereiche links, rechts und beidseitig\n"
    "                                              zum Signifikanzniveau ALPHA (0 < ALPHA < 1)\n"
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

int PrintTable(const std::vector<std::string>& args, std::ostream& out) {
    std::optional<std::string> nText;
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
        } else if (arg.starts_with("--") || nText) {
            throw WrongUsage{};
        } else {
            nText = arg;
        }
    }
    if (!nText)
        throw WrongUsage{};

    TableN = LimitTableN(WholeNumberArgument("N", *nText));
    Decimals = decimals;
    ShowOnes = showOnes;

    std::string line = "k";
    for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
        line += '\t' + ColumnTitles[static_cast<std::size_t>(c)];
    out << line << '\n';
    // Each line is complete before it is written, so a fault never leaves half a row.
    for (std::int32_t k = 0; k < TableN; ++k) {
        StartRow(k);
        line = std::to_string(k);
        for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
            line += '\t' + CellText(ComputeCell(k, c));
        line += '\n';
        out << line;
    }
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

// Ends the command with the first problem of the named inputs.
void RequireValidRange(const RangeInputs& inputs, RangeInputSelection which) {
    if (const auto problem = FirstRangeProblem(RangeInputProblems(inputs), which))
        throw BadInput{DisplayMessage(*problem)};
}

int PrintInterval(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    if (args.size() != 5)
        throw WrongUsage{};
    RangeInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = RealArgument("P", args[2]);
    inputs.a = WholeNumberArgument("A", args[3]);
    inputs.b = WholeNumberArgument("B", args[4]);
    RequireValidRange(inputs, {.n = true, .p = true, .a = true, .b = true});
    const auto a = static_cast<std::uint32_t>(inputs.a);
    const auto b = static_cast<std::uint32_t>(inputs.b);
    const BinomialInterval interval =
        ComputeBinomialInterval(static_cast<std::uint32_t>(inputs.n), inputs.p, a, b);
    const auto text = [decimalSeparator](Extended x) { return GeneralText(x, decimalSeparator); };
    out << "P(" << a << " ≤ X ≤ " << b << ") = " << text(interval.between) << '\n'
        << "P(X ≤ " << b << ") = " << text(interval.atMost) << '\n'
        << "P(X ≥ " << a << ") = " << text(interval.atLeast) << '\n'
        << "μ = " << text(interval.mean) << '\n'
        << "σ = " << text(interval.sigma) << '\n';
    out.flush();
    return kExitOk;
}

int PrintRejectionRegions(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    if (args.size() != 4)
        throw WrongUsage{};
    RangeInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = RealArgument("P", args[2]);
    inputs.alpha = RealArgument("ALPHA", args[3]);
    RequireValidRange(inputs, {.n = true, .p = true, .alpha = true});
    const RejectionRegionTexts texts =
        RegionTexts(ComputeRejectionRegions(static_cast<std::uint32_t>(inputs.n), inputs.p, inputs.alpha),
                    decimalSeparator);
    out << "links: " << texts.left << '\n'
        << "rechts: " << texts.right << '\n'
        << "beidseitig: " << texts.twoSided << '\n';
    out.flush();
    return kExitOk;
}

} // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   char decimalSeparator) {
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
            return PrintTable(args, out);
        if (command == "binomial")
            return PrintBinomial(args, out, decimalSeparator);
        if (command == "intervall")
            return PrintInterval(args, out, decimalSeparator);
        if (command == "ablehnungsbereich")
            return PrintRejectionRegions(args, out, decimalSeparator);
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
