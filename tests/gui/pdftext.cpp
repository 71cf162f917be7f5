// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "tests/gui/pdftext.h"

#include "tests/gui/modal.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

// Starts the program and waits up to 60 seconds. A timeout or a nonzero exit code records a
// non-fatal test failure and returns an empty string, so each caller below sees empty output
// rather than stopping the test. On success, standard output is decoded as UTF-8.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed on " << arguments.join(u' ').toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Builds the pdftotext command line, which always uses -layout. The page range is added only when
// first > 0, so last is ignored otherwise. For example, first = 2 and last = 3 give "-layout -f 2
// -l 3 path -". The final "-" sends the text to standard output, which Run returns.
QString PdfText(const QString& path, int first, int last) {
    QStringList arguments{QStringLiteral("-layout")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last);
    return Run(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// Looks for the line of pdfinfo output that reads like "Pages:   12". The regex is static, so it
// is compiled once. When Run fails it returns an empty string, which does not match, so the result
// is 0.
int PdfPageCount(const QString& path) {
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    const auto match = pages.match(Run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<int> PdfImageWidths(const QString& path) {
    // "page num type width height …", after two lines of headings.
    QList<int> widths;
    // Skips the first two heading lines of pdfimages -list. simplified() collapses runs of spaces
    // into one, so columns[3] is the width. Lines with four or fewer columns are dropped, such as
    // the empty piece after the final newline.
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() > 3)
            widths << columns[3].toInt();
    }
    return widths;
}

void PrintThroughPreview(QWidget* printButton, const QString& path) {
    // The handler is registered before the click because the click opens the preview. The
    // ASSERT_NE returns from the lambda only. Printing goes to a PDF file at path, and the preview
    // is then rejected so that it closes.
    OnNextModal([&path](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr) << modal->metaObject()->className();
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(path);
        preview->findChild<QPrintPreviewWidget*>()->print();
        preview->reject();
    });
    QTest::mouseClick(printButton, Qt::LeftButton);
}

QStringList TableRows(const QString& pageText) {
    // Matches lines that start with optional spaces, a count k, whitespace, then 0 or 1 with
    // either "." or "," and four digits. For example, "  12   0,4567 …" matches. Headings and page
    // numbers do not match. The end of the line is not checked.
    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s+[01][.,]\\d{4}"));
    QStringList rows;
    for (const QString& line : pageText.split(u'\n'))
        if (row.match(line).hasMatch())
            rows << line.trimmed();
    return rows;
}

} // namespace stochalon::test
