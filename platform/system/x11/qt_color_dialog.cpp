#include "platform/system/x11/qt_dialogs.h"

#include "platform/system/x11/x11_system.h"

#include <QColorDialog>

namespace {
QColor FromColorRef(std::int32_t color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::int32_t ToColorRef(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
} // namespace

// Qt's own dialog, modal over the active window. Its custom colours are shared by all its
// dialogs, so they are loaded from the data each time and read back only on a confirm.
bool RunQtColorDialog(ChooseColorData& data) {
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        QColorDialog::setCustomColor(i, FromColorRef(data.CustomColors[static_cast<size_t>(i)]));
    QColorDialog dialog(FromColorRef(data.Color), data.Owner);
    dialog.setWindowTitle(QStringLiteral("Kolor"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data.Color = ToColorRef(dialog.currentColor());
    for (int i = 0; i < QColorDialog::customCount() && i < 16; ++i)
        data.CustomColors[static_cast<size_t>(i)] = ToColorRef(QColorDialog::customColor(i));
    return true;
}

BOOL X11System::ChooseColor(ChooseColorData& data) {
    return RunQtColorDialog(data) ? 1 : 0;
}
