// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Reading the command line's arguments: every sub-command reads its numbers the way the
// dialogs read their fields, and reports what it cannot use in the same words.

#include "core/checked.h"
#include "core/exactprobability.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stochalon::cli {

// A message for the user; the command ends with kExitBadInput. Lines the command printed
// before stay: what it could compute is shown, and the status says that not all of it was.
struct BadInput {
    std::string message;
};

// A call that does not match the usage; the command ends with kExitUsage after `message`,
// one German line that says what was wrong.
struct WrongUsage {
    explicit WrongUsage(std::string text) : message(std::move(text)) {}
    std::string message;
};

// A call that ends before its arguments do: it gave `given` of the `needed` arguments after
// the sub-command's name. The dispatcher names the missing ones from the usage.
struct MissingArguments {
    std::size_t given;
    std::size_t needed;
};

// An argument that starts with "--" but names none of the sub-command's options.
WrongUsage UnknownOption(std::string_view option);
// `argument` is the first one beyond those the sub-command takes.
WrongUsage SurplusArgument(std::string_view argument);

// A whole number; anything else is a BadInput that names the argument.
std::int64_t WholeNumberArgument(std::string_view name, const std::string& text);

// A whole number between `lo` and `hi`; a number outside is a BadInput that names `what`.
std::int32_t CountArgument(std::string_view name, const std::string& text, std::int32_t lo, std::int32_t hi,
                           std::string_view what);

// A whole number read as the dialogs read their count fields: a value outside the unsigned
// 32-bit range, a negative one included, is a range fault.
std::uint32_t UnsignedArgument(std::string_view name, const std::string& text);

// A probability or level typed as a decimal with either separator or as a fraction ("1/6"),
// the exact number it names, as the binomial window's fields read it.
ExactProbability ProbabilityArgument(std::string_view name, const std::string& text);

// The text with "," turned into ".", as the fields' key filter turns it.
std::string WithDecimalDot(std::string text);

// The value of the option `name` when args[i] is that option, given as "NAME=VALUE" or
// followed by its value (then i moves on to it); nothing when args[i] is another argument.
// An option without a value, or with an empty one, is a WrongUsage.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::string_view name);

// Ends the call as MissingArguments or a WrongUsage unless `args` (the sub-command's name
// included) holds exactly `count` entries.
void RequireArgumentCount(const std::vector<std::string>& args, std::size_t count);
// The same for a call whose last arguments may be left out: from `least` to `most` entries.
void RequireArgumentCount(const std::vector<std::string>& args, std::size_t least, std::size_t most);

} // namespace stochalon::cli
