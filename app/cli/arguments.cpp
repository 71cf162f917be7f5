// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"

#include "core/numbertext.h"
#include "core/questioninputs.h"
#include "core/quotedtext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace stochalon::cli {

// ParseInteger64 decides what counts as a whole number; on failure the message names the argument
// and quotes its text, so "2,5" for N reads as "Das Argument N („2,5“) ist keine ganze Zahl."
std::int64_t WholeNumberArgument(std::string_view name, const std::string& text) {
    const auto parsed = ParseInteger64(text);
    if (!parsed.ok())
        throw BadInput{"Das Argument " + std::string(name) + " (" + Quoted(text) + ") ist keine ganze Zahl."};
    return parsed.value;
}

// Both bounds are inclusive: with lo 0 and hi 15, "15" passes and "16" is refused with the range
// spelled out. The narrowing cast cannot lose digits, because the value lies between two 32-bit
// bounds.
std::int32_t CountArgument(std::string_view name, const std::string& text, std::int32_t lo, std::int32_t hi,
                           std::string_view what) {
    const auto count = WholeNumberArgument(name, text);
    if (count < lo || count > hi)
        throw BadInput{"Die Anzahl der " + std::string(what) + " muss zwischen " + std::to_string(lo) +
                       " und " + std::to_string(hi) + " liegen."};
    return static_cast<std::int32_t>(count);
}

// The header states the rule for this conversion: a negative value, or one beyond 32 bits, is a
// range fault rather than a BadInput.
std::uint32_t UnsignedArgument(std::string_view name, const std::string& text) {
    return checked::Narrow<std::uint32_t>(WholeNumberArgument(name, text));
}

std::int64_t BoundedWholeNumber(std::string_view name, const std::string& text, std::int64_t lo,
                                std::int64_t hi, std::string_view range, std::string_view windowText) {
    const std::int64_t value = WholeNumberArgument(name, text);
    // The window's words are added only for values an unsigned 32-bit field can hold at all. For
    // example, 20000 gets them, while -1 or 5000000000 gets only the range.
    if (value < lo || value > hi)
        throw OutOfRange(name, text, range,
                         std::in_range<std::uint32_t>(value) ? windowText : std::string_view());
    return value;
}

BadInput BeyondExtendedRange(std::string_view subject) {
    return BadInput{std::string(subject) + " ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³²."};
}

