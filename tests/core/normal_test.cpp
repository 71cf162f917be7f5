// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normal.h"

#include "core/exponential.h"
#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace stochalon {
namespace {

// One call's arguments: x, μ, σ and the node density n, which the tests also call N.
struct Inputs {
    Extended x;
    Extended mu;
    Extended sigma;
    std::int32_t n;
};

// GoogleTest finds this overload through PrintToString, so failures show the inputs, printed as
// doubles.
void PrintTo(const Inputs& in, std::ostream* os) {
    *os << "x=" << static_cast<double>(in.x) << " mu=" << static_cast<double>(in.mu)
        << " sigma=" << static_cast<double>(in.sigma) << " N=" << in.n;
}

// Unpacks the bundle into IntegrateNormal's argument order.
Extended Integrate(const Inputs& in) {
    return IntegrateNormal(in.x, in.mu, in.sigma, in.n);
}

// Reads a reference value at extended precision; strtold gives 0 for text it cannot read.
Extended Number(const char* text) {
    return std::strtold(text, nullptr);
}

TEST(IntegrateNormal, SimpsonsRuleAndTheDistributionFunction) {
    // simpson: the rule's own value on the program's grid, in 40-digit arithmetic;
    // phi: Φ((x − μ)/|σ|); both from tests/core/normal_reference.py.
    const struct {
        Inputs in;
        const char* simpson;
        const char* phi;
    } cases[] = {
        {{0L, 0L, 1L, 100}, "4.999999999999999999999959e-1", "5.0e-1"},
        {{1L, 0L, 1L, 100}, "8.413447460954295448778063e-1", "8.413447460685429485852325e-1"},
        {{1L, 0L, 1L, 10000}, "8.413447460685429488540843e-1", "8.413447460685429485852325e-1"},
        {{1.96L, 0L, 1L, 100}, "9.750021048464233298328137e-1", "9.750021048517795658654433e-1"},
        {{-1L, 0L, 1L, 100}, "1.586552539045704551221854e-1", "1.586552539314570514147675e-1"},
        {{1L, 0L, 1L, 128}, "8.413447460785588468317547e-1", "8.413447460685429485852325e-1"},
        // σ < 0 counts as |σ|.
        {{0L, 0L, -1L, 100}, "4.999999999999999999999959e-1", "5.0e-1"},
        {{2L, 1L, -0.5L, 200}, "9.772498680458211537386234e-1", "9.772498680518207927997174e-1"},
        // The grid follows μ wherever it lies.
        {{-300L, -300L, 1L, 100}, "4.999999999999999999999959e-1", "5.0e-1"},
        {{1e10L, 1e10L, 3L, 100}, "4.999999999999999999999956e-1", "5.0e-1"},
        {{-150L, -100L, 10L, 10}, "2.86651580962784920198285e-7", "2.866515718791939116737523e-7"},
        {{5L, 0L, 10L, 10}, "6.914624613009084454363623e-1", "6.914624612740131036377046e-1"},
        {{4L, 3L, 2L, 100}, "6.914624612756939939362742e-1", "6.914624612740131036377046e-1"},
        {{0.3L, 0.1L, 0.5L, 1000}, "6.554217416103613539329567e-1", "6.554217416103241667438681e-1"},
        // 6σ below μ, at the default grid and at 64 nodes per σ; 6σ above.
        {{-6L, 0L, 1L, 100}, "9.865877118494861148748143e-10", "9.865876450376981407008641e-10"},
        {{-6L, 0L, 1L, 64}, "9.865880430701646642367425e-10", "9.865876450376981407008641e-10"},
        {{6L, 0L, 1L, 64}, "9.999999990134119569298313e-1", "9.999999990134123549623019e-1"},
        // Far out: a narrow window below x, and the step σ/10000 at N = 10000 for σ = 100.
        {{-40L, 0L, 1L, 100}, "3.656403152858864931243844e-350", "3.655893540915029703748986e-350"},
        {{1200L, 1000L, 100L, 10000}, "9.772498680518207927397228e-1", "9.772498680518207927997174e-1"},
        // Above μ + 40σ the mass counts as zero.
        {{45L, 0L, 1L, 100}, "9.999999999999999999999959e-1", "1.0"},
    };
    for (const auto& c : cases) {
        const Extended value = Integrate(c.in);
        const Extended simpson = Number(c.simpson);
        const Extended phi = Number(c.phi);
        // The result must reproduce Simpson's rule on its grid to 1e-15 relative, whether or not
        // the rule is close to Φ.
        EXPECT_LE(std::fabs(value - simpson), 1e-15L * simpson) << ::testing::PrintToString(c.in);
        // At least the 6 correct digits that 64 nodes per σ give for |x − μ| ≤ 6σ.
        if (std::fabs(c.in.x - c.in.mu) <= 6 * std::fabs(c.in.sigma)) {
            EXPECT_LE(std::fabs(value - phi), 5e-7L * phi) << ::testing::PrintToString(c.in);
        }
    }
}

TEST(IntegrateNormal, NothingFarBelowTheMean) {
    const Inputs cases[] = {
        {-1000, 0, 1, 100},          {-199, 0, 1, 100},  // every term below the extended range
        {-1e2000L, 0, 1e1990L, 100}, {0, 1e10L, 1, 100}, // μ far above x: no refusal for a large μ
        {0, 1e2400L, 1, 100},
    };
    // Each case must give exactly 0, neither a tiny value nor a fault.
    for (const auto& in : cases)
        EXPECT_EQ(Integrate(in), 0.0L) << ::testing::PrintToString(in);
}

// The same grid, node by node, from where the integration once started
// (min(−200, μ − 150·|σ|)) up to x: what the window leaves out is below the sum's rounding.
Extended SumOfEveryNode(const Inputs& in) {
    const Extended deviation = std::fabs(in.sigma);
    const Extended end = in.x - in.mu;
    // For {0, 0, 1, 100}: end = 0, lower = min(−200, −150) = −200, s = 1 and h = max(0.01, 0.0001)
    // = 0.01, so 20000 intervals span −200 to 0.
    const Extended lower = std::min(-200 - in.mu, -150 * deviation);
    // s counts how many σ x lies below μ, at least 1. The second bound of h wins only for a wide
    // σ, as for {1200, 1000, 100, 10000}: max(0.0001, 100/10000) = 0.01.
    const Extended s = std::max<Extended>(1, -end / deviation);
    const Extended h = std::max(1.0L / in.n, deviation / (10000 * s));
    // Halves the span in steps, rounds up and doubles, giving the even count of at least 2 that
    // Simpson's rule needs: 20001 becomes 2·ceil(10000.5) = 20002.
    const auto intervals = std::max(2, 2 * static_cast<std::int32_t>(std::ceil((end - lower) / h / 2)));
    const Extended root = std::sqrt(6.283185307179586477L);
    Extended sum = 0;
    for (std::int32_t j = 0; j <= intervals; ++j) {
        // Nodes are placed back from end, so the last lies exactly at x − μ and only the first may
        // fall slightly below lower.
        const Extended d = end - (intervals - j) * h;
        // The exponent −d²/(2σ²) is never positive, and squaring σ makes a negative σ act as |σ|.
        const Extended v = ExpOfNonPositive(d * d * -0.5L / (in.sigma * in.sigma));
        // Simpson weights 1, 4, 2, …, 2, 4, 1.
        const int weight = j == 0 || j == intervals ? 1 : j % 2 == 1 ? 4 : 2;
        sum += weight == 1 ? v / root : v * weight / root;
    }
    // h/3 is Simpson's factor. Dividing by |σ| completes the density's 1/(|σ|√(2π)), whose √(2π)
    // each term already carries.
    return sum * h / (deviation * 3);
}

TEST(IntegrateNormal, TheWindowLeavesOutNothingVisible) {
    const Inputs cases[] = {
        {0, 0, 1, 100},       {0, 0, 1, 10000},  {1.96L, 0, 1, 1000},      {-1, 0, 1, 100},
        {-6, 0, 1, 100},      {-20, 0, 1, 1000}, {-37, 0, 1, 100},         {7, 2.5L, 0.75L, 1000},
        {-150, -100, 10, 10}, {45, 0, 1, 100},   {1200, 1000, 100, 10000}, {3000, 0, 1, 100},
        {-2, 1, -0.5L, 200},
    };
    for (const auto& in : cases) {
        const Extended full = SumOfEveryNode(in);
        EXPECT_LE(std::fabs(Integrate(in) - full), 1e-17L * full) << ::testing::PrintToString(in);
    }
}

// σ = 0 divides by zero even with x far below μ, where a zero result might be expected. A σ whose
// square underflows to 0 faults the same way.
TEST(IntegrateNormal, Faults) {
    const struct {
        Inputs in;
        FaultKind kind;
    } cases[] = {
        {{0, 0, 0, 100}, FaultKind::FloatDivideByZero},
        {{-1000, 5, 0, 100}, FaultKind::FloatDivideByZero},    // also far below μ
        {{0, -300, -0.0L, 100}, FaultKind::FloatDivideByZero}, // a μ below −200 as well
        {{0, -200, 0, 100}, FaultKind::FloatInvalid},          // 0/0 where the integral once started
        // Squares beyond the extended range.
        {{0, 1e3000L, 1, 100}, FaultKind::FloatOverflow},
        {{-1e3000L, 0, 1, 100}, FaultKind::FloatOverflow},
        {{0, 0, 1e4000L, 100}, FaultKind::FloatOverflow},
        {{0, 0, 1e4931L, 100}, FaultKind::FloatOverflow},
        {{0, 0, 1e-2470L, 100}, FaultKind::FloatOverflow},     // d²/σ² at the first node
        {{0, 0, 1e-2500L, 100}, FaultKind::FloatDivideByZero}, // σ² is 0
        {{-1, 0, 1e-2500L, 100}, FaultKind::FloatDivideByZero},
        // A node density the dialog cannot set.
        {{0, 0, 1, 9}, FaultKind::Range},
        {{0, 0, 1, 10001}, FaultKind::Range},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf([&] { Integrate(c.in); }), c.kind) << ::testing::PrintToString(c.in);
}

TEST(IntegrateNormal, InputsBeyondTheRangeAreRefusedByName) {
    constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
    const struct {
        Inputs in;
        NormalInput input;
        const char* message;
    } cases[] = {
        {{1.96L, 0, kInfinity, 100},
         NormalInput::Sigma,
         "Gleitkommaüberlauf: σ² liegt außerhalb des Zahlbereichs"},
        {{1.96L, 0, -kInfinity, 100},
         NormalInput::Sigma,
         "Gleitkommaüberlauf: σ² liegt außerhalb des Zahlbereichs"},
        {{0, 0, 1e2467L, 100}, NormalInput::Sigma, "Gleitkommaüberlauf: σ² liegt außerhalb des Zahlbereichs"},
        {{kInfinity, kInfinity, 1, 100},
         NormalInput::X,
         "Gleitkommaüberlauf: x liegt außerhalb des Zahlbereichs"},
        {{-kInfinity, 0, 1, 100}, NormalInput::X, "Gleitkommaüberlauf: x liegt außerhalb des Zahlbereichs"},
        {{0, kInfinity, 0, 100}, NormalInput::Mu, "Gleitkommaüberlauf: μ liegt außerhalb des Zahlbereichs"},
        {{1e4932L, -1e4932L, 1, 100},
         NormalInput::XMinusMu,
         "Gleitkommaüberlauf: x − μ liegt außerhalb des Zahlbereichs"},
        {{-1e4932L, 1e4932L, 1, 100},
         NormalInput::XMinusMu,
         "Gleitkommaüberlauf: x − μ liegt außerhalb des Zahlbereichs"},
    };
    for (const auto& c : cases) {
        // A return from Integrate is a failure. Any exception other than UnusableNormalInput
        // escapes the catch and fails the test as well.
        try {
            Integrate(c.in);
            ADD_FAILURE() << "no fault: " << ::testing::PrintToString(c.in);
        } catch (const UnusableNormalInput& fault) {
            // The fault names the input that left the range, keeps the kind FloatOverflow, and
            // carries its message.
            EXPECT_EQ(fault.input(), c.input) << ::testing::PrintToString(c.in);
            EXPECT_EQ(fault.kind(), FaultKind::FloatOverflow);
            EXPECT_STREQ(fault.what(), c.message);
        }
    }
    // Refused before the density is looked at, as the dialog and the command line reach it.
    EXPECT_THROW(ComputeNormal(NormalInputs{1.96L, 0, kInfinity}, 100, ','), UnusableNormalInput);
    // Texts too large to read, 1e5000 for x and μ, reach the same FloatOverflow through
    // ReadNormalInputs and ComputeNormal.
    EXPECT_EQ(KindOf([] { ComputeNormal(ReadNormalInputs("1e5000", "1e5000", "1"), 100, ','); }),
              FaultKind::FloatOverflow);
}

TEST(IntegrateNormal, NoNodeCountOverflowsFarAboveTheMean) {
    // On the full grid of SumOfEveryNode, x = 214548.4 with N = 10000 would need (214548.4 +
    // 200)/0.0001 ≈ 2147484000 steps, just past the largest int32, 2147483647. Each case must
    // still give 1 to within 1e-15.
    const Inputs cases[] = {
        {214548.4L, 0, 1, 10000}, {2.2e8L, 0, 1, 10},          {1e9L, 0, 1, 100},
        {1e4931L, 0, 1, 10000},   {1e4931L, -1e4931L, 1, 100}, // x − μ just inside the extended range
        {1e6L, 0, 1e5L, 10000},                                // σ·N = 10^9: the step is σ/10000
    };
    for (const auto& in : cases)
        EXPECT_NEAR(static_cast<double>(Integrate(in)), 1.0, 1e-15) << ::testing::PrintToString(in);
}

TEST(ComputeNormal, TheGridMustResolveTheDensity) {
    // A grid with fewer than 4 nodes per σ is refused. 0.4·10 = 4 passes, while 0.39 needs
    // ceil(4/0.39) = 11 and 0.03 needs ceil(133.3) = 134. 0.0003 would need 13334, above the 10000
    // limit, so the refusal asks for a smaller unit.
    const struct {
        Inputs in;
        // The decimal sign used in every text, σ included: 0,39 with ',' and 1E-6 with '.'.
        char separator;
        const char* refusal; // empty: computed
    } cases[] = {
        {{0, 0, 1, 10}, '.', ""},
        {{0, 0, 0.4L, 10}, '.', ""},
        {{0, 0, 0.39L, 10}, ',', "Für σ = 0,39 sind mindestens 11 Stützstellen nötig."},
        // School values at the default grid.
        {{0, 0, -0.5L, 100}, ',', ""},
        {{0, 0, 0.1L, 100}, ',', ""},
        {{0, 0, 0.04L, 100}, ',', ""},
        {{0, 0, 0.03L, 100}, ',', "Für σ = 0,03 sind mindestens 134 Stützstellen nötig."},
        {{0, 0, 0.0004L, 10000}, ',', ""},
        {{0, 0, 0.0003L, 100},
         ',',
         "Für σ = 0,0003 reichen auch 10000 Stützstellen nicht; bitte x, μ und σ in einer kleineren Einheit "
         "angeben."},
        {{1, 0, 1e-6L, 10000},
         '.',
         "Für σ = 1E-6 reichen auch 10000 Stützstellen nicht; bitte x, μ und σ in einer kleineren Einheit "
         "angeben."},
    };
    for (const auto& c : cases) {
        const NormalTexts texts =
            ComputeNormal(NormalInputs{c.in.x, c.in.mu, c.in.sigma}, c.in.n, c.separator);
        EXPECT_EQ(texts.refusal, c.refusal) << ::testing::PrintToString(c.in);
        // computed is true exactly when there is no refusal.
        EXPECT_EQ(texts.computed, texts.refusal.empty()) << ::testing::PrintToString(c.in);
        if (texts.computed) {
            // x = μ in every accepted case, so Φ is 0.5.
            EXPECT_EQ(texts.phi, c.separator == ',' ? "0,5" : "0.5");
        } else {
            EXPECT_EQ(texts.phi, "keine Berechnung möglich");
            EXPECT_EQ(texts.deviation, "");
        }
    }
    // Without readable inputs nothing is computed and nothing is refused.
    const NormalTexts unread = ComputeNormal(std::nullopt, 100, '.');
    EXPECT_FALSE(unread.computed);
    EXPECT_EQ(unread.phi, "keine Berechnung möglich");
    EXPECT_EQ(unread.refusal, "");
    // The integration's faults come first.
    EXPECT_EQ(KindOf([] { ComputeNormal(NormalInputs{0, 0, 0}, 100, '.'); }), FaultKind::FloatDivideByZero);
    // σ = 1e-3000 would fail the grid check, yet the integration's overflow is what escapes.
    EXPECT_EQ(KindOf([] {
                  ComputeNormal(NormalInputs{0, 1e3000L, 1e-3000L}, 100, '.');
              }),
              FaultKind::FloatOverflow);
}

TEST(ComputeNormal, ResultWithItsDeviationFromTheExactValue) {
    const struct {
        Inputs in;
        char separator;
        const char* phi;
        const char* deviation;
    } cases[] = {
        {{0, 0, 1, 100}, '.', "0.5", "0"},
        // Simpson's rule minus Φ from the reference: 2.689·10^-11, 1.98·10^-18 …
        {{1, 0, 1, 100}, ',', "0,84134474609543", "2,7·10⁻¹¹"},
        {{1.96L, 0, 1, 100}, '.', "0.975002104846423", "5.4·10⁻¹²"},
        {{-6, 0, 1, 100}, '.', "9.86587711849486E-10", "6.7·10⁻¹⁷"},
        // … and above μ the upper tail keeps the digits that 1 − Φ would lose.
        {{6, 0, 1, 64}, '.', "0.999999999013412", "4.0·10⁻¹⁶"},
        // The coarsest accepted grid, 4 nodes per σ: within a unit of the fourth decimal,
        // and the deviation says how far (Simpson's rule 0.226615038864953, Φ 0.226627352376868).
        {{-0.03L, 0, 0.04L, 100}, ',', "0,226615038864953", "1,2·10⁻⁵"},
        {{0, 1e10L, 1, 100}, '.', "0", "0"},
    };
    for (const auto& c : cases) {
        const NormalTexts texts =
            ComputeNormal(NormalInputs{c.in.x, c.in.mu, c.in.sigma}, c.in.n, c.separator);
        // At most 15 significant digits with trailing zeros dropped: 0.8413447460954295 rounds to
        // 0.841344746095430 and shows as 0,84134474609543.
        EXPECT_EQ(texts.phi, c.phi) << ::testing::PrintToString(c.in);
        // Written by DeviationText, so 2.689·10⁻¹¹ shows as 2,7·10⁻¹¹.
        EXPECT_EQ(texts.deviation, c.deviation) << ::testing::PrintToString(c.in);
    }
}

TEST(DeviationText, TwoDigitsAndASuperscriptExponent) {
    const struct {
        Extended value;
        char separator;
        const char* text;
    } cases[] = {
        {3.3e-9L, ',', "3,3·10⁻⁹"},
        {3.3e-9L, '.', "3.3·10⁻⁹"},
        {9.96e-10L, ',', "1,0·10⁻⁹"},
        {1.04e-19L, ',', "1,0·10⁻¹⁹"},
        {5.2e-362L, ',', "5,2·10⁻³⁶²"},
        {2.5e-4900L, ',', "2,5·10⁻⁴⁹⁰⁰"},
        {0.25L, ',', "2,5·10⁻¹"},
        {1.5L, ',', "1,5·10⁰"},
        {0, ',', "0"},
        {std::numeric_limits<Extended>::quiet_NaN(), ',', ""},
    };
    // Two significant digits after rounding: 9.96e-10 rounds up to 10·10⁻¹⁰ and is written
    // 1,0·10⁻⁹. Zero gives "0" and NaN an empty text.
    for (const auto& c : cases)
        EXPECT_EQ(DeviationText(c.value, c.separator), c.text) << static_cast<double>(c.value);
}

TEST(ReadNormalInputs, AllThreeOrNothing) {
    // A leading blank and an exponent are accepted: " 3e1" reads as 30.
    const auto read = ReadNormalInputs("1.5", "-2", " 3e1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->x, 1.5L);
    EXPECT_EQ(read->mu, -2.0L);
    EXPECT_EQ(read->sigma, 30.0L);
    // A lone point reads as 0.
    EXPECT_EQ(ReadNormalInputs(".", "0", "1")->x, 0.0L);
    const char* rejected[] = {"", "-", "1-", "0,5", "--1", "1.2.3", "e5"};
    // Each rejected text is tried as x, as μ and as σ, and any one of them makes the whole read
    // fail.
    for (const char* text : rejected) {
        EXPECT_FALSE(ReadNormalInputs(text, "0", "1")) << text;
        EXPECT_FALSE(ReadNormalInputs("0", text, "1")) << text;
        EXPECT_FALSE(ReadNormalInputs("0", "1", text)) << text;
    }
}

} // namespace
} // namespace stochalon
