// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window of the binomial distribution's ranges, tests and intervals: one page per kind
// of question, all on the same n and p. Its first page is "Bereiche" (BinomialRangePage).
// A further page is a widget that shares its n and p fields through `sharedInputs` and
// computes again at its Reset; AddPage puts it into the window. A page computes from a
// shared n or p typed elsewhere when it becomes the current page. The window is not modal
// and can be resized down to the size at which nothing on its pages is cut; Esc closes it.

#include "dialogs/binomialstart.h"
#include "platform/fixeddialog.h"

#include <functional>

class QTabWidget;

namespace stochalon {

class BinomialRangePage;
class ConfidenceIntervalPage;
class MinimumTrialsPage;
class QuantilePage;
class SigmaIntervalPage;
class BitBtn;
class HypothesisTestPage;
class SharedBinomialInputs;
class WorkingSettings;

class BinomialRangeWindow : public FixedDialog {
    Q_OBJECT

  public:
    // `startValues` gives n and the selected column's p of the main window at every opening.
    BinomialRangeWindow(std::function<BinomialStart()> startValues, QWidget* parent = nullptr);

    // Adds `page` as a tab titled `title` (with its access letter). The page's focus proxy
    // takes the focus when the window opens on it.
    void AddPage(QWidget* page, const QString& title);

    SharedBinomialInputs* sharedInputs;
    QTabWidget* pages;
    BinomialRangePage* rangePage;
    HypothesisTestPage* testPage; // the significance test, after "Bereiche"
    // The school questions, after "Bereiche": σ-intervals, quantiles, the smallest n, the
    // confidence interval for p.
    SigmaIntervalPage* sigmaPage;
    QuantilePage* quantilePage;
    MinimumTrialsPage* trialsPage;
    ConfidenceIntervalPage* confidencePage;
    BitBtn* closeButton;
    // Whether the pages show their working, and its decimals.
    WorkingSettings* workingSettings;

    // Copies n and p from the main window into every page, which compute from them.
    void Opening();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void AddQuestionPages();

    std::function<BinomialStart()> startValues_;
};

} // namespace stochalon
