#pragma once

// Controls of the fixed dialogs, placed at their pixel positions.

#include <QFont>
#include <QLabel>
#include <QRect>

namespace stochalon {

// A label of fixed size at `geometry` that does not grow with its text.
QLabel* PlacedLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace stochalon
