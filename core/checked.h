// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Checked arithmetic: the one place where the program notices that a computation went
// wrong. Floating-point overflow, division by zero and invalid operations raise an
// ArithmeticFault; underflow and inexact results never do. Integer arithmetic is
// overflow-checked and every narrowing is range-checked.

#include "core/arithmetic_fault.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <iterator>
#include <utility>

#if !(defined(__x86_64__) || defined(__i386__))
#include <cfenv>
#endif

namespace stochalon {

// 80-bit extended precision (x87) on x86-64 Linux with GCC.
using Extended = long double;

namespace checked {

#if defined(__x86_64__) || defined(__i386__)
// Invalid operation, division by zero and overflow in the x87 status word. Extended
// values live on the x87 alone (the library's logl and expl included), so the SSE flags,
// which the toolkit's double arithmetic may leave set, are no concern of ours.
inline constexpr unsigned kInvalidFlag = 0x01;
inline constexpr unsigned kDivideByZeroFlag = 0x04;
inline constexpr unsigned kOverflowFlag = 0x08;

inline constexpr unsigned kFaultBits = kInvalidFlag | kDivideByZeroFlag | kOverflowFlag;

inline unsigned FaultFlags() noexcept {
    unsigned short status;
    asm volatile("fnstsw %0" : "=a"(status)::"memory");
    return status & kFaultBits;
}

// Reads the sticky fault flags after `value` has been computed. The asm takes the value
// on the x87 stack, so the compiler must finish the operation before the flags are read
// and cannot move it past this point at any optimisation level.
inline unsigned FaultFlagsAfter(Extended& value) noexcept {
    unsigned short status;
    asm volatile("fnstsw %0" : "=a"(status), "+t"(value)::"memory");
    return status & kFaultBits;
}
#else
inline constexpr unsigned kInvalidFlag = FE_INVALID;
inline constexpr unsigned kDivideByZeroFlag = FE_DIVBYZERO;
inline constexpr unsigned kOverflowFlag = FE_OVERFLOW;
inline constexpr unsigned kFaultBits = kInvalidFlag | kDivideByZeroFlag | kOverflowFlag;

inline unsigned FaultFlags() noexcept {
    return static_cast<unsigned>(std::fetestexcept(kFaultBits));
}

inline unsigned FaultFlagsAfter(Extended& value) noexcept {
    volatile Extended pinned = value;
    value = pinned;
    return FaultFlags();
}
#endif

// Clears the fault flags. Every checked computation starts with it, so that a flag left
// by unchecked code (text conversion, for example) is not taken for its own. It runs once
// per table cell: reading the flags is much cheaper than clearing them, so it clears only
// when a flag is set.
inline void ClearFloatFaults() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    if (FaultFlags()) [[unlikely]] {
        asm volatile("fnclex" ::: "memory");
    }
#else
    std::feclearexcept(kFaultBits);
#endif
}

// Clears the flags and throws the fault they name.
[[noreturn]] void RaiseFloatFault(unsigned flags);

// Returns `value`, or throws when the operation that produced it raised a fault.
inline Extended Checked(Extended value) {
    if (const unsigned flags = FaultFlagsAfter(value)) [[unlikely]]
        RaiseFloatFault(flags);
    return value;
}

inline Extended Add(Extended a, Extended b) {
    return Checked(a + b);
}
inline Extended Sub(Extended a, Extended b) {
    return Checked(a - b);
}
inline Extended Mul(Extended a, Extended b) {
    return Checked(a * b);
}
inline Extended Div(Extended a, Extended b) {
    return Checked(a / b);
}
// Natural logarithm: division by zero for 0, invalid operation below 0. The library
// signals these two in the SSE unit rather than on the x87, so they are decided here.
inline Extended Ln(Extended x) {
    if (x == 0)
        RaiseFloatFault(kDivideByZeroFlag);
    if (x < 0)
        RaiseFloatFault(kInvalidFlag);
    return Checked(std::log(x));
}
// Below this, e^x is less than half the smallest subnormal extended value (e^x falls
// under 2^-16446 at x = -11399.4), so it rounds to 0.
inline constexpr Extended kExpRoundsToZero = -11450;

// e^x. The zeros are answered here: the library reaches them on a slow path (range
// saturation, underflow assists, its error handling) that costs several normal calls, and
// a large table has many of them (p^k for small p and large k).
inline Extended Exp(Extended x) {
    if (std::isless(x, kExpRoundsToZero))
        return 0;
    return Checked(std::exp(x));
}

[[noreturn]] void RaiseIntegerOverflow();
[[noreturn]] void RaiseRange();

// Converts to a narrower (or differently signed) integer type; a value that does not
// fit is a range fault.
template <std::integral To, std::integral From> constexpr To Narrow(From value) {
    if (!std::in_range<To>(value))
        RaiseRange();
    return static_cast<To>(value);
}

// A range fault unless lo <= value <= hi.
template <std::integral T> constexpr void CheckRange(T value, T lo, T hi) {
    if (value < lo || value > hi)
        RaiseRange();
}

// Element i of an array; an index outside it is a range fault.
template <typename Array, std::integral Index> constexpr decltype(auto) At(Array& array, Index i) {
    if (!std::in_range<std::size_t>(i) || static_cast<std::size_t>(i) >= std::size(array))
        RaiseRange();
    return array[static_cast<std::size_t>(i)];
}

template <std::integral T> constexpr T AddInt(T a, T b) {
    T result;
    if (__builtin_add_overflow(a, b, &result))
        RaiseIntegerOverflow();
    return result;
}

template <std::integral T> constexpr T SubInt(T a, T b) {
    T result;
    if (__builtin_sub_overflow(a, b, &result))
        RaiseIntegerOverflow();
    return result;
}

template <std::integral T> constexpr T MulInt(T a, T b) {
    T result;
    if (__builtin_mul_overflow(a, b, &result))
        RaiseIntegerOverflow();
    return result;
}

} // namespace checked
} // namespace stochalon
