// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/randomvariablewindow.h"

#include "core/arithmetic_fault.h"
#include "core/exacttext.h"
#include "core/numbertext.h"
#include "core/randomvariableworking.h"
#include "core/rationaltext.h"
#include "dialogs/randomvariablechart.h"
#include "dialogs/windowzoom.h"
#include "dialogs/workingpanel.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stochalon {
namespace {

// Converts the core's std::string texts for the Qt widgets.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The cells' editor hands every keystroke to the table at once, not only when the cell is
// left, so that the results follow the typing as in every field of the computing pages.
class TypingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only line edits get hooked. textEdited fires for the user's typing but not for setText, so
    // filling the table from code commits nothing early. Each commit writes the cell's item, which
    // emits the table's itemChanged and so triggers Recompute.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setMaxLength(static_cast<int>(kMaxExactTextLength));
            auto* self = const_cast<TypingDelegate*>(this); // commitData is a signal, not const
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

// The table opens with a fair die: faces 1 to 6, each with weight 1/6, which gives E(X) = 7/2.
const std::vector<ValueRow> kFairDie{{"1", "1/6"}, {"2", "1/6"}, {"3", "1/6"},
                                     {"4", "1/6"}, {"5", "1/6"}, {"6", "1/6"}};

// A cell that has never had an item reads as an empty string instead of being dereferenced.
std::string CellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

} // namespace

RandomVariablePage::RandomVariablePage(QWidget* parent) : ComputingPage(parent) {
    // Access letters: W, i, e, f, k, H, G, and s, o, T of the chart's buttons; z and c are
    // the working's.
    table = new QTableWidget(0, 2);
    // The delegate is parented to the table, which therefore owns it.
    table->setItemDelegate(new TypingDelegate(table));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // With single selection, currentRow names exactly one row for AddRow and RemoveRow.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The page sees the table's key presses first; see eventFilter.
    table->installEventFilter(this);
    auto* tableLabel = new QLabel(QStringLiteral("Tabelle der &Werte:"));
    // The buddy makes the label's access letter W move the focus to the table.
    tableLabel->setBuddy(table);
    table->setAccessibleName(QStringLiteral("Tabelle der Werte"));
    addRowButton = new QPushButton(QStringLiteral("Zeile h&inzufügen"));
    removeRowButton = new QPushButton(QStringLiteral("Zeile &entfernen"));
    pasteButton = new QPushButton(QStringLiteral("Aus der Zwischenablage ein&fügen"));
    copyRowsButton = new QPushButton(QStringLiteral("Werte &kopieren"));
    addRowButton->setToolTip(QStringLiteral("Einfg in der Tabelle"));
    removeRowButton->setToolTip(QStringLiteral("Strg+Entf in der Tabelle"));
    pasteButton->setToolTip(QStringLiteral("Zwei Spalten, durch Tabulator oder Semikolon getrennt (Strg+V)"));
    copyRowsButton->setToolTip(QStringLiteral("Tabulatorgetrennt, für eine Tabellenkalkulation (Strg+C)"));
    countsBox = new QCheckBox(QStringLiteral("&Häufigkeiten beobachteter Daten statt Wahrscheinlichkeiten"));
    gainsBox = new QCheckBox(QStringLiteral("Werte sind &Gewinne (faires Spiel?)"));
    auto* left = new QVBoxLayout;
    left->addWidget(tableLabel);
    left->addWidget(table, 1);
    auto* rowButtons = new QGridLayout;
    rowButtons->addWidget(addRowButton, 0, 0);
    rowButtons->addWidget(removeRowButton, 0, 1);
    rowButtons->addWidget(pasteButton, 1, 0);
    rowButtons->addWidget(copyRowsButton, 1, 1);
    left->addLayout(rowButtons);
    left->addWidget(countsBox);
    left->addWidget(gainsBox);
    // These buttons never become the dialog's default button, so Enter does not press them.
    for (QPushButton* button : {addRowButton, removeRowButton, pasteButton, copyRowsButton})
        button->setAutoDefault(false);

    checksLabel = new QLabel;
    checksLabel->setWordWrap(true);
    meanResult = new QLabel;
    varianceResult = new QLabel;
    sigmaResult = new QLabel;
    sampleSigmaResult = new QLabel;
    fairGameResult = new QLabel;
    auto* results = new QVBoxLayout;
    results->addWidget(checksLabel);
    // The result labels can be selected with the mouse, so a value can be copied from them.
    for (QLabel* label : {meanResult, varianceResult, sigmaResult, sampleSigmaResult, fairGameResult}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        results->addWidget(label);
    }
    chart = new RandomVariableChart(this);
    // The save dialog proposes this file name.
    const ChartButtons buttons =
        CreateChartButtons(chart, [] { return QStringLiteral("zufallsgroesse.png"); });
    saveButton = buttons.save;
    copyButton = buttons.copy;
    auto* chartButtons = new QHBoxLayout;
    chartButtons->addWidget(saveButton);
    chartButtons->addWidget(copyButton);
    chartButtons->addWidget(buttons.values);
    chartButtons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(results);
    right->addWidget(chart, 1);
    right->addLayout(chartButtons);
    auto* content = new QHBoxLayout;
    content->addLayout(left);
    content->addLayout(right, 1);
    SetContent(content, QStringLiteral("Zufallsgröße"));
    // Giving the page the focus puts it into the table.
    setFocusProxy(table);

    connect(addRowButton, &QPushButton::clicked, this, Guarded([this] { AddRow(); }));
    connect(removeRowButton, &QPushButton::clicked, this, Guarded([this] { RemoveRow(); }));
    connect(pasteButton, &QPushButton::clicked, this, Guarded([this] { PasteRows(); }));
    connect(copyRowsButton, &QPushButton::clicked, this, [this] { CopyRows(); });
    // itemChanged fires once for each changed cell, and with TypingDelegate that includes every
    // keystroke. SetRows and AddRow block it, so half-filled tables are never computed.
    connect(table, &QTableWidget::itemChanged, this, Guarded([this] { Recompute(); }));
    for (QCheckBox* box : {countsBox, gainsBox})
        connect(box, &QCheckBox::toggled, this, Guarded([this] { Recompute(); }));
    // SetRows ends in Recompute, so the window opens with the results for the die.
    SetRows(kFairDie);
}

