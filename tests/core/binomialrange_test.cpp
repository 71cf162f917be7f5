// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialrange.h"

#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stochalon {
namespace {

// The references are exact sums of the binomial terms at 80 digits, printed with 40
// (binomialrange_reference.py), kept as text: some lie beyond the extended range.
Extended Reference(const char* text) {
    // strtold reads the text in the current C locale. Texts below the extended range come back as
    // 0 or a subnormal, which is why Agrees judges such references apart.
    return std::strtold(text, nullptr);
}

// Agreement to 1e-13 relative wherever the reference is a normal extended value; below
// that range the result must be below it too.
::testing::AssertionResult Agrees(Extended actual, const char* reference) {
    const Extended expected = Reference(reference);
    // References below LDBL_MIN, such as the sums near e-27184 and e-123227, have no normal
    // extended value, so no relative comparison is possible for them.
    if (expected < LDBL_MIN) {
        // Only the magnitude is checked here: any non-negative result below the normal range
        // passes, 0 included.
        if (actual >= 0 && actual < LDBL_MIN)
            return ::testing::AssertionSuccess();
    } else if (std::fabs(actual - expected) <= 1e-13L * expected) {
        return ::testing::AssertionSuccess();
    }
    // The message shows the reference as written, so a reference that parsed to 0 still shows its
    // digits.
    return ::testing::AssertionFailure()
           << "got " << static_cast<long double>(actual) << ", expected " << reference;
}

// For each n, p and bounds a ≤ b, ComputeBinomialInterval yields P(a ≤ X ≤ b), P(X ≤ b), P(X ≥ a),
// P(X = a), μ and σ. For n = 10, p = 0,5 and a = b = 5, both between and exactly are 252/1024 =
// 0,24609375. P(X ≤ 5) and P(X ≥ 5) are both 638/1024 = 0,623046875.
TEST(BinomialInterval, AgreesWithExactSums) {
    const struct {
        std::uint32_t n;
        Extended p;
        std::uint32_t a, b;
        // The four decimal texts in this order: P(a ≤ X ≤ b), P(X ≤ b), P(X ≥ a) and P(X = a).
        const char *between, *atMost, *atLeast, *exactly;
    } cases[] = {
        // One line a case, as the reference script prints them.
        // clang-format off
        {100, 0.3L, 25, 35, "7.70351212276761058235555593456482607569e-1", "8.839213939809426386879515556694697802882e-1", "8.864298182958184195476040377870128272808e-1", "4.955992276217017100062234315490816007631e-2"},
        {1, 0.5L, 0, 1, "1.0", "1.0", "1.0", "5.0e-1"},
        {1, 0.3L, 1, 1, "3.000000000000000000108420217248550443401e-1", "1.0", "3.000000000000000000108420217248550443401e-1", "3.000000000000000000108420217248550443401e-1"},
        {10, 0.5L, 5, 5, "2.4609375e-1", "6.23046875e-1", "6.23046875e-1", "2.4609375e-1"},
        {16000, 0.5L, 7900, 8100, "8.879525084323443372359474798235395777449e-1", "9.439762542161721686179737399117697888725e-1", "9.439762542161721686179737399117697888725e-1", "1.807278051554511530202594106258524603439e-3"},
        {16000, 0.5L, 15000, 16000, "1.643436447503261343153462347195785186009e-3194", "1.0", "1.643436447503261343153462347195785186009e-3194", "1.533889665773352722984445059084128640089e-3194"},
        {16000, 0.5L, 0, 6000, "5.543598273499638802892915131422048271094e-222", "5.543598273499638802892915131422048271094e-222", "1.0", "3.311840221945501571394728490835785692305e-4817"},
        {1000, 0.01L, 300, 400, "4.893487678780956888759859173081195166399e-340", "1.0", "4.893487678780956888759859173081195166399e-340", "4.778549212819685917592393512130826530303e-340"},
        {2000, 0.5L, 1650, 1700, "1.590668411526783572887349870704004853399e-201", "1.0", "1.590668411526783572887349870704004854072e-201", "1.253771380079600826472422571476978602053e-201"},
        {16000, 1e-9L, 0, 0, "9.999840001279913174640579458446449406933e-1", "9.999840001279913174640579458446449406933e-1", "1.0", "9.999840001279913174640579458446449406933e-1"},
        {16000, 1e-12L, 1, 2, "1.599999987200800000004161685688244605186e-8", "9.999999999999999999999993174613361889283e-1", "1.599999987200800068258028066795414646522e-8", "1.599999974401600204765761647836008865776e-8"},
        {500, 0.999999L, 499, 500, "9.999998752914092819214369074303559147602e-1", "1.0", "9.999998752914092819214369074303559147602e-1", "4.997505621152212929451384904387085669105e-4"},
        {500, 0.999999L, 0, 495, "2.551394214542566077004898237717779961517e-19", "2.551394214542566077004898237717779961517e-19", "1.0", "1.000000000012153472672767216245555188379e-3000"},
        {37, 0.16666666666666667L, 6, 6, "1.749268510366283046944465346565133834904e-1", "5.774359442948828104352798779455781359619e-1", "5.974909067417454942591666567109352475285e-1", "1.749268510366283046944465346565133834904e-1"},
        {16000, 0.02L, 320, 16000, "5.076595764494384723452703291607798735676e-1", "1.0", "5.076595764494384723452703291607798735676e-1", "2.252210065982857972028043371302596078605e-2"},
        {16000, 0.98L, 0, 15679, "4.851374757896098865203622793669141593588e-1", "4.851374757896098865203622793669141593588e-1", "1.0", "3.019469337239185675975904038755281426667e-27184"},
        // p near the end of the extended range, where the library's P(X = k) overflows, and next to 1.
        {100, 1e-4930L, 25, 35, "2.425192697203371209768609298077717531256e-123227", "1.0", "2.425192697203371209768609298077717531256e-123227", "2.425192697203371209768609298077717531256e-123227"},
        {100, 1e-4930L, 1, 1, "9.999999999999999999936263917936434845132e-4929", "1.0", "9.999999999999999999936263917936434845132e-4929", "9.999999999999999999936263917936434845132e-4929"},
        {100, 0.9999999999999999999L, 25, 35, "2.097048662000763730246120983688051727846e-1206", "2.097048662000763730246120983688051727846e-1206", "1.0", "1.042357605369612310322343494357056249534e-1399"},
        {16000, 1e-300L, 1, 2, "1.599999999999999999944480090677617933361e-296", "1.0", "1.599999999999999999944480090677617933361e-296", "1.599999999999999999944480090677617933361e-296"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n) + ", p = " + std::to_string(static_cast<double>(c.p)) +
                     ", a = " + std::to_string(c.a) + ", b = " + std::to_string(c.b));
        // One call per case; all four probabilities and both moments come from the same result.
        const BinomialInterval interval = ComputeBinomialInterval(c.n, c.p, c.a, c.b);
        EXPECT_TRUE(Agrees(interval.between, c.between));
        EXPECT_TRUE(Agrees(interval.atMost, c.atMost));
        EXPECT_TRUE(Agrees(interval.atLeast, c.atLeast));
        EXPECT_TRUE(Agrees(interval.exactly, c.exactly));
        // μ and σ: one product and one root, correctly rounded or nearly so; the reference in
        // extended precision, where 1 − p of a p next to 1 is not 0.
        EXPECT_NEAR(static_cast<double>(interval.mean), c.n * static_cast<double>(c.p), 1e-12 * c.n);
        EXPECT_NEAR(static_cast<double>(interval.sigma),
                    static_cast<double>(std::sqrt(c.n * c.p * (1 - c.p))), 1e-12 * std::sqrt(c.n));
    }
}