std::string WithDecimalDot(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

Extended RealArgument(std::string_view name, const std::string& text) {
    // A comma is turned into a dot before parsing, so "0,5" and "0.5" read alike; empty text is
    // refused as well as unreadable text.
    const auto parsed = ParseReal(WithDecimalDot(text));
    if (!parsed.ok() || text.empty())
        throw BadInput{"Das Argument " + std::string(name) + " (" + Quoted(text) + ") ist keine Zahl."};
    // A text such as "1e5000" parses but overflows to infinity; it is refused here with its own
    // message, so no later arithmetic sees it.
    if (!std::isfinite(parsed.value))
        throw BeyondExtendedRange("Das Argument " + std::string(name) + " (" + Quoted(text) + ")");
    return parsed.value;
}

ExactProbability ProbabilityArgument(std::string_view name, const std::string& text) {
    // Only the absence of a number is checked. The reading's own problem text is not used, so
    // every unreadable probability gets the same message.
    FieldReading<ExactProbability> reading = ReadProbabilityText(text, name);
    if (!reading.number)
        throw BadInput{"Das Argument " + std::string(name) + " (" + Quoted(text) + ") ist keine Zahl."};
    return std::move(*reading.number);
}

WrongUsage UnknownOption(std::string_view option) {
    return WrongUsage("Unbekannte Option " + Quoted(option) + ".");
}

WrongUsage SurplusArgument(std::string_view argument) {
    return WrongUsage("Zu viele Argumente, das erste überzählige ist " + Quoted(argument) + ".");
}

// Three outcomes: nullopt when the option was not given, "" when it was given but takes no value,
// and otherwise its first value.
std::optional<std::string> CallArguments::Option(std::string_view name) const {
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second.empty() ? std::string() : found->second.front();
}

// The option must have been given (check Has first); for an absent option, find returns end() and
// this dereferences it.
const std::vector<std::string>& CallArguments::Values(std::string_view name) const {
    return options.find(name)->second;
}

namespace {

// "-x" and "--x" are options; "-5", "-.5" and "-,5" are negative numbers, and "-" alone
// stands for the standard output.
bool LooksLikeOption(std::string_view arg) {
    // "-x" and "--pdf" count as options, while "-5", "-,5" and "-" do not. The cast to unsigned
    // char keeps std::isalpha defined for bytes above 127.
    return arg.size() >= 2 && arg[0] == '-' &&
           (arg[1] == '-' || std::isalpha(static_cast<unsigned char>(arg[1])) != 0);
}

} // namespace

CallArguments ReadCall(const std::vector<std::string>& args, std::size_t least, std::size_t most,
                       std::initializer_list<OptionShape> options) {
    // Index 0 is always positional because it is the sub-command's name, even if it starts with
    // "-".
    CallArguments call;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i == 0 || !LooksLikeOption(arg)) {
            call.positional.push_back(arg);
            continue;
        }
        // Without "=", npos makes substr take the whole argument as the name. The view points into
        // args, and emplace below copies it into the map's own string key.
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const auto shape = std::ranges::find(options, name, &OptionShape::name);
        if (shape == options.end())
            throw UnknownOption(arg);
        std::vector<std::string> values;
        if (shape->values == 0) {
            if (equals != std::string::npos)
                throw WrongUsage("Die Option " + std::string(name) + " hat keinen Wert.");
        } else if (shape->values == 1) {
            // One value comes either after "=" or as the next argument, which is taken even if it
            // looks like an option. "--pdf=" and an option at the very end both leave no usable
            // value.
            if (equals != std::string::npos)
                values.push_back(arg.substr(equals + 1));
            else if (i + 1 < args.size())
                values.push_back(args[++i]);
            if (values.empty() || values.front().empty())
                throw WrongUsage("Die Option " + std::string(name) + " braucht einen Wert.");
        } else {
            // Two values must both follow. With five arguments, "--ausserhalb" at index 3 gives 3
            // + 2 ≥ 5 and is refused, because only one argument comes after it; i then skips past
            // the values consumed.
            if (equals != std::string::npos || i + shape->values >= args.size())
                throw WrongUsage("Die Option " + std::string(name) + " braucht zwei Werte.");
            values.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          args.begin() + static_cast<std::ptrdiff_t>(i) + 1 + shape->values);
            i += static_cast<std::size_t>(shape->values);
        }
        // emplace does not overwrite, so a second "--pdf" shows up as a failed insert and is
        // refused.
        if (!call.options.emplace(name, std::move(values)).second)
            throw WrongUsage("Die Option " + std::string(name) + " ist doppelt angegeben.");
    }
    // least and most count the name too. MissingArguments reports counts without it, so three
    // positional arguments against least 5 give given 2 and needed 4.
    if (call.size() < least)
        throw MissingArguments{call.size() - 1, least - 1};
    // call[most] is the first positional argument beyond those allowed, since indices 0 to most −
    // 1 are the accepted ones.
    if (call.size() > most)
        throw SurplusArgument(call[most]);
    return call;
}

BadInput OutOfRange(std::string_view name, std::string_view text, std::string_view range,
                    std::string_view windowText) {
    // Built as: the argument, its quoted text, the range, then the window's words in parentheses
    // only when there are any.
    std::string message = "Das Argument " + std::string(name) + " (" + Quoted(text) +
                          ") liegt außerhalb des erlaubten Bereichs " + std::string(range);
    if (!windowText.empty())
        message += " (" + std::string(windowText) + ")";
    return BadInput{message + "."};
}

} // namespace stochalon::cli
