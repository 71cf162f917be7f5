// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The school questions of the binomial distribution: the smallest (and largest) number of
// trials, quantiles, σ-intervals and confidence intervals, against exact values and against
// brute-force scans.

#include "core/binomialtails.h"
#include "core/confidenceinterval.h"
#include "core/minimumtrials.h"
#include "core/quantile.h"
#include "core/sigmainterval.h"

#include "tests/core/reference_value.h"

#include <gtest/gtest.h>

#include <string>

namespace stochalon {
namespace {

::testing::AssertionResult Agrees(Extended actual, const char* reference) {
    // Relative agreement to 1e-14 through AgreesWithin; a reference such as "0.0", below the
    // normal extended range, is met by any actual value in [0, LDBL_MIN).
    return AgreesWithin(actual, reference, 1e-14L);
}

// Builds the SCOPED_TRACE label for a case. p and level go through double and std::to_string,
// which prints six decimals, so a level such as 1e-30 shows as 0.000000. k is std::int64_t so that
// the unsigned case fields and the signed input fields both pass without narrowing.
std::string Trace(Extended p, std::int64_t k, Extended level) {
    return "p = " + std::to_string(static_cast<double>(p)) + ", k = " + std::to_string(k) +
           ", level = " + std::to_string(static_cast<double>(level));
}

// Each case gives the n that FindTrials must find, and the reference tails at n and at its
// neighbour. The neighbour is n − 1 for AtLeast and n + 1 for AtMost, as the lines test shows with
// the same inputs (13 against 12, 3 against 4).
TEST(Trials, AgreeWithAnExactScanOverN) {
    const struct {
        TrialsQuestion question;
        Extended p;
        std::uint32_t k;
        Extended beta;
        std::uint32_t n;
        // Kept as text so that AgreesWithin can compare values below the extended range. The case
        // p = 0.3, k = 5, β = 1e-30 finds n = 5, where P(X ≥ 5) = 0.3⁵ = 0.00243; its neighbour n
        // = 4 cannot reach five hits, so it is "0.0".
        const char *atN, *atNeighbour;
    } cases[] = {
        // One line a case, as the reference script prints them.
        // clang-format off
        {TrialsQuestion::AtLeast, 0.16666666666666667L, 1, 0.9L, 13, "9.06536121012820767975167389326540781262e-1", "8.878433452153849211208870611638401381315e-1"},
        {TrialsQuestion::AtLeast, 0.01L, 3, 0.99L, 838, "9.900486268331893521789330974518751214976e-1", "9.899693239040549679659409824550787399836e-1"},
        {TrialsQuestion::AtLeast, 0.5L, 100, 0.5L, 199, "5.0e-1", "4.716841814023837074134445908829647488435e-1"},
        {TrialsQuestion::AtLeast, 0.001L, 50, 0.999L, 74712, "9.99000087339127044739823384240107557571e-1", "9.989997214222642470747150035564618163449e-1"},
        {TrialsQuestion::AtLeast, 0.3L, 5, 1e-30L, 5, "2.430000000000000000439101879856629295805e-3", "0.0"},
        {TrialsQuestion::AtMost, 0.01L, 3, 0.99L, 83, "9.901719618452574761900164190296651795019e-1", "9.897607730412191490840222337027940612065e-1"},
        {TrialsQuestion::AtMost, 0.16666666666666667L, 0, 0.5L, 3, "5.787037037037036967486220590267265029945e-1", "4.82253086419753078691884592334222878889e-1"},
        {TrialsQuestion::AtMost, 0.5L, 100, 0.5L, 201, "5.0e-1", "4.719652369285630176443160938298937373513e-1"},
        {TrialsQuestion::AtMost, 0.2L, 7, 1e-12L, 210, "1.014573872005354095390192453068671163913e-12", "8.388918592828953131879730629474687495345e-13"},
        // clang-format on
    };
    // Every case must come back Found; an expected n alone would not tell a Found answer from a
    // stopped search.
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.p, c.k, c.beta));
        const TrialsAnswer answer = FindTrials(c.question, c.p, c.k, c.beta);
        EXPECT_EQ(answer.outcome, TrialsAnswer::Outcome::Found);
        EXPECT_EQ(answer.n, c.n);
        EXPECT_TRUE(Agrees(answer.atN.value, c.atN));
        EXPECT_TRUE(Agrees(answer.atNeighbour.value, c.atNeighbour));
    }
}

