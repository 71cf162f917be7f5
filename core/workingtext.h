// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A working (core/working.h) written out: as plain text for the command line and the
// clipboard, with the trial tables in aligned columns, and as HTML for the windows, the
// clipboard and printing, where a worksheet keeps the tables as tables. Both write the same
// words; the chosen row of a trial table is marked with "→" in plain text and set off in
// bold in HTML.

#include "core/working.h"

#include <string>

namespace stochalon {

// One line a step, a blank line before each heading after the first.
std::string WorkingPlainText(const WorkingSteps& working);
// A fragment of paragraphs and tables, to go into a page or a document.
std::string WorkingHtml(const WorkingSteps& working);

} // namespace stochalon
