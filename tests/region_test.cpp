#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_painting.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The pixels of a region as rows of '#' and '.', over the given box.
std::vector<std::string> Picture(HRGN region, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += PtInRegion(region, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(RegionTest, ARectangleCoversUpToRightAndBottomLessOne) {
    // Right and bottom are exclusive: the region holds columns 2 to 5 and rows 1 to 3, four pixels
    // by three.
    HRGN region = CreateRectRgn(2, 1, 6, 4);
    EXPECT_EQ(Picture(region, 8, 5), (std::vector<std::string>{"........", "..####..", "..####..",
                                                               "..####..", "........"}));
    DeleteObject(region);
    // Corners given the other way round make the same rectangle.
    region = CreateRectRgn(6, 4, 2, 1);
    EXPECT_TRUE(PtInRegion(region, 2, 1));
    EXPECT_TRUE(PtInRegion(region, 5, 3));
    EXPECT_FALSE(PtInRegion(region, 6, 3));
    DeleteObject(region);
}

TEST(RegionTest, RoundedAndEllipticRegionsLeaveOutTheirLastColumnAndRow) {
    // Without rounding, a rounded region is its box less the last column and row.
    HRGN square = CreateRoundRectRgn(0, 0, 6, 4, 0, 0);
    // The box of 6 by 4 leaves 5 by 3 pixels. CreateRectRgn with the same corners would hold
    // column 5 and row 3 as well.
    EXPECT_EQ(Picture(square, 6, 4),
              (std::vector<std::string>{"#####.", "#####.", "#####.", "......"}));
    DeleteObject(square);

    HRGN round = CreateRoundRectRgn(0, 0, 11, 9, 6, 6);
    // The box covers 10 columns and 8 rows, and a corner ellipse of 6 by 6 takes a single pixel
    // from each corner.
    EXPECT_EQ(Picture(round, 11, 9), (std::vector<std::string>{
                                         ".########..",
                                         "##########.",
                                         "##########.",
                                         "##########.",
                                         "##########.",
                                         "##########.",
                                         "##########.",
                                         ".########..",
                                         "...........",
                                     }));
    DeleteObject(round);

    HRGN oval = CreateEllipticRgn(0, 0, 11, 9);
    // On the same 10 by 8 pixels the ellipse fills columns 3 to 6 in its first and last rows,
    // columns 1 to 8 in the rows next to them, and the full width in the four rows between.
    EXPECT_EQ(Picture(oval, 11, 9), (std::vector<std::string>{
                                        "...####....",
                                        ".########..",
                                        "##########.",
                                        "##########.",
                                        "##########.",
                                        "##########.",
                                        ".########..",
                                        "...####....",
                                        "...........",
                                    }));
    DeleteObject(oval);
}

TEST(RegionTest, ACornerEllipseIsCutDownToTheBoxAndShapesStaySymmetric) {
    // A capsule with an odd short side: the ellipse of 25 is cut to the 24 rows covered.
    HRGN capsule = CreateRoundRectRgn(0, 0, 60, 25, 25, 25);
    HRGN cut = CreateRoundRectRgn(0, 0, 60, 25, 24, 24);
    EXPECT_EQ(Picture(capsule, 60, 25), Picture(cut, 60, 25));
    const auto rows = Picture(capsule, 60, 25);
    // With 24 rows covered, row y is paired with row 23 - y, so row 0 must equal row 23 and row 11
    // must equal row 12.
    for (int y = 0; y < 24; ++y) {
        EXPECT_EQ(rows[y], rows[23 - y]) << y;
        const std::string& row = rows[y];
        // Column 59 is left out of the region, so the reversed copy skips it with rbegin() + 1.
        // Columns 0 to 58 must then read the same in both directions.
        const std::string mirrored(row.rbegin() + 1, row.rend());
        EXPECT_EQ(row.substr(0, 59), mirrored) << y;
    }
    // Row 11 is one of the two middle rows, where the capsule reaches its left end. Row 0 has lost
    // its corner to the rounding.
    EXPECT_EQ(rows[11][0], '#');
    EXPECT_EQ(rows[0][0], '.');
    DeleteObject(capsule);
    DeleteObject(cut);
}

TEST(RegionTest, OffsetMovesAndEveryMadeRegionIsCountedUntilDeleted) {
    // Earlier tests in the same run may have moved the counters, so only the differences from this
    // reading are compared.
    const TGdiCounts before = GdiCounts();
    HRGN region = CreateRoundRectRgn(0, 0, 10, 10, 4, 4);
    EXPECT_EQ(GdiCounts().LiveRegions, before.LiveRegions + 1);
    // The region covers 0 to 8 both ways. Moved by 3 and -2 it covers columns 3 to 11 and rows -2
    // to 6, so the point 8, 2 is inside and 2, 2 lies to its left.
    EXPECT_EQ(OffsetRgn(region, 3, -2), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(region, 8, 2));
    EXPECT_FALSE(PtInRegion(region, 2, 2));
    EXPECT_TRUE(DeleteObject(region));
    // A deleted handle stays dead: a second delete fails, no point is inside, a move gives ERROR,
    // and the counters below record the one delete only.
    EXPECT_FALSE(DeleteObject(region));
    EXPECT_FALSE(PtInRegion(region, 8, 2));
    EXPECT_EQ(OffsetRgn(region, 1, 1), ERROR);
    const TGdiCounts after = GdiCounts();
    EXPECT_EQ(after.LiveRegions, before.LiveRegions);
    EXPECT_EQ(after.RegionsMade - before.RegionsMade, 1);
    EXPECT_EQ(after.RegionsDeleted - before.RegionsDeleted, 1);
}

TEST(RegionTest, RegionsBeyondTwentySevenBitCoordinatesCannotBeMade) {
    const TGdiCounts before = GdiCounts();
    // A failed creation gives handle 0 and leaves nothing to delete. The limit is already passed
    // by 1 << 27, which is 134217728.
    EXPECT_EQ(CreateRectRgn(0, 0, INT_MAX, 10), 0u);
    EXPECT_EQ(CreateRoundRectRgn(INT_MIN, 0, 10, 10, 4, 4), 0u);
    EXPECT_EQ(CreateEllipticRgn(0, 0, 1 << 27, 1 << 27), 0u);
    // A huge region that can be made costs no more than a small one.
    HRGN big = CreateEllipticRgn(0, 0, 60000000, 60000000);
    ASSERT_NE(big, 0u);
    // The first point is the middle of the ellipse; the second is a corner of its box, outside the
    // curve.
    EXPECT_TRUE(PtInRegion(big, 30000000, 30000000));
    EXPECT_FALSE(PtInRegion(big, 0, 0));
    // A move is held to the same limits as a creation. The region is still the caller's to delete
    // after the refusal.
    EXPECT_EQ(OffsetRgn(big, INT_MAX, 0), ERROR);
    DeleteObject(big);
    EXPECT_EQ(GdiCounts().LiveRegions, before.LiveRegions);
}

// Paints regions through a device context on a white image of 12 by 10 pixels and reads the result
// back as rows of '#' and '.'.
class PaintedRegionTest : public ::testing::Test {
protected:
    void SetUp() override {
        image = QImage(12, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        painter.begin(&image);
        dc = CreatePainterDC(&painter);
        // A GDI colour holds red in the low byte, so this brush is pure red, the colour that
        // Pixels() looks for as qRgb(255, 0, 0).
        brush = CreateSolidBrush(0x0000FF);
    }
    void TearDown() override {
        DeleteObject(brush);
        ReleasePainterDC(dc);
        // Pixels() may have ended the painter already, and Qt warns when an inactive painter is
        // ended.
        if (painter.isActive())
            painter.end();
    }
    std::vector<std::string> Pixels() {
        // The painter is ended so that the drawing is complete before it is read. A test can
        // therefore call this once, after its last painting.
        painter.end();
        std::vector<std::string> rows;
        for (int y = 0; y < image.height(); ++y) {
            std::string row;
            for (int x = 0; x < image.width(); ++x)
                row += image.pixel(x, y) == qRgb(255, 0, 0) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    QImage image;
    QPainter painter;
    HDC dc = 0;
    HBRUSH brush = 0;
};

TEST_F(PaintedRegionTest, FrameRgnPaintsTheRegionsEdgePixels) {
    // Less its last column and row, the region covers columns 1 to 10 and rows 1 to 8. The frame
    // of one pixel lies within these, and the inside stays white.
    HRGN region = CreateRoundRectRgn(1, 1, 12, 10, 6, 6);
    EXPECT_TRUE(FrameRgn(dc, region, brush, 1, 1));
    DeleteObject(region);
    EXPECT_EQ(Pixels(), (std::vector<std::string>{
                            "............",
                            "..########..",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            "..########..",
                            "............",
                        }));
}

TEST_F(PaintedRegionTest, FrameRgnFollowsALargeCurvedCornerRowByRow) {
    // Along a wide curve a row's edge pixel can have its left and right neighbours inside
    // while the one above or below is outside: that pixel belongs to the frame too.
    HRGN region = CreateRoundRectRgn(0, 0, 12, 10, 16, 16);
    EXPECT_TRUE(FrameRgn(dc, region, brush, 1, 1));
    const auto pixels = Pixels();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool edge = PtInRegion(region, x, y) &&
                              (!PtInRegion(region, x - 1, y) || !PtInRegion(region, x + 1, y) ||
                               !PtInRegion(region, x, y - 1) || !PtInRegion(region, x, y + 1));
            EXPECT_EQ(pixels[y][x] == '#', edge) << x << "," << y;
        }
    DeleteObject(region);
}

TEST_F(PaintedRegionTest, FillRgnPaintsEveryPixelAndAHollowBrushNone) {
    HRGN region = CreateEllipticRgn(0, 0, 12, 10);
    // A fill with the hollow stock brush still reports success.
    EXPECT_TRUE(FillRgn(dc, region, GetStockObject(NULL_BRUSH)));
    EXPECT_TRUE(FillRgn(dc, region, brush));
    // Each pixel is compared both ways: red where PtInRegion finds the region, and not red where
    // it does not.
    const auto pixels = Pixels();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(pixels[y][x] == '#', PtInRegion(region, x, y) != 0) << x << "," << y;
    DeleteObject(region);
    EXPECT_FALSE(FillRgn(dc, 12345678, brush));
}

// Draws text with DrawTextA and gives the picture.
QImage DrawnText(const QByteArray& text, UINT format, TRect rect) {
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas;
    canvas.BeginPaint(&painter);
    // A negative height asks for characters of 16 pixels, whatever the resolution of the image.
    canvas.Font.SetHeight(-16);
    canvas.Font.SetColor(clBlack);
    // With a clear brush the text gets no background of its own, so only the glyphs and the
    // underline darken the white image.
    canvas.Brush.SetStyle(TBrushStyle::bsClear);
    // A length of -1 means that the text runs to its closing NUL.
    DrawTextA(canvas.Handle(), text.constData(), -1, &rect, format);
    canvas.EndPaint();
    return image;
}

// The rows that hold any dark pixel.
std::vector<int> InkedRows(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // One dark pixel is enough for a row. Leaving the inner loop here puts each row in
                // the list once and in rising order, so front() and back() are the top and bottom
                // of the ink.
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(DrawTextTest, AnAmpersandIsNotDrawnButUnderlinesTheNextCharacter) {
    const TRect box = Rect(0, 0, 120, 30);
    const QImage plain = DrawnText("ab", DT_SINGLELINE, box);
    const QImage marked = DrawnText("a&b", DT_SINGLELINE, box);
    const QImage doubled = DrawnText("a&&b", DT_SINGLELINE, box);
    EXPECT_NE(plain, marked);
    // Two ampersands draw one, with no underline.
    EXPECT_NE(doubled, plain);
    // An underline would lie below the letters and so move the last inked row down.
    EXPECT_EQ(InkedRows(doubled).back(), InkedRows(plain).back());
    // The marked picture is the plain one plus an underline below the letters.
    const auto plainRows = InkedRows(plain);
    const auto markedRows = InkedRows(marked);
    ASSERT_FALSE(plainRows.empty());
    EXPECT_GT(markedRows.back(), plainRows.back());
    for (int y = 0; y <= plainRows.back(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            ASSERT_EQ(plain.pixel(x, y), marked.pixel(x, y)) << x << "," << y;
}

TEST(DrawTextTest, CentresOnOneLineFromTheTopAndClipsToTheRectangle) {
    // The three rectangles share the corner 10, 5. The last is only 4 pixels wide, so everything
    // from column 14 on must stay white there.
    const QImage left = DrawnText("ab", DT_SINGLELINE, Rect(10, 5, 110, 25));
    const QImage centred = DrawnText("ab", DT_SINGLELINE | DT_CENTER, Rect(10, 5, 110, 25));
    const QImage clipped = DrawnText("ab", DT_SINGLELINE, Rect(10, 5, 14, 25));
    // The outer loop runs over the columns, so the first dark pixel found is the leftmost one. The
    // result is -1 for a picture without ink.
    const auto firstInkColumn = [](const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    EXPECT_GE(firstInkColumn(left), 10);
    EXPECT_LT(firstInkColumn(left), 14);
    // The middle of the rectangle is column 60, so two centred letters begin well to the right of
    // 40, while the left-aligned ones begin in columns 10 to 13.
    EXPECT_GT(firstInkColumn(centred), 40);
    EXPECT_GE(InkedRows(left).front(), 5);
    for (int y = 0; y < clipped.height(); ++y)
        for (int x = 14; x < clipped.width(); ++x)
            ASSERT_EQ(clipped.pixel(x, y), qRgb(255, 255, 255));
    // A line break does not start a new line.
    const QImage broken = DrawnText("a\r\nb", DT_SINGLELINE, Rect(10, 5, 110, 25));
    EXPECT_EQ(InkedRows(broken).back(), InkedRows(left).back());
}

TEST(BrushCopyTest, TheTransparentColourTakesTheBrushColour) {
    QImage picture(4, 2, QImage::Format_RGB32);
    // The picture is all fuchsia but for one pixel in each half: 1, 0 on the left and 3, 1 on the
    // right.
    picture.fill(qRgb(255, 0, 255));
    picture.setPixel(1, 0, qRgb(10, 20, 30));
    picture.setPixel(3, 1, qRgb(40, 50, 60));
    TBitmap bitmap;
    bitmap.SetImage(picture);

    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas;
    canvas.BeginPaint(&painter);
    canvas.Brush.SetColor(clNavy);
    // The left half lands at 1, 1. Its fuchsia pixel 0, 0 turns navy there, while the pixel from
    // 1, 0 keeps its own colour at 2, 1.
    canvas.BrushCopy(Rect(1, 1, 3, 3), bitmap, Rect(0, 0, 2, 2), clFuchsia);
    canvas.Brush.SetStyle(TBrushStyle::bsClear);
    // A clear brush has no colour to put in place of fuchsia, so the white ground stays at 3, 1.
    // The pixel from 3, 1 of the picture lands at 4, 2.
    canvas.BrushCopy(Rect(3, 1, 5, 3), bitmap, Rect(2, 0, 4, 2), clFuchsia);
    canvas.EndPaint();
    painter.end();
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 128));
    EXPECT_EQ(image.pixel(2, 1), qRgb(10, 20, 30));
    // This point and 5, 2 below lie just outside the two target rectangles, whose right edges are
    // exclusive.
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(3, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(4, 2), qRgb(40, 50, 60));
    EXPECT_EQ(image.pixel(5, 2), qRgb(255, 255, 255));
}

} // namespace
