// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The four-field table of two events A and B, exact: from any givens among the four cells,
// the row and column sums and the conditional probabilities, everything they determine.
//
// Every given is a linear equation in the four cells: a cell or a sum directly, and a
// conditional probability too, since P(B|A) = v says P(A ∩ B) − v · P(A) = 0. With the
// cells' sum 1 they form a linear system, solved by exact elimination over fractions: a
// value is determined when its equation lies in the span of the givens, whatever the rest.
// So the table is complete once the system has full rank, a given that does not fit the
// earlier ones is named with those it contradicts, and a determined value below 0 or above
// 1 is the sign of givens that cannot all hold.

#include "core/rational.h"
#include "core/rationaltext.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

// The values of the table, in the order the command prints them.
enum class Quantity {
    AAndB,
    AAndNotB,
    NotAAndB,
    NotAAndNotB,
    A,
    NotA,
    B,
    NotB,
    BGivenA,
    BGivenNotA,
    AGivenB,
    AGivenNotB,
};
inline constexpr std::size_t kQuantityCount = 12;
inline constexpr std::array<Quantity, kQuantityCount> kAllQuantities{
    Quantity::AAndB,   Quantity::AAndNotB,   Quantity::NotAAndB, Quantity::NotAAndNotB,
    Quantity::A,       Quantity::NotA,       Quantity::B,        Quantity::NotB,
    Quantity::BGivenA, Quantity::BGivenNotA, Quantity::AGivenB,  Quantity::AGivenNotB};

inline bool IsConditional(Quantity q) {
    return q >= Quantity::BGivenA;
}

// The names of the two events as the user gave them ("A" and "B", "krank" and "positiv").
struct EventNames {
    std::string a = "A";
    std::string b = "B";
};

// The complement's name: a one-letter name with a bar ("Ā", "B̄"), a longer one with "nicht"
// ("nicht krank").
std::string ComplementName(const std::string& name);
// "P(A ∩ B̄)", "P(B|Ā)", "P(positiv|nicht krank)".
std::string QuantityName(Quantity q, const EventNames& names);

struct Given {
    Quantity quantity;
    Rational value;
};

// Givens that cannot all hold: the given beside which to say so, and what is wrong.
struct Contradiction {
    std::size_t given; // index into the givens
    std::string message;
};

struct FourfoldSolution {
    // Each value the givens determine, by Quantity; a conditional probability whose condition
    // has probability 0 stays empty, as it is not defined.
    std::array<std::optional<Rational>, kQuantityCount> values;
    // Whether the four cells are determined.
    bool complete = false;
    // While not complete: values that, given as well, would complete the table.
    std::vector<Quantity> missing;
    // When set, the values are empty.
    std::optional<Contradiction> contradiction;

    const std::optional<Rational>& operator[](Quantity q) const {
        return values[static_cast<std::size_t>(q)];
    }
};

// Everything `givens` determine, in the names of `names` for the messages. Each given must
// lie between 0 and 1; the first that does not is the contradiction.
FourfoldSolution SolveFourfold(const std::vector<Given>& givens, const EventNames& names,
                               char decimalSeparator);

// "too few givens": "Es fehlt noch eine Angabe, etwa P(B|Ā)."
std::string MissingMessage(const std::vector<Quantity>& missing, const EventNames& names);

// The branches of a tree diagram: the first level's two probabilities, the second level's
// four (below the first branch, then below the second), and the four paths' probabilities.
// A value the givens leave open is empty.
struct TreeValues {
    std::array<std::optional<Rational>, 2> first;
    std::array<std::optional<Rational>, 4> second;
    std::array<std::optional<Rational>, 4> paths;
};
// A and Ā first, then B and B̄.
TreeValues ForwardTree(const FourfoldSolution& solution);
// B and B̄ first, then A and Ā.
TreeValues ReversedTree(const FourfoldSolution& solution);

// Whether A and B of a complete solution are stochastically independent: P(A ∩ B) equals
// P(A) · P(B) exactly.
bool Independent(const FourfoldSolution& solution);
// "A und B sind stochastisch unabhängig." or "A und B sind nicht stochastisch unabhängig."
std::string IndependenceVerdict(const FourfoldSolution& solution, const EventNames& names);

} // namespace stochalon