// The bisection finds what a scan over every n with the same tails finds.
TEST(Trials, BisectionFindsWhatAScanFinds) {
    // 3 · 3 · 4 = 36 combinations, each checked for both questions against a linear scan that uses
    // the same BinomialTails predicates as the search.
    for (const Extended p : {0.5L, 0.16666666666666667L, 0.03L})
        for (const std::uint32_t k : {1u, 2u, 7u})
            for (const Extended beta : {0.05L, 0.5L, 0.9L, 0.999L}) {
                SCOPED_TRACE(Trace(p, k, beta));
                // The scan starts at k, since fewer than k trials give P(X ≥ k) = 0. It climbs to
                // the first n whose upper tail reaches β, which happens for β < 1 because P(X ≥ k)
                // tends to 1 as n grows.
                std::uint32_t smallest = k;
                while (!BinomialTails(smallest, p).AtLeastReaches(k, beta))
                    ++smallest;
                EXPECT_EQ(FindTrials(TrialsQuestion::AtLeast, p, k, beta).n, smallest);
                // This scan also starts at k, where P(X ≤ k) = 1 reaches every β ≤ 1. It grows
                // while the next n still reaches β, so it ends at the largest such n; P(X ≤ k)
                // falls towards 0 as n grows.
                std::uint32_t largest = k;
                while (BinomialTails(largest + 1, p).AtMostReaches(k, beta))
                    ++largest;
                EXPECT_EQ(FindTrials(TrialsQuestion::AtMost, p, k, beta).n, largest);
            }
}

// TrialsLines renders an answer with the given decimal separator: the n line, the tail at n, then
// the tail at the neighbour.
TEST(Trials, LinesAsTheWindowAndTheCommandLineWriteThem) {
    const auto lines = [](TrialsQuestion question, Extended p, std::uint32_t k, Extended beta) {
        return TrialsLines(question, k, FindTrials(question, p, k, beta), ',');
    };
    using Lines = std::vector<std::string>;
    // n = 13 dice throws give P(X ≥ 1) = 1 − (5/6)¹³ ≈ 0.9065 ≥ 0.9, while n = 12 gives ≈ 0.8878.
    EXPECT_EQ(lines(TrialsQuestion::AtLeast, 0.16666666666666667L, 1, 0.9L),
              (Lines{"n = 13", "P(X ≥ 1) = 0,906536121012821 für n = 13",
                     "P(X ≥ 1) = 0,887843345215385 für n = 12"}));
    // P(X ≤ 0) = (5/6)ⁿ: 0.5787 at n = 3 still reaches 0.5, and 0.4823 at n = 4 no longer does.
    EXPECT_EQ(
        lines(TrialsQuestion::AtMost, 0.16666666666666667L, 0, 0.5L),
        (Lines{"n = 3", "P(X ≤ 0) = 0,578703703703704 für n = 3", "P(X ≤ 0) = 0,482253086419753 für n = 4"}));
    // No n reaches certainty; with β = 1 "höchstens" stops where X ≤ k is certain, at n = k.
    EXPECT_EQ(lines(TrialsQuestion::AtLeast, 0.5L, 3, 1),
              (Lines{"Kein n erfüllt P(X ≥ 3) ≥ 1: für jedes n bleibt P(X ≥ 3) kleiner als 1."}));
    // At n = k = 4000, P(X ≤ 4000) is exactly 1. At n = 4001 the gap to 1 is p⁴⁰⁰¹, far below the
    // extended range, so the neighbour's line gives a bound rather than a number.
    EXPECT_EQ(lines(TrialsQuestion::AtMost, 0.001L, 4000, 1),
              (Lines{"n = 4000", "P(X ≤ 4000) = 1 für n = 4000",
                     "P(X ≤ 4000) = größer als 1 − 3,36210314311209E-4932 für n = 4001"}));
    // The answers beyond ten million: about 6,9·10⁸ trials for p = 10⁻⁹ (the values from
    // 1 − (1 − p)ⁿ and (1 − p)ⁿ + n·p·(1 − p)ⁿ⁻¹ in mpmath).
    EXPECT_EQ(lines(TrialsQuestion::AtLeast, 1e-9L, 1, 0.5L),
              (Lines{"Bis n = 10000000 bleibt P(X ≥ 1) unter der Mindestwahrscheinlichkeit; weiter sucht "
                     "Stochalon nicht.",
                     "P(X ≥ 1) = 0,0099501662557822 für n = 10000000"}));
    // Both questions stop at the search limit of n = 10⁷. There P(X ≥ 1) = 1 − (1 − 10⁻⁹)^10⁷ ≈ 1
    // − e^−0.01 ≈ 0.00995, still below 0.5, and P(X ≤ 1) ≈ 0.99995, still above it.
    EXPECT_EQ(lines(TrialsQuestion::AtMost, 1e-9L, 1, 0.5L),
              (Lines{"Bis n = 10000000 bleibt P(X ≤ 1) nicht unter der Mindestwahrscheinlichkeit; weiter "
                     "sucht Stochalon nicht.",
                     "P(X ≤ 1) = 0,99995033209156 für n = 10000000"}));
}

