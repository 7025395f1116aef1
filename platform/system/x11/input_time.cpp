#include "platform/system/x11/input_time.h"

#include <QInputEvent>

// On X11, Qt stamps input events with the X server's time of the event.
bool InputTime::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (const auto stamp = static_cast<QInputEvent*>(event)->timestamp(); stamp != 0)
            latest_ = static_cast<unsigned long>(stamp);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
