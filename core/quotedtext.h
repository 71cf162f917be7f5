// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What the user typed, quoted in a message: short enough to read and never able to move the
// cursor, clear the terminal or turn the text around.

#include <cstddef>
#include <string>
#include <string_view>

namespace stochalon {

// Longer texts are cut after this many characters and end in "…".
inline constexpr std::size_t kMaxQuotedCharacters = 40;

// `text` in German quotes („…“). Control characters are shown escaped (\n, \t, \r, \x1B;
// \u009B and the like for the C1 controls and the direction marks), so is every byte that
// is not part of valid UTF-8 (\xFF), and a backslash as "\\" so that escapes stay unambiguous.
std::string Quoted(std::string_view text);

// A path in a message is cut in the middle once it is longer than this, so that its file
// name stays; its start keeps at least kMinPathStartCharacters.
inline constexpr std::size_t kMaxQuotedPathCharacters = 80;
inline constexpr std::size_t kMinPathStartCharacters = 20;

// `path` quoted as Quoted quotes a text, but a long path loses characters from its middle
// ("/home/…/tabelle.pdf"), not its file name.
std::string QuotedPath(std::string_view path);

} // namespace stochalon
