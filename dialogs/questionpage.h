// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What the pages of the school questions (smallest n, quantiles, σ-intervals, confidence
// intervals) share beyond every computing page (dialogs/computingpage): the question above,
// the fields below it, and the answer below them, a result of several lines that shows "–"
// while an input it depends on is unusable; a chart beside them, which the page dims then.

#include "dialogs/computingpage.h"

#include <string>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace stochalon {

class QuestionPage : public ComputingPage {
    Q_OBJECT

  public:
    // The result lines: as many as the page's longest answer.
    std::vector<QLabel*> answer;
    // The chart's buttons, on a page with a chart.
    QPushButton* saveButton = nullptr;
    QPushButton* copyButton = nullptr;

  protected:
    // `title` heads the page's print.
    QuestionPage(const QString& question, const QString& title, QWidget* parent);

    // Adds a field holding `text` below the fields added before.
    NotedField AddField(const FieldShape& shape, const char* text);
    // The fields of n and p, the ones shared between the pages, as the range window has them.
    NotedField AddNField();
    NotedField AddPField();
    // Adds the result lines below the fields.
    void AddAnswer(int lines);
    // Puts `chart` to the right of the fields and the answer, with the buttons that save it
    // (proposing `fileName`) and copy it below.
    void AddChart(PlottedChart* chart, const QString& fileName);

    // The lines in the result labels (those beyond the lines stay empty), or the answer as
    // stale.
    void ShowAnswer(const std::vector<std::string>& lines);
    void ShowStaleAnswer();

    QVBoxLayout* layout_; // the question, the fields and the answer
    QGridLayout* fields_;

  private:
    QHBoxLayout* columns_; // the layout_ and the chart
};

} // namespace stochalon
