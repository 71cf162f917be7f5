// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The distributions and questions of the window "Wahrscheinlichkeitsrechner" against the
// 50-digit values of distribution_reference.py, and the working and the approximations as
// the window and the command show them.

#include "core/distribution.h"
#include "core/normalapproximation.h"
#include "core/normalparameters.h"
#include "core/probabilityquestion.h"
#include "tests/core/reference_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// Looks up the distribution type by its German word and reads the parameter texts; each entry of
// problems is an optional message, and the test fails on any that is set.
std::unique_ptr<Distribution> Make(const char* word, std::vector<std::string> texts) {
    DistributionReading reading = ReadDistribution(*FindDistributionType(word), texts);
    for (const auto& problem : reading.problems)
        EXPECT_FALSE(problem) << *problem;
    return std::move(reading.distribution);
}

// Reads a level such as "0,49", "1/6" or "1e-300" as an exact Rational, so that ties can be
// decided without rounding.
Rational Exact(const char* text) {
    return *ReadNumberText(text, "q", false).number;
}

// One reference question: a and b are its bounds, equal for the one-sided kinds; q is the level,
// read only for Quantile and "0" otherwise; expected is the reference answer as decimal text.
struct ReferenceCase {
    const char* word;
    std::vector<std::string> parameters;
    QuestionKind kind;
    Extended a, b;
    const char* q;
    const char* expected;
};

// distribution_reference.py
const ReferenceCase kCases[] = {
    {"binomial",
     {"100", "0.5"},
     QuestionKind::AtMost,
     41,
     41,
     "0",
     "4.431304005703379270144129653605505362862e-2"},
    {"binomial",
     {"100", "0.5"},
     QuestionKind::AtLeast,
     59,
     59,
     "0",
     "4.431304005703379270144129653605505362862e-2"},
    {"binomial",
     {"100", "0.5"},
     QuestionKind::Between,
     40,
     60,
     "0",
     "9.647997997822951840468565283350255454578e-1"},
    {"binomial",
     {"100", "0.5"},
     QuestionKind::Outside,
     40,
     60,
     "0",
     "3.520020021770481595314347166497445454222e-2"},
    {"binomial",
     {"100", "0.5"},
     QuestionKind::Exactly,
     50,
     50,
     "0",
     "7.958923738717876149812705024217046140293e-2"},
    {"binomial",
     {"100", "0.5"},
     QuestionKind::AtLeast,
     100,
     100,
     "0",
     "7.888609052210118054117285652827862296732e-31"},
    {"binomial", {"100", "0.5"}, QuestionKind::Quantile, 0, 0, "0.95", "5.8e+1"},
    {"binomial",
     {"16000", "0.5"},
     QuestionKind::AtLeast,
     15000,
     15000,
     "0",
     "1.643436447503261343153462347195785186009e-3194"},
    {"binomial",
     {"16000", "0.3"},
     QuestionKind::Between,
     4700,
     4900,
     "0",
     "9.170496479251058248046021965219696032017e-1"},
    {"hypergeometrisch",
     {"50", "20", "10"},
     QuestionKind::Exactly,
     4,
     4,
     "0",
     "2.800586031053713180354811205429028992115e-1"},
    {"hypergeometrisch",
     {"50", "20", "10"},
     QuestionKind::Between,
     2,
     5,
     "0",
     "8.293311871051093235727669162214675500751e-1"},
    {"hypergeometrisch", {"50", "20", "10"}, QuestionKind::Quantile, 0, 0, "0.5", "4.0"},
    {"hypergeometrisch",
     {"16000", "8000", "1000"},
     QuestionKind::AtLeast,
     600,
     600,
     "0",
     "3.533265978915044814652503238005141051623e-11"},
    {"poisson", {"5"}, QuestionKind::Exactly, 3, 3, "0", "1.40373895814280564513251008815592171851e-1"},
    {"poisson", {"5"}, QuestionKind::AtLeast, 40, 40, "0", "8.550023756842886756845229521080712716652e-23"},
    {"poisson",
     {"1000000"},
     QuestionKind::AtMost,
     999000,
     999000,
     "0",
     "1.587762998117256122761716242303078393453e-1"},
    {"poisson",
     {"1000000"},
     QuestionKind::AtLeast,
     1005000,
     1005000,
     "0",
     "2.934034048031641098826344133899197827629e-7"},
    {"poisson", {"1000000"}, QuestionKind::Quantile, 0, 0, "0.5", "1.0e+6"},
    {"geometrisch", {"0.2"}, QuestionKind::Exactly, 3, 3, "0", "1.28e-1"},
    {"geometrisch", {"0.2"}, QuestionKind::AtMost, 5, 5, "0", "6.7232e-1"},
    {"geometrisch",
     {"0.2"},
     QuestionKind::AtLeast,
     200,
     200,
     "0",
     "5.186894461101241198140509829613951438766e-20"},
    {"geometrisch", {"0.2"}, QuestionKind::Quantile, 0, 0, "0.9", "1.1e+1"},
    {"normal",
     {"0", "1"},
     QuestionKind::AtMost,
     1.96,
     1.96,
     "0",
     "9.750021048517795658634157309591628099775e-1"},
    {"normal",
     {"0", "1"},
     QuestionKind::AtLeast,
     40,
     40,
     "0",
     "3.655893540915029703748985802688283665054e-350"},
    {"normal",
     {"100", "15"},
     QuestionKind::Outside,
     70,
     130,
     "0",
     "4.550026389635841440056527433306687494355e-2"},
    {"normal",
     {"0", "1"},
     QuestionKind::Quantile,
     0,
     0,
     "1e-300",
     "-3.704709629936119923722296250786043684435e+1"},
    {"normal",
     {"0", "1"},
     QuestionKind::Quantile,
     0,
     0,
     "0.999999999999999999",
     "8.757290348782315063881128622142082818338"},
    {"normal", {"5", "2"}, QuestionKind::Quantile, 0, 0, "0.3", "3.951198974583918431923421349949754891349"},
    {"exponential", {"0.5"}, QuestionKind::AtMost, 2, 2, "0", "6.321205588285576784044762298385391325542e-1"},
    {"exponential",
     {"0.5"},
     QuestionKind::AtLeast,
     1000,
     1000,
     "0",
     "7.124576406741285531549157377122755246928e-218"},
    {"exponential",
     {"0.5"},
     QuestionKind::Quantile,
     0,
     0,
     "0.9",
     "4.605170185988091368035982909368728415202"},
    {"gleichverteilt", {"2", "5"}, QuestionKind::Between, 3, 4.5, "0", "5.0e-1"},
    {"gleichverteilt", {"2", "5"}, QuestionKind::Quantile, 0, 0, "0.25", "2.75"},
};

