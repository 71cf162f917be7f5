// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The hourglass over some widgets for as long as a computation runs. The normal cursor
// comes back, in the reverse order, however the computation ends, also by a fault.

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace stochalon {

class BusyCursor {
  public:
    explicit BusyCursor(std::initializer_list<QWidget*> widgets);
    ~BusyCursor();

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

  private:
    std::vector<QPointer<QWidget>> widgets_;
};

} // namespace stochalon