// Each case lists the expected message for p, k and β. The rows show that AtLeast needs k ≥ 1
// while AtMost accepts k = 0, that β = 1 passes, and that all three fields are judged at once.
TEST(Trials, InputProblems) {
    const struct {
        TrialsQuestion question;
        TrialsInputs inputs;
        const char *p, *k, *beta; // nullptr: fine
    } cases[] = {
        {TrialsQuestion::AtLeast, {0.5L, 1, 1}, nullptr, nullptr, nullptr},
        {TrialsQuestion::AtLeast, {0.5L, 0, 0.9L}, nullptr, "k muss mindestens 1 sein", nullptr},
        {TrialsQuestion::AtMost, {0.5L, 0, 0.9L}, nullptr, nullptr, nullptr},
        {TrialsQuestion::AtMost, {0.5L, -1, 0.9L}, nullptr, "k darf nicht negativ sein", nullptr},
        {TrialsQuestion::AtLeast,
         {1, 10000001, 0},
         "p muss kleiner als 1 sein",
         "k darf höchstens 10000000 sein",
         "Mindestwahrscheinlichkeit muss größer als 0 sein"},
        {TrialsQuestion::AtMost,
         {0, 5, 1.5L},
         "p muss größer als 0 sein",
         nullptr,
         "Mindestwahrscheinlichkeit darf höchstens 1 sein"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.inputs.p, c.inputs.k, c.inputs.beta));
        const TrialsProblems problems = TrialsInputProblems(c.question, c.inputs);
        // value_or("") turns an absent problem into an empty string, so nullptr in the table and
        // "no problem" compare equal.
        EXPECT_EQ(problems.p.value_or(""), c.p ? c.p : "");
        EXPECT_EQ(problems.k.value_or(""), c.k ? c.k : "");
        EXPECT_EQ(problems.beta.value_or(""), c.beta ? c.beta : "");
    }
}

// lower is the smallest k with F(k) ≥ q, checked with F(lower) and F(lower − 1). upper is the
// largest k with P(X ≥ k) ≥ q, checked with P(X ≥ upper) and P(X ≥ upper + 1). The rows show that
// the two need not agree: n = 16000, p = 0.02, q = 0.95 gives 349 against 291. At q = 0, F(−1) is
// "0.0".
TEST(Quantiles, AgreeWithExactCumulativeSums) {
    const struct {
        std::uint32_t n;
        Extended p, q;
        std::uint32_t lower;
        const char *atLower, *belowLower;
        std::uint32_t upper;
        const char *atUpper, *aboveUpper;
    } cases[] = {
        // One line a case, as the reference script prints them.
        // clang-format off
        {100, 0.3L, 0.5L, 30, "5.491236007687904435716699547773653819283e-1", "4.623397360153623559927093168647003425318e-1", 30, "5.376602639846376440072906831352996574682e-1", "4.508763992312095564283300452226346180717e-1"},
        {100, 0.3L, 0L, 0, "3.234476509624757986334895685402367948547e-16", "0.0", 100, "5.153775207320113328990392218584205645058e-53", "0.0"},
        {100, 0.3L, 1e-300L, 0, "3.234476509624757986334895685402367948547e-16", "0.0", 100, "5.153775207320113328990392218584205645058e-53", "0.0"},
        {100, 0.3L, 1L, 100, "1.0", "1.0", 0, "1.0", "9.999999999999996765523490375242013665104e-1"},
        {1, 0.5L, 0.5L, 0, "5.0e-1", "0.0", 1, "5.0e-1", "0.0"},
        {15999, 0.5L, 0.5L, 7999, "5.0e-1", "4.936922672540436821980993772866477117105e-1", 8000, "5.0e-1", "4.936922672540436821980993772866477117105e-1"},
        {16000, 0.02L, 0.95L, 349, "9.505888260686597417535136434455249450547e-1", "9.447228940644447517846965418062519684946e-1", 291, "9.537878250840744084198650097870860813197e-1", "9.478663590769821955557407398849839083326e-1"},
        {500, 0.999999L, 1e-6L, 499, "4.998752707059393715082310600827938067154e-4", "1.247085907180785630925696440852398049111e-7", 500, "9.995001247292940606284917689399172061933e-1", "0.0"},
        // clang-format on
    };
    for (const auto& c : cases) {
        // Quantiles have no k of their own, so Trace gets 0 for it and q as the level.
        SCOPED_TRACE("n = " + std::to_string(c.n) + ", " + Trace(c.p, 0, c.q));
        const Quantiles quantiles = ComputeQuantiles(c.n, c.p, c.q);
        EXPECT_EQ(quantiles.lower, c.lower);
        EXPECT_TRUE(Agrees(quantiles.atLower.value, c.atLower));
        EXPECT_TRUE(Agrees(quantiles.belowLower.value, c.belowLower));
        EXPECT_EQ(quantiles.upper, c.upper);
        EXPECT_TRUE(Agrees(quantiles.atUpper.value, c.atUpper));
        EXPECT_TRUE(Agrees(quantiles.aboveUpper.value, c.aboveUpper));
    }
}

