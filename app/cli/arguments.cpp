// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"

#include "core/numbertext.h"

#include <algorithm>

namespace stochalon::cli {

std::int64_t WholeNumberArgument(std::string_view name, const std::string& text) {
    const auto parsed = ParseInteger64(text);
    if (!parsed.ok())
        throw BadInput{"Das Argument " + std::string(name) + " („" + text + "“) ist keine ganze Zahl."};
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

Extended RealArgument(std::string_view name, const std::string& text) {
    const auto parsed = ParseReal(WithDecimalDot(text));
    if (!parsed.ok() || text.empty())
        throw BadInput{"Das Argument " + std::string(name) + " („" + text + "“) ist keine Zahl."};
    return parsed.value;
}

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

void RequireArgumentCount(const std::vector<std::string>& args, std::size_t count) {
    if (args.size() != count)
        throw WrongUsage{};
}

} // namespace stochalon::cli
