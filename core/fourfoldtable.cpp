// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/fourfoldtable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace stochalon {
namespace {

// The cells as the system's unknowns: A ∩ B, A ∩ B̄, Ā ∩ B, Ā ∩ B̄.
using Coefficients = std::array<Rational, 4>;

// Each linear value as the sum of its cells.
Coefficients LinearForm(Quantity q) {
    // Coefficients over the cells in the order A ∩ B, A ∩ B̄, Ā ∩ B, Ā ∩ B̄. P(A) is {1,1,0,0},
    // since A splits into A ∩ B and A ∩ B̄. Only linear quantities are passed here: EquationOf
    // first turns a conditional into the linear parts of its quotient.
    switch (q) {
    case Quantity::AAndB:
        return {1, 0, 0, 0};
    case Quantity::AAndNotB:
        return {0, 1, 0, 0};
    case Quantity::NotAAndB:
        return {0, 0, 1, 0};
    case Quantity::NotAAndNotB:
        return {0, 0, 0, 1};
    case Quantity::A:
        return {1, 1, 0, 0};
    case Quantity::NotA:
        return {0, 0, 1, 1};
    case Quantity::B:
        return {1, 0, 1, 0};
    case Quantity::NotB:
        return {0, 1, 0, 1};
    default:
        return {};
    }
}

// A conditional probability as the quotient of two linear values.
struct Quotient {
    Quantity numerator;
    Quantity condition;
};
// The callers pass conditional quantities only. Every one not named in a case is read as P(A ∩ B̄)
// / P(B̄).
Quotient QuotientOf(Quantity q) {
    switch (q) {
    case Quantity::BGivenA:
        return {Quantity::AAndB, Quantity::A};
    case Quantity::BGivenNotA:
        return {Quantity::NotAAndB, Quantity::NotA};
    case Quantity::AGivenB:
        return {Quantity::AAndB, Quantity::B};
    default:
        return {Quantity::AAndNotB, Quantity::NotB};
    }
}

// One equation of the system, with the givens it is made of, so that a contradiction can
// name them.
struct Equation {
    Coefficients coefficients;
    Rational value;
    std::vector<Rational> origin; // by given
};

// The equation a given states: a linear value equals v, or for P(B|A) = v,
// P(A ∩ B) − v · P(A) = 0.
Equation EquationOf(Quantity q, const Rational& v, std::size_t givenCount, std::size_t index) {
    Equation e{{}, 0, std::vector<Rational>(givenCount)};
    if (index < givenCount)
        e.origin[index] = 1;
    if (!IsConditional(q)) {
        e.coefficients = LinearForm(q);
        e.value = v;
        return e;
    }
    // A conditional given v = P(B|A) becomes P(A ∩ B) − v·P(A) = 0, which is linear in the cells.
    // For v = 1/4: {1,0,0,0} − 1/4·{1,1,0,0} = {3/4, −1/4, 0, 0}, with value 0. It also holds when
    // P(A) = 0, which FindContradiction checks separately.
    const Quotient quotient = QuotientOf(q);
    const Coefficients numerator = LinearForm(quotient.numerator);
    const Coefficients condition = LinearForm(quotient.condition);
    for (std::size_t k = 0; k < 4; ++k)
        e.coefficients[k] = numerator[k] - v * condition[k];
    return e;
}

bool IsZero(const Coefficients& c) {
    return std::ranges::all_of(c, [](const Rational& x) { return x.Sign() == 0; });
}

// The system in reduced row echelon form, grown one equation at a time.
class LinearSystem {
  public:
    // Subtracts the pivot rows from `e` so that it keeps only what they do not explain.
    void Reduce(Equation& e) const {
        // Each pivot row holds 1 in its own column and 0 in every other row's pivot column, so
        // clearing one column never brings another back. origin is carried along, so e stays a
        // combination of the givens.
        for (const auto& [column, row] : rows_) {
            if (e.coefficients[column].Sign() == 0)
                continue;
            const Rational factor = e.coefficients[column];
            for (std::size_t k = 0; k < 4; ++k)
                e.coefficients[k] -= factor * row.coefficients[k];
            e.value -= factor * row.value;
            for (std::size_t g = 0; g < e.origin.size(); ++g)
                e.origin[g] -= factor * row.origin[g];
        }
    }

