// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The working of the window "Wahrscheinlichkeitsrechner": every question of a discrete and
// of the normal distribution, the sought μ or σ, and the normal approximation, line by line.

#include "core/questionworking.h"
#include "core/workingtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// One question put to a named distribution: its parameters as typed, the bounds a and b, and q,
// the probability text of a quantile question.
struct Asked {
    const char* word;
    std::vector<std::string> parameters;
    QuestionKind kind;
    Extended a, b;
    const char* q;
};

// Reads the text as an exact rational and dereferences the number, so only readable texts may be
// passed.
Rational Exact(const char* text) {
    return *ReadNumberText(text, "q", false).number;
}

// The question's working as plain text, rounded or `full`.
std::string Working(const Asked& asked, bool full = false) {
    // The word must name a known type and the parameters must read, because both results are
    // dereferenced.
    const DistributionType& type = *FindDistributionType(asked.word);
    const DistributionReading reading = ReadDistribution(type, asked.parameters);
    const Question question{asked.kind, asked.a, asked.b, Exact(asked.q)};
    const QuestionAnswer answer = AnswerQuestion(*reading.distribution, question, ',');
    // The options pass 4 and a comma, matching the four decimals and the comma separator of the
    // expected texts; full asks for every digit.
    return WorkingPlainText(QuestionWorking(*reading.distribution, NotationOf(type, asked.parameters), answer,
                                            question, {4, ',', full}));
}

