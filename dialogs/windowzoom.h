// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A window laid out to grow follows the program's zoom (platform/zoom) with one call: its
// texts, fields and charts at the zoom now and at every change, for as long as it lives.

class QWidget;

namespace stochalon {

void FollowProgramZoom(QWidget* window);

} // namespace stochalon