    // Adds `e`; an equation that contradicts the earlier ones comes back reduced to 0 = c ≠ 0.
    std::optional<Equation> Add(Equation e) {
        // If the coefficients are all zero after reduction, e follows from the rows. A value of 0
        // means a repeat, which is dropped; a nonzero value is the contradiction 0 = c, handed
        // back. Neither case changes the rank.
        Reduce(e);
        const auto pivot =
            std::ranges::find_if(e.coefficients, [](const Rational& x) { return x.Sign() != 0; });
        if (pivot == e.coefficients.end()) {
            if (e.value.Sign() != 0)
                return e;
            return std::nullopt;
        }
        // The first nonzero column becomes the pivot, and the row is scaled to hold 1 there.
        const std::size_t column = static_cast<std::size_t>(pivot - e.coefficients.begin());
        const Rational scale = e.coefficients[column];
        for (auto& x : e.coefficients)
            x /= scale;
        e.value /= scale;
        for (auto& x : e.origin)
            x /= scale;
        // The new pivot column is cleared from the older rows to keep the form reduced, which
        // Reduce and Determined rely on.
        for (auto& [other, row] : rows_) {
            (void)other;
            const Rational factor = row.coefficients[column];
            if (factor.Sign() == 0)
                continue;
            for (std::size_t k = 0; k < 4; ++k)
                row.coefficients[k] -= factor * e.coefficients[k];
            row.value -= factor * e.value;
            for (std::size_t g = 0; g < row.origin.size(); ++g)
                row.origin[g] -= factor * e.origin[g];
        }
        // The number of stored rows is the rank, at most four. At four, every cell is fixed.
        rows_.emplace_back(column, std::move(e));
        return std::nullopt;
    }

    // The linear value `q` when the system fixes it, with the givens it follows from.
    std::optional<Equation> Determined(Quantity q, std::size_t givenCount) const {
        // Reduce subtracts rows from the form of q. If nothing is left, q equals that combination
        // of rows, and the reduced value and origin are its negatives, hence the sign flips.
        // Example: with the sum row and P(A) = 0.3, the rows are {1,1,0,0} = 0.3 and {0,0,1,1} =
        // 0.7. P(Ā) then reduces to zero with value −0.7, which gives 0.7.
        Equation e{LinearForm(q), 0, std::vector<Rational>(givenCount)};
        Reduce(e);
        if (!IsZero(e.coefficients))
            return std::nullopt;
        e.value = -e.value;
        for (auto& x : e.origin)
            x = -x;
        return e;
    }

    std::size_t Rank() const { return rows_.size(); }

  private:
    std::vector<std::pair<std::size_t, Equation>> rows_;
};

bool IsFirstLetterOnly(const std::string& name) {
    if (name.empty())
        return false;
    const auto lead = static_cast<unsigned char>(name[0]);
    // True when the name is one UTF-8 character. The lead byte gives the sequence length: 1 below
    // 0x80, 2 below 0xE0, 3 below 0xF0, else 4. That length must be the whole string.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return name.size() == length;
}

// "X", "X und Y", "X, Y und Z".
std::string JoinedList(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " und " : ", ";
        text += items[i];
    }
    return text;
}

// For example "P(A) = " followed by the value as ExactText writes it with the given separator.
std::string StatedGiven(const Given& g, const EventNames& names, char separator) {
    return QuantityName(g.quantity, names) + " = " + ExactText(g.value, separator);
}

// The givens an equation is made of, the last of them being where the contradiction shows.
std::vector<std::size_t> Involved(const Equation& e) {
    // Only nonzero origin entries count. The sum-to-one row carries none, so it never appears in
    // the list.
    std::vector<std::size_t> involved;
    for (std::size_t g = 0; g < e.origin.size(); ++g)
        if (e.origin[g].Sign() != 0)
            involved.push_back(g);
    return involved;
}

