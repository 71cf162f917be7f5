// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The table commands of the main window's "Datei" menu: clipboard, CSV file, print
// preview and PDF file, driven through the real window and its dialogs.

#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"
#include "tests/gui/pdftext.h"

#include "platform/qttranslations.h"

#include "core/tablesheet.h"
#include "print/tablepages.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <cmath>

namespace stochalon::test {
namespace {

class TableCommandsTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        separator = QChar::fromLatin1(Application::Instance().DecimalSeparator());
        // Under the German test run the separator must really be the German one.
        if (const QByteArray expected = qgetenv("STOCHALON_EXPECT_SEPARATOR"); !expected.isEmpty()) {
            ASSERT_EQ(separator, QChar::fromLatin1(expected[0]));
        }
    }

    // A number text of the program as the user's settings write it.
    QString Local(QString number) const { return number.replace(u'.', separator); }

    // Types `path` into the file dialog's name field; `afterDialog` runs as the dialog
    // closes (to arrange for a message box), then Enter confirms the name.
    static void AnswerFileDialog(QWidget* modal, const QString& path,
                                 const std::function<void()>& afterDialog) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        afterDialog();
        QTest::keyClick(name, Qt::Key_Return);
    }

    // Runs `start` and answers the file dialog it opens with `path`.
    void SaveThrough(
        const std::function<void()>& start, const QString& path, std::function<void()> afterDialog = [] {}) {
        bool dialogSeen = false;
        OnNextModal([&](QWidget* modal) {
            dialogSeen = true;
            AnswerFileDialog(modal, path, afterDialog);
        });
        start();
        EXPECT_TRUE(dialogSeen);
    }

    void SaveThrough(
        QAction* command, const QString& path, std::function<void()> afterDialog = [] {}) {
        SaveThrough([command] { command->trigger(); }, path, std::move(afterDialog));
    }

    QString FileText(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    QChar separator;
    QTemporaryDir folder;
};

TEST_F(TableCommandsTest, CopiesTheSelectedCell) {
    form->StringGrid1->setFocus();
    const struct {
        int col, row;
        const char* text;
    } cases[] = {{1, 1, "0.1326"}, {4, 10, "0.9718"}, {11, 51, "0.5398"}, {21, 100, "0.8674"}};
    for (const auto& c : cases) {
        form->StringGrid1->SetTopRow(std::max(1, c.row - 5)); // the cell on screen, for the click
        QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                          form->StringGrid1->CellRect(c.col, c.row).center());
        QTest::keyClick(form->StringGrid1, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Local(QString::fromLatin1(c.text)))
            << c.col << ',' << c.row;
    }
}