// Only the raw cell texts are collected here; parsing and checking are left to ReadRandomVariable.
std::vector<ValueRow> RandomVariablePage::Rows() const {
    std::vector<ValueRow> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.push_back({CellText(table, row, 0), CellText(table, row, 1)});
    return rows;
}

// The blocker keeps itemChanged quiet while both columns of every row are filled. Recompute then
// runs once for the whole table instead of once per item.
void RandomVariablePage::SetRows(const std::vector<ValueRow>& rows) {
    {
        const QSignalBlocker quiet(table);
        table->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            table->setItem(row, 0, new QTableWidgetItem(Text(rows[row].x)));
            table->setItem(row, 1, new QTableWidgetItem(Text(rows[row].weight)));
        }
    }
    Recompute();
}

void RandomVariablePage::AddRow() {
    // The new row goes just below the current row, or at the end when no row is current. For
    // example, with row 2 current, the new row becomes row 3.
    const int row = table->currentRow() < 0 ? table->rowCount() : table->currentRow() + 1;
    {
        const QSignalBlocker quiet(table);
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem);
        // Empty items let the new cells be edited like the others. No Recompute follows; the next
        // edit of one of these cells triggers it through itemChanged.
        table->setItem(row, 1, new QTableWidgetItem);
    }
    // The cursor moves to the new row's x cell, so typing can start there.
    table->setCurrentCell(row, 0);
    table->setFocus();
}

void RandomVariablePage::RemoveRow() {
    if (table->rowCount() == 0)
        return;
    // The current row is removed, or the last row when no row is current.
    const int row = table->currentRow() < 0 ? table->rowCount() - 1 : table->currentRow();
    table->removeRow(row);
    // Nothing above asks for a refresh after the removal, so the results are recomputed here.
    Recompute();
}

void RandomVariablePage::PasteRows() {
    // A clipboard text with a problem only shows the message and leaves the table as it was.
    const PastedRows pasted = ReadPastedRows(QApplication::clipboard()->text().toStdString());
    if (pasted.problem) {
        ErrorBox(Text(DisplayMessage(*pasted.problem)));
        return;
    }
    // Pasted rows replace the whole table; they are not appended.
    SetRows(pasted.rows);
}

