// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// Saving a file as a whole or not at all: what is left after a failure or a stop, and the
// cause the message names, for targets of every kind (the tests run as root: devices are
// made with mknod, a full disk is a tiny tmpfs).

#include "core/tablesheet.h"
#include "core/tablestate.h"
#include "dialogs/binomialchart.h"
#include "dialogs/chartexport.h"
#include "platform/safefile.h"
#include "print/tablepdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace stochalon::test {
namespace {

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nicht lesbar)");
}

void WriteOld(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt");
}

std::optional<QString> SaveBytes(const QString& path, const QByteArray& bytes) {
    return SaveSafely(path, [&](QIODevice& device) { return WriteAll(device, bytes); });
}

mode_t TypeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

class SafeFileTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const { return QDir(folder.path()).filePath(QString::fromUtf8(name)); }
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }

    QTemporaryDir folder;
};

TEST_F(SafeFileTest, ASaveReplacesTheOldFileOnlyWhenComplete) {
    const QString path = Path("tabelle.csv");
    WriteOld(path);
    // Stopped half-way: no message, the old file as it was, nothing left over.
    EXPECT_EQ(SaveSafely(path,
                         [](QIODevice& device) {
                             device.write("neu, aber nur halb");
                             return false;
                         }),
              std::nullopt);
    EXPECT_EQ(Content(path), "alt");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("tabelle.csv")});
    EXPECT_EQ(SaveBytes(path, "neu"), std::nullopt);
    EXPECT_EQ(Content(path), "neu");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("tabelle.csv")});
}

TEST_F(SafeFileTest, TheMessageNamesTheCauseAndNothingChanges) {
    const QString fifo = Path("fifo.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = Path("null.pdf"); // a copy of /dev/null
    ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("ordner.csv")));
    const QString notRegular =
        QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern ein "
                       "Gerät, eine Pipe oder ein Socket; so etwas wird nicht überschrieben");
    const struct {
        QString path;
        QString cause;
    } cases[] = {
        {fifo, notRegular},
        {device, notRegular},
        {Path("ordner.csv"), QStringLiteral("Unter diesem Namen gibt es schon einen Ordner")},
        {Path("fehlt/tabelle.csv"), QStringLiteral("Den Ordner „%1“ gibt es nicht").arg(Path("fehlt"))},
        {Path("fifo.csv/tabelle.csv"), QStringLiteral("Den Ordner „%1“ gibt es nicht").arg(fifo)},
        // Nobody, root included, creates files in /proc or /sys.
        {QStringLiteral("/proc/tabelle.csv"),
         QStringLiteral("Im Ordner „/proc“ lassen sich keine Dateien anlegen")},
        {QStringLiteral("/sys/tabelle.csv"), QStringLiteral("Sie dürfen im Ordner „/sys“ nicht schreiben")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveBytes(c.path, "neu"),
                  QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.").arg(c.path, c.cause));
    }
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
    EXPECT_EQ(TypeOf(device), S_IFCHR);
    EXPECT_EQ(TypeOf(Path("ordner.csv")), S_IFDIR);
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_TRUE(QDir(QStringLiteral("/proc")).entryList({QStringLiteral("tabelle*")}).isEmpty());
}

TEST_F(SafeFileTest, AFullDiskIsNamedAndTheOldFileStays) {
    const QByteArray where = QFile::encodeName(folder.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "a tmpfs of its own needs root";
    const QString path = Path("tabelle.csv");
    WriteOld(path);
    EXPECT_EQ(SaveBytes(path, QByteArray(64 * 1024, 'x')),
              QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist kein "
                             "Platz mehr frei.")
                  .arg(path));
    EXPECT_EQ(Content(path), "alt");
    // The PDF writer's small writes fill the disk on the way.
    const QString pdf = Path("tabelle.pdf");
    EXPECT_EQ(SaveTablePdf(ComputeTableSheet(100, TableOptions{}), '.', pdf),
              QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Auf dem Datenträger ist kein "
                             "Platz mehr frei.")
                  .arg(pdf));
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("tabelle.csv")});
    EXPECT_EQ(::umount(where.constData()), 0);
}

// The chart's PNG and SVG go through the same save: an old picture stays when the new one
// cannot be written, and is replaced whole when it can.
TEST_F(SafeFileTest, TheChartIsSavedWholeOrNotAtAll) {
    BinomialChart chart;
    chart.resize(400, 300);
    chart.Show(BinomialBars(20, 0.5L, {0, 20}), {}, QStringLiteral("n = 20"), '.');
    const QString fifo = Path("bild.svg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(
        SaveChart(&chart, fifo).value_or(QString()).contains(QStringLiteral("keine gewöhnliche Datei")));
    EXPECT_EQ(TypeOf(fifo), S_IFIFO);
    for (const char* name : {"bild.png", "bild2.svg"}) {
        const QString path = Path(name);
        WriteOld(path);
        EXPECT_EQ(SaveChart(&chart, path), std::nullopt) << name;
        EXPECT_NE(Content(path), "alt") << name;
    }
    EXPECT_EQ(QImage(Path("bild.png")).size(), chart.size() * 2); // twice the pixels on screen
    EXPECT_TRUE(Content(Path("bild2.svg")).contains("<svg"));
    EXPECT_EQ(Entries().size(), 3);
}

// A path in the message cannot act on the terminal or the message box, and a long one keeps
// its file name; a symbolic link that points nowhere yet names the folder the file would go to.
TEST_F(SafeFileTest, TheMessageShowsThePathHarmlessAndTheLinksFolder) {
    const QString missing = Path("fehlt\x1B[2J\n");
    const QString escapedMissing = QString(folder.path()) + QStringLiteral("/fehlt\\x1B[2J\\n");
    EXPECT_EQ(
        SaveBytes(missing + QStringLiteral("/tabelle.csv"), "neu"),
        QStringLiteral("Die Datei „%1/tabelle.csv“ konnte nicht geschrieben werden: Den Ordner „%1“ gibt "
                       "es nicht.")
            .arg(escapedMissing));

    const QString deep = Path("") + QString(120, QLatin1Char('o')) + QStringLiteral("/tabelle.csv");
    const auto message = SaveBytes(deep, "neu");
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(QStringLiteral("Die Datei „") + folder.path())) << message->toStdString();
    EXPECT_TRUE(message->contains(QStringLiteral("…/tabelle.csv“ konnte nicht"))) << message->toStdString();

    const QString link = Path("verweis.csv");
    const QString target = Path("ziele/tabelle.csv");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(SaveBytes(link, "neu"),
              QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Den Ordner „%2“ gibt es nicht.")
                  .arg(link, Path("ziele")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(PathFromBytes, InvalidUtf8IsRefusedAndShownEscaped) {
    EXPECT_EQ(PathFromBytes("Übung/tabelle.pdf"), QStringLiteral("Übung/tabelle.pdf"));
    EXPECT_EQ(PathFromBytes("tab\xff"
                            "elle.pdf"),
              std::nullopt);
    EXPECT_EQ(PathFromBytes("\xc3"
                            ".pdf"),
              std::nullopt);
    EXPECT_EQ(InvalidPathMessage("Ü\x01tab\xff"
                                 "elle.pdf"),
              "Der Dateiname „Ü\\x01tab\\xFFelle.pdf“ ist kein gültiger UTF-8-Text; bitte geben Sie einen "
              "anderen Namen an.");
}

} // namespace
} // namespace stochalon::test
