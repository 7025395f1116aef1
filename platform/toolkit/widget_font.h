#pragma once

#include "platform/graphics/font.h"

#include <QPalette>
#include <QWidget>

// Shows the font on the widget: its face and size, and its colour in the palette role where
// the widget draws its text. The widget holds the font (it outlives no widget that shows it),
// and the controls on it that take their parent's font take it from there.
void SetWidgetFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);

// The font that the widget, or else its nearest ancestor, shows through SetWidgetFont; none
// when no such widget holds one.
const TFont* ShownFont(const QWidget* widget);