TEST_F(TableCommandsTest, CopiesTheWholeTableAsTextAndHtml) {
    for (const bool showOnes : {true, false}) {
        form->table.ShowOnes = showOnes;
        PressF5();
        QTest::keyClick(form->SpinEdit1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        const QStringList lines = data->text().split(u'\n');
        ASSERT_EQ(lines.size(), 102) << showOnes; // header, k = 0 … 99, after the last "\n"
        EXPECT_TRUE(lines[0].startsWith(Local(QStringLiteral("k\t0.02\t0.03\t0.04\t0.05\t0.10\t1/6\t"))));
        EXPECT_TRUE(lines[0].endsWith(Local(QStringLiteral("\t0.97\t0.98"))));
        EXPECT_TRUE(lines[1].startsWith(Local(QStringLiteral("0\t0.1326\t0.0476\t"))));
        EXPECT_EQ(lines[100].split(u'\t').size(), 22);
        // k = 99 in the column of 0.02 reads as 1: shown, or an empty field.
        EXPECT_TRUE(lines[100].startsWith(showOnes ? Local(QStringLiteral("99\t1.0000\t"))
                                                   : QStringLiteral("99\t\t")));
        EXPECT_TRUE(lines[100].endsWith(Local(QStringLiteral("\t0.8674"))));
        EXPECT_TRUE(data->hasHtml());
        EXPECT_TRUE(data->html().contains(Local(QStringLiteral("<td align=\"right\">0.1326</td>"))));
        EXPECT_EQ(data->html().count(QStringLiteral("<tr>")), 101);
    }
}

TEST_F(TableCommandsTest, TableCommandsWaitForTheRun) {
    QList<QAction*> commands{form->copyCellAction, form->copyTableAction, form->saveTableAction,
                             form->printAction, form->savePdfAction};
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    TypeN(QStringLiteral("60"));
    QList<bool> enabledDuringRun;
    AtProgress("  2%", [&] {
        for (QAction* command : commands)
            enabledDuringRun << command->isEnabled();
        QTest::keyClick(form->StringGrid1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(form->StringGrid1, Qt::Key_C, Qt::ControlModifier);
    });
    PressF5();
    EXPECT_EQ(enabledDuringRun, QList<bool>(5, false));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    for (QAction* command : commands)
        EXPECT_TRUE(command->isEnabled()) << command->text().toStdString();
    ExpectIdle();
}

TEST_F(TableCommandsTest, SavesTheTableAsCsv) {
    TypeN(QStringLiteral("3"));
    PressF5();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("tabelle"));
    SaveThrough([this] { QTest::keyClick(form->SpinEdit1, Qt::Key_S, Qt::ControlModifier); }, path);
    const QString csv = FileText(path + QStringLiteral(".csv")); // the dialog adds the suffix
    const QString field = separator == u',' ? QStringLiteral(";") : QStringLiteral(",");
    QStringList expected{QStringLiteral("k"), QStringLiteral("0.02"), QStringLiteral("0.03")};
    EXPECT_TRUE(csv.startsWith(Local(expected.join(field)) + field)) << csv.toStdString();
    const QStringList lines = csv.split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    // F(3, 0.5, 1) = 0.5 in the column of 0.50.
    EXPECT_EQ(lines[2].split(field).value(11), Local(QStringLiteral("0.5000")));
    EXPECT_EQ(lines[3].split(field).size(), 22);
}

// A table stopped with Esc reads "bereit!" like a complete one; before it is saved or printed
// the user is asked, and what leaves the window says that it is incomplete.
TEST_F(TableCommandsTest, AStoppedTableAsksBeforeSavingAndSaysSoInTheFile) {
    TypeN(QStringLiteral("300"));
    AtProgress("  1%", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    PressF5();
    ExpectIdle();
    BoxSeen refused;
    AnswerNextBox(refused, QStringLiteral("&Nein"));
    QTest::keyClick(form->SpinEdit1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(refused.caption, QStringLiteral("Bestätigung"));
    EXPECT_EQ(refused.icon, QMessageBox::Question);
    EXPECT_EQ(refused.buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    const QRegularExpression question(
        QStringLiteral("^Die Tabelle ist unvollständig \\(Berechnung bei k = (\\d+) abgebrochen\\)\\. "
                       "Trotzdem speichern\\?$"));
    const auto match = question.match(refused.text);
    ASSERT_TRUE(match.hasMatch()) << refused.text.toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty()); // "&Nein": not even the file dialog

    const QString path = QDir(folder.path()).filePath(QStringLiteral("teil.csv"));
    BoxSeen accepted;
    bool dialogSeen = false;
    OnNextModal([&](QWidget* box) {
        accepted = Describe(box);
        ClickButton(box, QStringLiteral("&Ja"));
    });
    // The file dialog follows the box at the same depth of calls and may take its very
    // address: it is found by its type, not as a modal other than the box.
    QTimer findDialog;
    QObject::connect(&findDialog, &QTimer::timeout, form.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        findDialog.stop();
        dialogSeen = true;
        AnswerFileDialog(dialog, path, [] {});
    });
    findDialog.start(5);
    form->saveTableAction->trigger();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(accepted.text, refused.text);
    const QStringList lines = FileText(path).split(u'\n');
    ASSERT_EQ(lines.size(), 303); // the note, the header, k = 0 … 299, after the last "\n"
    EXPECT_EQ(lines[0], QStringLiteral("Die Tabelle ist unvollständig (Berechnung bei k = %1 abgebrochen).")
                            .arg(match.captured(1)));
    // The note names the row of the first empty cell.
    const QString field = separator == u',' ? QStringLiteral(";") : QStringLiteral(",");
    const int stoppedAt = match.captured(1).toInt();
    EXPECT_FALSE(lines[2 + stoppedAt - 1].split(field).contains(QString()));
    EXPECT_TRUE(lines[2 + stoppedAt].split(field).contains(QString()));

    // The clipboard gets the note as well.
    form->copyTableAction->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(lines[0] + u'\n'));
}

// A complete run after a stopped one makes the table whole again: it is saved without the
// question and without the note. The run is started by its command, as the menu starts it:
// F5 goes to the window that is active, and offscreen no window becomes active again after
// the question box has closed.
TEST_F(TableCommandsTest, ALaterCompleteRunSavesWithoutTheQuestion) {
    TypeN(QStringLiteral("300"));
    AtProgress("  1%", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    PressF5();
    BoxSeen refused;
    AnswerNextBox(refused, QStringLiteral("&Nein"));
    form->saveTableAction->trigger();
    ASSERT_TRUE(refused.text.startsWith(QStringLiteral("Die Tabelle ist unvollständig")))
        << refused.text.toStdString();

    form->Neuberechnen1->trigger();
    ExpectIdle();
    const QString path = QDir(folder.path()).filePath(QStringLiteral("ganz.csv"));
    bool asked = false;
    OnNextModal([&](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal) != nullptr) {
            asked = true;
            ClickButton(modal, QStringLiteral("&Nein"));
            return;
        }
        AnswerFileDialog(modal, path, [] {});
    });
    form->saveTableAction->trigger();
    EXPECT_FALSE(asked);
    const QStringList lines = FileText(path).split(u'\n');
    ASSERT_EQ(lines.size(), 302); // the header, k = 0 … 299, after the last "\n"
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("k"))) << lines[0].toStdString();
    const QString field = separator == u',' ? QStringLiteral(";") : QStringLiteral(",");
    EXPECT_FALSE(lines[300].split(field).contains(QString())) << lines[300].toStdString(); // k = 299
}