// The bisection finds what a scan over every k with the same tails finds.
TEST(Quantiles, BisectionFindsWhatAScanFinds) {
    // 3 · 5 = 15 (p, q) pairs at n = 700. Each quantile is recomputed by a plain scan that uses
    // the same BinomialTails predicates.
    for (const Extended p : {0.5L, 0.02L, 0.999L})
        for (const Extended q : {1e-20L, 0.05L, 0.5L, 0.975L, 0.999999L}) {
            const std::uint32_t n = 700;
            SCOPED_TRACE(Trace(p, n, q));
            const BinomialTails x(n, p);
            // Climbs from 0 to the first k with F(k) ≥ q; F(n) = 1 ends it by n for any q ≤ 1.
            std::uint32_t lower = 0;
            while (!x.AtMostReaches(lower, q))
                ++lower;
            // Descends from n to the first k with P(X ≥ k) ≥ q; P(X ≥ 0) = 1 ends it by 0 for q ≤
            // 1, before the unsigned counter could wrap.
            std::uint32_t upper = n;
            while (!x.AtLeastReaches(upper, q))
                --upper;
            const Quantiles quantiles = ComputeQuantiles(n, p, q);
            EXPECT_EQ(quantiles.lower, lower);
            EXPECT_EQ(quantiles.upper, upper);
        }
}

TEST(Quantiles, LinesAndInputProblems) {
    // For n = 10, p = 0.5: F(5) = 638/1024 = 0.623046875 and F(4) = 386/1024 = 0.376953125. By
    // symmetry, upper = 5 with the same two values.
    EXPECT_EQ(QuantileLines(ComputeQuantiles(10, 0.5L, 0.5L), ','),
              (std::vector<std::string>{"k = 5 (kleinstes k mit F(k) ≥ q)", "F(5) = 0,623046875",
                                        "F(4) = 0,376953125", "k = 5 (größtes k mit P(X ≥ k) ≥ q)",
                                        "P(X ≥ 5) = 0,623046875", "P(X ≥ 6) = 0,376953125"}));
    // At q = 0, lower = 0, so the third line names F(−1), which is exactly 0.
    EXPECT_EQ(QuantileLines(ComputeQuantiles(10, 0.5L, 0), '.')[2], "F(−1) = 0");
    // q = 1: F(99) is not 1, though it rounds to it, and must not read as 1.
    EXPECT_EQ(
        QuantileLines(ComputeQuantiles(100, 0.5L, 1), ','),
        (std::vector<std::string>{"k = 100 (kleinstes k mit F(k) ≥ q)", "F(100) = 1",
                                  "F(99) = 1 − 7,88860905221012E-31", "k = 0 (größtes k mit P(X ≥ k) ≥ q)",
                                  "P(X ≥ 0) = 1", "P(X ≥ 1) = 1 − 7,88860905221012E-31"}));
    const QuantileProblems fine = QuantileInputProblems({16000, 0.5L, 0});
    // An empty optional means "no problem". n = 16000 and q = 0 both sit on the allowed edges.
    EXPECT_FALSE(fine.n || fine.p || fine.q);
    // All three fields are wrong at once: n = 0, p = 1 and q = −0.1.
    const QuantileProblems bad = QuantileInputProblems({0, 1, -0.1L});
    EXPECT_EQ(bad.n, "n muss mindestens 1 sein");
    EXPECT_EQ(bad.p, "p muss kleiner als 1 sein");
    EXPECT_EQ(bad.q, "q darf nicht negativ sein");
    EXPECT_EQ(QuantileInputProblems({10, 0.5L, 1.5L}).q, "q darf höchstens 1 sein");
}