// A last step is "=" where the rounded terms give the rounded result exactly and "≈" otherwise, as
// 0,9772 − 0,0228 ≈ 0,9545 shows. A quantile question shows the k just below q and the k that
// first reaches it.
TEST(QuestionWorking, WritesEachQuestionInItsTermsAndAddsUpAsWritten) {
    const struct {
        Asked asked;
        const char* working;
    } cases[] = {
        {{"binomial", {"100", "0.5"}, QuestionKind::Exactly, 50, 0, "0"}, "P(X = 50) ≈ 0,0796\n"},
        {{"binomial", {"100", "0.5"}, QuestionKind::AtMost, 0, 41, "0"},
         "P(X ≤ 41) = F(100; 0,5; 41) ≈ 0,0443\n"},
        // The line adds up as written: 1 − 0,9716 is 0,0284.
        {{"binomial", {"100", "0.5"}, QuestionKind::AtLeast, 60, 0, "0"},
         "P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0,5; 59) ≈ 1 − 0,9716 = 0,0284\n"},
        // A value that four decimals would write as 0 keeps four significant digits.
        {{"binomial", {"100", "0.5"}, QuestionKind::AtLeast, 100, 0, "0"},
         "P(X ≥ 100) = 1 − P(X ≤ 99) = 1 − F(100; 0,5; 99) = 1 − 1 ≈ 7,889e-31\n"},
        {{"binomial", {"100", "0.5"}, QuestionKind::Between, 40, 60, "0"},
         "P(40 ≤ X ≤ 60) = P(X ≤ 60) − P(X ≤ 39) = F(100; 0,5; 60) − F(100; 0,5; 39) ≈ 0,9824 − 0,0176 = "
         "0,9648\n"},
        {{"binomial", {"100", "0.5"}, QuestionKind::Outside, 40, 60, "0"},
         "P(X < 40 oder X > 60) = P(X ≤ 39) + (1 − P(X ≤ 60)) = F(100; 0,5; 39) + (1 − F(100; 0,5; 60)) ≈ "
         "0,0176 + (1 − 0,9824) = 0,0352\n"},
        // No term for below the support: F(100; 0,5; −1) is 0.
        {{"binomial", {"100", "0.5"}, QuestionKind::Between, 0, 60, "0"},
         "P(0 ≤ X ≤ 60) = P(X ≤ 60) = F(100; 0,5; 60) ≈ 0,9824\n"},
        {{"binomial", {"100", "0.5"}, QuestionKind::Outside, 0, 60, "0"},
         "P(X < 0 oder X > 60) = 1 − P(X ≤ 60) = 1 − F(100; 0,5; 60) ≈ 1 − 0,9824 = 0,0176\n"},
        {{"binomial", {"100", "0.5"}, QuestionKind::AtLeast, 0, 0, "0"}, "P(X ≥ 0) = 1\n"},
        {{"binomial", {"10", "1/6"}, QuestionKind::AtLeast, 2, 0, "0"},
         "P(X ≥ 2) = 1 − P(X ≤ 1) = 1 − F(10; 1/6; 1) ≈ 1 − 0,4845 = 0,5155\n"},
        {{"binomial", {"100", "0.5"}, QuestionKind::Quantile, 0, 0, "0.95"},
         "P(X ≤ 57) = F(100; 0,5; 57) ≈ 0,9334 < 0,95\n"
         "P(X ≤ 58) = F(100; 0,5; 58) ≈ 0,9557 ≥ 0,95\n"
         "Das kleinste k mit P(X ≤ k) ≥ 0,95 ist k = 58.\n"},
        // P(X ≤ 1) = 11/1024 rounds to 0,0107, below q: it is written with the digits that
        // show it reaches q.
        {{"binomial", {"10", "0.5"}, QuestionKind::Quantile, 0, 0, "0.01074"},
         "P(X ≤ 0) = F(10; 0,5; 0) ≈ 0,001 < 0,01074\n"
         "P(X ≤ 1) = F(10; 0,5; 1) ≈ 0,0107421875 ≥ 0,01074\n"
         "Das kleinste k mit P(X ≤ k) ≥ 0,01074 ist k = 1.\n"},
        // 0,9161 − 0,1991 is 0,717, not the 0,7169 of the exact difference.
        {{"poisson", {"3"}, QuestionKind::Between, 2, 5, "0"},
         "P(2 ≤ X ≤ 5) = P(X ≤ 5) − P(X ≤ 1) ≈ 0,9161 − 0,1991 ≈ 0,7169\n"},
        {{"poisson", {"3"}, QuestionKind::Quantile, 0, 0, "0.5"},
         "P(X ≤ 2) ≈ 0,4232 < 0,5\nP(X ≤ 3) ≈ 0,6472 ≥ 0,5\nDas kleinste k mit P(X ≤ k) ≥ 0,5 ist k = 3.\n"},
        {{"normal", {"100", "15"}, QuestionKind::AtMost, 0, 130, "0"},
         "z = (130 − 100)/15 = 2\nP(X ≤ 130) = Φ(2) ≈ 0,9772\n"},
        // Negative bounds with the working's minus sign, in the event as in its terms.
        {{"normal", {"0", "1"}, QuestionKind::Between, -2, -1, "0"},
         "z₁ = (−2 − 0)/1 = −2\nz₂ = (−1 − 0)/1 = −1\n"
         "P(−2 ≤ X ≤ −1) = P(X ≤ −1) − P(X ≤ −2) = Φ(−1) − Φ(−2) ≈ 0,1587 − 0,0228 = 0,1359\n"},
        {{"normal", {"100", "15"}, QuestionKind::AtLeast, 130, 0, "0"},
         "z = (130 − 100)/15 = 2\nP(X ≥ 130) = 1 − P(X ≤ 130) = 1 − Φ(2) ≈ 1 − 0,9772 = 0,0228\n"},
        {{"normal", {"100", "15"}, QuestionKind::Between, 70, 130, "0"},
         "z₁ = (70 − 100)/15 = −2\nz₂ = (130 − 100)/15 = 2\n"
         "P(70 ≤ X ≤ 130) = P(X ≤ 130) − P(X ≤ 70) = Φ(2) − Φ(−2) ≈ 0,9772 − 0,0228 ≈ 0,9545\n"},
        {{"normal", {"100", "15"}, QuestionKind::Outside, 70, 130, "0"},
         "z₁ = (70 − 100)/15 = −2\nz₂ = (130 − 100)/15 = 2\n"
         "P(X < 70 oder X > 130) = P(X ≤ 70) + (1 − P(X ≤ 130)) = Φ(−2) + (1 − Φ(2)) ≈ 0,0228 + (1 − 0,9772) "
         "≈ 0,0455\n"},
        {{"normal", {"100", "15"}, QuestionKind::Quantile, 0, 0, "0.95"},
         "Φ(z) = 0,95 ⇒ z ≈ 1,6449\nx = μ + z · σ = 100 + 1,6449 · 15 ≈ 124,6728\n"},
        {{"exponential", {"0.5"}, QuestionKind::Quantile, 0, 0, "0.9"}, "P(X ≤ x) = 0,9 ⇒ x ≈ 4,6052\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Working(c.asked), c.working);
}

TEST(QuestionWorking, FullPrecisionWritesEveryDigit) {
    // At full precision, 15 significant digits are written. The last step turns to "≈" because the
    // written terms no longer add up exactly.
    EXPECT_EQ(
        Working({"binomial", {"100", "0.5"}, QuestionKind::AtLeast, 60, 0, "0"}, true),
        "P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0,5; 59) ≈ 1 − 0,97155603317951 ≈ 0,0284439668204904\n");
    EXPECT_EQ(Working({"normal", {"100", "15"}, QuestionKind::Quantile, 0, 0, "0.95"}, true),
              "Φ(z) = 0,95 ⇒ z ≈ 1,64485362695147\nx = μ + z · σ = 100 + 1,64485362695147 · 15 ≈ "
              "124,672804404272\n");
}

// SolveSought gets the known parameter: σ when μ is sought, and μ when σ is sought. For a between
// condition symmetric about μ, such as 90 and 110 around 100, the working reduces to 2 · Φ(10/σ) −
// 1.
TEST(QuestionWorking, SolvesForTheSoughtMeanOrSigma) {
    const struct {
        NormalSought sought;
        NormalGiven given;
        Extended known;
        const char* working;
    } cases[] = {
        {NormalSought::Mean,
         {NormalCondition::AtMost, 130, 0, Exact("0.975")},
         15,
         "P(X ≤ 130) = Φ((130 − μ)/15) = 0,975\n(130 − μ)/15 ≈ 1,96\nμ = 130 − 1,96 · 15 ≈ 100,6005\n"},
        {NormalSought::Mean,
         {NormalCondition::AtLeast, 130, 0, Exact("0.025")},
         15,
         "P(X ≥ 130) = 1 − Φ((130 − μ)/15) = 0,025 ⇒ Φ((130 − μ)/15) = 0,975\n(130 − μ)/15 ≈ 1,96\n"
         "μ = 130 − 1,96 · 15 ≈ 100,6005\n"},
        {NormalSought::Sigma,
         {NormalCondition::AtMost, 130, 0, Exact("0.975")},
         100,
         "P(X ≤ 130) = Φ((130 − 100)/σ) = 0,975\n(130 − 100)/σ ≈ 1,96\nσ = (130 − 100)/1,96 ≈ 15,3064\n"},
        {NormalSought::Sigma,
         {NormalCondition::Between, 90, 110, Exact("0.5")},
         100,
         "P(90 ≤ X ≤ 110) = Φ(10/σ) − Φ(−10/σ) = 2 · Φ(10/σ) − 1 = 0,5\nΦ(10/σ) = (1 + 0,5)/2 = 0,75\n"
         "10/σ ≈ 0,6745\nσ = 10/0,6745 ≈ 14,826\n"},
        // Not symmetric about μ: the solution alone.
        {NormalSought::Sigma,
         {NormalCondition::Between, 90, 120, Exact("0.5")},
         100,
         "P(90 ≤ X ≤ 120) = Φ((120 − 100)/σ) − Φ((90 − 100)/σ) = 0,5\nσ ≈ 21,6565\n"},
    };
    // The solution uses the same separator, ',', as the working.
    for (const auto& c : cases)
        EXPECT_EQ(WorkingPlainText(SoughtWorking(
                      c.sought, c.given, SolveSought(c.sought, c.given, c.known, ','), {4, ',', false})),
                  c.working);
}

// The approximation of `question` as written.
std::string Approximated(const DistributionType& type, const std::vector<std::string>& parameters,
                         const Question& question) {
    // The third argument is true only for the binomial type, compared by address. It brings in the
    // n · p forms and the Poisson comparison.
    const DistributionReading reading = ReadDistribution(type, parameters);
    return WorkingPlainText(ApproximationWorking(
        ApproximateNormally(*reading.distribution, question, &type == &kBinomialType, ','),
        NotationOf(type, parameters), question, {4, ',', false}));
}

// With continuity correction, the lower piece up to 39 becomes 39 + 0,5 and the upper piece from
// 61 becomes 61 − 0,5, so z₁ = (39,5 − 50)/5 = −2,1. Without it, z₁ = (39 − 50)/5 = −2,2. The
// Laplace condition σ > 3 is judged at the end.
TEST(QuestionWorking, StandardisesTheApproximationWithAndWithoutContinuityCorrection) {
    // Outside [40; 60]: the lower piece up to 39, the upper one from 61, each widened by 0,5.
    EXPECT_EQ(
        Approximated(kBinomialType, {"100", "0.5"}, {QuestionKind::Outside, 40, 60, {}}),
        "Näherung durch die Normalverteilung\n"
        "μ = n · p = 100 · 0,5 = 50\n"
        "σ = √(n · p · (1 − p)) = √(100 · 0,5 · 0,5) = 5\n"
        "mit Stetigkeitskorrektur:\n"
        "z₁ = (39 + 0,5 − 50)/5 = −2,1\n"
        "z₂ = (61 − 0,5 − 50)/5 = 2,1\n"
        "P(X < 40 oder X > 60) ≈ Φ(z₁) + (1 − Φ(z₂)) = Φ(−2,1) + (1 − Φ(2,1)) ≈ 0,0179 + (1 − 0,9821) ≈ "
        "0,0357\n"
        "ohne Stetigkeitskorrektur:\n"
        "z₁ = (39 − 50)/5 = −2,2\n"
        "z₂ = (61 − 50)/5 = 2,2\n"
        "P(X < 40 oder X > 60) ≈ Φ(z₁) + (1 − Φ(z₂)) = Φ(−2,2) + (1 − Φ(2,2)) ≈ 0,0139 + (1 − 0,9861) = "
        "0,0278\n"
        "Poissonverteilung mit λ = n · p = 50: P(Y < 40 oder Y > 60) ≈ 0,1367\n"
        "\nLaplace-Bedingung\nσ = 5 > 3: die Näherung ist brauchbar\n");
    // Without n and p: μ and σ as they are, no Poisson approximation.
    const std::string poisson = Approximated(kPoissonType, {"50"}, {QuestionKind::Between, 40, 60, {}});
    // For Poisson with λ = 50, μ and σ come from the mean and variance, and σ = √50 ≈ 7,0711.
    EXPECT_NE(poisson.find("μ = E(X) = 50\nσ = √Var(X) ≈ 7,0711\n"), std::string::npos) << poisson;
    // The correction still widens the upper bound 60 by 0,5: (60,5 − 50)/7,0711 ≈ 1,4849.
    EXPECT_NE(poisson.find("z₂ = (60 + 0,5 − 50)/7,0711 ≈ 1,4849\n"), std::string::npos) << poisson;
    // Only the binomial approximation adds the Poisson line.
    EXPECT_EQ(poisson.find("Poissonverteilung"), std::string::npos) << poisson;
}

} // namespace
} // namespace stochalon
