// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/exacttext.h"
#include "core/fourfoldtable.h"
#include "core/fourfoldworking.h"
#include "core/quotedtext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stochalon::cli {
namespace {

// The decimals of the values unless --nachkommastellen says otherwise: as many as the
// window shows at first, with the exact fraction beside each value where it is short.
constexpr int kDefaultPlaces = 4;
// The upper limit for --nachkommastellen; CountArgument refuses 16 or more, and anything below 0.
constexpr int kMaxPlaces = 15;

// Only spaces are trimmed, so a tab around an event name makes it unknown.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// One event of a given: A or B, or its complement ("Ā", "nicht A").
struct Event {
    bool isA;
    bool complement;
};
// "nicht" and a bar both complement the event, and together they cancel: "nicht B̄" reads as B.
// The precomposed "Ā" is matched whole, while "B̄" is B followed by the combining macron U+0304.
std::optional<Event> ReadEvent(std::string_view text) {
    text = Trimmed(text);
    bool complement = false;
    if (text.starts_with("nicht ")) {
        complement = true;
        text = Trimmed(text.substr(6));
    }
    if (text == "Ā")
        return Event{true, !complement};
    // The combining macron toggles rather than sets, so "nicht A" followed by the macron also
    // reads as A.
    if (text.ends_with("\u0304")) {
        complement = !complement;
        text.remove_suffix(std::string_view("\u0304").size());
    }
    if (text == "A" || text == "B")
        return Event{text == "A", complement};
    return std::nullopt;
}

// The given "P(…)" names, and whether its value is the complement's (P(B̄|A) = 1 − P(B|A)).
struct Named {
    Quantity quantity;
    bool oneMinus = false;
};
// Only "P(" … ")" is read, and the first "|" splits event from condition. "P(B̄|A)" gives BGivenA
// with oneMinus, and "P(A|A)" is refused because event and condition must name different events.
std::optional<Named> ReadQuantity(std::string_view text) {
    text = Trimmed(text);
    if (!text.starts_with("P(") || !text.ends_with(")"))
        return std::nullopt;
    text = text.substr(2, text.size() - 3);
    if (const auto bar = text.find('|'); bar != std::string_view::npos) {
        const auto event = ReadEvent(text.substr(0, bar));
        const auto condition = ReadEvent(text.substr(bar + 1));
        if (!event || !condition || event->isA == condition->isA)
            return std::nullopt;
        const Quantity q = event->isA ? (condition->complement ? Quantity::AGivenNotB : Quantity::AGivenB)
                                      : (condition->complement ? Quantity::BGivenNotA : Quantity::BGivenA);
        return Named{q, event->complement};
    }
    // " und " is tried before "∩"; the first one found splits the text.
    for (const std::string_view word : {std::string_view(" und "), std::string_view("∩")}) {
        const auto at = text.find(word);
        if (at == std::string_view::npos)
            continue;
        auto first = ReadEvent(text.substr(0, at));
        auto second = ReadEvent(text.substr(at + word.size()));
        if (!first || !second || first->isA == second->isA)
            return std::nullopt;
        // The two events are put in A-then-B order, so "P(B̄ ∩ A)" is read like "P(A ∩ B̄)".
        if (!first->isA)
            std::swap(first, second);
        constexpr Quantity kCells[2][2] = {{Quantity::AAndB, Quantity::AAndNotB},
                                           {Quantity::NotAAndB, Quantity::NotAAndNotB}};
        // The row is A's complement and the column B's, so A with B̄ gives kCells[0][1], AAndNotB.
        return Named{kCells[first->complement][second->complement]};
    }
    const auto event = ReadEvent(text);
    if (!event)
        return std::nullopt;
    return Named{event->isA ? (event->complement ? Quantity::NotA : Quantity::A)
                            : (event->complement ? Quantity::NotB : Quantity::B)};
}

// Splits at the first "=". The name is trimmed and used in the value's messages, and a
// complemented name stores 1 minus the typed value under the plain quantity.
Given ReadGiven(const std::string& argument) {
    const auto equals = argument.find('=');
    const auto named = equals == std::string::npos ? std::nullopt : ReadQuantity(argument.substr(0, equals));
    if (!named)
        throw WrongUsage(
            "Die Angabe " + Quoted(argument) +
            " ist unbekannt; Angaben sehen aus wie „P(A)=0,01“, „P(B|nicht A)=0,1“ oder „P(A und B̄)=1/8“.");
    const std::string name(Trimmed(argument.substr(0, equals)));
    std::optional<std::string> problem;
    // ReadExactText fills `problem` when it returns no value; that text is the refusal shown to
    // the user.
    const auto value = ReadExactText(argument.substr(equals + 1), name, problem);
    if (!value)
        throw BadInput{DisplayMessage(*problem)};
    // For example, "P(B̄|A)=0,05" is stored as BGivenA with 1 − 1/20 = 19/20.
    return {named->quantity, named->oneMinus ? Rational(1) - *value : *value};
}

int PrintFourfoldTable(const Invocation& call) {
    // At least one given is required, with no upper limit; every positional argument after the
    // name is a given.
    const CallArguments args =
        ReadCall(call.args, 2, call.args.size(), {{"--nachkommastellen", 1}, kWorkingOption});
    const auto placesText = args.Option("--nachkommastellen");
    // D ranges from 0 to 15; without the option, four decimals are used.
    const int places =
        placesText ? CountArgument("D", *placesText, 0, kMaxPlaces, "Nachkommastellen") : kDefaultPlaces;
    std::vector<Given> givens;
    for (std::size_t i = 1; i < args.size(); ++i)
        givens.push_back(ReadGiven(args[i]));
    const EventNames names;
    // A contradiction is reported before incompleteness, so conflicting givens are never reported
    // as merely insufficient.
    const FourfoldSolution solution = SolveFourfold(givens, names, call.decimalSeparator);
    if (solution.contradiction)
        throw BadInput{solution.contradiction->message};
    if (!solution.complete)
        throw BadInput{MissingMessage(solution.missing, names)};
    std::vector<std::string> lines;
    // Every quantity is listed in kAllQuantities order; one the solution leaves without a value
    // prints "nicht definiert" instead of stopping the command.
    for (const Quantity q : kAllQuantities) {
        const auto& value = solution[q];
        lines.push_back(QuantityName(q, names) + " = " +
                        (value ? ValueText(*value, places, call.decimalSeparator) : "nicht definiert"));
    }
    lines.push_back(IndependenceVerdict(solution, names));
    PrintLines(call, lines);
    // The window's working at its first count of persons, rounded to the decimals of the values.
    PrintWorkingIfAsked(call, args, [&](WorkingStyle style) {
        style.decimals = places;
        return FourfoldWorking(solution, names, Rational(kDefaultPopulation), style);
    });
    return kExitOk;
}

} // namespace

// The name, usage and help text for "vierfeldertafel", and the handler the dispatcher calls.
const Subcommand kFourfoldTableCommand{"vierfeldertafel", "ANGABE… [--nachkommastellen D] [--rechenweg]",
                                       "die Vierfeldertafel zweier Ereignisse A und B aus\n"
                                       "Angaben wie \"P(A)=0,01\" \"P(B|A)=0,95\" \"P(B|nicht A)=0,1\",\n"
                                       "exakt; D Nachkommastellen (Vorgabe 4, höchstens 15)\n"
                                       "(--rechenweg: auch der Rechenweg)",
                                       PrintFourfoldTable};

} // namespace stochalon::cli
