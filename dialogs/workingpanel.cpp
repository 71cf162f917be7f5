// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/workingpanel.h"

#include "core/workingtext.h"
#include "platform/application.h"
#include "platform/guard.h"
#include "platform/staleresult.h"
#include "print/pageprint.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace stochalon {
namespace {

// Room for a few lines at the window's smallest; a larger window gives the working more.
constexpr int kViewHeight = 120;

} // namespace

// Changed is emitted only on a real change. Write sets shownBox, which emits toggled and calls
// SetShown with the same value, and this early return ends that round trip.
void WorkingSettings::SetShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    emit Changed();
}

// Every panel sharing these settings rewrites its working only when the decimals really differ.
void WorkingSettings::SetDecimals(int decimals) {
    if (decimals == decimals_)
        return;
    decimals_ = decimals;
    emit Changed();
}

WorkingPanel::WorkingPanel(QWidget* page, QString title)
    : QWidget(page), shownBox(new QCheckBox(QStringLiteral("Rechenweg &zeigen"))),
      fullBox(new QCheckBox(QStringLiteral("volle Genauigkeit"))), view(new QTextBrowser),
      copyButton(new QPushButton(QStringLiteral("Re&chenweg kopieren"))),
      printButton(new QPushButton(QStringLiteral("Seite drucken…"))), page_(page), title_(std::move(title)),
      controls_(new QHBoxLayout), settings_(new WorkingSettings(this)) {
    // The box starts checked to match WorkingSettings, whose shown_ starts true.
    shownBox->setChecked(true);
    fullBox->setToolTip(QStringLiteral("Alle Zahlen mit allen Stellen statt gerundet"));
    // With autoDefault off, neither button becomes the default that Enter presses when it takes
    // the focus.
    for (QPushButton* button : {copyButton, printButton})
        button->setAutoDefault(false);
    view->setMinimumHeight(kViewHeight);
    // With links not followed, clicking a link in the working leaves the written working in place.
    view->setOpenLinks(false);
    // A screen reader names the working as the page shows it, above its lines.
    view->setAccessibleName(QStringLiteral("Rechenweg"));
    controls_->setContentsMargins(0, 0, 0, 0);
    controls_->addWidget(shownBox);
    controls_->addWidget(fullBox);
    controls_->addStretch(1);
    controls_->addWidget(copyButton);
    controls_->addWidget(printButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls_);
    layout->addWidget(view, 1);

    // The shown box goes through the settings rather than straight to the view. Every panel joined
    // to the same settings then hears Changed, and each one's Write sets its own box.
    connect(shownBox, &QCheckBox::toggled, this, [this](bool shown) { settings_->SetShown(shown); });
    // "volle Genauigkeit" is kept per panel, not in the shared settings, so it rewrites only this
    // panel.
    connect(fullBox, &QCheckBox::toggled, this, Guarded([this] { Write(); }));
    connect(copyButton, &QPushButton::clicked, this, [this] { Copy(); });
    connect(printButton, &QPushButton::clicked, this, Guarded([this] { Print(); }));
    connect(settings_, &WorkingSettings::Changed, this, Guarded([this] { Write(); }));
    // build_ is still empty here, so the first Write shows the stale text.
    Write();
}

// Only this panel's connections to its old settings are cut. Write runs at once, so the panel
// takes the shared shown state and decimals immediately.
void WorkingPanel::Join(WorkingSettings& settings) {
    settings_->disconnect(this);
    settings_ = &settings;
    connect(settings_, &WorkingSettings::Changed, this, Guarded([this] { Write(); }));
    Write();
}

void WorkingPanel::Show(Build build) {
    build_ = std::move(build);
    Write();
}

void WorkingPanel::ShowStale() {
    build_ = nullptr;
    Write();
}

void WorkingPanel::AddControl(QWidget* control) {
    // Index 2 lies just after the two check boxes and before the stretch. A second control is also
    // inserted at 2, so it lands before the first one.
    controls_->insertWidget(2, control);
}

WorkingStyle WorkingPanel::Style() const {
    // The style is built at every call, so a changed decimal separator shows at the next rewrite.
    return {settings_->Decimals(), Application::Instance().DecimalSeparator(), fullBox->isChecked()};
}

WorkingSteps WorkingPanel::Current() const {
    // build_ is called anew each time, with the current style.
    return build_ ? build_(Style()) : WorkingSteps{};
}

void WorkingPanel::Write() {
    // Hiding the working hides the view, the full box and the copy button. The shown box and the
    // print button stay, so the working can be shown again and the page still printed. Copying is
    // possible only while results exist.
    const bool shown = settings_->Shown();
    shownBox->setChecked(shown);
    for (QWidget* part :
         {static_cast<QWidget*>(view), static_cast<QWidget*>(fullBox), static_cast<QWidget*>(copyButton)})
        part->setVisible(shown);
    copyButton->setEnabled(build_ != nullptr);
    // A hidden working is not written: it is written when shown.
    if (!shown)
        return;
    if (!build_) {
        // The stale text is drawn in the palette's disabled text colour.
        view->setHtml(QStringLiteral("<p style=\"color:%1\">%2</p>")
                          .arg(palette().color(QPalette::Disabled, QPalette::Text).name(), kStaleResult));
        return;
    }
    view->setHtml(QString::fromStdString(WorkingHtml(build_(Style()))));
}

void WorkingPanel::Copy() const {
    // Plain text and HTML go into one QMimeData, so the pasting program picks the form it takes.
    // The clipboard takes ownership of the data.
    const WorkingSteps working = Current();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(WorkingPlainText(working)));
    data->setHtml(QString::fromStdString(WorkingHtml(working)));
    QGuiApplication::clipboard()->setMimeData(data);
}

QImage WorkingPanel::PagePicture() const {
    // The page above this panel, its fields, results and chart, drawn at several times the
    // screen's resolution: on paper the page is narrower than on screen, and a screen's
    // pixels would blur its text and lines.
    constexpr qreal kPrintScale = 3;
    // The region runs from the page's top down to this panel's y(), so the picture stops just
    // above the working.
    const QRect part(0, 0, page_->width(), y());
    // The image has three times the region's pixels. With a device pixel ratio of 3, render still
    // draws in the page's own coordinates: a page 600 wide with the panel at y 400 gives a 1800 ×
    // 1200 image.
    QImage picture(part.size() * kPrintScale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(kPrintScale);
    // The image's pixels start uninitialised, so they are filled with the page's background before
    // the page is drawn over them.
    picture.fill(page_->palette().color(QPalette::Window));
    page_->render(&picture, {}, QRegion(part));
    return picture;
}

void WorkingPanel::Print() {
    const QImage page = PagePicture();
    // The picture and the HTML are taken once, before the preview opens. Every repaint the preview
    // asks for draws these same values; the lambda's references stay valid because exec() returns
    // before this function does.
    const QString html = build_ ? QString::fromStdString(WorkingHtml(build_(Style()))) : kStaleResult;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title_);
    QPrintPreviewDialog preview(&printer, window());
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter* target) { RenderPagePrint(*target, title_, page, html); });
    preview.exec();
}

} // namespace stochalon
