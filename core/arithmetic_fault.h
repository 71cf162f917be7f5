// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace stochalon {

// The faults that the arithmetic itself raises. Every one of them travels as an
// ArithmeticFault to the application's error display; nothing in between catches it.
enum class FaultKind {
    FloatOverflow,
    FloatDivideByZero,
    FloatInvalid,
    IntegerOverflow,
    Range,
};

class ArithmeticFault : public std::exception {
  public:
    explicit ArithmeticFault(FaultKind kind) noexcept : kind_(kind) {}

    FaultKind kind() const noexcept { return kind_; }
    // The German message the user sees (UTF-8), without a closing full stop.
    const char* what() const noexcept override;

  private:
    FaultKind kind_;
};

// A message as the error display shows it: followed by "." unless it is empty or already
// ends in ".", "!" or another character that sorts before ".".
std::string DisplayMessage(std::string_view message);

} // namespace stochalon
