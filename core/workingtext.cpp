// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/workingtext.h"

#include <algorithm>
#include <cstddef>

namespace stochalon {
namespace {

// Both markers are two columns wide, so the marked row's cells stay aligned with the others.
constexpr const char* kMarker = "→ ";
constexpr const char* kNoMarker = "  ";
constexpr std::size_t kColumnGap = 3;

// The width of UTF-8 text in characters: "≈", "≤" and "₀" take one column each.
std::size_t Width(const std::string& text) {
    // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted, so the three bytes
    // of "≈" count as one column.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string TableText(const TrialTable& table) {
    // The widths are sized from the column titles; any row cells beyond that count are neither
    // measured nor padded.
    std::vector<std::size_t> widths(table.columns.size());
    const auto measure = [&widths](const std::vector<std::string>& row) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    };
    measure(table.columns);
    for (const auto& row : table.rows)
        measure(row);
    const auto line = [&widths](const char* marker, const std::vector<std::string>& row) {
        std::string text = marker;
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += row[i];
            if (i + 1 < row.size())
                text += std::string(widths[i] - Width(row[i]) + kColumnGap, ' ');
        }
        return text + '\n';
    };
    std::string text = line(kNoMarker, table.columns);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        text += line(table.marked == r ? kMarker : kNoMarker, table.rows[r]);
    return text;
}

// Only &, < and > are replaced: each escaped text here goes into element content and never into an
// attribute value.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string TableHtml(const TrialTable& table) {
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const std::string& column : table.columns)
        html += "<th>" + Escaped(column) + "</th>";
    html += "</tr>\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const bool marked = table.marked == r;
        // The chosen row is highlighted twice, with a row background and with bold cells, so it
        // still shows where the colour is lost.
        html += marked ? "<tr bgcolor=\"#ffe9a0\">" : "<tr>";
        for (const std::string& cell : table.rows[r])
            html += marked ? "<td><b>" + Escaped(cell) + "</b></td>" : "<td>" + Escaped(cell) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

// Merges the lambdas into one visitor for std::visit; each lambda handles one alternative of
// WorkingStep.
template <typename... Writers> struct Overloaded : Writers... { using Writers::operator()...; };

} // namespace

std::string WorkingPlainText(const WorkingSteps& working) {
    std::string text;
    for (const WorkingStep& step : working.steps)
        text += std::visit(Overloaded{[&text](const WorkingHeading& heading) {
                                          // The lambda checks the text built so far: a heading at
                                          // the very start gets no blank line, and any later
                                          // heading is preceded by "\n" after the previous step's
                                          // own line end, which leaves one blank line.
                                          return (text.empty() ? "" : "\n") + heading.text + '\n';
                                      },
                                      [](const WorkingLine& line) { return line.text + '\n'; },
                                      [](const TrialTable& table) { return TableText(table); }},
                           step);
    return text;
}

std::string WorkingHtml(const WorkingSteps& working) {
    std::string html;
    for (const WorkingStep& step : working.steps)
        html += std::visit(
            Overloaded{
                [](const WorkingHeading& heading) { return "<p><b>" + Escaped(heading.text) + "</b></p>\n"; },
                [](const WorkingLine& line) { return "<p>" + Escaped(line.text) + "</p>\n"; },
                [](const TrialTable& table) { return TableHtml(table); }},
            step);
    return html;
}

} // namespace stochalon
