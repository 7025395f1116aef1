#include "platform/toolkit/title_bar_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyleFactory>

#include <memory>

namespace {

// Every size and mode a caption bar or a window menu draws the icon at, pixel by pixel,
// against the style's own icon.
void ExpectSameAsStyle(const QStyle& style) {
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarCloseButton}) {
        const QIcon ours = TitleBarIcon(style, which);
        const QIcon styles = style.standardIcon(which);
        ASSERT_FALSE(ours.isNull());
        EXPECT_EQ(ours.availableSizes(), styles.availableSizes());
        for (const QSize size : {QSize(11, 13), QSize(16, 16), QSize(18, 16), QSize(24, 24),
                                 QSize(32, 32), QSize(48, 48), QSize(64, 64)})
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                SCOPED_TRACE(testing::Message() << which << " " << size.width() << "x"
                                                << size.height() << " mode " << mode);
                EXPECT_EQ(ours.pixmap(size, mode).toImage(), styles.pixmap(size, mode).toImage());
            }
    }
}

TEST(TitleBarIconsTest, FusionsIconsAreDrawnAsTheStyleDrawsThem) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    ExpectSameAsStyle(*fusion);
}

TEST(TitleBarIconsTest, AnotherStylesIconsAreTheStylesOwn) {
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows);
    ExpectSameAsStyle(*windows);
    ExpectSameAsStyle(*QApplication::style());
}

} // namespace