// Every case is answered through AnswerQuestion, but a quantile is checked on the value the
// distribution computes directly.
TEST(DistributionTest, AgreesWithTheReferenceEverywhere) {
    for (const ReferenceCase& c : kCases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.parameters[0] +
                     " a=" + std::to_string(static_cast<double>(c.a)) + " q=" + c.q);
        const auto distribution = Make(c.word, c.parameters);
        const Question question{c.kind, c.a, c.b, Exact(c.q)};
        // Each case must be a question the distribution accepts; ASSERT stops the test before it
        // answers one that is refused.
        ASSERT_FALSE(JudgeQuestion(question, *distribution).q);
        const QuestionAnswer answer = AnswerQuestion(*distribution, question, '.');
        if (c.kind == QuestionKind::Quantile) {
            // A discrete quantile is the smallest k whose P(X ≤ k) reaches q, and a continuous one
            // is the inverse of the distribution function.
            const Extended value = distribution->Discrete() ? SmallestWithAtMost(*distribution, question.q)
                                                            : distribution->Quantile(question.q);
            EXPECT_TRUE(
                AgreesWithin(std::fabs(value), c.expected[0] == '-' ? c.expected + 1 : c.expected, 1e-14L));
            EXPECT_EQ(value < 0, c.expected[0] == '-');
        } else {
            // Far tails of 16000 trials magnify p's rounding to extended; elsewhere 1e-14.
            EXPECT_TRUE(AgreesWithin(answer.probability, c.expected, 1e-12L));
        }
    }
}

