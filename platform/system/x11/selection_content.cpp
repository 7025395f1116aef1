#include "platform/system/x11/selection_content.h"

#include <QString>

SelectionOffer TextOffer(const QByteArray& target, const QByteArray& text) {
    if (target == "STRING")
        return {target, target, QString::fromUtf8(text).toLatin1()};
    if (target == "TEXT")
        return {target, QByteArrayLiteral("UTF8_STRING"), text};
    return {target, target, text};
}
