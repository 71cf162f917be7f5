// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/safefile.h"

#include "platform/savedialog.h"

#include "core/quotedtext.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace stochalon {
namespace {

// Not an errno value: something other than a regular file or a folder is under the name.
constexpr int kNotRegularFile = -1;
// Not an errno value: the file exists and may not be replaced.
constexpr int kFileNotWritable = -2;

// True when the file system that holds `path`'s folder has no block left for us: the cause
// of a failed write the system did not name (a write that took only part of its bytes).
bool DiskFull(const QString& path) {
    struct statvfs info {};
    return ::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &info) == 0 &&
           info.f_bavail == 0;
}

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Where a save to `path` writes: the target of a symbolic link, even one that points
// nowhere yet, for the file is created there.
QString WrittenPath(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// A path as a message shows it: control characters escaped, a long one cut in the middle.
QString ShownPath(const QString& path) {
    return QString::fromStdString(QuotedPath(Native(QDir::toNativeSeparators(path)).toStdString()));
}

QString FolderOf(const QString& path) {
    return ShownPath(QFileInfo(WrittenPath(path)).absolutePath());
}

// What keeps `path` from being written, found before anything is created: 0 when nothing
// does. QSaveFile would put a regular file in the place of a device or a pipe, so these are
// refused here; the folder's faults are told apart while they can be.
int TargetProblem(const QString& path) {
    if (path.isEmpty())
        return ENOENT;
    struct stat info {};
    if (::stat(Native(path).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return EISDIR;
        if (!S_ISREG(info.st_mode))
            return kNotRegularFile;
        if (::access(Native(path).constData(), W_OK) != 0)
            return errno == EACCES ? kFileNotWritable : errno;
    } else if (errno != ENOENT) {
        return errno;
    }
    const QByteArray folder = Native(QFileInfo(WrittenPath(path)).absolutePath());
    if (::stat(folder.constData(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    if (::access(folder.constData(), W_OK) != 0)
        return errno;
    return 0;
}

} // namespace

QString FileFailureCause(const QString& path, int error, const QString& systemText) {
    const QString folder = FolderOf(path);
    const bool folderExists = QFileInfo(QFileInfo(WrittenPath(path)).absolutePath()).isDir();
    switch (error) {
    case kNotRegularFile:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern ein Gerät, eine "
                              "Pipe oder ein Socket; so etwas wird nicht überschrieben");
    case kFileNotWritable:
        return QStringLiteral("Sie dürfen die vorhandene Datei nicht überschreiben");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner");
    case ENOENT:
    case ENOTDIR:
        if (!folderExists)
            return QStringLiteral("Den Ordner %1 gibt es nicht").arg(folder);
        return QStringLiteral("Im Ordner %1 lassen sich keine Dateien anlegen").arg(folder);
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie dürfen im Ordner %1 nicht schreiben").arg(folder);
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei");
    case EDQUOT:
        return QStringLiteral("Ihr Speicherplatz auf dem Datenträger ist aufgebraucht");
    case EFBIG:
        return QStringLiteral("Die Datei wird zu groß für den Datenträger");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Schreibfehler");
    case EPIPE:
        return QStringLiteral("Der Empfänger der Ausgabe hat sie nicht mehr angenommen");
    default:
        return systemText.isEmpty() ? QStringLiteral("Das System nennt keinen Grund")
                                    : QStringLiteral("Das System meldet „%1“").arg(systemText);
    }
}

QString FileFailureMessage(const QString& path, int error, const QString& systemText) {
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.")
        .arg(ShownPath(path), FileFailureCause(path, error, systemText));
}

int FailureCause(const QFileDevice& file) {
    // Qt keeps only the system's text of a failure; its error code tells a full disk apart.
    if (file.error() == QFileDevice::ResourceError)
        return ENOSPC;
    for (const int error :
         {EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, ENOSPC, EDQUOT, EFBIG, ENAMETOOLONG, EIO, EPIPE})
        if (file.errorString() == qt_error_string(error))
            return error;
    return 0;
}

SafeFile::SafeFile(const QString& path) : path_(path), file_(path) {}

bool SafeFile::Open() {
    if (const int problem = TargetProblem(path_))
        return Fail(problem);
    if (file_.open(QIODevice::WriteOnly))
        return true;
    return Fail(FailureCause(file_), file_.errorString());
}

bool SafeFile::Commit() {
    // A failed write is remembered by the file, but closing it may clear the record: the
    // cause is read before.
    if (file_.error() != QFileDevice::NoError || !file_.flush()) {
        int cause = FailureCause(file_);
        if (cause == 0 && DiskFull(path_))
            cause = ENOSPC;
        const QString text = file_.errorString();
        file_.cancelWriting();
        file_.commit();
        return Fail(cause, text);
    }
    if (file_.commit())
        return true;
    return Fail(FailureCause(file_), file_.errorString());
}

bool SafeFile::Fail(int error, const QString& systemText) {
    failure_ = FileFailureMessage(path_, error, systemText);
    return false;
}

bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

std::optional<QString> SaveSafely(const QString& path, const std::function<bool(QIODevice& device)>& write) {
    SafeFile file(path);
    if (!file.Open())
        return file.Failure();
    if (!write(file.Device())) {
        // Stopped: by the user, or by the file failing under the writer.
        if (file.Device().error() == QFileDevice::NoError)
            return std::nullopt;
        file.Commit();
        return file.Failure();
    }
    if (!file.Commit())
        return file.Failure();
    RememberSaveFolder(path);
    return std::nullopt;
}

std::optional<QString> PathFromBytes(const std::string& bytes) {
    const QString path = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (path.toUtf8() != QByteArray::fromStdString(bytes))
        return std::nullopt;
    return path;
}

std::string InvalidPathMessage(const std::string& bytes) {
    return "Der Dateiname " + QuotedPath(bytes) +
           " ist kein gültiger UTF-8-Text; bitte geben Sie einen anderen Namen an.";
}

} // namespace stochalon
