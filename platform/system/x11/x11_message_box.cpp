#include "platform/system/x11/x11_system.h"

#include <QMessageBox>

namespace {
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// exec() runs the box's own loop, so the program's timers go on firing behind it. Transient
// for its owner, so that the window manager keeps it above that window, on top or not.
void X11System::MessageBoxOk(QWidget* owner, const QString& caption, const QString& text,
                             MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::Ok, owner);
    box.exec();
}
