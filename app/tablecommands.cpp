// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The main window's table commands: the table on the clipboard, in a CSV file, on the
// printer and in a PDF file, always as the grid shows it.

#include "app/mainform.h"

#include "core/state.h"
#include "core/tablesheet.h"
#include "platform/application.h"
#include "platform/busycursor.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/stringgrid.h"
#include "print/tablepages.h"
#include "print/tablepdf.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

namespace stochalon {
namespace {

char UserSeparator() {
    return Application::Instance().DecimalSeparator();
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Through a temporary file that replaces `path` only when complete: a failed save leaves
// no half file, and an older file stays as it was.
bool SaveText(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A file the table is saved to: the dialog's caption, the file type and its suffix.
struct FileKind {
    const char* caption;
    const char* filter;
    const char* suffix;
};

constexpr FileKind kCsvFile{"Tabelle speichern unter", "CSV-Dateien (*.csv)", "csv"};
constexpr FileKind kPdfFile{"Als PDF speichern", "PDF-Dateien (*.pdf)", "pdf"};

// Asks for the file, proposing a name after the table; empty when cancelled. The dialog
// is gone when this returns, so that a message box that follows belongs to the window.
QString AskSavePath(QWidget* window, std::int32_t n, const FileKind& kind) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString suffix = QString::fromLatin1(kind.suffix);
    const QString name = QStringLiteral("Binomialtabelle n=%1.%2").arg(n).arg(suffix);
    QFileDialog dialog(window, QString::fromUtf8(kind.caption), QDir(folder).filePath(name),
                       QString::fromUtf8(kind.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    ReturnActivationAfterDialog(window);
    if (!accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Asks for the file and writes it with `write` under the hourglass; a file that could not
// be written is reported.
void SaveTable(QWidget* window, QWidget* grid, std::int32_t n, const FileKind& kind,
               const std::function<bool(const QString& path)>& write) {
    const QString path = AskSavePath(window, n, kind);
    if (path.isEmpty())
        return;
    bool written = false;
    {
        const BusyCursor hourglass{window, grid};
        written = write(path);
    }
    if (!written)
        ErrorBox(FromUtf8(FileNotWrittenMessage(QDir::toNativeSeparators(path).toStdString())));
}

} // namespace

void TForm1::CreateTableCommands() {
    Zellekopieren1 = Datei1->addAction(QStringLiteral("Zelle &kopieren"));
    Zellekopieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Tabellekopieren1 = Datei1->addAction(QStringLiteral("Tabelle k&opieren"));
    Tabellekopieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    Tabellespeichernunter1 = Datei1->addAction(QStringLiteral("Tabelle &speichern unter…"));
    Tabellespeichernunter1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Drucken1 = Datei1->addAction(QStringLiteral("&Drucken…"));
    Drucken1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    AlsPDFspeichern1 = Datei1->addAction(QStringLiteral("Als &PDF speichern…"));

    connect(Zellekopieren1, &QAction::triggered, this, Guarded([this] { Zellekopieren1Click(); }));
    connect(Tabellekopieren1, &QAction::triggered, this, Guarded([this] { Tabellekopieren1Click(); }));
    connect(Tabellespeichernunter1, &QAction::triggered, this,
            Guarded([this] { Tabellespeichernunter1Click(); }));
    connect(Drucken1, &QAction::triggered, this, Guarded([this] { Drucken1Click(); }));
    connect(AlsPDFspeichern1, &QAction::triggered, this, Guarded([this] { AlsPDFspeichern1Click(); }));
}

void TForm1::UpdateTableCommands() {
    for (QAction* command :
         {Zellekopieren1, Tabellekopieren1, Tabellespeichernunter1, Drucken1, AlsPDFspeichern1})
        command->setEnabled(buildsRunning_ == 0);
}

TableSheet TForm1::ShownTable() const {
    std::array<std::string, kSheetColumns> titles;
    for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column)
        titles[static_cast<std::size_t>(column - 1)] = StringGrid1->Cell(column, 0).toStdString();
    TableSheet sheet(StringGrid1->RowCount() - 1, Decimals, std::move(titles));
    for (std::int32_t k = 0; k < sheet.n; ++k)
        for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column)
            sheet.Cell(k, column) = StringGrid1->Cell(column, k + 1).toStdString();
    return sheet;
}

void TForm1::Zellekopieren1Click() {
    const std::string cell = StringGrid1->Cell(StringGrid1->Col(), StringGrid1->Row()).toStdString();
    QGuiApplication::clipboard()->setText(FromUtf8(WithSeparator(cell, UserSeparator())));
}

void TForm1::Tabellekopieren1Click() {
    const TableSheet sheet = ShownTable();
    auto* data = new QMimeData;
    data->setText(FromUtf8(TabSeparatedText(sheet, UserSeparator())));
    data->setHtml(FromUtf8(HtmlText(sheet, UserSeparator())));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::Tabellespeichernunter1Click() {
    SaveTable(this, StringGrid1, TableN, kCsvFile, [this](const QString& path) {
        return SaveText(path, CsvText(ShownTable(), CsvFormatFor(UserSeparator())));
    });
}

void TForm1::Drucken1Click() {
    const TableSheet sheet = ShownTable();
    const char separator = UserSeparator();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(FromUtf8(SheetTitle(sheet.n)));
    PrepareTablePages(printer, sheet, separator);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter* target) { RenderTablePages(*target, sheet, separator); });
    preview.exec();
    ReturnActivationAfterDialog(this);
}

void TForm1::AlsPDFspeichern1Click() {
    SaveTable(this, StringGrid1, TableN, kPdfFile,
              [this](const QString& path) { return WriteTablePdf(ShownTable(), UserSeparator(), path); });
}

} // namespace stochalon