// One side of an expected region; bound -1 for an empty one.
struct ExpectedSide {
    // Compared as an unsigned bound whenever it is not negative.
    int bound;
    // Reference text for Agrees; null when the side is empty.
    const char* probability;
};
// Marks a side that must have no region at all.
constexpr ExpectedSide kEmpty{-1, nullptr};

// Checks one side of a ComputeRejectionRegions result against its expectation, labelling failures
// with the side's name.
void ExpectSide(const std::optional<TailRegion>& actual, ExpectedSide expected, const char* side) {
    SCOPED_TRACE(side);
    if (expected.bound < 0) {
        // The streamed message is evaluated only when the check fails, that is when a region
        // exists, so actual->bound is read only then.
        EXPECT_FALSE(actual) << "bound " << actual->bound;
        return;
    }
    // ASSERT returns from ExpectSide only, so the caller still checks the remaining sides.
    ASSERT_TRUE(actual);
    EXPECT_EQ(actual->bound, static_cast<std::uint32_t>(expected.bound));
    EXPECT_TRUE(Agrees(actual->probability, expected.probability));
}

// The regions against a brute-force search over all k: ties at α (n = 1 and 2 with
// p = 0,5), empty sides, p near 0 and 1, a level of 1e-300.
TEST(RejectionRegions, AgreeWithBruteForceSearch) {
    // The cases follow one rule. The left region is X ≤ the largest k with P(X ≤ k) ≤ α, and the
    // right region X ≥ the smallest k with P(X ≥ k) ≤ α. Two-sided, each tail gets α/2, and ties
    // count. With n = 1, p = 0,5 and α = 0,5, P(X ≤ 0) = 0,5 gives left bound 0 but exceeds 0,25,
    // so both two-sided sides are empty. With n = 2, P(X ≤ 0) = 0,25 equals α/2.
    const struct {
        std::uint32_t n;
        Extended p, alpha;
        // Each side carries its bound and that tail's probability: P(X ≤ bound) on the left and
        // P(X ≥ bound) on the right.
        ExpectedSide left, right, twoSidedLeft, twoSidedRight;
    } cases[] = {
        // One line a case, as the reference script prints them.
        // clang-format off
        {100, 0.5L, 0.05L, {41, "4.431304005703379270144129653605505362862e-2"}, {59, "4.431304005703379270144129653605505362862e-2"}, {39, "1.760010010885240797657173583248722727111e-2"}, {61, "1.760010010885240797657173583248722727111e-2"}},
        {1, 0.5L, 0.5L, {0, "5.0e-1"}, {1, "5.0e-1"}, kEmpty, kEmpty},
        {2, 0.5L, 0.5L, {0, "2.5e-1"}, {2, "2.5e-1"}, {0, "2.5e-1"}, {2, "2.5e-1"}},
        {10, 0.5L, 0.001L, {0, "9.765625e-4"}, {10, "9.765625e-4"}, kEmpty, kEmpty},
        {16000, 0.5L, 0.05L, {7895, "4.92361987262540713877182320415305738158e-2"}, {8105, "4.92361987262540713877182320415305738158e-2"}, {7875, "2.450254839891185558530773150870447194131e-2"}, {8125, "2.450254839891185558530773150870447194131e-2"}},
        {16000, 1e-9L, 0.05L, kEmpty, {1, "1.599987200868253594205415535505930674746e-5"}, kEmpty, {1, "1.599987200868253594205415535505930674746e-5"}},
        {500, 0.999999L, 0.01L, {499, "4.998752707059393715082310600827938067154e-4"}, kEmpty, {499, "4.998752707059393715082310600827938067154e-4"}, kEmpty},
        {2000, 0.3L, 1e-300L, {3, "1.651806355457470766813765424312262789402e-302"}, {1406, "3.641682687056171866376447645267441374154e-301"}, {3, "1.651806355457470766813765424312262789402e-302"}, {1406, "3.641682687056171866376447645267441374154e-301"}},
        {16000, 0.02L, 0.1L, {296, "9.105440594211189038815166377976459162906e-2"}, {344, "9.333189678907660389657047402127634189644e-2"}, {290, "4.621217491592559158013499021291391868032e-2"}, {350, "4.941117393134025824648635655447505494535e-2"}},
        {40, 0.16666666666666667L, 0.05L, {2, "2.735118903922457532823921105721507477464e-2"}, {12, "2.614575563179945401695468915088792828889e-2"}, {1, "6.123400531169680916708454307365312575334e-3"}, {13, "1.057615804752960069105685609077962425059e-2"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n) + ", p = " + std::to_string(static_cast<double>(c.p)) +
                     ", α = " + std::to_string(static_cast<double>(c.alpha)));
        // One call gives all four sides, so all of them use the same n, p and α.
        const RejectionRegions regions = ComputeRejectionRegions(c.n, c.p, c.alpha);
        // The German side names show in failures through ExpectSide's trace.
        ExpectSide(regions.left, c.left, "links");
        ExpectSide(regions.right, c.right, "rechts");
        ExpectSide(regions.twoSidedLeft, c.twoSidedLeft, "beidseitig links");
        ExpectSide(regions.twoSidedRight, c.twoSidedRight, "beidseitig rechts");
    }
}

