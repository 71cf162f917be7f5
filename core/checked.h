#pragma once

// Checked arithmetic: the one place where the program notices that a computation went
// wrong. Floating-point overflow, division by zero and invalid operations raise an
// ArithmeticFault; underflow and inexact results never do. Integer arithmetic is
// overflow-checked and every narrowing is range-checked.

#include "arithmetic_fault.h"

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
// Invalid operation, division by zero and overflow: the same bits in the x87 status
// word and in MXCSR. The library's logl and expl run on the x87, but we read both units.
inline constexpr unsigned kFaultBits = 0x01 | 0x04 | 0x08;

// Reads the sticky fault flags after `value` has been computed. The asm takes the value
// on the x87 stack, so the compiler must finish the operation before the flags are read
// and cannot move it past this point at any optimisation level.
inline unsigned FaultFlagsAfter(Extended& value) noexcept {
    unsigned short x87;
    unsigned mxcsr;
    asm volatile("fnstsw %0\n\tstmxcsr %1" : "=a"(x87), "=m"(mxcsr), "+t"(value)::"memory");
    return (x87 | mxcsr) & kFaultBits;
}
#else
inline constexpr unsigned kFaultBits = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

inline unsigned FaultFlagsAfter(Extended& value) noexcept {
    volatile Extended pinned = value;
    value = pinned;
    return static_cast<unsigned>(std::fetestexcept(kFaultBits));
}
#endif

// Clears the fault flags. Every checked computation starts with it, so that a flag
// left by unchecked code (text conversion, the toolkit) is not taken for our own.
void ClearFloatFaults() noexcept;

// Clears the flags and throws the fault they name.
[[noreturn]] void RaiseFloatFault(unsigned flags);

// Returns `value`, or throws when the operation that produced it raised a fault.
inline Extended Checked(Extended value) {
    if (const unsigned flags = FaultFlagsAfter(value)) [[unlikely]]
        RaiseFloatFault(flags);
    return value;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b); }
inline Extended Sub(Extended a, Extended b) { return Checked(a - b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b); }
inline Extended Div(Extended a, Extended b) { return Checked(a / b); }
// Natural logarithm: division by zero for 0, invalid operation below 0.
inline Extended Ln(Extended x) { return Checked(std::log(x)); }
inline Extended Exp(Extended x) { return Checked(std::exp(x)); }

[[noreturn]] void RaiseIntegerOverflow();
[[noreturn]] void RaiseRange();

// Converts to a narrower (or differently signed) integer type; a value that does not
// fit is a range fault.
template <std::integral To, std::integral From>
constexpr To Narrow(From value) {
    if (!std::in_range<To>(value))
        RaiseRange();
    return static_cast<To>(value);
}

// A range fault unless lo <= value <= hi.
template <std::integral T>
constexpr void CheckRange(T value, T lo, T hi) {
    if (value < lo || value > hi)
        RaiseRange();
}

// Element i of an array; an index outside it is a range fault.
template <typename Array, std::integral Index>
constexpr decltype(auto) At(Array& array, Index i) {
    if (!std::in_range<std::size_t>(i) || static_cast<std::size_t>(i) >= std::size(array))
        RaiseRange();
    return array[static_cast<std::size_t>(i)];
}

template <std::integral T>
constexpr T AddInt(T a, T b) {
    T result;
    if (__builtin_add_overflow(a, b, &result))
        RaiseIntegerOverflow();
    return result;
}

template <std::integral T>
constexpr T SubInt(T a, T b) {
    T result;
    if (__builtin_sub_overflow(a, b, &result))
        RaiseIntegerOverflow();
    return result;
}

template <std::integral T>
constexpr T MulInt(T a, T b) {
    T result;
    if (__builtin_mul_overflow(a, b, &result))
        RaiseIntegerOverflow();
    return result;
}

} // namespace checked
} // namespace stochalon
