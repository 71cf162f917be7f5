// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The table as text for the clipboard, CSV files and the command line.

#include "core/tablesheet.h"
#include "core/tablestate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// std::getline drops an empty last field, so one is appended when the text ends in the separator:
// "a\n" gives {"a", ""}. Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// F(2,p,0) = (1−p)² and F(2,p,1) = 1 − p², written out by hand.
TEST(TableSheetTest, CsvOfASmallTableUnderGermanAndOtherSettings) {
    // The sheet is computed once with default options and then written under both settings. By the
    // expected rows, that is four decimals and rows k = 0 and 1.
    const TableSheet sheet = ComputeTableSheet(2, TableOptions{});
    const struct {
        char userSeparator;
        const char* csv;
    } cases[] = {
        {',', "k;0,02;0,03;0,04;0,05;0,10;1/6;0,20;0,30;1/3;0,40;0,50;0,60;2/3;0,70;0,80;5/"
              "6;0,90;0,95;0,96;0,97;0,98\n"
              "0;0,9604;0,9409;0,9216;0,9025;0,8100;0,6944;0,6400;0,4900;0,4444;0,3600;0,2500;0,1600;0,1111;"
              "0,0900;0,0400;0,0278;0,0100;0,0025;0,0016;0,0009;0,0004\n"
              "1;0,9996;0,9991;0,9984;0,9975;0,9900;0,9722;0,9600;0,9100;0,8889;0,8400;0,7500;0,6400;0,5556;"
              "0,5100;0,3600;0,3056;0,1900;0,0975;0,0784;0,0591;0,0396\n"},
        {'.', "k,0.02,0.03,0.04,0.05,0.10,1/6,0.20,0.30,1/3,0.40,0.50,0.60,2/3,0.70,0.80,5/"
              "6,0.90,0.95,0.96,0.97,0.98\n"
              "0,0.9604,0.9409,0.9216,0.9025,0.8100,0.6944,0.6400,0.4900,0.4444,0.3600,0.2500,0.1600,0.1111,"
              "0.0900,0.0400,0.0278,0.0100,0.0025,0.0016,0.0009,0.0004\n"
              "1,0.9996,0.9991,0.9984,0.9975,0.9900,0.9722,0.9600,0.9100,0.8889,0.8400,0.7500,0.6400,0.5556,"
              "0.5100,0.3600,0.3056,0.1900,0.0975,0.0784,0.0591,0.0396\n"},
    };
    // A user decimal separator of ',' gives fields split by ';' with decimal commas. A separator
    // of '.' gives fields split by ',' with decimal points. Fractional headers such as 1/6 are
    // kept unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(CsvText(sheet, CsvFormatFor(c.userSeparator)), c.csv) << c.userSeparator;
}

TEST(TableSheetTest, TabSeparatedTextFollowsDecimalsSeparatorAndHiddenOnes) {
    const TableSheet sheet = ComputeTableSheet(10, TableOptions{.decimals = 9, .showOnes = false});
    const auto lines = Split(TabSeparatedText(sheet, ','), '\n');
    ASSERT_EQ(lines.size(), 12u); // header, k = 0 … 9, and the end after the last "\n"
    EXPECT_EQ(lines.back(), "");
    const auto header = Split(lines[0], '\t');
    ASSERT_EQ(header.size(), 22u);
    EXPECT_EQ(header[0], "k");
    EXPECT_EQ(header[6], "1/6");
    const auto row5 = Split(lines[6], '\t');
    ASSERT_EQ(row5.size(), 22u);
    EXPECT_EQ(row5[0], "5");
    // At nine decimals, 0,999999987 does not read as 1, so it is written despite showOnes = false.
    EXPECT_EQ(row5[1], "0,999999987");
    EXPECT_EQ(row5[11], "0,623046875");
    // F(10, 0.02, 9) reads as 1 and stays an empty field; F(10, 0.98, 9) = 1 − 0.98¹⁰.
    const auto row9 = Split(lines[10], '\t');
    ASSERT_EQ(row9.size(), 22u);
    EXPECT_EQ(row9[1], "");
    EXPECT_EQ(row9[21], "0,182927193");
}

TEST(TableSheetTest, HtmlHoldsTheSameTable) {
    const TableSheet sheet = ComputeTableSheet(2, TableOptions{});
    const std::string html = HtmlText(sheet, ',');
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 2</title>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><th>k</th><th>0,02</th><th>0,03</th>"), std::string::npos);
    EXPECT_NE(html.find("<tr><th align=\"right\">1</th><td align=\"right\">0,9996</td>"), std::string::npos);
    EXPECT_NE(html.find("<td align=\"right\">0,0396</td></tr>\n</table>"), std::string::npos);
    std::size_t rows = 0;
    // Each "<tr>" is one row, so three means one header and two value rows.
    for (auto at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 3u);
}

TEST(TableSheetTest, SheetTakesTheLimitedNAndItsTitle) {
    TableState table;
    // The n of 1 is limited to 2 and written back into table.TableN. That gives 2 rows × 21 value
    // columns = 42 cells.
    const TableSheet sheet = ComputeTableSheet(1, table);
    EXPECT_EQ(sheet.n, 2);
    EXPECT_EQ(table.TableN, 2);
    EXPECT_EQ(sheet.cells.size(), 42u);
    EXPECT_EQ(SheetTitle(16000), "Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 16000");
}

} // namespace
} // namespace stochalon
