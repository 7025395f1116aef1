#include "platform/graphics/canvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(GraphicsTest, SystemColoursBecomeRgbAndOthersPass) {
    EXPECT_EQ(ColorToRGB(clNavy), clNavy);
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clGradientActiveCaption), 166 | (202 << 8) | (240 << 16));
    EXPECT_EQ(clInfoBk, -16777192);
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
}

TEST(GraphicsTest, FontSizesAndHeightsFollowTheResolution) {
    struct Case {
        int points;
        int height;
    };
    for (const Case c : {Case{8, -11}, Case{10, -13}, Case{11, -15}, Case{14, -19}}) {
        TFont font;
        font.SetSize(c.points);
        EXPECT_EQ(font.Height(), c.height) << c.points;
        EXPECT_EQ(font.Size(), c.points);
    }
}

TEST(GraphicsTest, AFontKeepsANameTheDesktopLacks) {
    TFont font;
    font.SetName("Verdana");
    EXPECT_EQ(font.Name(), "Verdana");
    EXPECT_EQ(font.ToQFont().pixelSize(), 11);
}

TEST(GraphicsTest, AFontNameIsCutTo31CharactersAndAnEmptyOneIgnored) {
    TFont font;
    font.SetName("Verdana");
    font.SetName("");
    EXPECT_EQ(font.Name(), "Verdana");
    font.SetName(QByteArray(40, 'x'));
    EXPECT_EQ(font.Name(), QByteArray(31, 'x'));
}

TEST(GraphicsTest, AClearBrushTurnsSolidWithAColour) {
    TBrush brush;
    brush.SetStyle(TBrushStyle::bsClear);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), TBrushStyle::bsSolid);
}

TEST(GraphicsTest, TextOutDrawsOnTheBrushFromTheTopLeftCorner) {
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas;
    canvas.BeginPaint(&painter);
    canvas.Brush.SetColor(clBlue);
    canvas.Font.SetColor(clWhite);
    canvas.TextOut(10, 5, "ab\r\ncd");
    const int width = canvas.TextWidth("ab\r\ncd");
    const int height = canvas.TextHeight("x");
    canvas.EndPaint();
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(10 + width - 1, 5 + height - 1), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(9, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 4), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10 + width, 5), QColor(Qt::white));
}

// The background's width is the text's in the font it is drawn in, also when the same canvas
// drew that text, or another, in another font just before.
TEST(GraphicsTest, TextOutsBackgroundFollowsTheTextAndItsFont) {
    struct Case {
        const char* text;
        const char* name;
        int size;
        TFontStyles style;
    };
    const Case cases[] = {
        {"WWW", "DejaVu Sans", 10, 0},      {"WWW", "DejaVu Sans", 20, 0},
        {"WWW", "DejaVu Sans", 20, fsBold}, {"WWW", "DejaVu Serif", 20, fsBold},
        {"WW", "DejaVu Serif", 20, fsBold}, {"WWW", "DejaVu Sans", 10, 0},
    };
    TCanvas canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.name << " " << c.size);
        QImage image(300, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.BeginPaint(&painter);
        canvas.Brush.SetColor(clBlue);
        canvas.Font.SetName(c.name);
        canvas.Font.SetSize(c.size);
        canvas.Font.SetStyle(c.style);
        canvas.TextOut(0, 0, c.text);
        const int width = canvas.TextWidth(c.text);
        canvas.EndPaint();
        painter.end();
        EXPECT_EQ(image.pixelColor(width - 1, 0), QColor(0, 0, 255));
        EXPECT_EQ(image.pixelColor(width, 0), QColor(Qt::white));
    }
}

} // namespace
