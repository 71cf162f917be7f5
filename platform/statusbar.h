// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A status bar of fixed-width panels with one line of text each. Setting a panel's text
// repaints that panel only, and only when the text changes: a table run sets it after
// every row.

#include <QString>
#include <QWidget>

#include <vector>

namespace stochalon {

class StatusBar : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kHeight = 17;

    struct Panel {
        int width;
        Qt::Alignment alignment;
        QString text;
    };

    explicit StatusBar(std::vector<Panel> panels, QWidget* parent = nullptr);

    const QString& PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

  signals:
    void PanelTextChanged(int index, const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect PanelRect(int index) const;

    std::vector<Panel> panels_;
};

} // namespace stochalon
