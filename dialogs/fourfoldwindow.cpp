// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/fourfoldwindow.h"

#include "core/exacttext.h"
#include "core/fourfoldworking.h"
#include "dialogs/windowzoom.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/savedialog.h"
#include "platform/staleresult.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace stochalon {
namespace {

// The table's fields in reading order; the last, the total, is no probability of its own.
constexpr std::array<std::optional<Quantity>, 9> kCellQuantities{
    Quantity::AAndB, Quantity::AAndNotB, Quantity::A,    Quantity::NotAAndB, Quantity::NotAAndNotB,
    Quantity::NotA,  Quantity::B,        Quantity::NotB, std::nullopt};
// The four conditional fields, their labels and their result names follow this order; Recompute
// reads conditional field i as quantity i here.
constexpr std::array<Quantity, 4> kConditionalQuantities{Quantity::BGivenA, Quantity::BGivenNotA,
                                                         Quantity::AGivenB, Quantity::AGivenNotB};
// The access keys of the fields: the table's like a keypad's, the conditionals' after them.
constexpr std::array<char, 9> kCellKeys{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
// Each letter follows the digit keys of the table, so "&R" and the others do not clash with them.
constexpr std::array<char, 4> kConditionalKeys{'R', 'T', 'U', 'V'};

// The total that probabilities are scaled to when switching to frequencies: 0.25 becomes 250.
constexpr const char* kDefaultTotal = "1000";
// The spin box and the working settings both start from this value, so they agree when the window
// opens.
constexpr int kDefaultPlaces = 4;
// What the window adds to the working's least height when it opens.
constexpr int kWorkingRoom = 200;
// What the verdict tells a screen reader while it is stale.
const QString kIndependence = QStringLiteral("Stochastische Unabhängigkeit");

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// A name in a label: an "&" the user typed is no access key.
QString Escaped(const std::string& text) {
    // "R&D" becomes "R&&D", which the label shows as "R&D" instead of taking D as its access key.
    return FromStd(text).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

// The absolute frequency's name beside the probability's: "H(A ∩ B)" for "P(A ∩ B)".
std::string FrequencyName(Quantity q, const EventNames& names) {
    std::string name = QuantityName(q, names);
    // front() needs QuantityName to return a name that is not empty.
    name.front() = 'H';
    return name;
}

QLabel* NewResultLabel() {
    auto* label = new QLabel;
    // Selectable with the mouse so that a value can be copied, but not editable.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A field with its label above it and its note below, for the table's cells.
NotedField AddStackedField(QWidget* page, QGridLayout* grid, int row, int column, QLabel*& label) {
    // The label comes back through the reference so that ShowNames can set its text later, when
    // the event names are known.
    auto* box = new QVBoxLayout;
    label = new QLabel;
    NotedField input{new QLineEdit(page), new QLabel, "", ""};
    // The fixed field width lines the cells up; a long note wraps within 200 pixels and grows down
    // rather than across.
    input.field->setFixedWidth(130);
    input.note->setWordWrap(true);
    input.note->setMaximumWidth(200);
    label->setBuddy(input.field);
    box->addWidget(label);
    box->addWidget(input.field);
    box->addWidget(input.note);
    // The stretch keeps each stack at the top when a neighbouring cell's note is taller.
    box->addStretch();
    grid->addLayout(box, row, column);
    return input;
}

// Headers 0–2 go across row 0 in columns 1–3; headers 3–5 go down column 0 in rows i − 2, so
// header 3 lands in row 1. ShowHeaders fills in their texts.
std::array<QLabel*, 6> AddHeaders(QGridLayout* grid) {
    std::array<QLabel*, 6> headers;
    for (int i = 0; i < 6; ++i) {
        headers[i] = new QLabel;
        QFont bold = headers[i]->font();
        bold.setBold(true);
        headers[i]->setFont(bold);
        if (i < 3)
            grid->addWidget(headers[i], 0, i + 1, Qt::AlignLeft | Qt::AlignBottom);
        else
            grid->addWidget(headers[i], i - 2, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    return headers;
}

void ShowHeaders(const std::array<QLabel*, 6>& headers, const EventNames& names) {
    // The order matches AddHeaders: B, not B and Summe across the top, then A, not A and Summe
    // down the side.
    const std::string texts[6] = {names.b, ComplementName(names.b), "Summe",
                                  names.a, ComplementName(names.a), "Summe"};
    for (int i = 0; i < 6; ++i)
        headers[i]->setText(FromStd(texts[i]));
}

// An unknown value stays empty instead of becoming text, so the caller can show it as stale.
std::optional<QString> Shown(const std::optional<Rational>& value, int places, char separator) {
    if (!value)
        return std::nullopt;
    return FromStd(ValueText(*value, places, separator));
}

// Two first-level branches, four second-level branches and four path products, all written with
// the same places and separator; each second label is its event's complement.
TreeContent TreeOf(const TreeValues& values, const std::string& first, const std::string& second, int places,
                   char separator) {
    TreeContent tree;
    tree.firstEvents = {FromStd(first), FromStd(ComplementName(first))};
    tree.secondEvents = {FromStd(second), FromStd(ComplementName(second))};
    for (std::size_t i = 0; i < 2; ++i)
        tree.first[i] = Shown(values.first[i], places, separator);
    for (std::size_t i = 0; i < 4; ++i) {
        tree.second[i] = Shown(values.second[i], places, separator);
        tree.paths[i] = Shown(values.paths[i], places, separator);
    }
    return tree;
}

} // namespace

// The grid holds the setup in row 0 across both columns, the givens left and the completed table
// right in row 1, the trees in row 2 and the buttons in row 3.
FourfoldPage::FourfoldPage(QWidget* parent) : ComputingPage(parent) {
    auto* layout = new QGridLayout;

    // The events and how the numbers are given.
    auto* setup = new QHBoxLayout;
    nameA = new QLineEdit(QStringLiteral("A"));
    nameB = new QLineEdit(QStringLiteral("B"));
    for (auto [field, text] : {std::pair{nameA, "Ereignis &A:"}, std::pair{nameB, "Ereignis &B:"}}) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setBuddy(field);
        field->setMaxLength(40);
        // The label text without "&" and without its last character: "Ereignis &A:" becomes
        // "Ereignis A".
        field->setAccessibleName(label->text().remove(QLatin1Char('&')).chopped(1));
        setup->addWidget(label);
        setup->addWidget(field);
        // A name change recomputes, because every label, header and result name is built from the
        // names.
        connect(field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    }
    probabilities = new QRadioButton(QStringLiteral("&Wahrscheinlichkeiten"));
    frequencies = new QRadioButton(QStringLiteral("absolute &Häufigkeiten"));
    probabilities->setChecked(true);
    setup->addWidget(probabilities);
    setup->addWidget(frequencies);
    // Only one of the pair is connected, so each switch converts the fields once; the flag passed
    // is the new mode.
    connect(frequencies, &QRadioButton::toggled, this,
            Guarded([this] { ConvertFields(frequencies->isChecked()); }));
    auto* placesLabel = new QLabel(QStringLiteral("&Nachkommastellen:"));
    places = new QSpinBox;
    places->setRange(0, kExactPlaces);
    places->setValue(kDefaultPlaces);
    places->setAccessibleName(QStringLiteral("Nachkommastellen"));
    placesLabel->setBuddy(places);
    // The working settings follow the spin box before the page recomputes, so the working uses the
    // new number of places.
    workingSettings_ = new WorkingSettings(this);
    workingSettings_->SetDecimals(kDefaultPlaces);
    connect(places, &QSpinBox::valueChanged, this, Guarded([this] {
                workingSettings_->SetDecimals(places->value());
                Recompute();
            }));
    setup->addWidget(placesLabel);
    setup->addWidget(places);
    setup->addStretch();
    layout->addLayout(setup, 0, 0, 1, 2);

    // The givens: the table and the conditional probabilities.
    auto* givens = new QGroupBox(QStringLiteral("Angaben (leer lassen, was gesucht ist)"));
    auto* table = new QGridLayout(givens);
    inputHeaders_ = AddHeaders(table);
    // Cell i sits in row i / 3 + 1 and column i % 3 + 1: cell 4 lands in row 2, column 2, under
    // the complement headers; cell 8, the total, lands in the corner.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = AddStackedField(this, table, static_cast<int>(i / 3) + 1, static_cast<int>(i % 3) + 1,
                                   cellLabels_[i]);
    for (std::size_t i = 0; i < conditionals.size(); ++i)
        conditionals[i] = AddStackedField(this, table, 4, static_cast<int>(i), conditionalLabels_[i]);
    // In probability mode the total is fixed at "1" and read-only; ConvertFields unlocks it for
    // frequencies.
    cells[8].field->setText(QStringLiteral("1"));
    cells[8].field->setReadOnly(true);
    for (NotedField* input :
         {&cells[0], &cells[1], &cells[2], &cells[3], &cells[4], &cells[5], &cells[6], &cells[7], &cells[8],
          &conditionals[0], &conditionals[1], &conditionals[2], &conditionals[3]})
        connect(input->field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    // Focusing the page puts the cursor in the first cell, as Open does.
    setFocusProxy(cells[0].field);
    layout->addWidget(givens, 1, 0);

    // The completed table and the conditional probabilities.
    auto* completed = new QGroupBox(QStringLiteral("Vollständige Vierfeldertafel"));
    auto* resultTable = new QGridLayout(completed);
    resultHeaders_ = AddHeaders(resultTable);
    for (std::size_t i = 0; i < kQuantityCount; ++i)
        results[i] = NewResultLabel();
    for (std::size_t i = 0; i < 8; ++i)
        resultTable->addWidget(results[static_cast<std::size_t>(*kCellQuantities[i])],
                               static_cast<int>(i / 3) + 1, static_cast<int>(i % 3) + 1);
    resultTable->addWidget(new QLabel(QStringLiteral("1")), 3, 3);
    for (std::size_t i = 0; i < 4; ++i) {
        conditionalNames_[i] = new QLabel;
        resultTable->addWidget(conditionalNames_[i], static_cast<int>(i) + 4, 0);
        // Each conditional result spans three columns beside its name.
        resultTable->addWidget(results[8 + i], static_cast<int>(i) + 4, 1, 1, 3);
    }
    summary = new QLabel;
    summary->setWordWrap(true);
    resultTable->addWidget(summary, 8, 0, 1, 4);
    verdict = NewResultLabel();
    verdict->setWordWrap(true);
    resultTable->addWidget(verdict, 9, 0, 1, 4);

    layout->addWidget(completed, 1, 1);

    // The trees side by side and the buttons.
    auto* trees = new QHBoxLayout;
    forwardTree = new TreeDiagram(QStringLiteral("Baumdiagramm"));
    reversedTree = new TreeDiagram(QStringLiteral("Umgekehrtes Baumdiagramm"));
    trees->addWidget(forwardTree);
    trees->addWidget(reversedTree);
    layout->addLayout(trees, 2, 0, 1, 2);
    // The completed table keeps a tree's width, so that its values do not move the fields
    // as they come and go.
    layout->setColumnMinimumWidth(1, TreeDiagram::kSize.width());

    auto* buttons = new QHBoxLayout;
    copyTableButton = new QPushButton(QStringLiteral("Tafel &kopieren"));
    saveTreesButton = new QPushButton(QStringLiteral("Bäume &speichern …"));
    copyTreesButton = new QPushButton(QStringLiteral("Bäume k&opieren"));
    for (QPushButton* button : {copyTableButton, saveTreesButton, copyTreesButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons, 3, 0, 1, 2);
    connect(copyTableButton, &QPushButton::clicked, this, [this] { CopyTable(); });
    connect(copyTreesButton, &QPushButton::clicked, this, [this] { CopyTrees({forwardTree, reversedTree}); });
    connect(saveTreesButton, &QPushButton::clicked, this, Guarded([this] {
                const QString chosen = AskSaveFileName(
                    this, QStringLiteral("Baumdiagramme speichern"), QStringLiteral("baumdiagramm.svg"),
                    QStringLiteral("SVG-Grafik (*.svg);;PNG-Bild (*.png)"));
                if (chosen.isEmpty())
                    return;
                if (const auto failure = SaveTrees({forwardTree, reversedTree}, chosen))
                    ErrorBox(*failure);
            }));
    // The working's panel prints the page: the table and the trees as the window shows them,
    // the working below as text.
    SetContent(layout, QStringLiteral("Vierfeldertafel"));
    // This has to follow SetContent, because workingPanel exists only from then on; the same holds
    // for AddControl below.
    workingPanel->Join(*workingSettings_);
    // The natural frequencies are part of the working: the persons they count are set beside it.
    auto* populationControl = new QWidget;
    auto* populationRow = new QHBoxLayout(populationControl);
    populationRow->setContentsMargins(0, 0, 0, 0);
    auto* populationLabel = new QLabel(QStringLiteral("Natürliche Häufigkeiten für &Personen:"));
    // The field limits its length like the other exact texts, and any change recomputes the page.
    population = NotedField{new QLineEdit(QString::number(kDefaultPopulation)), new QLabel, "Personen", ""};
    population.field->setMaxLength(static_cast<int>(kMaxExactTextLength));
    population.field->setAccessibleName(QStringLiteral("Personen"));
    populationLabel->setBuddy(population.field);
    connect(population.field, &QLineEdit::textChanged, this, Guarded([this] { Recompute(); }));
    populationRow->addWidget(populationLabel);
    populationRow->addWidget(population.field);
    populationRow->addWidget(population.note);
    workingPanel->AddControl(populationControl);
    // Runs last, once every cell and the population field exist, because the computation reads
    // them all.
    Recompute();
}

void FourfoldPage::ShowNames(const EventNames& names) {
    const bool counts = frequencies->isChecked();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cell 8 is named "Gesamtzahl" for counts and "Summe" for probabilities; in count mode the
        // other cells take the H name.
        const std::string name = !kCellQuantities[i] ? (counts ? "Gesamtzahl" : "Summe")
                                 : counts            ? FrequencyName(*kCellQuantities[i], names)
                                                     : QuantityName(*kCellQuantities[i], names);
        // A label reads like "&1  " followed by the name, with "&" escaped; the accessible name
        // uses the name unescaped.
        cellLabels_[i]->setText(QStringLiteral("&%1  ").arg(QLatin1Char(kCellKeys[i])) + Escaped(name));
        cells[i].field->setAccessibleName(FromStd(name));
    }
    for (std::size_t i = 0; i < conditionals.size(); ++i) {
        const std::string name = QuantityName(kConditionalQuantities[i], names);
        conditionalLabels_[i]->setText(QStringLiteral("&%1  ").arg(QLatin1Char(kConditionalKeys[i])) +
                                       Escaped(name));
        conditionals[i].field->setAccessibleName(FromStd(name));
        conditionalNames_[i]->setText(FromStd(name + " ="));
    }
    ShowHeaders(inputHeaders_, names);
    ShowHeaders(resultHeaders_, names);
}

void FourfoldPage::ConvertFields(bool toFrequencies) {
    const char separator = DecimalSeparator();
    std::optional<std::string> problem;
    // Going to frequencies scales by the default total; going back divides by the total the field
    // currently holds.
    const auto total = toFrequencies ? std::optional<Rational>(ReadExactText(kDefaultTotal, "", problem))
                                     : ReadExactText(cells[8].field->text().toStdString(), "", problem);
    for (std::size_t i = 0; i < 8; ++i) {
        QLineEdit* field = cells[i].field;
        const auto value = ReadExactText(field->text().toStdString(), "", problem);
        // Unreadable or empty cells stay as typed, and a total that is not positive converts
        // nothing; the problem text is thrown away, since Recompute writes the notes again.
        if (!value || !total || total->Sign() <= 0)
            continue;
        // Blocking signals keeps each setText from recomputing with half-converted fields; one
        // Recompute follows at the end.
        const QSignalBlocker quiet(field);
        // Converting back to probabilities: 250 with a total of 1000 becomes the exact quotient
        // 1/4, which ExactText writes.
        field->setText(FromStd(ExactText(toFrequencies ? *value * *total : *value / *total, separator)));
    }
    {
        const QSignalBlocker quiet(cells[8].field);
        // The total becomes the editable "1000" for frequencies, or the fixed "1" again for
        // probabilities.
        cells[8].field->setText(QString::fromUtf8(toFrequencies ? kDefaultTotal : "1"));
        cells[8].field->setReadOnly(!toFrequencies);
    }
    Recompute();
}

void FourfoldPage::Recompute() {
    EventNames names;
    // A blank name leaves that event's name as EventNames holds it by default.
    if (const QString a = nameA->text().trimmed(); !a.isEmpty())
        names.a = a.toStdString();
    if (const QString b = nameB->text().trimmed(); !b.isEmpty())
        names.b = b.toStdString();
    ShowNames(names);
    // Kept for ShowStale and for copying, which have no names of their own.
    names_ = names;

    const bool counts = frequencies->isChecked();
    bool usable = true;
    std::optional<Rational> total;
    if (counts) {
        std::optional<std::string> problem;
        total = ReadExactText(cells[8].field->text().toStdString(), "Gesamtzahl", problem);
        // A total of zero or less gets its own message and counts as unusable.
        if (total && total->Sign() <= 0) {
            problem = "Gesamtzahl muss größer als 0 sein";
            total.reset();
        }
        ShowNote(cells[8], problem);
        usable = total.has_value();
    } else {
        ShowNote(cells[8], std::nullopt);
    }

    std::vector<Given> givens;
    std::vector<const NotedField*> givenFields;
    // An empty field is an unknown to be solved for, not an error. A count must lie between 0 and
    // the total and is then divided by it, so 250 of 1000 enters the solver as 1/4.
    const auto read = [&](const NotedField& input, Quantity q, bool isCount) {
        const std::string text = input.field->text().trimmed().toStdString();
        std::optional<std::string> problem;
        if (!text.empty()) {
            const std::string name = isCount ? FrequencyName(q, names) : QuantityName(q, names);
            auto value = ReadExactText(text, name, problem);
            if (value && isCount && total) {
                if (value->Sign() < 0 || *value > *total)
                    problem =
                        name + " muss zwischen 0 und " + ExactText(*total, DecimalSeparator()) + " liegen";
                else
                    value = *value / *total;
            }
            // While the total is unusable a count passes nothing on, and its own note stays clear.
            // givens and givenFields grow together, so a given's index also finds its field.
            if (value && !problem && (!isCount || total)) {
                givens.push_back({q, *value});
                givenFields.push_back(&input);
            }
        }
        ShowNote(input, problem);
        usable = usable && !problem;
    };
    for (std::size_t i = 0; i < 8; ++i)
        read(cells[i], *kCellQuantities[i], counts);
    for (std::size_t i = 0; i < 4; ++i)
        read(conditionals[i], kConditionalQuantities[i], false);
    // One unusable field makes everything stale and clears the summary.
    if (!usable) {
        summary->clear();
        ShowStale();
        return;
    }
    const FourfoldSolution solution = SolveFourfold(givens, names, DecimalSeparator());
    if (solution.contradiction) {
        // The contradiction's index points into givens, and so into givenFields: the message shows
        // at that field and in the summary.
        ShowNote(*givenFields[solution.contradiction->given], solution.contradiction->message);
        summary->setText(FromStd(solution.contradiction->message));
        ShowStale();
        return;
    }
    ShowSolution(solution, names, total);
}

void FourfoldPage::ShowSolution(const FourfoldSolution& solution, const EventNames& names,
                                const std::optional<Rational>& total) {
    const char separator = DecimalSeparator();
    const int decimals = places->value();
    // Kept for TableText and TableHtml, which write the corner cell as this total.
    total_ = total;
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        const Quantity q = kAllQuantities[i];
        std::optional<Rational> value = solution.values[i];
        // In count mode the plain quantities are turned back into counts, so P(A) = 1/4 with a
        // total of 1000 shows 250; conditionals stay probabilities.
        if (value && total && !IsConditional(q))
            value = *value * *total;
        const std::optional<QString> text = Shown(value, decimals, separator);
        ShowResult(results[i], text);
        // The shown text, or the stale mark, is kept for copying the table.
        resultTexts_[i] = text.value_or(kStaleResult);
        const std::string name =
            total && !IsConditional(q) ? FrequencyName(q, names) : QuantityName(q, names);
        results[i]->setAccessibleName(FromStd(name) + QStringLiteral(" = ") +
                                      text.value_or(QStringLiteral("nicht bestimmt")));
    }
    // The summary names what is missing only while the table is incomplete.
    summary->setText(solution.complete ? QString() : FromStd(MissingMessage(solution.missing, names)));

    // Both trees show whatever is known even when the table is partial; the reversed tree takes B
    // first.
    forwardTree->Show(TreeOf(ForwardTree(solution), names.a, names.b, decimals, separator));
    reversedTree->Show(TreeOf(ReversedTree(solution), names.b, names.a, decimals, separator));
    // The independence verdict and the working both need a complete table.
    if (!solution.complete) {
        ShowNamedResult(verdict, kIndependence, std::nullopt);
        workingPanel->ShowStale();
        return;
    }
    ShowNamedResult(verdict, kIndependence, FromStd(IndependenceVerdict(solution, names)));
    // ReadPopulation also shows the population note; an unusable count reaches the working as an
    // empty optional.
    workingPanel->Show([solution, names, persons = ReadPopulation()](const WorkingStyle& style) {
        return FourfoldWorking(solution, names, persons, style);
    });
}

std::optional<Rational> FourfoldPage::ReadPopulation() {

    std::optional<std::string> problem;
    auto persons = ReadExactText(population.field->text().toStdString(), "Personen", problem);
    // Zero or fewer persons is rejected with its own message.
    if (persons && persons->Sign() <= 0) {
        problem = "Personen muss größer als 0 sein";
        persons.reset();
    }
    ShowNote(population, problem);
    return persons;
}

void FourfoldPage::ShowStale() {
    for (std::size_t i = 0; i < kQuantityCount; ++i) {
        ShowResult(results[i], std::nullopt);
        resultTexts_[i] = kStaleResult;
        // Uses names_, which Recompute sets before it returns early, so the names match the
        // labels.
        results[i]->setAccessibleName(FromStd(QuantityName(kAllQuantities[i], names_)) +
                                      QStringLiteral(" = nicht bestimmt"));
    }
    // Default-constructed tree values, so places and separator have nothing to format.
    forwardTree->Show(TreeOf({}, names_.a, names_.b, 0, '.'));
    reversedTree->Show(TreeOf({}, names_.b, names_.a, 0, '.'));
    ShowNamedResult(verdict, kIndependence, std::nullopt);
    workingPanel->ShowStale();
}

namespace {

// The table's rows as the copied text and HTML have them: the header, then each row with its name.
std::vector<std::array<QString, 4>>
TableRows(const EventNames& names, const std::array<QString, kQuantityCount>& values, const QString& total) {
    // v looks up a value by its quantity's index, so the rows follow the table's layout and not
    // the order of kAllQuantities.
    const auto v = [&values](Quantity q) { return values[static_cast<std::size_t>(q)]; };
    return {
        {QString(), FromStd(names.b), FromStd(ComplementName(names.b)), QStringLiteral("Summe")},
        {FromStd(names.a), v(Quantity::AAndB), v(Quantity::AAndNotB), v(Quantity::A)},
        {FromStd(ComplementName(names.a)), v(Quantity::NotAAndB), v(Quantity::NotAAndNotB),
         v(Quantity::NotA)},
        {QStringLiteral("Summe"), v(Quantity::B), v(Quantity::NotB), total},
    };
}

} // namespace

QString FourfoldPage::TableText() const {
    // The corner shows the count total in frequency mode, otherwise "1".
    const QString total = total_ ? FromStd(ExactText(*total_, DecimalSeparator())) : QStringLiteral("1");
    QString text;
    // Tab-separated lines paste as cells into a spreadsheet; a blank line then separates the rows
    // that follow.
    for (const auto& row : TableRows(names_, resultTexts_, total))
        text += QStringList(row.begin(), row.end()).join(QLatin1Char('\t')) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    // The quantities from index 8 on, the ones the constructor sets beside the conditional names,
    // each as "name<tab>value".
    for (std::size_t i = 8; i < kQuantityCount; ++i)
        text += FromStd(QuantityName(kAllQuantities[i], names_)) + QLatin1Char('\t') + resultTexts_[i] +
                QLatin1Char('\n');
    return text;
}

QString FourfoldPage::TableHtml() const {
    const QString total = total_ ? FromStd(ExactText(*total_, DecimalSeparator())) : QStringLiteral("1");
    QString html = QStringLiteral("<table border=\"1\">\n");
    bool header = true;
    for (const auto& row : TableRows(names_, resultTexts_, total)) {
        html += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The first row and the first column become header cells.
            const QString tag = header || i == 0 ? QStringLiteral("th") : QStringLiteral("td");
            // Escaping keeps a typed name such as "<A>" as text.
            html += QStringLiteral("<%1>%2</%1>").arg(tag, row[i].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
        header = false;
    }
    for (std::size_t i = 8; i < kQuantityCount; ++i)
        html += QStringLiteral("<tr><th>%1</th><td colspan=\"3\">%2</td></tr>\n")
                    .arg(FromStd(QuantityName(kAllQuantities[i], names_)).toHtmlEscaped(),
                         resultTexts_[i].toHtmlEscaped());
    return html + QStringLiteral("</table>\n");
}

void FourfoldPage::CopyTable() const {
    // The clipboard takes ownership of the mime data. It holds both plain text and HTML, so each
    // target can paste the form it reads.
    auto* data = new QMimeData;
    data->setText(TableText());
    data->setHtml(TableHtml());
    QApplication::clipboard()->setMimeData(data);
}

FourfoldWindow::FourfoldWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vierfeldertafel und Baumdiagramm"));
    // Non-modal, so the user can keep working in other windows while this one is open.
    setModal(false);
    page = new FourfoldPage;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    // Room for the working to be read without scrolling, where the screen has it.
    const QSize least = sizeHint();
    // The height is the size hint plus kWorkingRoom, capped at 9/10 of the screen but never below
    // the hint. A hint of 700 on a 1000-pixel screen gives min(900, 900) = 900; on a 600-pixel
    // screen the cap is 540, so the hint's 700 stays.
    const int screenHeight = screen()->availableGeometry().height() * 9 / 10;
    resize(least.width(), std::max(least.height(), std::min(least.height() + kWorkingRoom, screenHeight)));
    FollowProgramZoom(this);
}

void FourfoldWindow::Open() {
    // Showing, raising and activating bring a window that is already open to the front; setFocus
    // passes through to the first cell.
    show();
    raise();
    activateWindow();
    page->setFocus();
}

} // namespace stochalon