void RandomVariablePage::CopyRows() {
    // The raw cell texts are copied, so the clipboard gets what was typed even when the table
    // cannot be used.
    QApplication::clipboard()->setText(Text(CopiedRows(Rows())));
}

// The table's own keys while no cell is being edited: Einfg and Strg+Entf add and remove a
// row, Strg+V and Strg+C paste and copy the whole table. While a cell is edited, its editor
// has the focus and keeps every key, Strg+Entf deleting a word as in any field, also a key it
// passes on to the table.
bool RandomVariablePage::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses count, and only while the table itself has the focus. When a cell is being
    // edited, focusWidget is its editor, so every key reaches the editor untouched.
    if (watched != table || event->type() != QEvent::KeyPress || QApplication::focusWidget() != table)
        return ComputingPage::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // run executes the action through RunHandler and returns true, so the table does not handle
    // the key a second time.
    const auto run = [](const std::function<void()>& action) {
        RunHandler(action);
        return true;
    };
    // The modifiers must match exactly, so Shift+Einfg, for instance, does not add a row.
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier)
        return run([this] { AddRow(); });
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier)
        return run([this] { RemoveRow(); });
    // matches uses the platform's own bindings for paste and copy.
    if (key->matches(QKeySequence::Paste))
        return run([this] { PasteRows(); });
    if (key->matches(QKeySequence::Copy))
        return run([this] { CopyRows(); });
    return ComputingPage::eventFilter(watched, event);
}

Weights RandomVariablePage::CurrentWeights() const {
    return countsBox->isChecked() ? Weights::Counts : Weights::Probabilities;
}

void RandomVariablePage::ShowResults(const RandomVariableTable& read,
                                     const std::optional<RandomVariableSummary>& summary) {
    // The counts box decides whether the second column holds frequencies or probabilities, and it
    // sets every label name below.
    const Weights weights = CurrentWeights();
    const bool counts = weights == Weights::Counts;
    const char separator = DecimalSeparator();
    // "E(X) = 7/2 = 3,5": exact where the value is; σ is a square root, written to 15 digits.
    const auto exact = [&](const QString& name, const Rational& value) {
        return name + QStringLiteral(" = ") + Text(FractionAndDecimalText(value, separator));
    };
    const auto root = [&](const QString& name, Extended value) {
        return name + QStringLiteral(" ≈ ") + Text(GeneralText(value, separator));
    };
    const QString meanName = counts ? QStringLiteral("Mittelwert x̄") : QStringLiteral("E(X)");
    const QString varianceName =
        counts ? QStringLiteral("Varianz der Daten (÷ n)") : QStringLiteral("Var(X)");
    const QString sigmaName =
        counts ? QStringLiteral("Standardabweichung der Daten (÷ n)") : QStringLiteral("σ");
    const QString sampleName = QStringLiteral("Stichprobenstandardabweichung s (÷ (n − 1))");
    if (!summary) {
        ShowNamedResult(meanResult, meanName, std::nullopt);
        ShowNamedResult(varianceResult, varianceName, std::nullopt);
        ShowNamedResult(sigmaResult, sigmaName, std::nullopt);
        // In the stale case, the line for s is marked stale only for data. For probabilities it
        // gets an empty text, since that line is filled only for counts.
        ShowNamedResult(sampleSigmaResult, sampleName,
                        counts ? std::nullopt : std::optional<QString>(QString()));
        // The fair-game line is used only with probabilities and the gains box checked; otherwise
        // it stays empty.
        ShowNamedResult(fairGameResult, QStringLiteral("Faires Spiel"),
                        !counts && gainsBox->isChecked() ? std::nullopt : std::optional<QString>(QString()));
        workingPanel->ShowStale();
        return;
    }
    ShowNamedResult(meanResult, meanName, exact(meanName, summary->mean));
    ShowNamedResult(varianceResult, varianceName, exact(varianceName, summary->variance));
    ShowNamedResult(sigmaResult, sigmaName, root(sigmaName, summary->sigma));
    QString sample;
    // With data, sampleSigma may be absent. The line then shows the kSingleObservation message
    // instead of a value.
    if (counts)
        sample = summary->sampleSigma
                     ? root(sampleName, *summary->sampleSigma)
                     : sampleName + QStringLiteral(": ") + Text(DisplayMessage(kSingleObservation));
    ShowNamedResult(sampleSigmaResult, sampleName, sample);
    ShowNamedResult(fairGameResult, QStringLiteral("Faires Spiel"),
                    !counts && gainsBox->isChecked() ? Text(FairGameLine(summary->mean, separator))
                                                     : QString());
    // read, weights and a copy of the summary are captured by value, so the panel can build the
    // working later in any style.
    workingPanel->Show([read, weights, summary = *summary](const WorkingStyle& style) {
        return RandomVariableWorking(read, weights, summary, style);
    });
}

