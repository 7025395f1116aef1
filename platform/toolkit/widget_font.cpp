#include "platform/toolkit/widget_font.h"

#include "platform/graphics/colors.h"

namespace {
constexpr char ShownFontProperty[] = "toolkitShownFont";
} // namespace

void SetWidgetFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole) {
    widget.setProperty(ShownFontProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&font)));
    widget.setFont(font.ToQFont());
    QPalette palette = widget.palette();
    palette.setColor(textRole, ToQColor(font.Color()));
    widget.setPalette(palette);
}

const TFont* ShownFont(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (const QVariant held = widget->property(ShownFontProperty); held.isValid())
            return reinterpret_cast<const TFont*>(held.value<quintptr>());
    return nullptr;
}
