// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What one input of a window's page or of a command gives: its number, or the German reason
// why it has none that can be used. There are two kinds of reason, and the reading holds
// either in the same place: the text is no number ("n fehlt", "p ist keine Zahl"), or the
// number lies outside what the question allows ("n darf höchstens 16000 sein").
//
// An input is read in two steps. Reading the text (ReadWholeText, ReadDecimalText in
// core/questioninputs.h) gives the number or the text's fault. Then the numbers of all the
// inputs are judged together, since one may bound another (a ≤ n); an input whose text is
// no number stands in with a value that raises no fault of its own (Or), and keeps its
// text's fault (Judge), which is the one the user has to mend first.

#include <optional>
#include <string>

namespace stochalon {

template <typename Number> struct FieldReading {
    // The text's number; nothing when the text is none.
    std::optional<Number> number;
    // Why the input cannot be used; nothing while it can.
    std::optional<std::string> problem;

    // The number, or `standIn` where the text is none.
    Number Or(Number standIn) const { return number.value_or(standIn); }

    // Takes the verdict on the number, `numberProblem`, unless the text already has a fault;
    // returns why the input cannot be used, if it cannot.
    const std::optional<std::string>& Judge(const std::optional<std::string>& numberProblem) {
        if (!problem)
            problem = numberProblem;
        return problem;
    }

    bool Usable() const { return !problem; }
};

} // namespace stochalon