void RandomVariablePage::Recompute() {
    const Weights weights = CurrentWeights();
    const bool counts = weights == Weights::Counts;
    // The header of the second column follows the counts box each time.
    table->setHorizontalHeaderLabels(
        {QStringLiteral("x"), counts ? QStringLiteral("Häufigkeit") : QStringLiteral("P(X = x)")});
    // The gains box is disabled with counts, and ShowResults then ignores its state.
    gainsBox->setEnabled(!counts);
    const char separator = DecimalSeparator();
    const RandomVariableTable read = ReadRandomVariable(Rows(), weights, "in Zeile", separator);
    // A table that cannot be used gets stale results, disabled chart buttons and an empty chart
    // titled with the note.
    const auto unusable = [this, &read](const QString& note) {
        ShowResults(read, std::nullopt);
        saveButton->setEnabled(false);
        copyButton->setEnabled(false);
        chart->ShowUnusable(QStringLiteral("Kein Diagramm: ") + note);
    };
    // Every problem is listed in red, one per line, but the chart's title carries only the first.
    if (!read.problems.empty()) {
        QStringList problems;
        for (const std::string& problem : read.problems)
            problems << Text(DisplayMessage(problem));
        checksLabel->setText(problems.join(QLatin1Char('\n')));
        checksLabel->setStyleSheet(QStringLiteral("color: red"));
        // The accessible name joins the problems with spaces, so it reads as a single line.
        checksLabel->setAccessibleName(QStringLiteral("Prüfung der Tabelle: ") +
                                       problems.join(QLatin1Char(' ')));
        unusable(problems.front());
        return;
    }
    // If anything in the try block throws, the catch marks the page as unusable and then rethrows
    // the same exception to the caller.
    try {
        const RandomVariableSummary summary = Summarize(read, weights);
        // total is the sum of the weights. For data it is shown as n; frequencies 3, 5 and 2, for
        // example, give n = 10 observations.
        const QString verdict = counts ? QStringLiteral("n = ") + Text(summary.total.FractionText()) +
                                             QStringLiteral(" Beobachtungen.")
                                       : QStringLiteral("Die Wahrscheinlichkeiten ergeben zusammen 1.");
        checksLabel->setText(verdict);
        checksLabel->setStyleSheet(QString());
        checksLabel->setAccessibleName(QStringLiteral("Prüfung der Tabelle: ") + verdict);
        std::vector<Extended> values, heights;
        for (std::size_t i = 0; i < read.values.size(); ++i) {
            values.push_back(read.values[i].ToExtended());
            // Each weight is divided by the total, so the bars add up to 1 in both modes.
            // Frequencies 3, 5 and 2 give heights 0.3, 0.5 and 0.2.
            heights.push_back((read.weights[i] / summary.total).ToExtended());
        }
        ShowResults(read, summary);
        // The exact rational mean is converted for the chart, while sigma is already an Extended.
        chart->Show(values, heights, summary.mean.ToExtended(), summary.sigma, counts, separator);
        saveButton->setEnabled(true);
        copyButton->setEnabled(true);
    } catch (...) {
        unusable(QStringLiteral("Die Werte sind zu groß"));
        throw;
    }
}

RandomVariableWindow::RandomVariableWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Zufallsgröße"));
    // The window is not modal, so the rest of the program stays usable while it is open.
    setModal(false);
    page = new RandomVariablePage(this);
    workingSettings = new WorkingSettings(this);
    // The page's working panel is joined to the WorkingSettings this window owns.
    page->workingPanel->Join(*workingSettings);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    resize(1200, 700);
    FollowProgramZoom(this);
}

} // namespace stochalon