// Each input gets its own message or none, so several inputs can be faulty at once. While n is
// unusable, a and b get no message even when, as with a = 20000, they would be out of range.
TEST(RangeInputProblems, NameTheFirstFaultOfEachInput) {
    const struct {
        RangeInputs inputs;
        const char *n, *p, *a, *b, *alpha; // nullptr: fine
    } cases[] = {
        {{100, 0.3L, 25, 35, 0.05L}, nullptr, nullptr, nullptr, nullptr, nullptr},
        {{1, 0.5L, 0, 1, 0.5L}, nullptr, nullptr, nullptr, nullptr, nullptr},
        {{16000, 0.5L, 16000, 16000, 0.05L}, nullptr, nullptr, nullptr, nullptr, nullptr},
        {{0, 0.3L, 0, 0, 0.05L}, "n muss mindestens 1 sein", nullptr, nullptr, nullptr, nullptr},
        // With n unusable, a and b are not judged.
        {{16001, 0.3L, 20000, 5, 0.05L}, "n darf höchstens 16000 sein", nullptr, nullptr, nullptr, nullptr},
        {{10, 0, 0, 0, 0}, nullptr, "p muss größer als 0 sein", nullptr, nullptr, "α muss größer als 0 sein"},
        {{10, 1, 0, 0, 1},
         nullptr,
         "p muss kleiner als 1 sein",
         nullptr,
         nullptr,
         "α muss kleiner als 1 sein"},
        {{10, -0.5L, 0, 0, 7},
         nullptr,
         "p muss größer als 0 sein",
         nullptr,
         nullptr,
         "α muss kleiner als 1 sein"},
        {{10, 0.5L, 11, 12, 0.05L},
         nullptr,
         nullptr,
         "a darf höchstens n sein",
         "b darf höchstens n sein",
         nullptr},
        {{10, 0.5L, -1, 3, 0.05L}, nullptr, nullptr, "a darf nicht negativ sein", nullptr, nullptr},
        {{10, 0.5L, 7, 6, 0.05L}, nullptr, nullptr, nullptr, "b darf nicht kleiner als a sein", nullptr},
        {{10, 0.5L, 7, 11, 0.05L}, nullptr, nullptr, nullptr, "b darf höchstens n sein", nullptr},
    };
    // Compares one input's message with its expectation; *actual in the failure message is
    // evaluated only on failure, when a message exists.
    const auto expect = [](const std::optional<std::string>& actual, const char* expected,
                           const char* input) {
        if (expected)
            EXPECT_EQ(actual, expected) << input;
        else
            EXPECT_FALSE(actual) << input << ": " << *actual;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.inputs.n) + ", a = " + std::to_string(c.inputs.a) +
                     ", b = " + std::to_string(c.inputs.b));
        const RangeProblems problems = RangeInputProblems(c.inputs);
        expect(problems.n, c.n, "n");
        expect(problems.p, c.p, "p");
        expect(problems.a, c.a, "a");
        expect(problems.b, c.b, "b");
        expect(problems.alpha, c.alpha, "α");
    }
}

