// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The main window's table commands: the table on the clipboard, in a CSV file, on the
// printer and in a PDF file, always as the grid shows it.

#include "app/mainform.h"

#include "core/tablesheet.h"
#include "platform/application.h"
#include "platform/busycursor.h"
#include "platform/dialogactivation.h"
#include "platform/exportprogress.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/safefile.h"
#include "platform/savedialog.h"
#include "platform/stringgrid.h"
#include "print/tablepages.h"
#include "print/tablepdf.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

namespace stochalon {
namespace {

char UserSeparator() {
    return Application::Instance().DecimalSeparator();
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name every copy of the table proposes for its file (save dialogs, the print dialog's
// print to a file, the printer's document name): safe on every file system, without blanks,
// colons or "≤".
QString TableFileBaseName(std::int32_t n) {
    return QStringLiteral("Binomialtabelle_n%1").arg(n);
}

// A file the table is saved to: the dialog's caption, the file type and its suffix.
struct FileKind {
    const char* caption;
    const char* filter;
    const char* suffix;
};

constexpr FileKind kCsvFile{"Tabelle speichern unter", "CSV-Dateien (*.csv)", "csv"};
constexpr FileKind kPdfFile{"Als PDF speichern", "PDF-Dateien (*.pdf)", "pdf"};

// Asks for the file and writes it with `write`, which returns the failure message or
// nothing; a failure is reported.
void SaveTable(QWidget* window, std::int32_t n, const FileKind& kind,
               const std::function<std::optional<QString>(const QString& path)>& write) {
    const QString path = AskSaveFileName(window, QString::fromUtf8(kind.caption),
                                         TableFileBaseName(n) + u'.' + QLatin1String(kind.suffix),
                                         QString::fromUtf8(kind.filter));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = write(path))
        ErrorBox(*failure);
}

// The preview draws on a recording of its own while it makes its pages.
bool IsPreview(QPrinter& printer) {
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

// True when the print dialog chose to print into a PDF file rather than on a printer. The
// preview's printer names the file too, but draws on its recording.
bool PrintsToFile(QPrinter& printer) {
    return !IsPreview(printer) && printer.outputFormat() == QPrinter::PdfFormat &&
           !printer.outputFileName().isEmpty();
}

// The preview at 85 % of the screen's available height and about as wide as a landscape
// page at that height, with the page fitted to the width, so that its text reads. Its zoom
// box keeps Qt's "93.7%": the preview writes the factor with a point and reads a typed one
// back the same way, so a comma there would not be understood.
void SizePreview(QPrintPreviewDialog& preview, QWidget* window) {
    const QRect available = window->screen()->availableGeometry();
    const int height = available.height() * 17 / 20;
    const int width = std::min(available.width() * 9 / 10, height * 3 / 2);
    preview.resize(width, height);
    preview.move(available.center() - QPoint(width / 2, height / 2));
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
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
    TableSheet sheet(StringGrid1->RowCount() - 1, table.Decimals, std::move(titles));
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
    SaveTable(this, table.TableN, kCsvFile, [this](const QString& path) {
        const QByteArray text =
            QByteArray::fromStdString(CsvText(ShownTable(), CsvFormatFor(UserSeparator())));
        const BusyCursor hourglass{this, StringGrid1};
        return SaveSafely(path, [&text](QIODevice& device) { return WriteAll(device, text); });
    });
}

void TForm1::Drucken1Click() {
    const TableSheet sheet = ShownTable();
    const char separator = UserSeparator();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TableFileBaseName(sheet.n));
    // Without a printer the print dialog offers only the PDF file; it proposes this one.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(
            QDir(SaveFolder()).filePath(TableFileBaseName(sheet.n) + QStringLiteral(".pdf")));
    PrepareTablePages(printer, sheet, separator);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        RunHandler([&] {
            if (PrintsToFile(*target)) {
                // Into the file as a whole or not at all, as every save of the program.
                std::optional<QString> failure;
                {
                    ExportProgress progress(&preview, QStringLiteral("Drucken"));
                    failure = SaveTablePdf(
                        sheet, separator, target->outputFileName(),
                        [&progress](int done, int total) { return progress.Update(done, total); }, target);
                }
                if (failure)
                    ErrorBox(*failure);
                return;
            }
            const bool previewing = IsPreview(*target);
            ExportProgress progress(&preview,
                                    previewing ? QStringLiteral("Druckvorschau") : QStringLiteral("Drucken"));
            RenderTablePages(*target, sheet, separator, [&](int done, int total) {
                if (progress.Update(done, total))
                    return true;
                if (!previewing)
                    target->abort();
                return false;
            });
            // A preview stopped half-way is of no use: it closes.
            if (progress.Stopped() && previewing)
                QTimer::singleShot(0, &preview, &QDialog::reject);
        });
    });
    SizePreview(preview, this);
    {
        const DialogActivationReturn activation;
        preview.exec();
    }
    ReturnActivationAfterDialog(this);
}

void TForm1::AlsPDFspeichern1Click() {
    SaveTable(this, table.TableN, kPdfFile, [this](const QString& path) {
        const TableSheet sheet = ShownTable();
        ExportProgress progress(this, QStringLiteral("Als PDF speichern"));
        return SaveTablePdf(sheet, UserSeparator(), path,
                            [&progress](int done, int total) { return progress.Update(done, total); });
    });
}

} // namespace stochalon
