// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Qt's own dialogs (file, print, print preview, their buttons) in German, like the
// program.

class QCoreApplication;

namespace stochalon {

// Installs Qt's German translations into `application` when they are installed; otherwise
// Qt keeps its own texts.
void LoadQtTranslations(QCoreApplication& application);

} // namespace stochalon