std::optional<Contradiction> FindContradiction(const std::vector<Given>& givens, const EventNames& names,
                                               char separator, LinearSystem& system) {
    // Values outside [0, 1] are refused first, naming the first such given, before any equation is
    // built.
    const std::size_t count = givens.size();
    for (std::size_t i = 0; i < count; ++i)
        if (givens[i].value.Sign() < 0 || givens[i].value > Rational(1))
            return Contradiction{i,
                                 QuantityName(givens[i].quantity, names) + " muss zwischen 0 und 1 liegen."};
    // Givens enter in order, and the first whose equation reduces to 0 = c is blamed, listing the
    // other givens it was combined from. Example: P(A) = 0,3 and then P(Ā) = 0,5 reduce to 0 =
    // −0,2 with both involved, giving "P(Ā) = 0,5 passt nicht zu P(A) = 0,3."
    for (std::size_t i = 0; i < count; ++i) {
        const auto conflict = system.Add(EquationOf(givens[i].quantity, givens[i].value, count, i));
        if (!conflict)
            continue;
        // If no other given is involved, this given clashes with the cells summing to 1 on its
        // own, so it is called impossible.
        std::vector<std::string> others;
        for (const std::size_t g : Involved(*conflict))
            if (g != i)
                others.push_back(StatedGiven(givens[g], names, separator));
        const std::string stated = StatedGiven(givens[i], names, separator);
        return Contradiction{i, others.empty() ? stated + " ist nicht möglich."
                                               : stated + " passt nicht zu " + JoinedList(others) + "."};
    }
    // A consistent system can still fix a linear value outside [0, 1]. For example, P(A ∩ B) = 0,4
    // with P(A) = 0,3 gives P(A ∩ B̄) = −0,1. The first eight quantities are checked for this
    // through Determined.
    for (std::size_t q = 0; q < 8; ++q) {
        const auto quantity = static_cast<Quantity>(q);
        const auto value = system.Determined(quantity, count);
        if (!value || (value->value.Sign() >= 0 && value->value <= Rational(1)))
            continue;
        const auto involved = Involved(*value);
        std::vector<std::string> stated;
        for (const std::size_t g : involved)
            stated.push_back(StatedGiven(givens[g], names, separator));
        const std::string bound = value->value.Sign() < 0 ? " < 0." : " > 1.";
        // The last involved given is blamed. With none involved, the index falls back to 0.
        return Contradiction{involved.empty() ? 0 : involved.back(),
                             JoinedList(stated) + (stated.size() == 1 ? " ergibt " : " ergeben ") +
                                 QuantityName(quantity, names) + " = " + ExactText(value->value, separator) +
                                 bound};
    }
    // A conditional given's equation is satisfied when its condition is 0. So a condition fixed at
    // 0 is caught here, after the other checks have passed.
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsConditional(givens[i].quantity))
            continue;
        const Quantity condition = QuotientOf(givens[i].quantity).condition;
        const auto value = system.Determined(condition, count);
        if (value && value->value.Sign() == 0)
            return Contradiction{i, QuantityName(givens[i].quantity, names) + " ist nicht definiert, denn " +
                                        QuantityName(condition, names) + " = 0."};
    }
    return std::nullopt;
}

// The values still needed, in the order a school problem gives them.
std::vector<Quantity> MissingGivens(const LinearSystem& system, const std::vector<Given>& givens) {
    constexpr Quantity kPreferred[] = {Quantity::A,           Quantity::BGivenA,  Quantity::BGivenNotA,
                                       Quantity::B,           Quantity::AGivenB,  Quantity::AGivenNotB,
                                       Quantity::AAndB,       Quantity::AAndNotB, Quantity::NotAAndB,
                                       Quantity::NotAAndNotB, Quantity::NotA,     Quantity::NotB};
    // Works on a copy, so the caller's system is left unchanged.
    LinearSystem trial = system;
    std::vector<Quantity> missing;
    for (const Quantity q : kPreferred) {
        if (trial.Rank() == 4)
            break;
        if (std::ranges::any_of(givens, [q](const Given& g) { return g.quantity == q; }))
            continue;
        // Any value that is no special case stands in for the one the user will give.
        const std::size_t rank = trial.Rank();
        trial.Add(EquationOf(q, Rational(2, 7), givens.size(), givens.size()));
        if (trial.Rank() > rank)
            missing.push_back(q);
    }
    return missing;
}

} // namespace

// A name of one character gets a bar ("A" becomes "Ā", "B" becomes B with a combining macron).
// Longer names get "nicht " in front ("Regen" becomes "nicht Regen").
std::string ComplementName(const std::string& name) {
    if (!IsFirstLetterOnly(name))
        return "nicht " + name;
    // The capital vowels have a letter of their own with the bar; the others take the
    // combining macron.
    static const std::pair<const char*, const char*> kBarred[] = {
        {"A", "Ā"}, {"E", "Ē"}, {"I", "Ī"}, {"O", "Ō"}, {"U", "Ū"},
        {"a", "ā"}, {"e", "ē"}, {"i", "ī"}, {"o", "ō"}, {"u", "ū"}};
    for (const auto& [plain, barred] : kBarred)
        if (name == plain)
            return barred;
    return name + "\u0304";
}

std::string QuantityName(Quantity q, const EventNames& names) {
    const std::string a = names.a, b = names.b, na = ComplementName(a), nb = ComplementName(b);
    switch (q) {
    case Quantity::AAndB:
        return "P(" + a + " ∩ " + b + ")";
    case Quantity::AAndNotB:
        return "P(" + a + " ∩ " + nb + ")";
    case Quantity::NotAAndB:
        return "P(" + na + " ∩ " + b + ")";
    case Quantity::NotAAndNotB:
        return "P(" + na + " ∩ " + nb + ")";
    case Quantity::A:
        return "P(" + a + ")";
    case Quantity::NotA:
        return "P(" + na + ")";
    case Quantity::B:
        return "P(" + b + ")";
    case Quantity::NotB:
        return "P(" + nb + ")";
    case Quantity::BGivenA:
        return "P(" + b + "|" + a + ")";
    case Quantity::BGivenNotA:
        return "P(" + b + "|" + na + ")";
    case Quantity::AGivenB:
        return "P(" + a + "|" + b + ")";
    case Quantity::AGivenNotB:
        return "P(" + a + "|" + nb + ")";
    }
    return {};
}

