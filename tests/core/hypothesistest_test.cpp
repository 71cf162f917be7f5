// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/hypothesistest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stochalon {
namespace {

// Agreement to 1e-13 relative with an exact sum printed by binomialrange_reference.py,
// kept as text: some lie beyond the extended range.
::testing::AssertionResult Agrees(Extended actual, const char* reference) {
    // The reference is read from its text. For an expected 0 the bound below becomes 0, so only an
    // exact 0 passes.
    const Extended expected = std::strtold(reference, nullptr);
    if (std::fabs(actual - expected) <= 1e-13L * expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << static_cast<long double>(actual) << ", expected " << reference;
}

// std::to_string prints six decimals, so the p₀ = 1e-9 cases show as 0.000000 in the trace.
std::string CaseName(std::uint32_t n, Extended p0, Extended alpha, Extended p1) {
    return "n = " + std::to_string(n) + ", p₀ = " + std::to_string(static_cast<double>(p0)) +
           ", α = " + std::to_string(static_cast<double>(alpha)) +
           ", p₁ = " + std::to_string(static_cast<double>(p1));
}

// The regions against a brute-force search, the actual level, β and the power at p₁
// against exact sums: each side at n = 100, a large n, p₀ near 0 and 1, an empty region,
// α = 1e-10, an error probability near 1e-3000 either way, and p₁ = p₀.
TEST(HypothesisTest, AgreesWithExactSums) {
    // Each case gives the inputs, the region bounds, and the reference level, β and power as
    // texts.
    const struct {
        std::uint32_t n;
        Extended p0, alpha;
        TestSide side;
        Extended p1;
        int low, high; // the rejection region's bounds, -1 where it has no such side
        const char *firstKind, *beta, *power;
    } cases[] = {
        // One line a case, as the reference script prints them.
        // clang-format off
        {100, 0.5L, 0.05L, TestSide::Left, 0.4L, 41, -1, "4.431304005703379270144129653605505362862e-2", "3.774673238778276005570999705618994391102e-1", "6.225326761221723994429000294381005608898e-1"},
        {100, 0.5L, 0.05L, TestSide::Left, 0.6L, 41, -1, "4.431304005703379270144129653605505362862e-2", "9.999039179247380947513843655178341871083e-1", "9.608207526190524861563448216581289166626e-5"},
        {100, 0.5L, 0.05L, TestSide::Left, 0.65L, 41, -1, "4.431304005703379270144129653605505362862e-2", "9.999991550676820151677111239525832736072e-1", "8.449323179848322888760474167263928428826e-7"},
        {100, 0.5L, 0.05L, TestSide::Right, 0.4L, -1, 59, "4.431304005703379270144129653605505362862e-2", "9.999039179247380947511700102370708186333e-1", "9.608207526190524882998976292918136668478e-5"},
        {100, 0.5L, 0.05L, TestSide::Right, 0.6L, -1, 59, "4.431304005703379270144129653605505362862e-2", "3.774673238778276003459040179733056180889e-1", "6.225326761221723996540959820266943819111e-1"},
        {100, 0.5L, 0.05L, TestSide::Right, 0.65L, -1, 59, "4.431304005703379270144129653605505362862e-2", "8.767809848329415364018355126328987703511e-2", "9.123219015167058463598164487367101229649e-1"},
        {100, 0.5L, 0.05L, TestSide::TwoSided, 0.4L, 39, 61, "3.520020021770481595314347166497445454222e-2", "5.379066176516063454329440370631208045619e-1", "4.620933823483936545670559629368791954381e-1"},
        {100, 0.5L, 0.05L, TestSide::TwoSided, 0.6L, 39, 61, "3.520020021770481595314347166497445454222e-2", "5.379066176516063452128432393598755723147e-1", "4.620933823483936547871567606401244276853e-1"},
        {100, 0.5L, 0.05L, TestSide::TwoSided, 0.65L, 39, 61, "3.520020021770481595314347166497445454222e-2", "1.724148990658870144272289478955156204306e-1", "8.275851009341129855727710521044843795694e-1"},
        {16000, 0.3L, 0.05L, TestSide::Left, 0.31L, 4704, -1, "4.951946810643464118248106106146456208713e-2", "9.999942711588559298638267903760189123497e-1", "5.728841144070136173209623981087650287335e-6"},
        {16000, 0.3L, 0.05L, TestSide::Right, 0.31L, -1, 4896, "4.992442117674994119269629012996807896386e-2", "1.350619615914331101913610209293875655188e-1", "8.649380384085668898086389790706124344812e-1"},
        {16000, 0.3L, 0.05L, TestSide::TwoSided, 0.31L, 4686, 4915, "4.922105506386832890559581439956127780532e-2", "2.18480195390133688956035839876108042582e-1", "7.81519804609866311043964160123891957418e-1"},
        {16000, 1e-9L, 0.05L, TestSide::Right, 0.001L, -1, 1, "1.599987200868253594205415535505930674746e-5", "1.116378890126958406586140658567161263417e-7", "9.999998883621109873041593413859341432839e-1"},
        {500, 0.999999L, 0.01L, TestSide::Left, 0.99L, 499, -1, "4.998752707059393715082310600827938067154e-4", "6.570483042414632955283877448285649766474e-3", "9.934295169575853670447161225517143502335e-1"},
        {10, 0.5L, 0.001L, TestSide::TwoSided, 0.1L, -1, -1, "0.0", "1.0", "0.0"},
        {100, 0.5L, 1e-10L, TestSide::TwoSided, 0.9L, 18, 82, "6.147806615047976659286184575673317619246e-11", "4.580754180004487025439489148220685664463e-3", "9.954192458199955129745605108517793143355e-1"},
        {16000, 0.5L, 0.05L, TestSide::Left, 0.9L, 7895, -1, "4.92361987262540713877182320415305738158e-2", "1.0", "2.989951879345122352999816856168471050035e-3653"},
        {16000, 0.5L, 0.05L, TestSide::Right, 0.9L, -1, 8105, "4.92361987262540713877182320415305738158e-2", "8.443654949738964958534709539596762172998e-3454", "1.0"},
        {100, 0.5L, 0.05L, TestSide::TwoSided, 0.5L, 39, 61, "3.520020021770481595314347166497445454222e-2", "9.647997997822951840468565283350255454578e-1", "3.520020021770481595314347166497445454222e-2"},
        {16000, 0.3L, 0.05L, TestSide::Right, 0.3L, -1, 4896, "4.992442117674994119269629012996807896386e-2", "9.500755788232500588073037098700319210361e-1", "4.992442117674994119269629012996807896386e-2"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CaseName(c.n, c.p0, c.alpha, c.p1));
        const HypothesisTest test = ComputeHypothesisTest(c.n, c.p0, c.alpha, c.side);
        // The bound is read from the optional region on each side, or -1 where that side has none.
        EXPECT_EQ(test.low ? static_cast<int>(test.low->bound) : -1, c.low);
        EXPECT_EQ(test.high ? static_cast<int>(test.high->bound) : -1, c.high);
        // Acceptance runs from low + 1 up to high − 1, or up to n when there is no upper region.
        // With low = -1, adding 1u wraps to 0. For n = 100 on the left side, acceptance is 42 …
        // 100.
        EXPECT_EQ(test.acceptance.first, c.low + 1u);
        EXPECT_EQ(test.acceptance.last, c.high < 0 ? c.n : c.high - 1u);
        // The actual level is the probability under p₀ of landing in the rejection region. Here it
        // is 0,0443, at most α = 0,05.
        EXPECT_TRUE(Agrees(test.firstKindError, c.firstKind));
        const TestErrors errors = ErrorsAt(test, c.p1);
        EXPECT_TRUE(Agrees(errors.beta, c.beta));
        EXPECT_TRUE(Agrees(errors.power, c.power));
        // At p₁ = p₀ the power must equal the level exactly. β may differ from 1 minus the level
        // only by rounding, within two units of LDBL_EPSILON.
        if (c.p1 == c.p0) {
            EXPECT_LE(std::fabs(errors.beta - (1 - test.firstKindError)), 2 * LDBL_EPSILON);
            EXPECT_EQ(errors.power, test.firstKindError);
        }
    }
}

TEST(HypothesisTest, RegionsAsSetsAndAsConditions) {
    const struct {
        std::uint32_t n;
        Extended p0, alpha;
        TestSide side;
        // The cases show the notation: sets with an ellipsis, a union for two sides, "leer" for an
        // empty region, and "X = 1" where only one value is accepted. For n = 10 and α = 0,001,
        // P(X = 0) = 1/1024 fits within α on the left side but not within α/2 = 0,0005. For n = 2
        // and α = 0,5, each tail of 1/4 fits within α/2 = 0,25.
        const char *rejectionSet, *acceptanceSet, *rejection, *acceptance;
    } cases[] = {
        {100, 0.5L, 0.05L, TestSide::Left, "{0, …, 41}", "{42, …, 100}", "X ≤ 41", "42 ≤ X ≤ 100"},
        {100, 0.5L, 0.05L, TestSide::Right, "{59, …, 100}", "{0, …, 58}", "X ≥ 59", "0 ≤ X ≤ 58"},
        {100, 0.5L, 0.05L, TestSide::TwoSided, "{0, …, 39} ∪ {61, …, 100}", "{40, …, 60}",
         "X ≤ 39 oder X ≥ 61", "40 ≤ X ≤ 60"},
        // α/2 leaves no room on either side.
        {10, 0.5L, 0.001L, TestSide::TwoSided, "leer", "{0, …, 10}", "leer", "0 ≤ X ≤ 10"},
        {10, 0.5L, 0.001L, TestSide::Left, "{0}", "{1, …, 10}", "X ≤ 0", "1 ≤ X ≤ 10"},
        {2, 0.5L, 0.5L, TestSide::TwoSided, "{0} ∪ {2}", "{1}", "X ≤ 0 oder X ≥ 2", "X = 1"},
        {3, 0.5L, 0.5L, TestSide::Right, "{2, 3}", "{0, 1}", "X ≥ 2", "0 ≤ X ≤ 1"},
        {16000, 1e-9L, 0.05L, TestSide::Left, "leer", "{0, …, 16000}", "leer", "0 ≤ X ≤ 16000"},
    };
    for (const auto& c : cases) {
        // p₁ plays no part here and is passed as 0 only for the label.
        SCOPED_TRACE(CaseName(c.n, c.p0, c.alpha, 0));
        const HypothesisTest test = ComputeHypothesisTest(c.n, c.p0, c.alpha, c.side);
        EXPECT_EQ(RejectionSetText(test), c.rejectionSet);
        EXPECT_EQ(AcceptanceSetText(test), c.acceptanceSet);
        EXPECT_EQ(RejectionConditionText(test), c.rejection);
        EXPECT_EQ(AcceptanceConditionText(test), c.acceptance);
    }
}

// With no rejection region the level is 0. At every p, β is 1 and the power is 0.
TEST(HypothesisTest, EmptyRegionNeverRejects) {
    const HypothesisTest test = ComputeHypothesisTest(10, 0.5L, 0.001L, TestSide::TwoSided);
    EXPECT_EQ(test.firstKindError, 0);
    for (const Extended p : {0.0L, 0.3L, 1.0L}) {
        EXPECT_EQ(ErrorsAt(test, p).beta, 1) << static_cast<double>(p);
        EXPECT_EQ(ErrorsAt(test, p).power, 0) << static_cast<double>(p);
    }
}

// The curve over 0 … 1, its ends included, dense where it changes, and exact at p₀ and p₁.
TEST(OperatingCharacteristic, CoversZeroToOneAndCrowdsWhereItFalls) {
    // β at the curve's two ends. At p = 0 every draw gives X = 0, and at p = 1 every draw gives X
    // = n. So a left test rejects at 0 and accepts at 1, and a two-sided test rejects at both
    // ends.
    const struct {
        std::uint32_t n;
        Extended p0;
        TestSide side;
        Extended p1;
        Extended betaAtZero, betaAtOne;
    } cases[] = {
        {100, 0.5L, TestSide::Left, 0.4L, 0, 1},
        // Where the curve changes reaches beyond 0 and 1 and is cut there.
        {10, 0.5L, TestSide::Right, 0.9L, 1, 0},
        {100, 0.5L, TestSide::Right, 0.6L, 1, 0},
        {16000, 0.3L, TestSide::TwoSided, 0.31L, 0, 0},
        {16000, 1e-9L, TestSide::Right, 0.001L, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CaseName(c.n, c.p0, 0.05L, c.p1));
        const HypothesisTest test = ComputeHypothesisTest(c.n, c.p0, 0.05L, c.side);
        const std::vector<CurvePoint> curve = OperatingCharacteristic(test, c.p0, c.p1);
        // The curve must have at least 400 points.
        ASSERT_GE(curve.size(), 400u);
        EXPECT_EQ(curve.front().p, 0);
        EXPECT_EQ(curve.back().p, 1);
        EXPECT_EQ(curve.front().errors.beta, c.betaAtZero);
        EXPECT_EQ(curve.back().errors.beta, c.betaAtOne);
        // With <= as the comparator, equal neighbours count as out of order. The points must
        // therefore increase strictly in p, with no duplicates.
        EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end(),
                                   [](const CurvePoint& a, const CurvePoint& b) { return a.p <= b.p; }));
        // At every point β and the power must add up to 1 within 1e-15, compared in double.
        for (const CurvePoint& point : curve)
            EXPECT_NEAR(static_cast<double>(point.errors.beta + point.errors.power), 1, 1e-15);

        // Finds a point whose p is exactly the given value. p₀ and p₁ themselves must be on the
        // curve, not just their neighbours.
        const auto at = [&](Extended p) {
            return std::find_if(curve.begin(), curve.end(),
                                [p](const CurvePoint& point) { return point.p == p; });
        };
        ASSERT_NE(at(c.p0), curve.end());
        // At p₀ the power equals the level exactly.
        EXPECT_EQ(at(c.p0)->errors.power, test.firstKindError);
        ASSERT_NE(at(c.p1), curve.end());
        EXPECT_EQ(at(c.p1)->errors.beta, ErrorsAt(test, c.p1).beta);

        // Over a hundred points lie where β passes from 0,001 to 0,999 or back, which is a
        // few hundredths wide or less.
        const auto steep = std::count_if(curve.begin(), curve.end(), [](const CurvePoint& point) {
            return point.errors.beta > 0.001L && point.errors.beta < 0.999L;
        });
        // At least half of kSteepCurvePoints must lie in the steep stretch.
        EXPECT_GE(steep, kSteepCurvePoints / 2);
    }
}

