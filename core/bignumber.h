// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The big numbers behind Rational, for core's own exact computations; only core's sources
// include this. GMP through Boost.Multiprecision: on the binomial tails of n = 16000 trials
// it is three to four times as fast as Boost's own cpp_int, whose multiplication has no FFT.

#include "core/rational.h"

#include <boost/multiprecision/gmp.hpp>

namespace stochalon {

using BigInteger = boost::multiprecision::mpz_int;

struct BigRational {
    boost::multiprecision::mpq_rational value;
};

// The fraction numerator / denominator, reduced; a zero denominator is a division by zero
// fault.
Rational MakeRational(const BigInteger& numerator, const BigInteger& denominator);

inline BigInteger NumeratorOf(const Rational& x) {
    return boost::multiprecision::numerator(x.Big().value);
}
inline BigInteger DenominatorOf(const Rational& x) {
    return boost::multiprecision::denominator(x.Big().value);
}

} // namespace stochalon
