// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/messageboxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QPointer>
#include <QPushButton>

namespace stochalon {
namespace {

// The owner the last box handed activation back to. Activation arrives later, so a box
// that opens right after another (an error after the input box) finds no active window
// yet and belongs to this one.
QPointer<QWidget>& LastOwner() {
    static QPointer<QWidget> owner;
    return owner;
}

// The window a box belongs to, so that it is modal to it and centred over it.
QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* last = LastOwner();
    return last && last->isVisible() ? last : nullptr;
}

// Hands activation back to the box's owner as the box closes, so that the owner's keys
// work at once also where no window manager does it.
void ReturnActivation(QWidget* owner) {
    LastOwner() = owner;
    if (owner && owner->isVisible() && !owner->isActiveWindow())
        owner->activateWindow();
}

// A box as narrow as a short text ("n > 0!") would cut its caption in the title bar; the
// caption, the window manager's buttons and the icon beside it need this much room.
void KeepCaptionVisible(QMessageBox& box) {
    constexpr int kTitleBarAllowance = 120;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarAllowance;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
}

} // namespace

bool ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text, BoxButtons buttons) {
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, caption, lines, QMessageBox::NoButton, BoxOwner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* accept = nullptr;
    if (buttons == BoxButtons::Ok) {
        accept = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(accept);
    } else {
        accept = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        box.setEscapeButton(box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole));
    }
    box.setDefaultButton(accept);
    KeepCaptionVisible(box);
    box.exec();
    ReturnActivation(box.parentWidget());
    return box.clickedButton() == accept;
}

void ErrorBox(const QString& text) {
    ShowMessageBox(QMessageBox::Critical, QStringLiteral("Fehler"), text, BoxButtons::Ok);
}

void InformationBox(const QString& text) {
    ShowMessageBox(QMessageBox::Information, QStringLiteral("Information"), text, BoxButtons::Ok);
}

bool ConfirmationBox(const QString& text) {
    return ShowMessageBox(QMessageBox::Question, QStringLiteral("Bestätigung"), text, BoxButtons::YesNo);
}

void ReturnActivationAfterDialog(QWidget* owner) {
    ReturnActivation(owner);
}

std::optional<QString> InputBox(const QString& caption, const QString& prompt, const QString& text) {
    QInputDialog box(BoxOwner());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(text);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Abbrechen"));
    const bool accepted = box.exec() == QDialog::Accepted;
    ReturnActivation(box.parentWidget());
    if (!accepted)
        return std::nullopt;
    return box.textValue();
}

} // namespace stochalon
