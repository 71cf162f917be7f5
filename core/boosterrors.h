// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Boost.Math's errors as the program's arithmetic faults, for the questions that search the
// binomial distribution and its confidence bounds.

#include "core/arithmetic_fault.h"
#include "core/checked.h"

#include <boost/math/policies/policy.hpp>

#include <stdexcept>

namespace stochalon {

// Boost's errors as exceptions, whatever a build defines as its defaults, so that no domain
// or overflow error passes as a plausible value. A result below the extended range is 0, as
// everywhere in the program.
using BoostFaultPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::throw_on_error>,
    boost::math::policies::pole_error<boost::math::policies::throw_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::throw_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::throw_on_error>,
    boost::math::policies::rounding_error<boost::math::policies::throw_on_error>,
    boost::math::policies::indeterminate_result_error<boost::math::policies::throw_on_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::denorm_error<boost::math::policies::ignore_error>>;

// Runs a computation of Boost.Math; its errors become the program's arithmetic faults, which
// the error display shows in German. The library's own floating-point flags (an
// intermediate it handles itself) are cleared, so that they are not taken for a fault of the
// checked arithmetic that follows.
template <typename Computation> auto FromBoost(Computation computation) {
    try {
        auto result = computation();
        checked::ClearFloatFaults();
        return result;
    } catch (const std::overflow_error&) {
        throw ArithmeticFault(FaultKind::FloatOverflow);
    } catch (const std::exception&) {
        // Domain, pole, evaluation and rounding errors: the operation has no valid result.
        throw ArithmeticFault(FaultKind::FloatInvalid);
    }
}

} // namespace stochalon