// Each field is judged on its own, so all four notes can appear at once. The cases show that n
// must be a whole number from 1 to 16000, p₀ and α must lie strictly between 0 and 1, and p₁ may
// be empty or lie from 0 to 1.
TEST(HypothesisTestInputs, ReadingNamesTheFaultOfEachField) {
    const struct {
        HypothesisTestTexts texts;
        const char *n, *p0, *alpha, *p1; // nullptr: fine
    } cases[] = {
        {{"100", "0.5", "0.05", "", TestSide::Left}, nullptr, nullptr, nullptr, nullptr},
        {{"100", "0,5", "1/20", "2/3", TestSide::Left}, nullptr, nullptr, nullptr, nullptr},
        {{"1", "0.5", ".5", "0", TestSide::Left}, nullptr, nullptr, nullptr, nullptr},
        {{"16000", "0.999", "0.999", "1", TestSide::Left}, nullptr, nullptr, nullptr, nullptr},
        {{"", "", "", "x", TestSide::Left}, "n fehlt", "p₀ fehlt", "α fehlt", "p₁ ist keine Zahl"},
        {{"1x", "1/0", "0.0.1", "", TestSide::Left},
         "n ist keine ganze Zahl",
         "Der Nenner von p₀ darf nicht 0 sein",
         "α ist keine Zahl",
         nullptr},
        {{"0", "0", "0", "1.5", TestSide::Right},
         "n muss mindestens 1 sein",
         "p₀ muss größer als 0 sein",
         "α muss größer als 0 sein",
         "p₁ darf höchstens 1 sein"},
        {{"16001", "1", "1", "-0.1", TestSide::TwoSided},
         "n darf höchstens 16000 sein",
         "p₀ muss kleiner als 1 sein",
         "α muss kleiner als 1 sein",
         "p₁ darf nicht negativ sein"},
    };
    // Compares a field's note with the expected one, or demands that there is none. *actual is
    // streamed only when EXPECT_FALSE fails, which is when a note is set.
    const auto expect = [](const std::optional<std::string>& actual, const char* expected,
                           const char* field) {
        if (expected)
            EXPECT_EQ(actual, expected) << field;
        else
            EXPECT_FALSE(actual) << field << ": " << *actual;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.n + " " + c.texts.p0 + " " + c.texts.alpha + " " + c.texts.p1);
        const HypothesisTestReading reading = ReadHypothesisTest(c.texts);
        expect(reading.problems.n, c.n, "n");
        expect(reading.problems.p0, c.p0, "p₀");
        expect(reading.problems.alpha, c.alpha, "α");
        expect(reading.problems.p1, c.p1, "p₁");
        EXPECT_EQ(reading.inputs.side, c.texts.side);
        // An empty p₁ is not a fault. It leaves inputs.p1 empty.
        if (c.texts.p1.empty()) {
            EXPECT_FALSE(reading.inputs.p1); // not asked
        }
    }
    // The texts become numbers that are compared exactly: "0.3" must give 0.3L itself.
    const HypothesisTestReading read = ReadHypothesisTest({"100", "0.3", "0.05", "0.25", TestSide::Right});
    EXPECT_EQ(read.inputs.n, 100);
    EXPECT_EQ(read.inputs.p0, 0.3L);
    EXPECT_EQ(read.inputs.alpha, 0.05L);
    EXPECT_EQ(read.inputs.p1, 0.25L);
}

