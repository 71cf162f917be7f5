// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Numbers as the dialogs write them, with the user's decimal separator.

#include "platform/application.h"

#include <QString>

namespace stochalon::test {

// `number`, written with ".", as it shows under the user's regional settings.
inline QString Local(const char* number) {
    return QString::fromUtf8(number).replace(u'.',
                                             QChar::fromLatin1(Application::Instance().DecimalSeparator()));
}

} // namespace stochalon::test