// FirstRangeProblem looks only at the inputs whose flags are set; unnamed flags default to false.
// It returns the first problem among them, and with n = 0 and p = 2 the message for n comes before
// that for p.
TEST(RangeInputProblems, FirstProblemLooksOnlyAtTheNamedInputs) {
    // Two faults at once: b = 6 lies below a = 7, and α = 0.
    const RangeProblems problems = RangeInputProblems({10, 0.5L, 7, 6, 0});
    EXPECT_EQ(FirstRangeProblem(problems, {.n = true, .p = true, .a = true, .b = true}),
              "b darf nicht kleiner als a sein");
    EXPECT_EQ(FirstRangeProblem(problems, {.n = true, .p = true, .alpha = true}), "α muss größer als 0 sein");
    // a = 7 is itself fine and b's fault is not looked at, so nothing is returned.
    EXPECT_FALSE(FirstRangeProblem(problems, {.n = true, .p = true, .a = true}));
    const RangeProblems both = RangeInputProblems({0, 2, 0, 0, 0.05L});
    EXPECT_EQ(FirstRangeProblem(both, {.n = true, .p = true}), "n muss mindestens 1 sein");
}

// Each result needs all of its inputs and no more: μ and σ n and p; P(X ≥ a) and P(X = a) a
// besides, P(X ≤ b) b, P(a ≤ X ≤ b) both; the regions α besides. a and b are unjudged while
// n is unusable, yet the results of a and b wait; b below a is a fault of b.
TEST(RangeResultsComputable, EachResultNeedsAllItsInputs) {
    // The results are judged from the problems alone, never from the inputs. With n = 30, a = 25
    // and b = 35, b exceeds n: P(a ≤ X ≤ b) and P(X ≤ b) wait while P(X ≥ a) does not. α = 1
    // withholds only the regions, and a faulty n or p withholds everything.
    const struct {
        RangeInputs inputs;
        bool moments, between, fromA, toB, regions;
    } cases[] = {
        {{100, 0.3L, 25, 35, 0.05L}, true, true, true, true, true},
        {{20, 0.3L, 25, 35, 0.05L}, true, false, false, false, true},      // a and b above n
        {{30, 0.3L, 25, 35, 0.05L}, true, false, true, false, true},       // b above n
        {{100, 0.3L, 25, 20, 0.05L}, true, false, true, false, true},      // b below a
        {{100, 0.3L, 25, 35, 1}, true, true, true, true, false},           // α
        {{20000, 0.3L, 25, 35, 0.05L}, false, false, false, false, false}, // n, a and b unjudged
        {{100, 1, 25, 35, 0.05L}, false, false, false, false, false},      // p
    };
    for (const auto& c : cases) {
        // ComputableRangeResults receives the problems, not the inputs, so each expectation
        // follows from which messages exist.
        const RangeResultsComputable computable = ComputableRangeResults(RangeInputProblems(c.inputs));
        SCOPED_TRACE("n = " + std::to_string(c.inputs.n) + ", b = " + std::to_string(c.inputs.b));
        EXPECT_EQ(computable.moments, c.moments);
        EXPECT_EQ(computable.between, c.between);
        EXPECT_EQ(computable.fromA, c.fromA);
        EXPECT_EQ(computable.toB, c.toB);
        EXPECT_EQ(computable.regions, c.regions);
    }
}