// While a file is written, the status bar does not say "bereit!"; afterwards it does again.
TEST_F(TableCommandsTest, TheStatusSaysNotReadyWhileAnExportRuns) {
    TypeN(QStringLiteral("3"));
    PressF5();
    QStringList statuses;
    QObject::connect(form->StatusBar1, &StatusBar::PanelTextChanged, form.get(),
                     [&statuses](int panel, const QString& text) {
                         if (panel == 0)
                             statuses << text;
                     });
    SaveThrough(form->savePdfAction, QDir(folder.path()).filePath(QStringLiteral("tabelle.pdf")));
    ASSERT_EQ(statuses.size(), 2);
    EXPECT_EQ(statuses[0], QStringLiteral("  Ausgabe läuft …"));
    ExpectIdle();
}

TEST_F(TableCommandsTest, AFailedSaveLeavesNoFileAndNamesTheCause) {
    // A FIFO stands where the CSV would go; the dialog asks before replacing it.
    const QString fifo = QDir(folder.path()).filePath(QStringLiteral("fifo.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notRegular =
        QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern ein "
                       "Gerät, eine Pipe oder ein Socket; so etwas wird nicht überschrieben");
    // Nobody, root included, creates files in /proc.
    const QString inProc = QStringLiteral("Im Ordner „/proc“ lassen sich keine Dateien anlegen");
    const struct {
        QAction* command;
        QString path;
        QString cause;
    } cases[] = {{form->saveTableAction, QStringLiteral("/proc/tabelle.csv"), inProc},
                 {form->savePdfAction, QStringLiteral("/proc/tabelle.pdf"), inProc},
                 {form->saveTableAction, fifo, notRegular}};
    for (const auto& c : cases) {
        BoxSeen seen;
        SaveThrough(c.command, c.path, [&] {
            if (!QFileInfo::exists(c.path)) {
                AnswerNextBox(seen, QStringLiteral("OK"));
                return;
            }
            OnNextModal([&seen](QWidget* modal) {
                auto* replace = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(replace, nullptr);
                AnswerNextBox(seen, QStringLiteral("OK"));
                replace->button(QMessageBox::Yes)->click();
            });
        });
        EXPECT_EQ(seen.caption, QStringLiteral("Fehler"));
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.text,
                  QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.").arg(c.path, c.cause));
        WaitUntilActive();
    }
    EXPECT_TRUE(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("tabelle*")}).isEmpty());
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("fifo.csv")});
}

