// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Our handlers run on behalf of Qt's event dispatch, which must never see an exception:
// a fault raised in a handler ends that handler and goes to the application's error
// display, and the program goes on.

#include "core/arithmetic_fault.h"
#include "platform/application.h"

#include <utility>

namespace stochalon {

template <typename Handler> void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const ArithmeticFault& fault) {
        Application::Instance().ShowException(fault);
    }
}

// A slot for QObject::connect that runs `handler` through RunHandler.
template <typename Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)] { RunHandler(handler); };
}

} // namespace stochalon