// A rule's expected interval; first > last for no whole number inside.
struct ExpectedSigmaInterval {
    // Whole-number bounds of the interval μ ± c·σ, with the expected probability as reference
    // text.
    std::uint32_t first, last;
    const char* probability;
};
// first = 1 > last = 0, the marker for an interval that holds no whole number.
constexpr ExpectedSigmaInterval kNoWholeNumber{1, 0, "0"};

// Each case lists the six rules in the order of kSigmaRules. For n = 100, p = 0.5, μ = 50 and σ =
// 5: 1,64σ gives 41.8 … 58.2, so 42 … 58, and 2,58σ gives 37.1 … 62.9, so 38 … 62. For n = 1, p =
// 0.3, σ ≈ 0.458, and 1σ spans −0.158 … 0.758, holding only 0, with P = 0.7.
TEST(SigmaIntervals, AgreeWithExactBoundsAndSums) {
    const struct {
        std::uint32_t n;
        Extended p;
        ExpectedSigmaInterval rules[std::size(kSigmaRules)];
    } cases[] = {
        // One line a case, as the reference script prints them; the rules in the order
        // 1, 2, 3, 1,64, 1,96, 2,58.
        // clang-format off
        {100, 0.5L, {{45, 55, "7.287469759261652692961762502119566758035e-1"}, {40, 60, "9.647997997822951840468565283350255454578e-1"}, {35, 65, "9.982100696085131474069300173561572069744e-1"}, {42, 58, "9.113739198859324145971174069278898927428e-1"}, {41, 59, "9.431120663590192083296356968727229537616e-1"}, {38, 62, "9.879670242746365224650406000187120791576e-1"}}},
        {16000, 0.02L, {{303, 337, "6.770078739948302004029605050914873682167e-1"}, {285, 355, "9.550824517535864102266244940408061831267e-1"}, {267, 373, "9.974594744975407086718688503274611706905e-1"}, {291, 349, "9.043766511527341501733786532326110263743e-1"}, {286, 354, "9.486982699488766947981164558585111849719e-1"}, {275, 365, "9.898120330995827827296365403478265922081e-1"}}},
        {10000, 0.5L, {{4950, 5050, "6.875047904893208575646950346064043827152e-1"}, {4900, 5100, "9.555742009539193227092490062688646358766e-1"}, {4850, 5150, "9.973892620933213330420247329159901003336e-1"}, {4918, 5082, "9.010619081672014197073184593866728143131e-1"}, {4902, 5098, "9.511670501036181634350291090276090053286e-1"}, {4871, 5129, "9.904058418741640960992632610536031709382e-1"}}},
        {1, 0.3L, {{0, 0, "6.999999999999999999891579782751449556599e-1"}, {0, 1, "1.0"}, {0, 1, "1.0"}, {0, 1, "1.0"}, {0, 1, "1.0"}, {0, 1, "1.0"}}},
        {50, 0.16666666666666667L, {{6, 10, "6.598141434549040369910044228344561641201e-1"}, {4, 13, "9.454534099957250383499954061293671859816e-1"}, {1, 16, "9.977014117729287181542162674025451649675e-1"}, {5, 12, "8.73019344078034660177936942312051680344e-1"}, {4, 13, "9.454534099957250383499954061293671859816e-1"}, {2, 15, "9.930568120193541785209763749410711458374e-1"}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n) + ", " + Trace(c.p, 0, 0));
        const SigmaIntervals intervals = ComputeSigmaIntervals(c.n, c.p);
        // ASSERT rather than EXPECT: the loop below indexes both arrays by rule.
        ASSERT_EQ(intervals.intervals.size(), std::size(kSigmaRules));
        for (std::size_t i = 0; i < std::size(kSigmaRules); ++i) {
            const SigmaInterval& actual = intervals.intervals[i];
            const ExpectedSigmaInterval& expected = c.rules[i];
            SCOPED_TRACE("c = " + std::to_string(actual.rule.hundredths) + "/100");
            // An expected empty interval must come back without a range, and no probability is
            // checked for it.
            if (expected.first > expected.last) {
                EXPECT_FALSE(actual.range);
                continue;
            }
            // ASSERT, because the next lines dereference the optional range.
            ASSERT_TRUE(actual.range);
            EXPECT_EQ(actual.range->first, expected.first);
            EXPECT_EQ(actual.range->last, expected.last);
            // Probabilities are checked to 1e-13, while the bounds must match exactly.
            EXPECT_TRUE(AgreesWithin(actual.probability, expected.probability, 1e-13L));
        }
    }
}