TEST(DistributionTest, TheChartsMassesAgreeWithEachMass) {
    // The hypergeometric distribution gives its masses by the ratio of neighbours; a range
    // that reaches beyond the support has 0 there.
    const struct {
        const char* word;
        std::vector<std::string> parameters;
        Extended lo;
        std::size_t count;
    } ranges[] = {{"hypergeometrisch", {"16000", "8000", "8000"}, 3950, 100},
                  {"hypergeometrisch", {"50", "20", "45"}, 10, 15},
                  {"hypergeometrisch", {"50", "20", "10"}, -2, 15},
                  {"poisson", {"3"}, 0, 20}};
    // For N = 50, M = 20, n = 45 the support is k = 15 to 20, so the range 10 to 24 crosses both
    // ends. The range −2 to 12 does the same for n = 10, whose support is 0 to 10. 3950 to 4049
    // lies around the mean 8000·8000/16000 = 4000.
    for (const auto& r : ranges) {
        const auto distribution = Make(r.word, r.parameters);
        const std::vector<Extended> masses = distribution->Masses(r.lo, r.count);
        ASSERT_EQ(masses.size(), r.count);
        for (std::size_t i = 0; i < r.count; ++i) {
            const Extended k = r.lo + static_cast<Extended>(i);
            const Extended mass = distribution->Mass(k);
            // Outside the support Mass is 0, so the bound 1e-14·mass demands an exact 0 from
            // Masses there.
            EXPECT_LE(std::fabs(masses[i] - mass), 1e-14L * mass)
                << r.word << " " << r.parameters[0] << " k=" << double(k);
        }
    }
}

TEST(DistributionTest, QuantileDecidesATieExactly) {
    // P(X ≤ 0) = 0,7² = 0,49 exactly, and 5/6 = P(X ≤ 0) for one trial with p = 1/6: the
    // level is reached at k = 0, whatever the rounding of p says.
    const struct {
        std::vector<std::string> parameters;
        const char* q;
    } ties[] = {{{"2", "0,3"}, "0,49"}, {{"1", "1/6"}, "5/6"}, {{"3", "1/2"}, "1/8"}};
    for (const auto& tie : ties) {
        const auto binomial = Make("binomial", tie.parameters);
        EXPECT_EQ(SmallestWithAtMost(*binomial, Exact(tie.q)), 0) << tie.q;
    }
}

TEST(DistributionTest, NormalMeanAndSigmaFromAProbability) {
    NormalGiven atMost{NormalCondition::AtMost, 10, 0, Exact("0.9")};
    // With σ = 2, μ = 10 − 2·z(0,9) = 10 − 2·1,28155 ≈ 7,4369, so the second argument here is σ.
    EXPECT_TRUE(AgreesWithin(SolveNormalMean(atMost, 2), "7.43689686891079906606979334110251436276", 1e-14L));
    NormalGiven atLeast{NormalCondition::AtLeast, 1.5L, 0, Exact("0.2")};
    EXPECT_FALSE(NormalSigmaProblem(atLeast, 0));
    // With μ = 0, P(X ≥ 1,5) = 0,2 gives σ = 1,5 / z(0,8) = 1,5 / 0,84162 ≈ 1,7823, so here the
    // second argument is μ.
    EXPECT_TRUE(
        AgreesWithin(SolveNormalSigma(atLeast, 0), "1.78227442484083533629429858039575477038", 1e-14L));
    NormalGiven around{NormalCondition::Between, 8, 13, Exact("0.9")};
    // [8; 13] is not symmetric about μ = 10, so no single z value gives σ; the answer must meet
    // both ends at once.
    EXPECT_TRUE(
        AgreesWithin(SolveNormalSigma(around, 10), "1.435084142587070206747666059980535671743", 1e-14L));
    // No σ makes P(X ≤ x) below 1/2 for x above μ; μ must lie inside [a; b].
    EXPECT_TRUE(NormalSigmaProblem({NormalCondition::AtMost, 1, 0, Exact("0.3")}, 0));
    EXPECT_TRUE(NormalSigmaProblem({NormalCondition::Between, 8, 13, Exact("0.9")}, 14));
}

