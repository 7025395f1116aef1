/*
 * Sets font and colour separately, because a QFont carries no colour; the palette's other roles
 * stay.
 */
#include "platform/toolkit/widget_font.h"

#include "platform/graphics/colors.h"

void SetWidgetFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole) {
    widget.setFont(font.ToQFont());
    QPalette palette = widget.palette();
    palette.setColor(textRole, ToQColor(font.Color()));
    widget.setPalette(palette);
}
