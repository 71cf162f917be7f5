// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/kernels.h"

#include "core/tableshape.h"

namespace stochalon {

using namespace checked;

namespace {

// The loops of Factorial and BinomialCoefficient count with a 16-bit counter.
constexpr std::int32_t kLoopLimit = 65535;

// Step j of a binomial coefficient: C(i-1, j-1) becomes C(i, j).
inline void CoefficientStep(Extended& coefficient, std::int32_t j, std::int32_t i) {
    coefficient = coefficient / j * i;
}

// Steps shared by RowTerm, BinomialTerm and CumulativeCell: the coefficient goes into p^k
// before (1-p)^(n-k) is applied.
Extended Term(std::uint32_t n, std::uint32_t k, Extended p, const Extended& coefficient, PowerLogs& logs) {
    Extended a = Exp(Mul(static_cast<Extended>(k), logs.LnP(p)));
    a = Mul(a, coefficient);
    const std::uint32_t rest = SubInt(n, k);
    const Extended b = Exp(Mul(static_cast<Extended>(rest), logs.LnQ(p)));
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
    for (std::int32_t i = first; i <= n; ++i)
        CoefficientStep(result, i - n + k, i);
    return Checked(result);
}

// Each step waits for the previous one's division, and the divider takes several times
// longer to finish one division than to start the next. So the rows' chains of steps run
// side by side, each unchanged: the divisions of the other rows fill the wait, and the
// rows cost little more than one. The chains stay in the x87 registers.
std::array<Extended, kRowsAtOnce> BinomialCoefficientsOfRows(std::int32_t n, std::int32_t m) {
    std::array<Extended, kRowsAtOnce> result;
    result.fill(1);
    // Row m + r takes the steps j = 1 … m + r with i = n - (m + r) + j: all rows share
    // j = 1 … m, and row m + r has r steps left after that.
    for (std::int32_t j = 1; j <= m; ++j) {
#pragma GCC unroll 8
        for (int r = 0; r < kRowsAtOnce; ++r)
            CoefficientStep(result[r], j, n - (m + r) + j);
    }
#pragma GCC unroll 8
    for (int r = 1; r < kRowsAtOnce; ++r)
        for (std::int32_t j = m + 1; j <= m + r; ++j)
            CoefficientStep(result[r], j, n - (m + r) + j);
    return result;
}

void PowerLogs::Use(Extended p) {
    if (p != p_) {
        p_ = p;
        haveLnP_ = haveLnQ_ = false;
    }
}

Extended PowerLogs::LnP(Extended p) {
    Use(p);
    if (!haveLnP_) {
        lnP_ = Ln(p);
        haveLnP_ = true;
    }
    return lnP_;
}

Extended PowerLogs::LnQ(Extended p) {
    Use(p);
    if (!haveLnQ_) {
        lnQ_ = Ln(Sub(1.0L, p));
        haveLnQ_ = true;
    }
    return lnQ_;
}

Extended RowTerm(std::uint32_t n, std::uint32_t k, Extended p, Extended coefficient) {
    ClearFloatFaults();
    PowerLogs logs;
    return Term(n, k, p, coefficient, logs);
}

Extended BinomialTerm(std::uint32_t n, std::uint32_t k, Extended p, Extended& coefficient) {
    const auto signedN = Narrow<std::int32_t>(n);
    const auto signedK = Narrow<std::int32_t>(k);
    coefficient = BinomialCoefficient(signedN, signedK);
    PowerLogs logs;
    return Term(n, k, p, coefficient, logs);
}

Extended CumulativeCell(std::uint32_t n, std::uint32_t k, std::int32_t column, Extended p,
                        Extended rowCoefficient, const CumulativeValues& table) {
    PowerLogs logs;
    return CumulativeCell(n, k, column, p, rowCoefficient, table, logs);
}

Extended CumulativeCell(std::uint32_t n, std::uint32_t k, std::int32_t column, Extended p,
                        Extended rowCoefficient, const CumulativeValues& table, PowerLogs& logs) {
    ClearFloatFaults();
    if (k == 0)
        return Exp(Mul(static_cast<Extended>(n), logs.LnQ(p)));
    const Extended term = Term(n, k, p, rowCoefficient, logs);
    CheckRange<std::uint32_t>(k, 0, kMaxTableN);
    CheckRange(column, 0, kColumnCount - 1);
    return Add(term, table[static_cast<std::size_t>(column)][k]);
}

} // namespace stochalon
