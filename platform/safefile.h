// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Saving a file as a whole or not at all, and saying why not. What is written goes to a
// temporary file beside the target, which replaces the target only when it is complete: a
// failed or stopped save leaves no file behind and an older file as it was. Only a regular
// file or a new name is a target; a device, a pipe or a folder under the name is never
// replaced.

#include <QSaveFile>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace stochalon {

class SafeFile {
  public:
    explicit SafeFile(const QString& path);

    // Opens the temporary file; false, with Failure() saying why, when the target cannot be
    // written.
    bool Open();
    // Where the content goes once the file is open.
    QFileDevice& Device() { return file_; }
    // Replaces the target with what was written; false, with Failure() saying why, when
    // anything could not be written: then the target is as it was and nothing is left over.
    // Without Commit() nothing is saved.
    bool Commit();

    // The message for the user: the file and the cause the system gave, in German.
    const QString& Failure() const { return failure_; }

  private:
    bool Fail(int error, const QString& systemText = {});

    QString path_;
    QSaveFile file_;
    QString failure_;
};

// Writes all of `bytes` to `device`; a write that took only part of them is followed by one
// for the rest, so that a disk that filled up shows as the device's error. False when not
// all could be written.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

// Saves what `write` writes at `path` through a SafeFile. `write` returns false to stop;
// then nothing is saved. Returns the failure message, or nothing when the file was saved
// or stopped without a fault. A saved file's folder is where the next save dialog starts.
std::optional<QString> SaveSafely(const QString& path, const std::function<bool(QIODevice& device)>& write);

// Why a file could not be written at `path`, as a German sentence without its full stop,
// for the system's error `error` (an errno value; 0 when the system named none, then
// `systemText` stands for it).
QString FileFailureCause(const QString& path, int error, const QString& systemText = {});

// The message for a file that could not be written at `path` for the system's error
// `error` (an errno value; 0 when the system named none, then `systemText` stands for it).
QString FileFailureMessage(const QString& path, int error, const QString& systemText = {});

// The cause of the last failure of `file` as an errno value, 0 when it cannot be told.
int FailureCause(const QFileDevice& file);

// A path given as bytes (the command line's), or nothing when the bytes are not valid
// UTF-8: such a name would silently become another one.
std::optional<QString> PathFromBytes(const std::string& bytes);

// The message for a path that is not valid UTF-8, with its invalid bytes and control
// characters written as \xNN.
std::string InvalidPathMessage(const std::string& bytes);

} // namespace stochalon
