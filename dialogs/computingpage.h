// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The base of every page whose results follow the typing: the pages of the binomial window
// ("Bereiche", "Hypothesentest" and the school questions, dialogs/questionpage), and any
// window to come that works the same way. What such a page shares:
//
// - Fields with a note beside each (dialogs/notedfield): the note gives the permitted range,
//   or in red why the text cannot be used. Every change of a field computes the page again
//   (Recompute). A field is read as a FieldReading (core/fieldreading.h): its number, or the
//   reason it has none; the numbers are judged together by the page's model in core/, and
//   ShowNotes shows the verdicts.
// - The stale rule (platform/staleresult): a result whose inputs are not all usable shows
//   "–" in the disabled colour, never a value of inputs that have changed since.
// - A chart beside the results, saved and copied by two buttons (CreateChartButtons).
// - The working ("Rechenweg") below everything else (dialogs/workingpanel), following the
//   results by the stale rule.
// - Compute when shown (HeldComputation): a page in a window's tabs that takes new inputs
//   while hidden, such as n and p typed on another page (dialogs/sharedinputs), computes
//   when it is shown, so that typing costs the computation of the page in view alone; and
//   when the window puts new values into the inputs of all its pages at once, as at its
//   opening, each page starts again (Restart).

#include "dialogs/notedfield.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLayout;
class QLabel;
class QPushButton;

namespace stochalon {

class PlottedChart;
class WorkingPanel;

class ComputingPage : public QWidget {
    Q_OBJECT

  public:
    // The page's question above its fields (AddHeading), on a page that has one.
    QLabel* heading = nullptr;

    // Reads the fields and shows what they allow.
    virtual void Recompute() = 0;
    // Computes again after the window has put new values into the page's inputs; a page may
    // first derive starting values for its other fields from them.
    virtual void Restart();

    // The working of the page's results, below its content.
    WorkingPanel* workingPanel = nullptr;

    // A number the program puts into a field ("0.05", "1/6"), written with the user's decimal
    // separator, as the page writes its results; the fields read either.
    static QString LocalNumberText(QString text);

  protected:
    explicit ComputingPage(QWidget* parent);

    // Adds a field holding `text`, with its note, below the rows of `grid`; every change of
    // the field computes the page again. The first field takes the focus when the page opens.
    NotedField AddField(QGridLayout* grid, const FieldShape& shape, const char* text = "");

    // Adds the page's question at the top of `column`, as its heading, at least as wide as
    // the question needs to fit in two lines (AlignHeadings gives it its height).
    void AddHeading(QBoxLayout* column, const QString& question);

    // Shows each field's note: its range, or in red the reason it cannot be used. Returns
    // whether all of them are usable.
    struct NoteOf {
        const NotedField& input;
        const std::optional<std::string>& problem;
    };
    static bool ShowNotes(std::initializer_list<NoteOf> notes);

    // The three buttons that save `chart` to a file (proposing the name `fileName` gives at
    // the time), copy it to the clipboard and show its values as a table, "Diagramm
    // &speichern…", "Diagramm k&opieren" and "Werte als &Tabelle" on every page, so that their
    // keys do not change with the page (the k stays with the fields named k). Enter in a field
    // presses none: the results follow the typing already. The chart is named "Diagramm" for a
    // screen reader; its description, which the chart writes as it draws, says what it shows.
    struct ChartButtons {
        QPushButton* save;
        QPushButton* copy;
        QPushButton* values;
    };
    ChartButtons CreateChartButtons(PlottedChart* chart, std::function<QString()> fileName);

    // Lays the page out: `content` (fields, results, chart) above, the working below it,
    // printed under `title`.
    void SetContent(QLayout* content, const QString& title);

    // Sets a result label's text, or "–" while it is stale (platform/staleresult), and its
    // accessible name so that a screen reader says what the value is: the text itself where
    // it names its meaning ("P(X ≤ 41) = 0,0443"), its lines joined; `meaning` and "kein
    // Ergebnis" ("E(X) = kein Ergebnis") while it is stale, `meaning` alone while it is empty.
    static void ShowNamedResult(QLabel* label, const QString& meaning, const std::optional<QString>& text);

    // The user's decimal separator, in which the page writes its numbers.
    static char DecimalSeparator();
};

// Gives the headings of `pages`, the pages of one window's tabs, one height, that of the
// tallest at its least width, so that the fields below them start at the same height on
// every page and no question is cut.
void AlignHeadings(const std::vector<ComputingPage*>& pages);

// The computation of a page in a window's tabs, held back while the page is hidden.
class HeldComputation {
  public:
    // `onPage` is the page or a widget on it; `compute` computes the page.
    HeldComputation(const QWidget* onPage, std::function<void()> compute);

    // Whether the page is in view, or would be once its window opens: the current page of
    // the window's tabs.
    bool Shown() const;
    // The page took new inputs while hidden: it computes when it is shown.
    void Hold();
    // Forgets a held computation, as when the page computes from new inputs anyway.
    void Drop();
    // Computes, guarded, if a computation is held and the page is shown now; the window
    // calls it at every change of its current page.
    void ComputeIfShown();

  private:
    const QWidget* onPage_;
    std::function<void()> compute_;
    bool held_ = false;
};

} // namespace stochalon
