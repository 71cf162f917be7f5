// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/commandline.h"

#include "core/arithmetic_fault.h"
#include "core/binomial.h"
#include "core/binomialrange.h"
#include "core/checked.h"
#include "core/hypergeometric.h"
#include "core/normal.h"
#include "core/numbertext.h"
#include "core/poisson.h"
#include "core/state.h"
#include "core/tablesheet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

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
    "  stochalon poisson LAMBDA K                  P(X = k) der Poissonverteilung (k bis 1754)\n"
    "  stochalon hypergeometrisch N M n k          P(X = k): genau k markierte unter n gezogenen,\n"
    "                                              wenn M von N markiert sind (0 < N <= 16000,\n"
    "                                              k <= M <= N, k <= n <= N)\n"
    "  stochalon normal X MU SIGMA [--stuetzstellen N]\n"
    "                                              Verteilungsfunktion Φ(x) der Normalverteilung\n"
    "                                              mit Mittelwert MU und Standardabweichung SIGMA,\n"
    "                                              N Stützstellen je Einheit (10 bis 10000, ohne\n"
    "                                              Angabe 100)\n"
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

// A whole number between `lo` and `hi`; a number outside is a BadInput that names `what`.
std::int32_t CountArgument(std::string_view name, const std::string& text, std::int32_t lo, std::int32_t hi,
                           std::string_view what) {
    const auto count = WholeNumberArgument(name, text);
    if (count < lo || count > hi)
        throw BadInput{"Die Anzahl der " + std::string(what) + " muss zwischen " + std::to_string(lo) +
                       " und " + std::to_string(hi) + " liegen."};
    return static_cast<std::int32_t>(count);
}

// A number typed with either separator, as the fields' key filter turns "," into ".".
std::string WithDecimalDot(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// A whole number read as the dialogs read their count fields: a value outside the unsigned
// 32-bit range, a negative one included, is a range fault.
std::uint32_t UnsignedArgument(std::string_view name, const std::string& text) {
    return checked::Narrow<std::uint32_t>(WholeNumberArgument(name, text));
}

// The value of the option `name` when args[i] is that option, given as "NAME=VALUE" or
// followed by its value (then i moves on to it); nothing when args[i] is another argument.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::string_view name) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (++i == args.size())
            throw WrongUsage{};
        return args[i];
    }
    if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    return std::nullopt;
}

Extended RealArgument(std::string_view name, const std::string& text) {
    const auto parsed = ParseReal(WithDecimalDot(text));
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
        } else if (const auto value = OptionValue(args, i, "--nachkommastellen")) {
            decimals = CountArgument("D", *value, 4, 9, "Nachkommastellen");
        } else if (auto value = OptionValue(args, i, "--pdf")) {
            if (pdfPath || value->empty())
                throw WrongUsage{};
            pdfPath = std::move(value);
        } else if (arg.starts_with("--") || nText) {
            throw WrongUsage{};
        } else {
            nText = arg;
        }
    }
    if (!nText)
        throw WrongUsage{};

    // A script has no field that shows a limited n, so an n outside the table's range is an error.
    const auto n = WholeNumberArgument("N", *nText);
    if (n < kMinTableN || n > kMaxTableN)
        throw BadInput{"n muss zwischen " + std::to_string(kMinTableN) + " und " +
                       std::to_string(kMaxTableN) + " liegen."};
    Decimals = decimals;
    ShowOnes = showOnes;
    // The whole table is computed before anything is written, so a fault leaves no half table.
    const TableSheet sheet = ComputeTableSheet(n);
    if (pdfPath) {
        if (!services.writeTablePdf || !services.writeTablePdf(sheet, decimalSeparator, *pdfPath))
            throw BadInput{FileNotWrittenMessage(*pdfPath)};
        return kExitOk;
    }
    out << TabSeparatedText(sheet, '.');
    return kExitOk;
}

int PrintBinomial(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    if (args.size() != 4)
        throw WrongUsage{};
    const std::uint32_t n = UnsignedArgument("N", args[1]);
    const Extended p = RealArgument("P", args[2]);
    const std::uint32_t k = UnsignedArgument("K", args[3]);
    if (const auto message = BinomialInputMessage(n, p))
        throw BadInput{*message};
    const auto texts = BinomialResultTexts(ComputeBinomial(n, p, k), decimalSeparator);
    out << "B(n,p,k) = " << texts.single << '\n'
        << "F(n,p,k) = " << texts.cumulative << '\n'
        << "n! = " << texts.factorial << '\n'
        << "C(n,k) = " << texts.coefficient << '\n';
    return kExitOk;
}

// Φ(x) as the normal distribution dialog computes it, from the three numbers as its
// fields read them.
int PrintNormal(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    std::vector<std::string> numbers;
    std::int32_t nodeDensity = kDefaultNodeDensity;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (const auto value = OptionValue(args, i, "--stuetzstellen"))
            nodeDensity = CountArgument("N", *value, kMinNodeDensity, kMaxNodeDensity, "Stützstellen");
        else if (args[i].starts_with("--"))
            throw WrongUsage{};
        else
            numbers.push_back(WithDecimalDot(args[i]));
    }
    if (numbers.size() != 3)
        throw WrongUsage{};
    const auto inputs = ReadNormalInputs(numbers[0], numbers[1], numbers[2]);
    const auto phi = inputs ? ComputeNormal(*inputs, nodeDensity) : std::nullopt;
    if (!phi)
        throw BadInput{kNoComputation};
    out << "Φ(x) = " << GeneralText(*phi, decimalSeparator) << '\n';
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
    return kExitOk;
}

int PrintPoisson(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    if (args.size() != 3)
        throw WrongUsage{};
    const auto p = ComputePoisson(WithDecimalDot(args[1]), args[2]);
    if (!p)
        throw BadInput{kNoPoissonComputation};
    out << "P(X = k) = " << GeneralText(*p, decimalSeparator) << '\n';
    return kExitOk;
}

int PrintHypergeometric(const std::vector<std::string>& args, std::ostream& out, char decimalSeparator) {
    if (args.size() != 5)
        throw WrongUsage{};
    const HypergeometricInputs inputs{UnsignedArgument("N", args[1]), UnsignedArgument("M", args[2]),
                                      UnsignedArgument("n", args[3]), UnsignedArgument("k", args[4])};
    if (const auto message = HypergeometricInputMessage(inputs))
        throw BadInput{*message};
    out << "P(X = k) = " << GeneralText(ComputeHypergeometric(inputs), decimalSeparator) << '\n';
    return kExitOk;
}

// Runs the sub-command named first in `args`; whether its output arrived is checked by the caller.
int RunSubcommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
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
            out << "stochalon " STOCHALON_VERSION
                   "\nCopyright (C) 2026 The Stochalon authors\nLizenz: GPL-3.0-or-later (GNU General Public "
                   "License, Version 3 oder neuer) <https://www.gnu.org/licenses/gpl-3.0.html>\n";
            return kExitOk;
        }
        if (command == "tabelle")
            return PrintTable(args, out, decimalSeparator, services);
        if (command == "binomial")
            return PrintBinomial(args, out, decimalSeparator);
        if (command == "hypergeometrisch")
            return PrintHypergeometric(args, out, decimalSeparator);
        if (command == "poisson")
            return PrintPoisson(args, out, decimalSeparator);
        if (command == "normal")
            return PrintNormal(args, out, decimalSeparator);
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