// The PDF of a large table and its print preview: the progress shows over a window that
// takes no other command, and "Abbrechen" stops; a stopped PDF leaves no file, a stopped
// preview closes.
TEST_F(TableCommandsTest, ALongExportShowsItsPagesAndStopsAtAbbrechen) {
    form->table.Decimals = 9;
    TypeN(QStringLiteral("4000"));
    PressF5();
    struct Seen {
        QString caption;
        QString label;
        bool blocksTheWindow = false;
    };
    const auto stopAtTheProgress = [](Seen& seen) {
        OnNextProgress([&seen](QProgressDialog* progress) {
            seen.caption = progress->windowTitle();
            seen.label = progress->labelText();
            seen.blocksTheWindow = progress->windowModality() == Qt::ApplicationModal;
            ClickButton(progress, QStringLiteral("Abbrechen"));
        });
    };
    static const QRegularExpression page(QStringLiteral("^Seite \\d+ von (\\d+)$"));

    const QString path = QDir(folder.path()).filePath(QStringLiteral("tabelle.pdf"));
    Seen pdf;
    SaveThrough(form->savePdfAction, path, [&] { stopAtTheProgress(pdf); });
    EXPECT_EQ(pdf.caption, QStringLiteral("Als PDF speichern"));
    EXPECT_TRUE(pdf.blocksTheWindow);
    const QRegularExpressionMatch pdfPage = page.match(pdf.label);
    ASSERT_TRUE(pdfPage.hasMatch()) << pdf.label.toStdString();
    EXPECT_GT(pdfPage.captured(1).toInt(), 100);
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    WaitUntilActive();

    Seen preview;
    stopAtTheProgress(preview);
    form->printAction->trigger(); // returns when the preview has closed
    EXPECT_EQ(preview.caption, QStringLiteral("Druckvorschau"));
    EXPECT_TRUE(page.match(preview.label).hasMatch()) << preview.label.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(TableCommandsTest, SavesThePdfOfTheShownTable) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("tabelle.pdf"));
    SaveThrough(form->savePdfAction, path);
    const int pages = PdfPageCount(path);
    const QString first = PdfText(path, 1, 1);
    EXPECT_TRUE(first.contains(QString::fromUtf8("Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 100")));
    static const QRegularExpression header(QStringLiteral("^\\s*k\\s+0.02\\s+0.03\\s.*\\s0.97\\s+0.98\\s*$"),
                                           QRegularExpression::MultilineOption);
    EXPECT_TRUE(header.match(first).hasMatch()) << first.toStdString();
    const QStringList rows = TableRows(first);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows[0].startsWith(Local(QStringLiteral("0   0.1326   0.0476"))));
    EXPECT_TRUE(rows[0].endsWith(Local(QStringLiteral("0.0000"))));
    EXPECT_EQ(pages, static_cast<int>(std::ceil(100.0 / rows.size())));
    EXPECT_TRUE(first.contains(QStringLiteral("Seite 1 von %1").arg(pages)));

    const QString last = PdfText(path, pages, pages);
    EXPECT_TRUE(header.match(last).hasMatch());
    EXPECT_TRUE(TableRows(last).last().startsWith(Local(QStringLiteral("99   1.0000"))));
    EXPECT_TRUE(TableRows(last).last().endsWith(Local(QStringLiteral("0.8674"))));
    EXPECT_TRUE(last.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
}

