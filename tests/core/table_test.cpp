#include "state.h"
#include "table.h"

#include <gtest/gtest.h>

#include <string>

namespace stochalon {
namespace {

TEST(TableLayout, ColumnWidthPerDecimals) {
    const int expected[] = {38, 45, 51, 57, 64, 70};
    for (int decimals = 4; decimals <= 9; ++decimals)
        EXPECT_EQ(ColumnWidth(decimals), expected[decimals - 4]) << decimals;
}

TEST(TableLayout, RowLabelsPadFourDigitPlaces) {
    const struct {
        std::int32_t k;
        int width;
        const char* label;
    } cases[] = {
        {7, 45, "        7"},   {42, 45, "      42"}, {365, 45, "    365"}, {1000, 45, "  1000"},
        {15999, 70, "  15999"}, {7, 38, "     7"},    {42, 38, "    42"},   {365, 38, "   365"},
        {1000, 38, "  1000"},   {0, 39, "     0"},    {0, 40, "        0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowLabel(c.k, c.width), c.label) << c.k << " at " << c.width;
}

TEST(TableLayout, NIsLimitedToTheTable) {
    EXPECT_EQ(LimitTableN(-5), 2);
    EXPECT_EQ(LimitTableN(0), 2);
    EXPECT_EQ(LimitTableN(2), 2);
    EXPECT_EQ(LimitTableN(500), 500);
    EXPECT_EQ(LimitTableN(16000), 16000);
    EXPECT_EQ(LimitTableN(20000), 16000);
}

TEST(TableProgress, RightAlignedPercentAfterEachRow) {
    EXPECT_EQ(ProgressText(0, 4), "   Berechnung läuft :  25%");
    EXPECT_EQ(ProgressText(1, 4), "   Berechnung läuft :  50%");
    EXPECT_EQ(ProgressText(3, 4), "   Berechnung läuft : 100%");
    EXPECT_EQ(ProgressText(0, 100), "   Berechnung läuft :   1%");
    EXPECT_EQ(ProgressText(0, 3), "   Berechnung läuft :  33%");
    EXPECT_EQ(ProgressText(1, 3), "   Berechnung läuft :  67%");
}

// Computes the whole table for n the way a run does, row by row.
void ComputeTable(std::int32_t n) {
    TableN = n;
    for (std::int32_t k = 0; k < n; ++k) {
        StartRow(k);
        for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
            ComputeCell(k, c);
    }
}

TEST(TableCells, StoredValuesAndTexts) {
    Decimals = 4;
    ShowOnes = true;
    ComputeTable(2);
    EXPECT_EQ(CellText(CumulativeTable[11][1]), "0.2500"); // p = 0.50, k = 0
    EXPECT_EQ(CellText(CumulativeTable[11][2]), "0.7500");
    EXPECT_EQ(CellText(CumulativeTable[1][2]), "0.9996"); // p = 0.02, k = 1
}

TEST(TableCells, OnesAreHiddenOnlyWhereTheyReadAsOne) {
    Decimals = 4;
    ComputeTable(10);
    ShowOnes = false;
    EXPECT_EQ(CellText(CumulativeTable[1][6]), ""); // F(10, 0.02, 5) = 0.99999998…
    EXPECT_EQ(CellText(CumulativeTable[1][2]), "0.9838");
    ShowOnes = true;
    EXPECT_EQ(CellText(CumulativeTable[1][6]), "1.0000");
    Decimals = 9;
    EXPECT_EQ(CellText(CumulativeTable[11][6]), "0.623046875");
    Decimals = 4;
}

} // namespace
} // namespace stochalon
