/*
 * Converts between TColor and QColor, resolving system colour numbers on the way. ToQColor goes
 * through ColorToRGB, which hands a system number to GetSysColor; that asks the desktop's palette
 * first and falls back on a fixed table. The palette is read anew on each lookup, so nothing here
 * goes stale when the desktop's colours change.
 */
#include "platform/graphics/colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

// Red sits in the low byte, the reverse of QRgb: Rgb(58, 110, 165) is 0xA56E3A. Components must
// lie in 0 to 255, since nothing masks them and a larger one would spill into its neighbour.
constexpr TColor Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// The classic Windows scheme, for roles the desktop's palette has no twin of.
TColor ClassicColor(int index) {
    // Roles that PaletteColor also knows are listed too, because without a GUI application each
    // lookup ends here.
    switch (index) {
    case COLOR_SCROLLBAR:
        return Rgb(212, 208, 200);
    case COLOR_BACKGROUND:
        return Rgb(58, 110, 165);
    case COLOR_ACTIVECAPTION:
        return Rgb(10, 36, 106);
    case COLOR_INACTIVECAPTION:
        return Rgb(128, 128, 128);
    case COLOR_MENU:
        return Rgb(212, 208, 200);
    case COLOR_WINDOW:
        return Rgb(255, 255, 255);
    case COLOR_WINDOWFRAME:
        return Rgb(0, 0, 0);
    case COLOR_MENUTEXT:
        return Rgb(0, 0, 0);
    case COLOR_WINDOWTEXT:
        return Rgb(0, 0, 0);
    case COLOR_CAPTIONTEXT:
        return Rgb(255, 255, 255);
    case COLOR_ACTIVEBORDER:
        return Rgb(212, 208, 200);
    case COLOR_INACTIVEBORDER:
        return Rgb(212, 208, 200);
    case COLOR_APPWORKSPACE:
        return Rgb(128, 128, 128);
    case COLOR_HIGHLIGHT:
        return Rgb(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT:
        return Rgb(255, 255, 255);
    case COLOR_BTNFACE:
        return Rgb(212, 208, 200);
    case COLOR_BTNSHADOW:
        return Rgb(128, 128, 128);
    case COLOR_GRAYTEXT:
        return Rgb(128, 128, 128);
    case COLOR_BTNTEXT:
        return Rgb(0, 0, 0);
    case COLOR_INACTIVECAPTIONTEXT:
        return Rgb(212, 208, 200);
    case COLOR_BTNHIGHLIGHT:
        return Rgb(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return Rgb(64, 64, 64);
    case COLOR_3DLIGHT:
        return Rgb(212, 208, 200);
    case COLOR_INFOTEXT:
        return Rgb(0, 0, 0);
    case COLOR_INFOBK:
        return Rgb(255, 255, 225);
    case COLOR_HOTLIGHT:
        return Rgb(0, 0, 128);
    case COLOR_GRADIENTACTIVECAPTION:
        return Rgb(166, 202, 240);
    case COLOR_GRADIENTINACTIVECAPTION:
        return Rgb(192, 192, 192);
    case COLOR_MENUHILIGHT:
        return Rgb(10, 36, 106);
    case COLOR_MENUBAR:
        return Rgb(212, 208, 200);
    // An unknown index gives black rather than an error.
    default:
        return Rgb(0, 0, 0);
    }
}

// The desktop's colour for a role, or nothing when the role has no match in the palette.
std::optional<QColor> PaletteColor(int index) {
    // The palette belongs to the GUI application; with no application object, or a console one,
    // the cast gives null and the classic scheme is used.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::Text);
    case COLOR_BTNFACE:
        return palette.color(QPalette::Button);
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Dark);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Light);
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Shadow);
    case COLOR_3DLIGHT:
        return palette.color(QPalette::Midlight);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_INFOBK:
        return palette.color(QPalette::ToolTipBase);
    case COLOR_INFOTEXT:
        return palette.color(QPalette::ToolTipText);
    // Grey text is the one role read from the Disabled group; the others come from the palette's
    // current group.
    case COLOR_GRAYTEXT:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case COLOR_HOTLIGHT:
        return palette.color(QPalette::Link);
    default:
        return std::nullopt;
    }
}

} // namespace

// The result is a plain colour with a zero top byte, so it never needs resolving again.
TColor GetSysColor(int index) {
    if (const auto color = PaletteColor(index))
        return FromQColor(*color);
    return ClassicColor(index);
}

TColor ColorToRGB(TColor color) {
    // The unsigned copy lets the top byte be tested without regard to the sign of TColor.
    const auto bits = static_cast<std::uint32_t>(color);
    // A top byte of 0xFF marks a system colour whose index is in the low byte: 0xFF000005 asks for
    // index 5, while 0x000000FF is plain red and is returned as it is.
    if ((bits & 0xFF000000u) == 0xFF000000u)
        return GetSysColor(static_cast<int>(bits & 0xFFu));
    return color;
}

QColor ToQColor(TColor color) {
    // Only the three low bytes are used, so any other top byte is ignored: 0xA56E3A gives red 58,
    // green 110, blue 165.
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

// Alpha is dropped, and the zero top byte keeps the result from being read as a system colour.
TColor FromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}
