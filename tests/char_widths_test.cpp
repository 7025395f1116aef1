#include "platform/toolkit/char_widths.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

namespace {

// Each width measured when first asked, in any order, is the font's advance of the character
// drawn for it, and stays the same when asked again.
TEST(CharWidthsTest, WidthsMeasuredWhenFirstAskedAreTheFontsAdvances) {
    for (const char* family : {"Verdana", "MS Sans Serif"}) {
        const QFont font(QString::fromLatin1(family), 11);
        const QFontMetricsF metrics(font);
        CharWidths widths(font);
        for (const char32_t code : {U'W', U'\t', U'i', U'\x01', U' ', U'\x7F', U'\x00e9', U'\x0142',
                                    U'W', U'i', U'\x0142', U'\x25AF'}) {
            SCOPED_TRACE(testing::Message() << family << " " << static_cast<int>(code));
            const char32_t shown = ShownChar(code);
            EXPECT_EQ(widths.Of(code),
                      metrics.horizontalAdvance(QChar(static_cast<char16_t>(shown))));
        }
        for (char32_t code = 0; code < 128; ++code)
            EXPECT_EQ(widths.Of(code),
                      metrics.horizontalAdvance(QChar(static_cast<char16_t>(ShownChar(code)))));
    }
}

} // namespace
