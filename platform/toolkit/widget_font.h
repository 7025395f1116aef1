#pragma once

#include "platform/graphics/font.h"

#include <QPalette>
#include <QWidget>

// Shows the font on the widget: its face and size, and its colour in the palette role where
// the widget draws its text.
void SetWidgetFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);
