// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/rangewindow.h"

#include "core/exacttext.h"
#include "dialogs/confidenceintervalpage.h"
#include "dialogs/hypothesistestpage.h"
#include "dialogs/minimumtrialspage.h"
#include "dialogs/quantilepage.h"
#include "dialogs/rangepage.h"
#include "dialogs/sharedinputs.h"
#include "dialogs/sigmaintervalpage.h"
#include "dialogs/windowzoom.h"
#include "dialogs/workingpanel.h"
#include "platform/bitbtn.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stochalon {
namespace {

constexpr QSize kClientSize{1180, 700};

} // namespace

BinomialRangeWindow::BinomialRangeWindow(std::function<BinomialStart()> startValues, QWidget* parent)
    : FixedDialog(QStringLiteral("Binomialverteilung: Bereiche, Tests, Intervalle"), kClientSize, parent),
      sharedInputs(new SharedBinomialInputs(this)), pages(new QTabWidget),
      startValues_(std::move(startValues)) {
    pages->setAccessibleName(QStringLiteral("Seiten"));
    rangePage = new BinomialRangePage(*sharedInputs);
    AddPage(rangePage, QStringLiteral("Be&reiche"));
    testPage = new HypothesisTestPage(*sharedInputs);
    AddPage(testPage, QStringLiteral("&Hypothesentest"));
    AddQuestionPages();
    workingSettings = new WorkingSettings(this);
    for (int i = 0; i < pages->count(); ++i)
        static_cast<ComputingPage*>(pages->widget(i))->workingPanel->Join(*workingSettings);
    AlignHeadings({rangePage, testPage, sigmaPage, quantilePage, trialsPage, confidencePage});

    // Alt+B belongs to the field b of the page "Bereiche"; Esc closes the window as well.
    closeButton = new BitBtn(QStringLiteral("B&eenden"), QStringLiteral("exit"), this);
    closeButton->setAutoDefault(false);
    closeButton->setMinimumHeight(34);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    connect(closeButton, &QPushButton::clicked, this, [this] { done(1); });
    // The window sits beside the table, which the student may want to see in full or keep
    // small: it takes any size from the smallest at which nothing on its pages is cut.
    // The pages' fields, notes and results are laid out at their natural widths and the
    // charts at their least: the size hint of the tabs, the largest page's.
    setMinimumSize(layout->sizeHint());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(kClientSize.expandedTo(minimumSize()));
    // A hidden page takes the shared n and p without computing; it does so when shown.
    connect(pages, &QTabWidget::currentChanged, sharedInputs, &SharedBinomialInputs::ComputeShownPages);
    SetOnActivate([this] { Opening(); });
    FollowProgramZoom(this);
}

void BinomialRangeWindow::keyPressEvent(QKeyEvent* event) {
    // The window is read beside the others and left as a reading window is: Esc closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        done(1);
        return;
    }
    FixedDialog::keyPressEvent(event);
}

void BinomialRangeWindow::AddPage(QWidget* page, const QString& title) {
    pages->addTab(page, title);
}

void BinomialRangeWindow::AddQuestionPages() {
    // A page computes at every change of its own fields; n and p set by the opening come
    // with their signals blocked and are computed at Reset.
    const auto add = [this](QuestionPage* page, const QString& title, QLineEdit* n, QLineEdit* p) {
        AddPage(page, title);
        sharedInputs->Share(*page, {n, p});
    };
    sigmaPage = new SigmaIntervalPage;
    add(sigmaPage, QStringLiteral("σ-Um&gebung"), sigmaPage->n.field, sigmaPage->p.field);
    quantilePage = new QuantilePage;
    add(quantilePage, QStringLiteral("Quanti&le"), quantilePage->n.field, quantilePage->p.field);
    trialsPage = new MinimumTrialsPage;
    add(trialsPage, QStringLiteral("&Mindestens"), nullptr, trialsPage->p.field);
    confidencePage = new ConfidenceIntervalPage;
    add(confidencePage, QStringLiteral("Konfidenz&intervall"), confidencePage->n.field, nullptr);
}

void BinomialRangeWindow::Opening() {
    const BinomialStart start = startValues_();
    workingSettings->SetDecimals(start.decimals);
    sharedInputs->Set(QString::number(start.n),
                      ComputingPage::LocalNumberText(QString::fromStdString(ProbabilityFieldText(start.p))));
    QWidget* page = pages->currentWidget();
    page->setFocus();
    if (auto* field = qobject_cast<QLineEdit*>(page->focusProxy()))
        field->selectAll();
}

} // namespace stochalon