FourfoldSolution SolveFourfold(const std::vector<Given>& givens, const EventNames& names,
                               char decimalSeparator) {
    FourfoldSolution solution;
    LinearSystem system;
    // The cells add up to 1.
    system.Add(Equation{{1, 1, 1, 1}, 1, std::vector<Rational>(givens.size())});
    // On a contradiction, the function returns before any value is filled in.
    solution.contradiction = FindContradiction(givens, names, decimalSeparator, system);
    if (solution.contradiction)
        return solution;
    for (std::size_t q = 0; q < 8; ++q)
        if (const auto value = system.Determined(static_cast<Quantity>(q), givens.size()))
            solution.values[q] = value->value;
    // A conditional value is the quotient of its determined parts when the condition is not 0. A
    // given for it then overrides this, so a typed P(B|A) still shows even when neither P(A ∩ B)
    // nor P(A) is fixed.
    for (std::size_t q = 8; q < kQuantityCount; ++q) {
        const Quotient quotient = QuotientOf(static_cast<Quantity>(q));
        const auto& numerator = solution[quotient.numerator];
        const auto& condition = solution[quotient.condition];
        if (numerator && condition && condition->Sign() != 0)
            solution.values[q] = *numerator / *condition;
        for (const Given& g : givens)
            if (g.quantity == static_cast<Quantity>(q))
                solution.values[q] = g.value;
    }
    // Four independent rows fix all four cells. Otherwise, the list of givens still needed is
    // built.
    solution.complete = system.Rank() == 4;
    if (!solution.complete)
        solution.missing = MissingGivens(system, givens);
    return solution;
}

std::string MissingMessage(const std::vector<Quantity>& missing, const EventNames& names) {
    std::vector<std::string> named;
    for (const Quantity q : missing)
        named.push_back(QuantityName(q, names));
    // One missing quantity reads "Es fehlt noch eine Angabe, etwa P(B).". More than one take the
    // plural and the joined list.
    if (named.size() == 1)
        return "Es fehlt noch eine Angabe, etwa " + named.front() + ".";
    return "Es fehlen noch " + std::to_string(named.size()) + " Angaben, etwa " + JoinedList(named) + ".";
}

namespace {

// An unknown branch stays unknown instead of being computed from nothing.
std::optional<Rational> OneMinus(const std::optional<Rational>& p) {
    if (!p)
        return std::nullopt;
    return Rational(1) - *p;
}

// Fills two first-level values, four second-level branches (each conditional followed by its
// complement), and four path values in the order `paths` gives.
TreeValues Tree(const FourfoldSolution& s, Quantity first, Quantity second, Quantity givenFirst,
                Quantity givenSecond, std::array<Quantity, 4> paths) {
    TreeValues tree;
    tree.first = {s[first], s[second]};
    // The complement of P(B|A) is P(B̄|A), so the second branch of each pair is computed from the
    // first, not looked up.
    tree.second = {s[givenFirst], OneMinus(s[givenFirst]), s[givenSecond], OneMinus(s[givenSecond])};
    for (std::size_t i = 0; i < 4; ++i)
        tree.paths[i] = s[paths[i]];
    return tree;
}

} // namespace

TreeValues ForwardTree(const FourfoldSolution& solution) {
    return Tree(solution, Quantity::A, Quantity::NotA, Quantity::BGivenA, Quantity::BGivenNotA,
                {Quantity::AAndB, Quantity::AAndNotB, Quantity::NotAAndB, Quantity::NotAAndNotB});
}

// Uses the same intersections, ordered B ∩ A, B ∩ Ā, B̄ ∩ A, B̄ ∩ Ā, to follow a tree that splits
// by B first.
TreeValues ReversedTree(const FourfoldSolution& solution) {
    return Tree(solution, Quantity::B, Quantity::NotB, Quantity::AGivenB, Quantity::AGivenNotB,
                {Quantity::AAndB, Quantity::NotAAndB, Quantity::AAndNotB, Quantity::NotAAndNotB});
}

// The comparison is exact and rational, so 0,3·0,5 equals 0,15 with no rounding. All three values
// must be known, as in a complete solution.
bool Independent(const FourfoldSolution& s) {
    return *s[Quantity::AAndB] == *s[Quantity::A] * *s[Quantity::B];
}

std::string IndependenceVerdict(const FourfoldSolution& s, const EventNames& names) {
    return names.a + " und " + names.b + (Independent(s) ? " sind" : " sind nicht") +
           " stochastisch unabhängig.";
}

} // namespace stochalon
