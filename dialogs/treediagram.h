// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A two-level tree diagram, drawn as lines and text: the root at the left, two branches to
// the first events, two from each of them to the second events, and at the leaves the path
// probabilities. It is drawn in its own coordinates and scaled, so that the SVG and a PNG of
// any size are as sharp as the screen.

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

namespace stochalon {

// What the tree shows; a value the givens leave open, or all of them while the inputs are
// not usable, is empty and shows "–".
struct TreeContent {
    std::array<QString, 2> firstEvents;  // "A", "Ā"
    std::array<QString, 2> secondEvents; // "B", "B̄"
    std::array<std::optional<QString>, 2> first;
    std::array<std::optional<QString>, 4> second; // below the first event, then below the second
    std::array<std::optional<QString>, 4> paths;
};

class TreeDiagram : public QWidget {
    Q_OBJECT

  public:
    // `title` heads the drawing and its accessible name ("Baumdiagramm", "umgekehrtes Baumdiagramm").
    TreeDiagram(const QString& title, QWidget* parent = nullptr);

    void Show(const TreeContent& content);

    // The drawing in its own coordinates, kSize, its text and lines in `ink`: the palette's
    // text colour on screen, black on paper and in saved pictures.
    void Paint(QPainter& painter, const QColor& ink) const;
    static constexpr QSize kSize{520, 250};

    QString Title() const { return title_; }
    // The branches and paths as text, for the accessible description and the copied text.
    QString Description() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
    TreeContent content_;
};

// Saves the trees side by side as SVG when the file name ends in ".svg", else as PNG at three
// times the screen's size: the message why it could not be saved, or nothing.
std::optional<QString> SaveTrees(const std::array<const TreeDiagram*, 2>& trees, const QString& fileName);
// Puts the trees on the clipboard, as picture and as SVG.
void CopyTrees(const std::array<const TreeDiagram*, 2>& trees);

} // namespace stochalon
