// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The page "Bereiche" of the binomial window: P(a ≤ X ≤ b) and its tails, μ and σ, the
// rejection regions at level α, and the chart. Every change of a field computes again; a
// field that cannot be used names its fault beside it, the results that depend on it show
// "–", and the chart, without usable n and p, is dimmed with a note.

#include "core/binomialrange.h"
#include "dialogs/computingpage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace stochalon {

class BinomialChart;
class SharedBinomialInputs;

class BinomialRangePage : public ComputingPage {
    Q_OBJECT

  public:
    // Joins its n and p to `shared`; at each of its resets takes a and b as μ ± σ.
    explicit BinomialRangePage(SharedBinomialInputs& shared, QWidget* parent = nullptr);

    // Beside each field: its permitted range, or why its text cannot be used.
    NotedField n, p, a, b, alpha;

    QLabel* betweenResult; // P(a ≤ X ≤ b)
    QLabel* atMostResult;  // P(X ≤ b)
    QLabel* atLeastResult; // P(X ≥ a)
    QLabel* exactlyResult; // P(X = a)
    QLabel* meanResult;    // μ
    QLabel* sigmaResult;   // σ
    QLabel* leftRegion;
    QLabel* rightRegion;
    QLabel* twoSidedRegion;

    BinomialChart* chart;
    QCheckBox* cumulativeBox;
    QComboBox* regionChoice; // which rejection region the chart marks
    QComboBox* phraseChoice; // which phrase the working translates, in the order of kPhrases
    QPushButton* saveButton;
    QPushButton* copyButton;

    // The choices of regionChoice, in its order.
    enum class ChartRegion { TwoSided, Left, Right, None };

    // Sets a and b to μ ± σ of the fields' n and p, and computes.
    void Restart() override;
    void Recompute() override;

  private:
    // What Recompute computed; nothing where an input it needs is not usable.
    struct ComputedResults {
        RangeResultsComputable computable; // which of the interval's results are its own
        std::optional<BinomialInterval> interval;
        std::optional<BinomialMoments> moments;
        std::vector<Bar> bars; // with the moments
        std::optional<RejectionRegions> regions;
    };

    QGridLayout* CreateInputs();
    QLayout* CreateResults();
    QLayout* CreateChart();
    void Connect();
    void ShowResults(const ComputedResults& results);
    // The working of the results that could be computed, the chosen phrase's first.
    void ShowWorking(const RangeInputs& in, const ComputedResults& results);
    // The chart's marks and title for the results that could be computed.
    void ShowChart(const RangeInputs& in, const RangeProblems& problems, const ComputedResults& results);
};

} // namespace stochalon