TEST(SigmaIntervals, LinesWithTheRulesAndTheirCondition) {
    // σ = 5 > 3, so the closing line calls the rules usable approximations.
    const std::vector<std::string> lines = SigmaLines(ComputeSigmaIntervals(100, 0.5L), ',');
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "μ = 50",
                         "σ = 5",
                         "μ ± 1σ: 45 ≤ X ≤ 55, P = 0,728746975926165; σ-Regel: 68,3 %",
                         "μ ± 2σ: 40 ≤ X ≤ 60, P = 0,964799799782295; σ-Regel: 95,4 %",
                         "μ ± 3σ: 35 ≤ X ≤ 65, P = 0,998210069608513; σ-Regel: 99,7 %",
                         "μ ± 1,64σ: 42 ≤ X ≤ 58, P = 0,911373919885932; σ-Regel: 90 %",
                         "μ ± 1,96σ: 41 ≤ X ≤ 59, P = 0,943112066359019; σ-Regel: 95 %",
                         "μ ± 2,58σ: 38 ≤ X ≤ 62, P = 0,987967024274637; σ-Regel: 99 %",
                         "σ > 3: Die σ-Regeln sind brauchbare Näherungen.",
                     }));
    // n = 10, p = 0.5 gives σ = √2.5 ≈ 1.58 ≤ 3, so the closing line turns into the warning.
    EXPECT_EQ(SigmaLines(ComputeSigmaIntervals(10, 0.5L), '.').back(),
              "σ ≤ 3: Die σ-Regeln gelten erst für σ > 3; hier sind sie nur grobe Näherungen.");
    // The rule's multiple arrives in hundredths. 258 prints as "2.58σ", and 150 drops its trailing
    // zero to give "1,5σ".
    EXPECT_EQ(SigmaMultipleText(258, '.'), "2.58σ");
    EXPECT_EQ(SigmaMultipleText(150, ','), "1,5σ");
}

