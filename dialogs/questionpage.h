// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What the pages of the school questions (smallest n, quantiles, σ-intervals, confidence
// intervals) share: the question above, fields with a note beside them that gives the
// permitted range or, in red, why the text cannot be used, and result lines below that show
// "–" in the disabled colour while an input they depend on is unusable, so that no result
// stands beside inputs it does not belong to. Every change of a field computes again.

#include "core/checked.h"
#include "dialogs/notedfield.h"
#include "platform/fieldfilter.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace stochalon {

// A field of a page with its note, and what the note says of it.
struct QuestionField {
    QLineEdit* field = nullptr;
    QLabel* note = nullptr;
    const char* name = "";  // as notes and messages name it: "n", "p", "β"
    const char* range = ""; // the note while the text is usable: "(1 ≤ n ≤ 16000)"
};

class QuestionPage : public QWidget {
    Q_OBJECT

  public:
    // The result lines: as many as the page's longest answer.
    std::vector<QLabel*> answer;

    // Reads the fields and shows what they allow.
    virtual void Recompute() = 0;

  protected:
    QuestionPage(const QString& question, QWidget* parent);

    // Adds "name =", a field with `text` and its note below the fields added before.
    QuestionField AddField(const char* name, const char* range, int maxLength, CharacterFilter filter,
                           const char* text);
    // The fields of n and p, the ones shared between the pages, as the range window has them.
    QuestionField AddNField();
    QuestionField AddPField();
    // Adds the result lines below the fields.
    void AddAnswer(int lines);
    // Puts `chart` to the right of the fields and the answer. It shows nothing while the
    // answer is stale, in the room it keeps.
    void AddChart(QWidget* chart);

    // The number in a field; nothing after naming the fault ("n fehlt", "n ist keine ganze
    // Zahl") in `problem`.
    static std::optional<std::int64_t> ReadWhole(const QuestionField& input,
                                                 std::optional<std::string>& problem);
    static std::optional<Extended> ReadDecimal(const QuestionField& input,
                                               std::optional<std::string>& problem);

    // Shows each field's note: its range, or in red its problem, the field's own (a text that
    // is no number) before the one its number has. Returns whether all are usable.
    struct NoteOf {
        const QuestionField& input;
        const std::optional<std::string>& own;
        const std::optional<std::string>& judged;
    };
    static bool ShowNotes(std::initializer_list<NoteOf> notes);

    // The lines in the result labels (those beyond the lines stay empty), or the answer as
    // stale: "–" in the first.
    void ShowAnswer(const std::vector<std::string>& lines);
    void ShowStaleAnswer();

    char DecimalSeparator() const;

    QVBoxLayout* layout_; // the question, the fields and the answer
    QGridLayout* fields_;

  private:
    QWidget* chart_ = nullptr;
};

} // namespace stochalon
