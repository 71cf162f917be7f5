// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Reading the command line's arguments: every sub-command reads its numbers the way the
// dialogs read their fields, and reports what it cannot use in the same words.

#include "core/checked.h"
#include "core/exactprobability.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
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

// An argument that starts with "-" and a letter, or with "--", but names none of the
// sub-command's options.
WrongUsage UnknownOption(std::string_view option);
// `argument` is the first one beyond those the sub-command takes.
WrongUsage SurplusArgument(std::string_view argument);

// An option a sub-command knows and how many values follow it: "--pdf" takes one,
// "--ohne-einsen" none, "--ausserhalb A B" two.
struct OptionShape {
    std::string_view name;
    int values;
};

// A call read once, the same way for every sub-command: its arguments in their order and
// the options it was given.
struct CallArguments {
    std::vector<std::string> positional;                                  // the sub-command's name first
    std::map<std::string, std::vector<std::string>, std::less<>> options; // each with its values

    const std::string& operator[](std::size_t i) const { return positional[i]; }
    std::size_t size() const { return positional.size(); }
    bool Has(std::string_view name) const { return options.contains(name); }
    // The option's first value, "" for one that takes none.
    std::optional<std::string> Option(std::string_view name) const;
    // All of the option's values; the option must have been given.
    const std::vector<std::string>& Values(std::string_view name) const;
};

// Reads `args` (the sub-command's name first) against `options`, which may stand anywhere;
// an option with one value takes it as "NAME=VALUE" or from the next argument, one with two
// from the next two. An option that is not in `options`, one given twice, one without its
// values or a value given to one that takes none is a WrongUsage.
// A negative number ("-5", "-,5") is an argument, not an option. Then the arguments, the name included, must
// number from `least` to `most` (MissingArguments or WrongUsage otherwise).
CallArguments ReadCall(const std::vector<std::string>& args, std::size_t least, std::size_t most,
                       std::initializer_list<OptionShape> options = {});
inline CallArguments ReadCall(const std::vector<std::string>& args, std::size_t count) {
    return ReadCall(args, count, count);
}

// The refusal of a number that can be read but lies outside what the sub-command accepts:
// the argument, its text and the allowed range as the usage writes it ("1 ≤ N ≤ 16000"),
// then the window's own words for it when there are any.
BadInput OutOfRange(std::string_view name, std::string_view text, std::string_view range,
                    std::string_view windowText = {});

// A whole number; anything else is a BadInput that names the argument.
std::int64_t WholeNumberArgument(std::string_view name, const std::string& text);

// A whole number between `lo` and `hi`; a number outside is a BadInput that names `what`.
std::int32_t CountArgument(std::string_view name, const std::string& text, std::int32_t lo, std::int32_t hi,
                           std::string_view what);

// A whole number read as the dialogs read their count fields: a value outside the unsigned
// 32-bit range, a negative one included, is a range fault.
std::uint32_t UnsignedArgument(std::string_view name, const std::string& text);

// A number typed with either separator. One beyond the extended range, which reads as
// infinite, is refused here, before any arithmetic sees it.
Extended RealArgument(std::string_view name, const std::string& text);

// A probability or level typed as a decimal with either separator or as a fraction ("1/6"),
// the exact number it names, as the binomial window's fields read it.
ExactProbability ProbabilityArgument(std::string_view name, const std::string& text);

// A whole number from `lo` to `hi`; one outside is OutOfRange with `range`, and with
// `windowText` where the windows' count fields hold it: they fault on a negative number or
// one beyond 32 bits.
std::int64_t BoundedWholeNumber(std::string_view name, const std::string& text, std::int64_t lo,
                                std::int64_t hi, std::string_view range, std::string_view windowText = {});

// The refusal of a value beyond the extended range (about 1,19·10⁴⁹³²), which would read
// as infinite: `subject` names it ("Das Argument X („1e5000“)", "Die Differenz X − MU").
BadInput BeyondExtendedRange(std::string_view subject);

// The text with "," turned into ".", as the fields' key filter turns it.
std::string WithDecimalDot(std::string text);

} // namespace stochalon::cli
