#include "kernels.h"

#include "state.h"

namespace stochalon {

using namespace checked;

namespace {

// The loops of Factorial and BinomialCoefficient count with a 16-bit counter.
constexpr std::int32_t kLoopLimit = 65535;

// Steps shared by RowTerm and BinomialTerm: the coefficient goes into p^k before
// (1-p)^(n-k) is applied.
Extended Term(std::uint32_t n, std::uint32_t k, Extended p, const Extended& coefficient) {
    Extended a = Exp(Mul(static_cast<Extended>(k), Ln(p)));
    a = Mul(a, coefficient);
    const std::uint32_t rest = SubInt(n, k);
    const Extended b = Exp(Mul(static_cast<Extended>(rest), Ln(Sub(1.0L, p))));
    return Mul(b, a);
}

} // namespace

Extended Factorial(Extended x) {
    ClearFloatFaults();
    if (x == 0)
        return 1;
    const Extended whole = std::nearbyint(x);
    if (!(whole >= 1 && whole <= kLoopLimit + 1))
        RaiseRange();
    const auto count = static_cast<std::int32_t>(whole) - 1;
    Extended result = x;
    // Multiplying by i >= 1 can only overflow, and an infinite product stays infinite,
    // so one test after the loop reports the same fault as a test after every step.
    for (std::int32_t i = 1; i <= count; ++i)
        result *= i;
    return Checked(result);
}

Extended BinomialCoefficient(std::int32_t n, std::int32_t k) {
    ClearFloatFaults();
    const std::int32_t d = SubInt(n, k);
    if (k > d)
        k = d;
    const std::int32_t first = AddInt(SubInt(n, k), 1);
    CheckRange(first, 0, kLoopLimit);
    CheckRange(n, 0, kLoopLimit);
    Extended result = 1;
    // Dividing by j >= 1 and multiplying by i >= 1 can only overflow (see Factorial).
    for (std::int32_t i = first; i <= n; ++i) {
        const std::int32_t j = i - n + k;
        result = result / j * i;
    }
    return Checked(result);
}

Extended RowTerm(std::uint32_t n, std::uint32_t k, Extended p) {
    ClearFloatFaults();
    return Term(n, k, p, RowCoefficient);
}

Extended BinomialTerm(std::uint32_t n, std::uint32_t k, Extended p) {
    const auto signedN = Narrow<std::int32_t>(n);
    const auto signedK = Narrow<std::int32_t>(k);
    LastCoefficient = BinomialCoefficient(signedN, signedK);
    return Term(n, k, p, LastCoefficient);
}

Extended CumulativeCell(std::uint32_t n, std::uint32_t k, std::int32_t column, Extended p) {
    if (k == 0) {
        ClearFloatFaults();
        return Exp(Mul(static_cast<Extended>(n), Ln(Sub(1.0L, p))));
    }
    const Extended term = RowTerm(n, k, p);
    CheckRange<std::uint32_t>(k, 0, kMaxTableN);
    CheckRange(column, 0, kColumnCount - 1);
    return Add(term, CumulativeTable[column][k]);
}

} // namespace stochalon