// The title is built line by line: the distribution with n and p, then a and b when an interval is
// given, then α, the side's name and the region. The region joins both bounds with "oder", shows
// one bound alone, or reads "leer" when neither exists. The tails' probabilities are never shown,
// and α = 1e-10 is written "1E-10".
TEST(RangeChartTitle, NamesTheDistributionAndWhatIsMarked) {
    // Only the bounds 39 and 61 reach the title; the probabilities merely complete the regions.
    const TailRegion low{39, 0.0176L}, high{61, 0.0176L};
    const struct {
        std::optional<BarRange> interval;
        std::optional<MarkedRegion> region;
        const char* title;
    } cases[] = {
        {BarRange{25, 35}, MarkedRegion{"beidseitig", 0.05L, low, high},
         "Binomialverteilung mit n = 100 und p = 0,5\na = 25, b = 35\nα = 0,05, Ablehnungsbereich "
         "beidseitig: "
         "X ≤ 39 oder X ≥ 61"},
        {std::nullopt, MarkedRegion{"rechtsseitig", 0.05L, std::nullopt, high},
         "Binomialverteilung mit n = 100 und p = 0,5\nα = 0,05, Ablehnungsbereich rechtsseitig: X ≥ 61"},
        {std::nullopt, MarkedRegion{"linksseitig", 1e-10L, std::nullopt, std::nullopt},
         "Binomialverteilung mit n = 100 und p = 0,5\nα = 1E-10, Ablehnungsbereich linksseitig: leer"},
        {BarRange{0, 100}, std::nullopt, "Binomialverteilung mit n = 100 und p = 0,5\na = 0, b = 100"},
        {std::nullopt, std::nullopt, "Binomialverteilung mit n = 100 und p = 0,5"},
    };
    // n = 100, p = 0,5 and ',' stay fixed, so only the optional parts vary.
    for (const auto& c : cases)
        EXPECT_EQ(RangeChartTitle(100, 0.5L, c.interval, c.region, ','), c.title);
}

