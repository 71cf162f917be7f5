// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"

#include "core/numbertext.h"
#include "core/questioninputs.h"
#include "core/quotedtext.h"

#include <algorithm>

namespace stochalon::cli {

std::int64_t WholeNumberArgument(std::string_view name, const std::string& text) {
    const auto parsed = ParseInteger64(text);
    if (!parsed.ok())
        throw BadInput{"Das Argument " + std::string(name) + " (" + Quoted(text) + ") ist keine ganze Zahl."};
    return parsed.value;
}

std::int32_t CountArgument(std::string_view name, const std::string& text, std::int32_t lo, std::int32_t hi,
                           std::string_view what) {
    const auto count = WholeNumberArgument(name, text);
    if (count < lo || count > hi)
        throw BadInput{"Die Anzahl der " + std::string(what) + " muss zwischen " + std::to_string(lo) +
                       " und " + std::to_string(hi) + " liegen."};
    return static_cast<std::int32_t>(count);
}

std::uint32_t UnsignedArgument(std::string_view name, const std::string& text) {
    return checked::Narrow<std::uint32_t>(WholeNumberArgument(name, text));
}

std::string WithDecimalDot(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

ExactProbability ProbabilityArgument(std::string_view name, const std::string& text) {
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

std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::string_view name) {
    const std::string& arg = args[i];
    std::optional<std::string> value;
    if (arg == name) {
        if (++i < args.size())
            value = args[i];
    } else if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
    } else {
        return std::nullopt;
    }
    if (!value || value->empty())
        throw WrongUsage("Die Option " + std::string(name) + " braucht einen Wert.");
    return value;
}

void RequireArgumentCount(const std::vector<std::string>& args, std::size_t count) {
    RequireArgumentCount(args, count, count);
}

void RequireArgumentCount(const std::vector<std::string>& args, std::size_t least, std::size_t most) {
    if (args.size() < least)
        throw MissingArguments{args.size() - 1, least - 1};
    if (args.size() > most)
        throw SurplusArgument(args[most]);
}

} // namespace stochalon::cli