TEST(DistributionTest, ADiscreteQuantileNamesItsNeighbours) {
    const auto binomial = Make("binomial", {"100", "0.5"});
    const QuestionAnswer quantile =
        AnswerQuestion(*binomial, {QuestionKind::Quantile, 0, 0, Exact("0.95")}, ',');
    // 58 is the smallest k with P(X ≤ k) ≥ 0,95. The details show it and its neighbour 57 just
    // below the level, written with the decimal comma passed in.
    EXPECT_EQ(quantile.statement, "k = 58");
    ASSERT_EQ(quantile.details.size(), 2u);
    EXPECT_TRUE(quantile.details[0].starts_with("P(X ≤ 58) = 0,95"));
    EXPECT_TRUE(quantile.details[1].starts_with("P(X ≤ 57) = 0,93"));
}

TEST(DistributionTest, QuestionsOutsideWhatTheDistributionAllowsAreRefused) {
    const auto poisson = Make("poisson", {"5"});
    const auto normal = Make("normal", {"0", "1"});
    // Each answer names the field at fault: a non-integer bound for a discrete distribution lands
    // in a, and a lower bound above the upper one lands in b.
    EXPECT_TRUE(JudgeQuestion({QuestionKind::Between, 2.5L, 4, Rational()}, *poisson).a);
    EXPECT_TRUE(JudgeQuestion({QuestionKind::Between, 5, 4, Rational()}, *poisson).b);
    // F(k) stays below 1 for every k of the Poisson distribution, so q = 1 has no quantile, while
    // the binomial with n = 10 reaches F(10) = 1.
    EXPECT_TRUE(JudgeQuestion({QuestionKind::Quantile, 0, 0, Rational(1)}, *poisson).q);
    EXPECT_FALSE(
        JudgeQuestion({QuestionKind::Quantile, 0, 0, Rational(1)}, *Make("binomial", {"10", "0.5"})).q);
    // Exactly is refused for the normal distribution, where P(X = x) is 0.
    EXPECT_TRUE(JudgeQuestion({QuestionKind::Exactly, 0, 0, Rational()}, *normal).question);
    const auto problems =
        ReadDistribution(kHypergeometricType, std::vector<std::string>{"50", "60", "1,5"}).problems;
    // problems is indexed by parameter: entry 1 is M = 60 above N = 50, and entry 2 is the
    // non-integer n = 1,5.
    EXPECT_EQ(problems[1], "M darf höchstens N sein");
    EXPECT_EQ(problems[2], "n muss eine ganze Zahl sein");
    EXPECT_EQ(ReadDistribution(kPoissonType, std::vector<std::string>{"2000000"}).problems[0],
              "λ darf höchstens 1000000 sein");
}

TEST(DistributionTest, NormalApproximationOfTheBinomialDistribution) {
    const auto binomial = Make("binomial", {"100", "0.5"});
    const Question question{QuestionKind::Between, 40, 60, Rational()};
    // For n = 100, p = 0,5: μ = 50 and σ = √(100·0,5·0,5) = 5. The continuity correction widens
    // [40; 60] by 0,5 at each end, and the Poisson approximation uses λ = 50.
    const NormalApproximation approximation = ApproximateNormally(*binomial, question, true, ',');
    // exact is the binomial probability itself, the same reference value as in kCases.
    EXPECT_TRUE(AgreesWithin(approximation.exact, "9.647997997822951840468565283350255454578e-1", 1e-14L));
    EXPECT_TRUE(
        AgreesWithin(approximation.corrected, "9.642711588743668864321515196032707095727e-1", 1e-14L));
    EXPECT_TRUE(
        AgreesWithin(approximation.uncorrected, "9.544997361036415855994347256669331250564e-1", 1e-14L));
    EXPECT_TRUE(AgreesWithin(*approximation.poisson, "8.632694512656101478930828617139858005822e-1", 1e-14L));
    // Five lines: the exact value, the two normal approximations, the Poisson one and the Laplace
    // condition.
    const std::vector<std::string> lines = ApproximationLines(approximation, question, ',');
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with("exakt: P(40 ≤ X ≤ 60) = 0,96479979978"));
    EXPECT_TRUE(lines[1].starts_with(
        "Normalverteilung mit Stetigkeitskorrektur: Φ((60 + 0,5 − 50)/5) − Φ((40 − 0,5 − 50)/5) = 0,96427"));
    EXPECT_TRUE(lines[2].starts_with(
        "Normalverteilung ohne Stetigkeitskorrektur: Φ((60 − 50)/5) − Φ((40 − 50)/5) = 0,95449973"));
    EXPECT_TRUE(lines[3].starts_with("Poissonverteilung mit λ = n·p = 50: P(40 ≤ Y ≤ 60) = 0,8632"));
    EXPECT_EQ(lines[4], "Laplace-Bedingung: σ = 5 > 3 (erfüllt)");
}

