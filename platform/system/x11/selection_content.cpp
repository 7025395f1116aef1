#include "platform/system/x11/selection_content.h"

SelectionOffer TextOffer(const QByteArray& target, const QByteArray& text) {
    if (target == "TEXT")
        return {target, QByteArrayLiteral("UTF8_STRING"), text};
    return {target, target, text};
}
