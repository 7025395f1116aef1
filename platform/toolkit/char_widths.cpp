#include "platform/toolkit/char_widths.h"

#include <cmath>

CharWidths::CharWidths(const QFont& font) : metrics_(font) {}

qreal CharWidths::AfterTab(qreal x) const {
    return (std::floor(x / TabStop) + 1) * TabStop;
}

qreal CharWidths::Other(char32_t code) {
    const auto known = other_.constFind(code);
    if (known != other_.cend())
        return *known;
    const char32_t shown = ShownChar(code);
    // The character overload gives a combining mark no width of its own.
    const qreal width = QChar::requiresSurrogates(shown)
                            ? metrics_.horizontalAdvance(QString::fromUcs4(&shown, 1))
                            : metrics_.horizontalAdvance(QChar(static_cast<char16_t>(shown)));
    if (code >= 128)
        other_.insert(code, width);
    return width;
}