// c is the standard normal quantile at (1 + γ)/2, for instance 1.95996 for γ = 0.95. For n = 1, k
// = 0, γ = 0.5, the Clopper–Pearson upper bound solves (1 − p)¹ = 0.25, so p = 0.75.
TEST(ConfidenceIntervals, AgreeWithExactBounds) {
    const struct {
        std::uint32_t n, k;
        Extended gamma;
        const char *low, *high, *wilsonLow, *wilsonHigh, *c;
    } cases[] = {
        // One line a case, as the reference script prints them.
        // clang-format off
        {100, 25, 0.95L, "1.687797380993418481861702673269465866799e-1", "3.465524957588082390821978729406613194426e-1", "1.754521136228767685783144201938994513048e-1", "3.430446354806160737548840980787865680014e-1", "1.959963984540054235431840484285030519712"},
        {100, 0, 0.95L, "0.0", "3.621669264517641882442104111559898060238e-2", "0.0", "3.699349820698568466639703654537203861226e-2", "1.959963984540054235431840484285030519712"},
        {100, 100, 0.95L, "9.637833073548235811755789588844010193976e-1", "1.0", "9.630065017930143153336029634546279613877e-1", "1.0", "1.959963984540054235431840484285030519712"},
        {20, 1, 0.9L, "2.56137877653028044610658999799604229966e-3", "2.1610616420684734799431220186407124962e-1", "1.123481685085164739638151437807021141944e-2", "1.960072367740164436368441170286814524595e-1", "1.644853626951472714758724998493474703129"},
        {16000, 320, 0.99L, "1.726099000023997983834691710799997847845e-2", "2.302865032837748959311955687183558794719e-2", "1.734169889097076375506822257773770656208e-2", "2.305622989157008860260777428818936701878e-2", "2.575829303548900761278499692038484482075"},
        {1, 0, 0.5L, "0.0", "7.5e-1", "0.0", "3.12684744082583309279157837777252812809e-1", "6.744897501960817432022270145413071853869e-1"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n) + ", k = " + std::to_string(c.k) +
                     ", γ = " + std::to_string(static_cast<double>(c.gamma)));
        const ConfidenceIntervals intervals = ComputeConfidenceIntervals(c.n, c.k, c.gamma);
        // Boost's inverse of the incomplete beta function is good to a few units of 1e-17.
        EXPECT_TRUE(AgreesWithin(intervals.clopperPearson.low, c.low, 1e-15L));
        EXPECT_TRUE(AgreesWithin(intervals.clopperPearson.high, c.high, 1e-15L));
        // The Wilson bounds and c are held to the tighter 1e-14 of Agrees.
        EXPECT_TRUE(Agrees(intervals.wilson.low, c.wilsonLow));
        EXPECT_TRUE(Agrees(intervals.wilson.high, c.wilsonHigh));
        EXPECT_TRUE(Agrees(intervals.c, c.c));
    }
}

// No hits: both intervals start at exactly 0; all hits: both end at exactly 1.
TEST(ConfidenceIntervals, EndsAtZeroAndOne) {
    // These are exact comparisons, not tolerances: k = 0 must give a lower bound of exactly 0, and
    // k = n an upper bound of exactly 1.
    const ConfidenceIntervals none = ComputeConfidenceIntervals(100, 0, 0.95L);
    EXPECT_EQ(none.clopperPearson.low, 0);
    EXPECT_EQ(none.wilson.low, 0);
    const ConfidenceIntervals all = ComputeConfidenceIntervals(100, 100, 0.95L);
    EXPECT_EQ(all.clopperPearson.high, 1);
    EXPECT_EQ(all.wilson.high, 1);
}

// At a level near 0 (c = 0) the school's interval shrinks to k/n, without a 0/0 at k = 0 or n.
TEST(ConfidenceIntervals, ShrinkToTheShareOfHitsAtALevelNearZero) {
    for (const std::uint32_t k : {0u, 3u, 10u}) {
        // γ = 1e-30 must give c exactly 0. The Wilson interval then has zero half-width around
        // k/n, also at k = 0 and k = n = 10.
        const ConfidenceIntervals intervals = ComputeConfidenceIntervals(10, k, 1e-30L);
        EXPECT_EQ(intervals.c, 0);
        EXPECT_NEAR(static_cast<double>(intervals.wilson.low), k / 10.0, 1e-18) << k;
        EXPECT_NEAR(static_cast<double>(intervals.wilson.high), k / 10.0, 1e-18) << k;
    }
}

TEST(ConfidenceIntervals, LinesAndInputProblems) {
    // Its first 21 characters show a lower bound printed as the plain "0" for no hits.
    EXPECT_EQ(ConfidenceLines(ComputeConfidenceIntervals(100, 0, 0.95L), ',')[0].substr(0, 21),
              "Clopper-Pearson: [0 ;");
    // k = 11 > n = 10 and γ = 1 are both rejected. γ must lie strictly between 0 and 1.
    const ConfidenceProblems bad = ConfidenceInputProblems({10, 11, 1});
    EXPECT_EQ(bad.k, "k darf höchstens n sein");
    EXPECT_EQ(bad.gamma, "γ muss kleiner als 1 sein");
    // k = −1 and γ = 0 are rejected, each with its own message.
    EXPECT_EQ(ConfidenceInputProblems({10, -1, 0}).k, "k darf nicht negativ sein");
    EXPECT_EQ(ConfidenceInputProblems({10, -1, 0}).gamma, "γ muss größer als 0 sein");
    // k is judged only against a usable n.
    const ConfidenceProblems noN = ConfidenceInputProblems({16001, 20000, 0.95L});
    EXPECT_EQ(noN.n, "n darf höchstens 16000 sein");
    EXPECT_FALSE(noN.k);
}
} // namespace
} // namespace stochalon
