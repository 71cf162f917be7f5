// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The "Rechenweg" part of a computing page (dialogs/computingpage): the working of the
// page's results as a student writes it (core/working.h), below the page's fields, results
// and chart. It follows the results by the stale rule: while they show "–", so does the
// working. Beside it: "volle Genauigkeit" writes every number with all its digits instead
// of rounded to the decimals of Optionen; the working is copied as plain text and HTML at
// once, so that a worksheet keeps its tables; and the page is printed with it.
//
// The pages of one window share WorkingSettings: the working is shown on all of them or
// hidden on all, for as long as the window lives, and written to the decimals the window
// takes from Optionen at its opening.

#include "core/working.h"

#include <QImage>
#include <QObject>
#include <QWidget>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace stochalon {

class WorkingSettings : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    bool Shown() const { return shown_; }
    int Decimals() const { return decimals_; }
    void SetShown(bool shown);
    void SetDecimals(int decimals);

  signals:
    void Changed();

  private:
    bool shown_ = true;
    int decimals_ = kDefaultWorkingDecimals;
};

class WorkingPanel : public QWidget {
    Q_OBJECT

  public:
    // `page` is what the print shows above the working, its part above this panel; `title`
    // heads the print ("Hypothesentest").
    WorkingPanel(QWidget* page, QString title);

    QCheckBox* shownBox; // "Rechenweg &zeigen"
    QCheckBox* fullBox;  // "volle Genauigkeit", reached by Tab
    QTextBrowser* view;
    QPushButton* copyButton;  // "Re&chenweg kopieren"
    QPushButton* printButton; // "Seite drucken…", reached by Tab

    // Shares the settings of the window's other pages from now on.
    void Join(WorkingSettings& settings);

    // The working of the current results: `build` writes it in a style, now and at every
    // change of the style.
    using Build = std::function<WorkingSteps(const WorkingStyle&)>;
    void Show(Build build);
    // The results are stale: so is the working.
    void ShowStale();

    // A control of the page's own beside the panel's check boxes, such as a chooser of what
    // the working shows.
    void AddControl(QWidget* control);

    // The working as written now; nothing while stale.
    WorkingSteps Current() const;

  private:
    void Write();
    void Copy() const;
    void Print();
    QImage PagePicture() const;
    WorkingStyle Style() const;

    QWidget* page_;
    QString title_;
    QHBoxLayout* controls_;
    WorkingSettings* settings_;
    Build build_;
};

} // namespace stochalon