TEST(DistributionTest, TheWindowsApproximationLinesGiveEachDeviation) {
    const Question question{QuestionKind::Between, 40, 60, Rational()};
    const auto lines = [&question](const char* word, std::vector<std::string> parameters) {
        const auto distribution = Make(word, parameters);
        // The third argument of ApproximateNormally is true only for the binomial distribution,
        // the one expected with a Poisson line.
        const bool binomial = std::string(word) == "binomial";
        return ApproximationLines(ApproximateNormally(*distribution, question, binomial, ','), question, ',',
                                  ApproximationStyle::Window);
    };
    // The window style rounds to four places and gives each approximation minus the exact value:
    // 0,96427 − 0,96480 ≈ −0,0005286, 0,9545 − 0,9648 = −0,0103, 0,8633 − 0,9648 ≈ −0,1015.
    EXPECT_EQ(lines("binomial", {"100", "0.5"}),
              (std::vector<std::string>{
                  "exakt: P(40 ≤ X ≤ 60) = 0,9648",
                  "Normalverteilung mit Stetigkeitskorrektur: 0,9643 (Abweichung −0,0005286)",
                  "Normalverteilung ohne Stetigkeitskorrektur: 0,9545 (Abweichung −0,0103)",
                  "Poissonverteilung mit λ = n·p = 50: P(40 ≤ Y ≤ 60) = 0,8633 (Abweichung −0,1015)",
                  "σ = 5 > 3: die Näherung ist brauchbar"}));
    // Only the binomial distribution has a Poisson approximation with λ = n·p.
    for (const auto& [word, parameters] :
         {std::pair<const char*, std::vector<std::string>>{"hypergeometrisch", {"1000", "500", "100"}},
          {"poisson", {"50"}}}) {
        const std::vector<std::string> shown = lines(word, parameters);
        // Without the Poisson line four lines remain, and the third is the uncorrected normal
        // approximation with its deviation.
        ASSERT_EQ(shown.size(), 4u) << word;
        EXPECT_TRUE(shown[0].starts_with("exakt: P(40 ≤ X ≤ 60) = ")) << word;
        EXPECT_TRUE(shown[2].find("(Abweichung ") != std::string::npos) << word;
    }
    // The condition with σ to two decimals, more where two would make it 3.
    const struct {
        const char* n;
        const char* p;
        const char* verdict;
    } verdicts[] = {{"100", "0.3", "σ = 4,58 > 3: die Näherung ist brauchbar"},
                    {"20", "0.3", "σ = 2,05 ≤ 3: die Näherung ist nicht brauchbar"},
                    {"100", "0.1001", "σ = 3,001 > 3: die Näherung ist brauchbar"},
                    // σ = 3 exactly, whatever the binary rounding of 0,1 makes of it.
                    {"100", "0.1", "σ = 3 ≤ 3: die Näherung ist nicht brauchbar"}};
    // σ = √(n·p·(1−p)): √21 ≈ 4,5826 and √4,2 ≈ 2,0494 show two places. √9,008 ≈ 3,0013 needs a
    // third because 3,00 would read as 3. 100·0,1·0,9 = 9 gives σ = 3, which is not above 3.
    for (const auto& v : verdicts)
        EXPECT_EQ(
            LaplaceVerdict(ApproximateNormally(*Make("binomial", {v.n, v.p}), question, false, ','), ','),
            v.verdict);
}

} // namespace
} // namespace stochalon
