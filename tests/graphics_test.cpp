#include "platform/graphics/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(GraphicsTest, SystemColoursBecomeRgbAndOthersPass) {
    EXPECT_EQ(ColorToRGB(clNavy), clNavy);
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    // Red sits in the lowest byte, then green, then blue.
    EXPECT_EQ(ColorToRGB(clGradientActiveCaption), 166 | (202 << 8) | (240 << 16));
    // As 32 bits this is 0xFF000018: the high byte marks a system colour and the low part, 24, is
    // its index.
    EXPECT_EQ(clInfoBk, -16777192);
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
}

TEST(GraphicsTest, FontSizesAndHeightsFollowTheResolution) {
    struct Case {
        int points;
        int height;
    };
    // Heights are negative pixels at 96 dots per inch: 8 points give 8 * 96 / 72 = 10.67, rounded
    // to -11. Reading the size back must round to the same points.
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
    // The default size applies here, 11 pixels, the same as the 8 points above.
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
    // Setting a colour is enough to leave bsClear; no second SetStyle is needed.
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
    // Measured with the same string as drawn and before EndPaint, while the canvas still has its
    // painter.
    const int width = canvas.TextWidth("ab\r\ncd");
    const int height = canvas.TextHeight("x");
    canvas.EndPaint();
    painter.end();
    // The corners of the text box must be brush blue, and the pixels just left, above and right of
    // it still white.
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

// A text comes out as the painter's own one-line drawing puts it, on a background as wide as
// the font measures it, in every script and font, from a fresh layout and from a kept one.
TEST(GraphicsTest, TextOutDrawsWhatThePainterDrawsOnOneLine) {
    const QByteArray texts[] = {
        "copied text number 12",
        "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 ja\xc5\xba\xc5\x84",
        "tab\there\tand\t\tthere",
        "\x01\x02 control \x7f\x1b",
        "  leading and trailing  ",
        "",
        "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d",
        "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 "
        "\xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9\x84\xd9\x85",
        "mixed \xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa 123 and (more)",
        "e\xcc\x81 a\xcc\x88 o\xcc\x83\xcc\x81 combining",
        "zero\xe2\x80\x8bwidth\xe2\x80\x8djoiner\xc2\xad"
        "soft",
        "line\xe2\x80\xa8separator",
        "para\xe2\x80\xa9graph",
        "emoji \xf0\x9f\x98\x80 and \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e",
        "\xff\xfe invalid \xc3",
        QByteArray("nul\0inside", 10),
        "office fi fl ffi WAVAVA Ty",
        "a\r\nrow of\rlines\n",
        QByteArray(3000, 'W'),
    };
    struct Face {
        const char* name;
        int height;
        TFontStyles style;
    };
    const Face faces[] = {
        {"DejaVu Sans", -13, 0},
        {"DejaVu Serif", 20, fsBold},
        {"Liberation Sans", -11, fsItalic},
        {"Liberation Mono", 16, fsUnderline},
        {"DejaVu Sans", -15, fsBold | fsItalic | fsUnderline | fsStrikeOut},
        {"No Such Face", -12, fsStrikeOut},
    };
    // The painter's drawing of the same line, with the measures of the same font.
    const auto drawnByThePainter = [](const TFont& face, const QByteArray& text,
                                      Qt::LayoutDirection direction) {
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        QString shown = DisplayText(text.left(400 - 7 + 4));
        shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), ' ');
        const QFont font = face.ToQFont();
        const QFontMetrics metrics(font);
        painter.setFont(font);
        painter.fillRect(QRect(7, 3, metrics.horizontalAdvance(shown), metrics.height()),
                         QColor(0, 0, 255));
        painter.setPen(ToQColor(face.Color()));
        painter.drawText(QPoint(7, 3 + metrics.ascent()), shown);
        return image;
    };
    TCanvas canvas;
    canvas.Brush.SetColor(clBlue);
    canvas.Font.SetColor(clYellow);
    const auto drawnByTheCanvas = [&](const QByteArray& text, Qt::LayoutDirection direction) {
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        canvas.BeginPaint(&painter);
        canvas.TextOut(7, 3, text);
        canvas.EndPaint();
        return image;
    };
    for (const Face& face : faces) {
        canvas.Font.SetName(face.name);
        canvas.Font.SetHeight(face.height);
        canvas.Font.SetStyle(face.style);
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            for (const QByteArray& text : texts) {
                SCOPED_TRACE(testing::Message()
                             << face.name << " " << face.height << " " << int(face.style) << " "
                             << direction << " " << text.left(40).toStdString());
                const QImage expected = drawnByThePainter(canvas.Font, text, direction);
                EXPECT_EQ(drawnByTheCanvas(text, direction), expected);
                EXPECT_EQ(drawnByTheCanvas(text, direction), expected) << "drawn again";
            }
        }
    }
}

} // namespace