TEST_F(TableCommandsTest, PrintShowsAPreviewOfTheTablePages) {
    int previewPages = -1;
    int expectedPages = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int height = 0;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    OnNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        previewPages = pages->pageCount();
        zoom = pages->zoomMode();
        height = preview->frameGeometry().height();
        const QPageLayout layout = preview->printer()->pageLayout();
        orientation = layout.orientation();
        expectedPages = LayOutTablePages(ComputeTableSheet(100, form->table.Options()), separator.toLatin1(),
                                         layout.paintRect(QPageLayout::Point).size())
                            .PageCount();
        preview->reject();
    });
    QTest::keyClick(form->SpinEdit1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_GT(expectedPages, 1);
    EXPECT_EQ(previewPages, expectedPages);
    // 21 columns of four decimals do not fit across a portrait page at a readable size.
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    // Large enough to read, the page as wide as the preview.
    EXPECT_GE(height, form->screen()->availableGeometry().height() * 8 / 10);
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth);
}

// The print dialog's print to a PDF file goes through the same safe save as "Als PDF
// speichern…": a pipe under the name stays a pipe, and the message says why.
TEST_F(TableCommandsTest, PrintingToAFileIsASafeSave) {
    const QString fifo = QDir(folder.path()).filePath(QStringLiteral("druck.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("gedruckt.pdf"));
    BoxSeen seen;
    QString docName;
    OnNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        docName = preview->printer()->docName();
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        // What the preview does after its print dialog chose a file.
        preview->printer()->setOutputFileName(fifo);
        AnswerNextBox(seen, QStringLiteral("OK"));
        pages->print();
        preview->printer()->setOutputFileName(path);
        pages->print();
        preview->reject();
    });
    form->printAction->trigger();
    EXPECT_EQ(docName, QStringLiteral("Binomialtabelle_n100"));
    EXPECT_TRUE(
        seen.text.startsWith(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Unter diesem "
                                            "Namen steht keine gewöhnliche Datei")
                                 .arg(fifo)))
        << seen.text.toStdString();
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(PdfText(path, 1, 1).contains(QStringLiteral("Seite 1 von")));
}

// Every file of the table proposes one name, safe on every file system, and every save
// dialog starts where the last file was saved.
TEST_F(TableCommandsTest, FilesAreNamedAfterTheTableAndDialogsStartAtTheLastFolder) {
    SaveThrough(form->saveTableAction, QDir(folder.path()).filePath(QStringLiteral("tabelle.csv")));
    for (QAction* command : {form->saveTableAction, form->savePdfAction}) {
        QString proposed;
        QString start;
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            start = dialog->directory().absolutePath();
            proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialog->reject();
        });
        command->trigger();
        EXPECT_EQ(start, QDir(folder.path()).absolutePath());
        EXPECT_EQ(proposed, command == form->savePdfAction ? QStringLiteral("Binomialtabelle_n100.pdf")
                                                           : QStringLiteral("Binomialtabelle_n100.csv"));
        WaitUntilActive();
    }
}

// The German test run: Qt's own dialogs, as the entry loads their translations, in German.
TEST(QtTranslations, QtsDialogsSpeakGermanWhateverTheSettings) {
    LoadQtTranslations(*QCoreApplication::instance());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("S&peichern"));
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
              QStringLiteral("Druckvorschau"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

} // namespace
} // namespace stochalon::test