// The remark states that p₁ is outside H₁. A left test needs p₁ < p₀, so p₁ = p₀ is remarked as
// well. A right test needs p₁ > p₀. A two-sided test remarks only p₁ = p₀.
TEST(HypothesisTestInputs, AP1OutsideTheAlternativeIsRemarked) {
    const struct {
        TestSide side;
        Extended p1;
        const char* remark; // nullptr: none
    } cases[] = {
        {TestSide::Left, 0.4L, nullptr},
        {TestSide::Left, 0.5L, "p₁ ≥ p₀: nicht in H₁ (p < p₀)"},
        {TestSide::Left, 0.6L, "p₁ ≥ p₀: nicht in H₁ (p < p₀)"},
        {TestSide::Right, 0.6L, nullptr},
        {TestSide::Right, 0.4L, "p₁ ≤ p₀: nicht in H₁ (p > p₀)"},
        {TestSide::TwoSided, 0.4L, nullptr},
        {TestSide::TwoSided, 0.6L, nullptr},
        {TestSide::TwoSided, 0.5L, "p₁ = p₀: nicht in H₁ (p ≠ p₀)"},
    };
    for (const auto& c : cases) {
        // p₀ is 0,5 in every case.
        const auto remark = OutsideAlternativeRemark(c.side, 0.5L, c.p1);
        if (c.remark)
            EXPECT_EQ(remark, c.remark);
        else
            EXPECT_FALSE(remark) << *remark;
    }
}

} // namespace
} // namespace stochalon
