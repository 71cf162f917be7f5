// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/questioninputs.h"

#include "core/exacttext.h"
#include "core/numbertext.h"

namespace stochalon {
std::optional<std::string> UnitProblem(std::string_view name, Extended x, UnitBounds bounds) {
    const std::string who(name);
    // The negated comparisons make NaN fail the first bound. With zeroAllowed false, x = 0 gives
    // "muss größer als 0 sein".
    if (bounds.zeroAllowed ? !(x >= 0) : !(x > 0))
        return who + (bounds.zeroAllowed ? " darf nicht negativ sein" : " muss größer als 0 sein");
    if (bounds.oneAllowed ? !(x <= 1) : !(x < 1))
        return who + (bounds.oneAllowed ? " darf höchstens 1 sein" : " muss kleiner als 1 sein");
    return std::nullopt;
}

std::optional<std::string> WholeProblem(std::string_view name, std::int64_t x, std::int64_t lo,
                                        std::int64_t hi, std::string_view hiName) {
    const std::string who(name);
    // lo = 0 reads "darf nicht negativ sein", while any other lo names its minimum. The upper end
    // is named by hiName when it is given.
    if (x < lo)
        return who +
               (lo == 0 ? " darf nicht negativ sein" : " muss mindestens " + std::to_string(lo) + " sein");
    if (x > hi)
        return who + " darf höchstens " + (hiName.empty() ? std::to_string(hi) : std::string(hiName)) +
               " sein";
    return std::nullopt;
}

FieldReading<std::int64_t> ReadWholeText(std::string_view text, std::string_view name) {
    const auto parsed = ParseInteger64(text);
    // Empty text is rejected even where ParseInteger64 accepts it, and it reports "fehlt" instead
    // of "ist keine ganze Zahl".
    if (parsed.ok() && !text.empty())
        return {parsed.value, std::nullopt};
    return {std::nullopt, std::string(name) + (text.empty() ? " fehlt" : " ist keine ganze Zahl")};
}

FieldReading<ExactProbability> ReadProbabilityText(std::string_view text, std::string_view name) {
    FieldReading<ExactProbability> reading;
    // ReadExactText writes any problem into reading.problem, and the number is set only when a
    // value is read.
    if (std::optional<Rational> exact = ReadExactText(text, name, reading.problem))
        reading.number = ExactProbability(std::move(*exact));
    return reading;
}

} // namespace stochalon
