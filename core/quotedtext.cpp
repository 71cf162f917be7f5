// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/quotedtext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace stochalon {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t length; // in bytes
};

// The code point that starts `text`, or nothing when its first byte does not begin a valid,
// shortest UTF-8 sequence.
std::optional<CodePoint> DecodeFirst(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    return CodePoint{value, length};
}

// Characters that act on the terminal or on the direction of the text instead of showing.
bool ActsInsteadOfShowing(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(const char* format, unsigned value) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

// How a character that must not show as itself is written; always plain ASCII.
std::string Escaped(char32_t c) {
    switch (c) {
    case U'\\':
        return "\\\\";
    case U'\n':
        return "\\n";
    case U'\t':
        return "\\t";
    case U'\r':
        return "\\r";
    default:
        return Hex(c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
    }
}

// One character of the text as a message shows it, and how many columns that takes: an
// escape is ASCII, one column per byte; a character of the text takes one.
struct ShownPiece {
    std::string text;
    std::size_t width;
};

std::vector<ShownPiece> ShownPieces(std::string_view text) {
    std::vector<ShownPiece> pieces;
    while (!text.empty()) {
        const auto point = DecodeFirst(text);
        const std::size_t consumed = point ? point->length : 1;
        const bool escaped = !point || point->value == U'\\' || ActsInsteadOfShowing(point->value);
        std::string piece;
        if (!point)
            piece = Hex("\\x%02X", static_cast<std::uint8_t>(text.front()));
        else if (escaped)
            piece = Escaped(point->value);
        else
            piece = std::string(text.substr(0, consumed));
        const std::size_t width = escaped ? piece.size() : 1;
        pieces.push_back({std::move(piece), width});
        text.remove_prefix(consumed);
    }
    return pieces;
}

// The first pieces, as many as fit into `columns`.
std::string Leading(const std::vector<ShownPiece>& pieces, std::size_t columns) {
    std::string shown;
    for (const ShownPiece& piece : pieces) {
        if (piece.width > columns)
            break;
        shown += piece.text;
        columns -= piece.width;
    }
    return shown;
}

// The last pieces, as many as fit into `columns`.
std::string Trailing(const std::vector<ShownPiece>& pieces, std::size_t columns) {
    std::string shown;
    for (auto piece = pieces.rbegin(); piece != pieces.rend() && piece->width <= columns; ++piece) {
        shown.insert(0, piece->text);
        columns -= piece->width;
    }
    return shown;
}

std::size_t WidthOf(const std::vector<ShownPiece>& pieces) {
    std::size_t width = 0;
    for (const ShownPiece& piece : pieces)
        width += piece.width;
    return width;
}

} // namespace

std::string Quoted(std::string_view text) {
    const auto pieces = ShownPieces(text);
    const char* cut = WidthOf(pieces) > kMaxQuotedCharacters ? "…" : "";
    return "„" + Leading(pieces, kMaxQuotedCharacters) + cut + "“";
}

std::string QuotedPath(std::string_view path) {
    const auto pieces = ShownPieces(path);
    if (WidthOf(pieces) <= kMaxQuotedPathCharacters)
        return "„" + Leading(pieces, kMaxQuotedPathCharacters) + "“";
    // The file name says which file it is; the folders before it are cut in the middle.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameWidth =
        slash == std::string_view::npos ? kMaxQuotedPathCharacters : WidthOf(ShownPieces(path.substr(slash)));
    const std::size_t tail = std::min(nameWidth, kMaxQuotedPathCharacters - kMinPathStartCharacters - 1);
    return "„" + Leading(pieces, kMaxQuotedPathCharacters - tail - 1) + "…" + Trailing(pieces, tail) + "“";
}

} // namespace stochalon
