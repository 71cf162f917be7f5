// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/tableexport.h"

#include "app/tablerun.h"
#include "core/tablesheet.h"
#include "core/tablestate.h"
#include "platform/application.h"
#include "platform/busycursor.h"
#include "platform/dialogactivation.h"
#include "platform/exportprogress.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/safefile.h"
#include "platform/savedialog.h"
#include "platform/statusbar.h"
#include "platform/stringgrid.h"
#include "print/tablepages.h"
#include "print/tablepdf.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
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

// The status bar's first panel while an export runs, put back afterwards: it says
// "bereit!" only when nothing is under way.
class ExportStatus {
  public:
    explicit ExportStatus(StatusBar* status) : status_(status), before_(status->PanelText(0)) {
        status_->SetPanelText(0, QStringLiteral("  Ausgabe läuft …"));
    }
    ~ExportStatus() { status_->SetPanelText(0, before_); }
    ExportStatus(const ExportStatus&) = delete;
    ExportStatus& operator=(const ExportStatus&) = delete;

  private:
    StatusBar* status_;
    QString before_;
};

} // namespace

TableExport::TableExport(QWidget* window, StringGrid* grid, const TableState& table, const TableRun& run,
                         StatusBar* status)
    : window_(window), grid_(grid), table_(table), run_(run), status_(status) {}

bool TableExport::MayExport(const TableSheet& sheet, const char* action) const {
    const auto note = IncompleteNote(sheet);
    return !note || ConfirmationBox(FromUtf8(*note + " Trotzdem " + action + "?"));
}

TableSheet TableExport::ShownTable() const {
    std::array<std::string, kSheetColumns> titles;
    for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column)
        titles[static_cast<std::size_t>(column - 1)] = grid_->Cell(column, 0).toStdString();
    TableSheet sheet(grid_->RowCount() - 1, table_.Decimals, std::move(titles));
    sheet.stoppedAt = run_.StoppedAt();
    for (std::int32_t k = 0; k < sheet.n; ++k)
        for (int column = kFirstValueColumn; column <= kLastValueColumn; ++column)
            sheet.Cell(k, column) = grid_->Cell(column, k + 1).toStdString();
    return sheet;
}

void TableExport::CopyCellClick() const {
    const std::string cell = grid_->Cell(grid_->Col(), grid_->Row()).toStdString();
    QGuiApplication::clipboard()->setText(FromUtf8(WithSeparator(cell, UserSeparator())));
}

void TableExport::CopyTableClick() const {
    const TableSheet sheet = ShownTable();
    auto* data = new QMimeData;
    data->setText(FromUtf8(TabSeparatedText(sheet, UserSeparator())));
    data->setHtml(FromUtf8(HtmlText(sheet, UserSeparator())));
    QGuiApplication::clipboard()->setMimeData(data);
}

void TableExport::SaveTableClick() const {
    const TableSheet sheet = ShownTable();
    if (!MayExport(sheet, "speichern"))
        return;
    SaveTable(window_, table_.TableN, kCsvFile, [this, &sheet](const QString& path) {
        const QByteArray text = QByteArray::fromStdString(CsvText(sheet, CsvFormatFor(UserSeparator())));
        const ExportStatus status(status_);
        const BusyCursor hourglass{window_, grid_};
        return SaveSafely(path, [&text](QIODevice& device) { return WriteAll(device, text); });
    });
}

void TableExport::PrintClick() const {
    const TableSheet sheet = ShownTable();
    if (!MayExport(sheet, "drucken"))
        return;
    const ExportStatus status(status_);
    const char separator = UserSeparator();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TableFileBaseName(sheet.n));
    // Without a printer the print dialog offers only the PDF file; it proposes this one.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(
            QDir(SaveFolder()).filePath(TableFileBaseName(sheet.n) + QStringLiteral(".pdf")));
    PrepareTablePages(printer, sheet, separator);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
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
    SizePreview(preview, window_);
    {
        const DialogActivationReturn activation;
        preview.exec();
    }
    ReturnActivationAfterDialog(window_);
}

void TableExport::SavePdfClick() const {
    const TableSheet sheet = ShownTable();
    if (!MayExport(sheet, "speichern"))
        return;
    SaveTable(window_, table_.TableN, kPdfFile, [this, &sheet](const QString& path) {
        const ExportStatus status(status_);
        ExportProgress progress(window_, QStringLiteral("Als PDF speichern"));
        return SaveTablePdf(sheet, UserSeparator(), path,
                            [&progress](int done, int total) { return progress.Update(done, total); });
    });
}

} // namespace stochalon