// VisibleBars returns all bars for n = 1 and n = 50. In the other cases it returns μ ± 6σ rounded
// outward and clamped to 0 and n. For n = 100 and p = 0,3, 30 ± 27,50 spans 2,50 to 57,50, giving
// bars 2 to 58. For p = 1e-9 the span −0,024 to 0,024 becomes 0 to 1.
TEST(VisibleBars, AllForSmallNOtherwiseSixSigmaAroundTheMean) {
    const struct {
        std::uint32_t n;
        Extended p;
        std::uint32_t first, last;
    } cases[] = {
        {1, 0.5L, 0, 1},
        {50, 0.01L, 0, 50},
        {100, 0.3L, 2, 58},        // 30 ± 27,50
        {16000, 0.5L, 7620, 8380}, // 8000 ± 379,47
        {16000, 1e-9L, 0, 1},      // 0,000016 ± 0,024
        {16000, 0.999999L, 15999, 16000},
    };
    for (const auto& c : cases) {
        const BarRange range = VisibleBars(c.n, c.p);
        EXPECT_EQ(range.first, c.first) << c.n << " " << static_cast<double>(c.p);
        EXPECT_EQ(range.last, c.last) << c.n << " " << static_cast<double>(c.p);
    }
}

// The bars cover the closed range k = 3 to 6, four entries each holding P(X = k) and P(X ≤ k).
// With n = 10 and p = 0,5 each value is a count over 2¹⁰ = 1024: P(X = 3) = C(10, 3)/1024 =
// 120/1024 and P(X ≤ 3) = (1 + 10 + 45 + 120)/1024 = 176/1024.
TEST(BinomialBars, ProbabilitiesAndTheirRunningSum) {
    const auto bars = BinomialBars(10, 0.5L, {3, 6});
    ASSERT_EQ(bars.size(), 4u);
    const Extended single[] = {120 / 1024.0L, 210 / 1024.0L, 252 / 1024.0L, 210 / 1024.0L};
    const Extended cumulative[] = {176 / 1024.0L, 386 / 1024.0L, 638 / 1024.0L, 848 / 1024.0L};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].k, 3 + i);
        // The references are exact binary fractions k/1024, so these tolerances leave only a few
        // units in the last place of a double.
        EXPECT_NEAR(static_cast<double>(bars[i].probability), static_cast<double>(single[i]), 1e-17);
        EXPECT_NEAR(static_cast<double>(bars[i].cumulative), static_cast<double>(cumulative[i]), 1e-16);
    }
}

// The distribution's own domain checks are faults of the program's kind, not silent values.
TEST(BinomialInterval, InvalidInputsRaiseFaultsInsteadOfValues) {
    // A p above 1 must surface as a floating-point invalid fault through KindOf, not as a returned
    // number.
    EXPECT_EQ(KindOf([] { ComputeBinomialInterval(10, 1.5L, 0, 3); }), FaultKind::FloatInvalid);
    EXPECT_EQ(KindOf([] { ComputeRejectionRegions(10, -0.5L, 0.05L); }), FaultKind::FloatInvalid);
    // b = 11 beyond n = 10 is reported as the same kind of fault as a p outside the open interval
    // from 0 to 1.
    EXPECT_EQ(KindOf([] { ComputeBinomialInterval(10, 0.5L, 0, 11); }), FaultKind::FloatInvalid);
}

} // namespace
} // namespace stochalon
