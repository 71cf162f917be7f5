// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/questionlines.h"
#include "app/cli/subcommand.h"
#include "app/cli/testside.h"

#include "core/binomial.h"
#include "core/binomialrange.h"
#include "core/hypothesistest.h"
#include "core/numbertext.h"
#include "core/questioninputs.h"
#include "core/quotedtext.h"
#include "core/simulation.h"
#include "core/simulationseed.h"

namespace stochalon::cli {
namespace {

// Runs the sub-command "simulation" in one of two forms, chosen by the word after the name:
// repeated draws of X ~ B(N, P) tallied per k, or repeated samples each judged by a hypothesis
// test. Both forms need --wiederholungen and accept --startwert. The seed, whether typed or fresh,
// is printed before any result, so a run can be repeated. Each simulated frequency is printed
// beside the exact probability it estimates.
constexpr OptionShape kRepetitionsOption{"--wiederholungen", true};
constexpr OptionShape kSeedOption{"--startwert", true};

// The call's arguments after the form's word, checked against the form's count, and its
// options, --wiederholungen among them.
CallArguments ReadForm(const Invocation& call, std::size_t count) {
    const CallArguments args = ReadCall(call.args, count, count, {kRepetitionsOption, kSeedOption});
    // ReadCall accepts a call without this option, so its absence is caught here; RepetitionsOf
    // relies on this check when it dereferences the option.
    if (!args.Option(kRepetitionsOption.name))
        throw WrongUsage("Die Option --wiederholungen fehlt.");
    return args;
}

std::uint64_t RepetitionsOf(const CallArguments& args) {
    // M must lie between 1 and kMaxRepetitions; the lower bound of 1 also keeps the divisions by
    // repetitions in both forms from dividing by zero.
    return static_cast<std::uint64_t>(BoundedWholeNumber("M", *args.Option(kRepetitionsOption.name), 1,
                                                         kMaxRepetitions, "1 ≤ M ≤ 10000000"));
}

// The typed Startwert, or a fresh one; printed first, so that the run can be repeated.
Seed SeedOf(const Invocation& call, const CallArguments& args) {
    Seed seed = 0;
    if (const auto text = args.Option(kSeedOption.name)) {
        const FieldReading<Seed> reading = ReadSeedText(*text);
        // A typed seed that cannot be read ends the command with its problem, and a reading with
        // neither a problem nor a number is reported as a missing value.
        RequireNoProblem({reading.problem});
        if (!reading.number)
            throw BadInput{"Das Argument S der Option --startwert fehlt."};
        seed = *reading.number;
    } else {
        seed = FreshSeed();
    }
    // In both forms this is called after every argument has been checked, so a faulty call prints
    // no seed.
    call.out << "Startwert = " << SeedText(seed) << '\n';
    return seed;
}

// Unlike the test's P0, the true P may be 0 or 1; ProbabilityArgument reads the text, and
// UnitProblem then judges the range with both ends allowed.
ExactProbability TrueProbabilityArgument(const std::string& text) {
    const ExactProbability p = ProbabilityArgument("P", text);
    RequireNoProblem({UnitProblem("P", p, {.zeroAllowed = true, .oneAllowed = true})});
    return p;
}

int PrintBinomialSimulation(const Invocation& call) {
    const CallArguments args = ReadForm(call, 4);
    // args[1] is the form's word, so N is args[2], bounded by kMaxBinomialN.
    const auto n = static_cast<std::uint32_t>(
        BoundedWholeNumber("N", args[2], 1, kMaxBinomialN, "1 ≤ N ≤ " + std::to_string(kMaxBinomialN)));
    const ExactProbability p = TrueProbabilityArgument(args[3]);
    const std::uint64_t repetitions = RepetitionsOf(args);
    const Seed seed = SeedOf(call, args);

    // The simulation takes p as a double, while the bars below keep the exact probability.
    const CountedRun run = SimulateBinomial(seed, n, static_cast<double>(p.Value()), repetitions, {});
    const auto text = [&call](Extended x) { return GeneralText(x, call.decimalSeparator); };
    const SampleSpread spread = SpreadOf(run.counts);
    call.out << "Mittelwert = " << text(spread.mean) << '\n'
             << "Standardabweichung = " << text(spread.deviation) << '\n';
    // There is one bar for each k from 0 to n, carrying its exact probability; a k that was never
    // drawn is skipped, so the table lists only the observed values, each with its count, relative
    // frequency and exact probability.
    for (const Bar& bar : BinomialBars(n, p, {0, n})) {
        const std::uint64_t count = run.counts[bar.k];
        if (count == 0)
            continue;
        call.out << bar.k << ":\t" << count << '\t'
                 << text(static_cast<Extended>(count) / static_cast<Extended>(repetitions)) << '\t'
                 << text(bar.probability) << '\n';
    }
    return kExitOk;
}

int PrintTestSimulation(const Invocation& call) {
    const CallArguments args = ReadForm(call, 7);
    HypothesisTestInputs inputs;
    inputs.n = WholeNumberArgument("N", args[2]);
    inputs.p0 = ProbabilityArgument("P0", args[3]);
    inputs.alpha = ProbabilityArgument("ALPHA", args[4]);
    inputs.side = SideArgument(args[5]);
    const HypothesisTestProblems problems = HypothesisTestInputProblems(inputs);
    // problems.p1 is not checked because this form has no P1; the true P is judged separately by
    // TrueProbabilityArgument.
    RequireNoProblem({problems.n, problems.p0, problems.alpha});
    const ExactProbability p = TrueProbabilityArgument(args[6]);
    const std::uint64_t repetitions = RepetitionsOf(args);
    const Seed seed = SeedOf(call, args);

    const HypothesisTest test =
        ComputeHypothesisTest(static_cast<std::uint32_t>(inputs.n), inputs.p0, inputs.alpha, inputs.side);
    const TestRun run = SimulateTest(seed, test, static_cast<double>(p.Value()), repetitions, {});
    const auto text = [&call](Extended x) { return GeneralText(x, call.decimalSeparator); };
    call.out << "Ablehnungen = " << run.rejections << " von " << repetitions << '\n'
             << "relative Häufigkeit = "
             << text(static_cast<Extended>(run.rejections) / static_cast<Extended>(repetitions)) << '\n'
             << "exakt = " << text(ErrorsAt(test, p).power) << '\n';
    return kExitOk;
}

int PrintSimulation(const Invocation& call) {
    // Only "test" and "binomial" are form words. With no word at all the binomial form runs, and
    // its argument count check then rejects the call.
    if (call.args.size() > 1 && call.args[1] == "test")
        return PrintTestSimulation(call);
    if (call.args.size() > 1 && call.args[1] != "binomial")
        throw WrongUsage("Der Versuch " + Quoted(call.args[1]) +
                         " ist unbekannt; es gibt binomial und test.");
    return PrintBinomialSimulation(call);
}

} // namespace

// One row per form, both under the name "simulation": the dispatcher picks the row by the
// form's word, so that a wrong call is shown the usage of its own form.
const Subcommand kBinomialSimulationCommand{"simulation", "binomial N P --wiederholungen M [--startwert S]",
                                            "M Wiederholungen von X ~ B(N, P) (1 ≤ N ≤ 16000,\n"
                                            "0 ≤ P ≤ 1, 1 ≤ M ≤ 10000000): Startwert,\n"
                                            "Mittelwert, Standardabweichung, dann je k:\n"
                                            "Anzahl, relative Häufigkeit und exakte\n"
                                            "Wahrscheinlichkeit; derselbe Startwert S gibt\n"
                                            "dieselbe Ausgabe",
                                            PrintSimulation};
const Subcommand kTestSimulationCommand{"simulation",
                                        "test N P0 ALPHA SEITE P --wiederholungen M [--startwert S]",
                                        "M Stichproben X ~ B(N, P), jede mit dem Test von\n"
                                        "hypothesentest beurteilt: Ablehnungen, ihre\n"
                                        "relative Häufigkeit und die exakte\n"
                                        "Wahrscheinlichkeit (α bei P = P0, sonst die Güte)",
                                        PrintSimulation};

} // namespace stochalon::cli
