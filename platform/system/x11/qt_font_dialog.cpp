#include "platform/system/x11/x11_system.h"

#include <QApplication>
#include <QFontDialog>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace {
double PixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QFont DialogFont(const ChooseFontData& data) {
    QFont font(data.FaceName);
    font.setPixelSize(std::max(1, std::abs(data.Height)));
    font.setBold(data.Style & 1);
    font.setItalic(data.Style & 2);
    font.setUnderline(data.Style & 4);
    font.setStrikeOut(data.Style & 8);
    return font;
}

std::uint8_t StyleOf(const QFont& font) {
    return static_cast<std::uint8_t>((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) |
                                     (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0));
}
} // namespace

// Qt's own dialog, modal over the active window; it has no colour and no script part, so
// those stay as the data brought them.
BOOL X11System::ChooseFont(ChooseFontData& data) {
    QFontDialog dialog(DialogFont(data), QApplication::activeWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const QFont chosen = dialog.selectedFont();
    data.FaceName = chosen.family();
    // The dialog sizes its choice in points; the data holds a character height.
    data.Height = chosen.pixelSize() > 0
                      ? -chosen.pixelSize()
                      : -static_cast<int>(std::lround(chosen.pointSizeF() * PixelsPerInch() / 72));
    data.Style = StyleOf(chosen);
    return 1;
}
