// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/mainform.h"

#include "app/dialogwiring.h"
#include "core/keyfilters.h"
#include "core/table.h"
#include "dialogs/about.h"
#include "dialogs/guide.h"
#include "platform/guard.h"
#include "platform/keypress.h"
#include "platform/messageboxes.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "platform/stringgrid.h"
#include "platform/toolbar.h"
#include "platform/uifont.h"
#include "platform/zoom.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace stochalon {
namespace {

constexpr QSize kStartSize{929, 661};
constexpr QSize kMinimumSize{750, 170};
constexpr int kToolItemHeight = 26;
constexpr int kExponentDrop = 4; // pixels between the bar's top line and an exponent's box
constexpr std::int32_t kStartN = 100;
constexpr int kStatusPanelWidth = 170;
constexpr int kInfoPanelWidth = 50;

QLabel* ToolLabel(const char* text, Qt::Alignment alignment, int fontPixels) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setAlignment(alignment);
    label->setFont(UiFont(fontPixels));
    return label;
}

// A raised exponent: at the top of the bar, a little below its line, so that it stands
// at the height of the base's capitals.
QLabel* ExponentLabel(const char* text) {
    QLabel* label = ToolLabel(text, Qt::AlignLeft | Qt::AlignTop, kTinyFontPixels);
    label->setContentsMargins(0, kExponentDrop, 0, 0);
    return label;
}

} // namespace

TForm1::TForm1(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("Binomialverteilungstabelle"));
    setWindowIcon(QIcon(QStringLiteral(":/stochalon.xpm")));
    setFont(UiFont(kFormFontPixels));
    // The tool bar and the formula stand on the table's background, white on a light
    // desktop, as dark as the table on a dark one.
    QPalette paper = palette();
    paper.setColor(QPalette::Window, paper.color(QPalette::Base));
    setPalette(paper);
    setMinimumSize(kMinimumSize);
    QRect frame({}, kStartSize);
    frame.moveCenter(screen()->availableGeometry().center());
    setGeometry(frame);

    CreateMenu();
    CreateToolBar();
    StringGrid1 = new StringGrid;
    StringGrid1->setAccessibleName(QStringLiteral("Binomialverteilungstabelle"));
    StatusBar1 = new StatusBar({{kStatusPanelWidth, Qt::AlignLeft, {}},
                                {kInfoPanelWidth, Qt::AlignRight, QStringLiteral("80 Bit")}});
    StatusBar1->setBackgroundRole(QPalette::Button);
    run_ = std::make_unique<TableRun>(table, TableRun::Widgets{this, SpinEdit1, StringGrid1, StatusBar1},
                                      [this] { UpdateTableCommands(); });
    tableExport_ = std::make_unique<TableExport>(this, StringGrid1, table, *run_, StatusBar1);
    // The table grows for a projector; the tool bar and the status bar keep their design.
    FollowZoom(this, [this](int percent) { StringGrid1->SetZoom(percent); });

    auto* client = new QWidget;
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(StatusBar1);
    setCentralWidget(client);

    connect(Beenden1, &QAction::triggered, this, Guarded([this] { Beenden1Click(); }));
    connect(Neuberechnen1, &QAction::triggered, this, Guarded([this] { Neuberechnen1Click(); }));
    connect(Berechnungbeenden1, &QAction::triggered, this, Guarded([this] { Berechnungbeenden1Click(); }));
    connect(Optionen1, &QAction::triggered, this, Guarded([this] { Optionen1Click(); }));
    connect(Binomialverteilung1, &QAction::triggered, this, Guarded([this] { Binomialverteilung1Click(); }));
    connect(hypergeometrischeVerteilung1, &QAction::triggered, this,
            Guarded([this] { hypergeometrischeVerteilung1Click(); }));
    connect(GauscheSummenfunktion1, &QAction::triggered, this,
            Guarded([this] { GauscheSummenfunktion1Click(); }));
    connect(Poissonverteilung1, &QAction::triggered, this, Guarded([this] { Poissonverteilung1Click(); }));
    connect(BinomialRangesAction, &QAction::triggered, this, Guarded([this] { BinomialRangesClick(); }));
    connect(FourfoldAction, &QAction::triggered, this, Guarded([this] { dialogs.ShowFourfoldTable(); }));
    connect(StringGrid1, &StringGrid::DoubleClicked, this, Guarded([this] { StringGrid1DblClick(); }));
    connect(StringGrid1, &StringGrid::MouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                RunHandler([&] { StringGrid1MouseUp(button, shift, x, y); });
            });
    connect(StringGrid1, &StringGrid::MouseMoved, this, [this](Qt::KeyboardModifiers shift, int x, int y) {
        RunHandler([&] { StringGrid1MouseMove(shift, x, y); });
    });
    SetKeyPreview(this, [this](char32_t& key) { FormKeyPress(key); });
    SetOnActivate([this] { FormActivate(); });
    SetOnCloseQuery([this](bool& canClose) { FormCloseQuery(canClose); });

    // The grid is the control that holds the focus first; FormActivate overrides it.
    StringGrid1->setFocus();
    RunHandler([this] { FormCreate(); });
}

