#include "secondary_windows.h"

#include "platform/graphics/colors.h"

#include <QFontMetrics>
#include <QImage>

namespace {

using EdgesTest = SecondaryWindowsTest;

struct Pixel {
    int x;
    int y;
    TColor color;
};

void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels) {
    for (const Pixel& pixel : pixels)
        EXPECT_EQ(image.pixelColor(pixel.x, pixel.y), ToQColor(pixel.color))
            << "at " << pixel.x << "," << pixel.y;
}

// The list box's sunken client edge: shadow and dark shadow outside-in at the top and left,
// highlight and light at the bottom and right, and the rows inside.
TEST_F(EdgesTest, TheListHasASunkenTwoPixelEdgeRoundItsClientArea) {
    TListBox* list = Form1->Lb;
    EXPECT_EQ(list->viewport()->geometry(), QRect(2, 2, 688, 156));
    const QImage image = list->grab().toImage();
    const int right = list->width() - 1;
    const int bottom = list->height() - 1;
    ExpectPixels(image, {{0, 0, clBtnShadow},
                         {300, 0, clBtnShadow},
                         {0, 80, clBtnShadow},
                         {1, 1, cl3DDkShadow},
                         {300, 1, cl3DDkShadow},
                         {1, 80, cl3DDkShadow},
                         {300, bottom, clBtnHighlight},
                         {right, 80, clBtnHighlight},
                         {300, bottom - 1, cl3DLight},
                         {right - 1, 80, cl3DLight},
                         {2, 2, clInfoBk},
                         {right - 2, bottom - 2, clInfoBk}});
}

// A group box's etched frame has its top line through the middle of the caption, which
// stands on it in the box's face colour; inside, the face is the window's button face.
TEST_F(EdgesTest, AGroupBoxsCaptionSitsOnItsFrameLineOnTheButtonFace) {
    ShowSettings();
    TGroupBox* box = Form5->l;
    const QImage image = box->grab().toImage();
    const QFontMetrics metrics(box->font());
    const int line = metrics.height() / 2;
    const int right = box->width() - 1;
    const int bottom = box->height() - 1;
    ExpectPixels(image, {{200, line, clBtnShadow},
                         {200, line + 1, clBtnHighlight},
                         {2, line, clBtnShadow},
                         {0, 100, clBtnShadow},
                         {1, 100, clBtnHighlight},
                         {right - 1, 100, clBtnShadow},
                         {right, 100, clBtnHighlight},
                         {200, bottom - 1, clBtnShadow},
                         {200, bottom, clBtnHighlight},
                         {200, line - 2, clBtnFace},
                         {300, 150, clBtnFace},
                         {7, line, clBtnFace}});
    EXPECT_EQ(Form5->grab().toImage().pixelColor(462, 205), ToQColor(clBtnFace));

    // The caption's letters reach above and below the line.
    const int captionEnd = 8 + metrics.horizontalAdvance(box->title());
    const auto inked = [&](int top, int end) {
        for (int y = top; y < end; ++y)
            for (int x = 8; x < captionEnd; ++x)
                if (image.pixelColor(x, y) == ToQColor(clBlack))
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(0, line));
    EXPECT_TRUE(inked(line + 2, metrics.height()));
}

} // namespace