void TForm1::CreateMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    Datei1 = MainMenu1->addMenu(QStringLiteral("&Datei"));
    CreateTableCommands();
    Datei1->addSeparator();
    Beenden1 = Datei1->addAction(QStringLiteral("&Beenden"));
    Beenden1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

    Neuberechnen1 = MainMenu1->addAction(QStringLiteral("&Neu berechnen (F5)"));
    Neuberechnen1->setShortcut(QKeySequence(Qt::Key_F5));

    Einzelwertberechnung1 = MainMenu1->addMenu(QStringLiteral("&Einzelwertberechnung"));
    Binomialverteilung1 = Einzelwertberechnung1->addAction(QStringLiteral("&Binomialverteilung"));
    Binomialverteilung1->setShortcut(QKeySequence(Qt::Key_F6));
    hypergeometrischeVerteilung1 =
        Einzelwertberechnung1->addAction(QStringLiteral("&hypergeometrische Verteilung"));
    hypergeometrischeVerteilung1->setShortcut(QKeySequence(Qt::Key_F7));
    GauscheSummenfunktion1 = Einzelwertberechnung1->addAction(QStringLiteral("&Normalverteilung"));
    GauscheSummenfunktion1->setShortcut(QKeySequence(Qt::Key_F8));
    Poissonverteilung1 = Einzelwertberechnung1->addAction(QStringLiteral("&Poissonverteilung"));
    Poissonverteilung1->setShortcut(QKeySequence(Qt::Key_F9));
    BinomialRangesAction =
        Einzelwertberechnung1->addAction(QStringLiteral("Binomialverteilung: Bereiche, &Tests, Intervalle"));
    BinomialRangesAction->setShortcut(QKeySequence(Qt::Key_F11));
    FourfoldAction = Einzelwertberechnung1->addAction(QStringLiteral("&Vierfeldertafel und Baumdiagramm"));
    FourfoldAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F11));
    ProbabilityCalculatorAction =
        Einzelwertberechnung1->addAction(QStringLiteral("&Wahrscheinlichkeitsrechner"));
    ProbabilityCalculatorAction->setShortcut(QKeySequence(Qt::Key_F12));
    RandomVariableAction = Einzelwertberechnung1->addAction(QStringLiteral("&Zufallsgröße"));
    RandomVariableAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
    SimulationAction = Einzelwertberechnung1->addAction(QStringLiteral("&Simulation"));
    SimulationAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));

    Berechnungbeenden1 = MainMenu1->addAction(QStringLiteral("&Berechnung beenden (Esc)"));
    Berechnungbeenden1->setShortcut(QKeySequence(Qt::Key_Escape));
    Berechnungbeenden1->setEnabled(false);

    Optionen1 = MainMenu1->addAction(QStringLiteral("&Optionen"));
    CreateViewMenu();

    QMenu* help = MainMenu1->addMenu(QStringLiteral("&Hilfe"));
    QAction* guide = help->addAction(QStringLiteral("&Kurzanleitung"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // One guide, kept open beside the windows it explains if the user likes.
    guideWindow = new GuideWindow(this);
    connect(guide, &QAction::triggered, this, [this] { ShowBeside(*guideWindow); });
    connect(help->addAction(QStringLiteral("Ü&ber Stochalon")), &QAction::triggered, this, [this] {
        AboutBox box(this);
        ShowModal(box);
    });
}

void TForm1::CreateViewMenu() {
    viewMenu = MainMenu1->addMenu(QStringLiteral("&Ansicht"));
    largerAction = viewMenu->addAction(QStringLiteral("&Größer"));
    smallerAction = viewMenu->addAction(QStringLiteral("&Kleiner"));
    normalSizeAction = viewMenu->addAction(QStringLiteral("&Normalgröße"));
    // The plus of the main keys and of the keypad (the shortcut map tries a keypad key as
    // the main one too), and "=": the keyboard map hands a symbol typed with Shift on as the
    // symbol without the Shift, so Strg+Umschalt+= of a US keyboard arrives as Strg++, and
    // Strg+Umschalt+0, the "=" of a German one, as Strg+=. A shortcut with the Shift as well
    // would make the same keys match twice, which Qt refuses as ambiguous.
    largerAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smallerAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    normalSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    Zoom& zoom = Zoom::Instance();
    connect(largerAction, &QAction::triggered, &zoom, &Zoom::Larger);
    connect(smallerAction, &QAction::triggered, &zoom, &Zoom::Smaller);
    connect(normalSizeAction, &QAction::triggered, &zoom, &Zoom::Normal);
}

void TForm1::CreateTableCommands() {
    copyCellAction = Datei1->addAction(QStringLiteral("Zelle &kopieren"));
    copyCellAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copyTableAction = Datei1->addAction(QStringLiteral("Tabelle k&opieren"));
    copyTableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    saveTableAction = Datei1->addAction(QStringLiteral("Tabelle &speichern unter…"));
    saveTableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    printAction = Datei1->addAction(QStringLiteral("&Drucken…"));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    savePdfAction = Datei1->addAction(QStringLiteral("Als &PDF speichern…"));
    Datei1->addSeparator();
    // F2, the key that edits a cell in a spreadsheet, edits what a column holds here.
    columnProbabilityAction = Datei1->addAction(QStringLiteral("Neue &Wahrscheinlichkeit für diese Spalte…"));
    columnProbabilityAction->setShortcut(QKeySequence(Qt::Key_F2));

    connect(copyCellAction, &QAction::triggered, this, Guarded([this] { tableExport_->CopyCellClick(); }));
    connect(copyTableAction, &QAction::triggered, this, Guarded([this] { tableExport_->CopyTableClick(); }));
    connect(saveTableAction, &QAction::triggered, this, Guarded([this] { tableExport_->SaveTableClick(); }));
    connect(printAction, &QAction::triggered, this, Guarded([this] { tableExport_->PrintClick(); }));
    connect(savePdfAction, &QAction::triggered, this, Guarded([this] { tableExport_->SavePdfClick(); }));
    connect(columnProbabilityAction, &QAction::triggered, this,
            Guarded([this] { ColumnProbabilityClick(); }));
}

void TForm1::UpdateTableCommands() {
    for (QAction* command : {copyCellAction, copyTableAction, saveTableAction, printAction, savePdfAction,
                             columnProbabilityAction})
        command->setEnabled(!run_->Running());
}

void TForm1::CreateToolBar() {
    ToolBar1 = new ToolBar(kToolItemHeight);
    ToolButton2 = ToolBar1->AddGap(41);

    SpinEdit1 = ToolBar1->Add(new SpinEdit, 57);
    SpinEdit1->SetMinValue(kMinTableN);
    SpinEdit1->SetMaxValue(kMaxTableN);
    SpinEdit1->SetMaxLength(5);
    SpinEdit1->SetValue(kStartN);
    SpinEdit1->setAccessibleName(QStringLiteral("Anzahl der Elemente (n)"));

    ToolButton1 = ToolBar1->AddGap(8);
    const Qt::Alignment centred = Qt::AlignLeft | Qt::AlignVCenter;
    Label1 = ToolBar1->Add(ToolLabel("Anzahl der Elemente (n)", centred, kFormFontPixels), 171);
    ToolButton3 = ToolBar1->AddGap(36);
    // Our font sets the formula narrower than its box; aligned right it meets the
    // binomial coefficient that follows.
    Label2 = ToolBar1->Add(ToolLabel("F(n,p,k) = B(n,p,0) + .. + B(n,p,k) mit B(n,p,k) = (",
                                     Qt::AlignRight | Qt::AlignVCenter, kFormFontPixels),
                           330);
    // Word-wrapped in its narrow width, n stands above k.
    Label3 = ToolBar1->Add(ToolLabel("n k", Qt::AlignHCenter | Qt::AlignVCenter, kTinyFontPixels), 6);
    Label3->setWordWrap(true);
    // ")p" aligned right meets its raised exponent. "(1-p)" is narrower in our font than
    // the 33 pixels laid out for it; its box is cut to the text, so that the exponent
    // follows it closely.
    Label5 = ToolBar1->Add(ToolLabel(")p", Qt::AlignRight | Qt::AlignVCenter, kFormFontPixels), 14);
    Label6 = ToolBar1->Add(ExponentLabel("k"), 6);
    Label7 = ToolLabel("(1-p)", Qt::AlignLeft | Qt::AlignVCenter, kFormFontPixels);
    ToolBar1->Add(Label7, std::min(33, Label7->fontMetrics().horizontalAdvance(Label7->text()) + 1));
    Label8 = ToolBar1->Add(ExponentLabel("n-k"), 15);
}

void TForm1::Beenden1Click() {
    close();
}

void TForm1::FormCreate() {
    const TableRun::Build build(*run_);
    run_->LayOut();
    FormPaint();
}

void TForm1::FormPaint() {
    run_->Compute();
}

void TForm1::Neuberechnen1Click() {
    Berechnungbeenden1->setEnabled(true);
    Neuberechnen1->setEnabled(false);
    {
        // The menu is idle again however the build ends, also by a fault.
        const auto idle = qScopeGuard([this] {
            Berechnungbeenden1->setEnabled(false);
            Neuberechnen1->setEnabled(true);
        });
        FormCreate();
    }
    StringGrid1->setFocus();
    SpinEdit1->setFocus();
}

void TForm1::StringGrid1DblClick() {
    Binomialverteilung1Click();
}

void TForm1::Berechnungbeenden1Click() {
    table.StopRequested = true;
}

void TForm1::FormActivate() {
    SpinEdit1->setFocus();
}

void TForm1::Optionen1Click() {
    const std::optional<TableOptions> chosen = dialogs.ShowForm3(table.Options());
    StringGrid1->setFocus();
    if (chosen) {
        table.SetOptions(*chosen);
        FormCreate();
    }
}

void TForm1::FormKeyPress(char32_t& key) {
    if (key == kBackspace)
        key = 0;
}

void TForm1::FormCloseQuery(bool& canClose) {
    if (Berechnungbeenden1->isEnabled()) {
        InformationBox(QStringLiteral("Bevor Sie dieses Programm beenden können, müssen Sie erst die "
                                      "\rBerechnung stoppen (Esc)!"));
        canClose = false;
        return;
    }
    canClose = ConfirmationBox(QStringLiteral("Wollen Sie dieses Programm wirklich beenden?"));
}

void TForm1::Binomialverteilung1Click() {
    dialogs.ShowForm2();
}

void TForm1::hypergeometrischeVerteilung1Click() {
    dialogs.ShowForm4();
}

void TForm1::GauscheSummenfunktion1Click() {
    dialogs.ShowForm5();
}

void TForm1::Poissonverteilung1Click() {
    dialogs.ShowForm6();
}

void TForm1::BinomialRangesClick() {
    dialogs.ShowBinomialRanges();
}

} // namespace stochalon
