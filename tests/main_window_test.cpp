#include "main_window.h"
#include "wait_until.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWindow>

namespace {

using MainWindowLayoutTest = MainWindowTest;

// Works on a copy, so the list's own font keeps its size while the height at another size is
// measured.
int TextHeightAt(const TFont& listFont, int points) {
    TFont font;
    font.Assign(listFont);
    font.SetSize(points);
    return QFontMetrics(font.ToQFont()).height();
}

TEST_F(MainWindowLayoutTest, TheWindowHasTheLayoutsSizesAndFirstShowingState) {
    EXPECT_TRUE(Form1->isHidden());
    EXPECT_EQ(Form1->Lb->Items().GetCount(), 0);
    EXPECT_EQ(Notepad(),
              QStringLiteral("Kliknij na listę aby załadować tekst do schowka\r\n").toUtf8());
    EXPECT_EQ(Form1->T->Interval(), 500);
    ShowWindow();
    EXPECT_EQ(Form1->size(), QSize(700, 436));
    EXPECT_EQ(Form1->ClientWidth(), 692);
    EXPECT_EQ(Form1->Caption(), "Norvane 2.3");
    EXPECT_EQ(Form1->P2->geometry(), QRect(0, 0, 692, 25));
    EXPECT_EQ(Form1->Lb->geometry(), QRect(0, 25, 692, 160));
    EXPECT_EQ(Form1->Splitter2->geometry(), QRect(0, 185, 692, 5));
    EXPECT_EQ(Form1->Memo1->y(), 190);
    EXPECT_EQ(Form1->Memo1->y() + Form1->Memo1->height(), Form1->ClientHeight());
    EXPECT_EQ(Form1->BitBtn7->geometry(), QRect(264, 0, 85, 25));
    EXPECT_EQ(Form1->zw->geometry(), QRect(672, 4, 17, 17));
    EXPECT_TRUE(Form1->zw->Checked());
    EXPECT_EQ(Form1->Lb->Font.Height(), -13);
    EXPECT_EQ(Form1->Lb->Font.Size(), 10);
    EXPECT_EQ(Form1->Memo1->Font.Size(), 11);
    EXPECT_EQ(Form1->ItemSpacing, 4);
    EXPECT_FALSE(Form1->OnShow);
    EXPECT_TRUE(desktop->StaysOnTop(Form1));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form1->x(), screen.x() + (screen.width() - 700) / 2);
}

TEST_F(MainWindowLayoutTest, RowsAreAsHighAsAZeroInTheListFontWidenedByTheSpacing) {
    struct Case {
        int spacing;
        int points;
    };
    const TFont& font = Form1->Lb->Font;
    // The points are the list font's 10 plus the spacing: 4 gives 14, 0 gives 10 and -2 gives 8.
    // The number of lines in the text has no effect on the height.
    for (const Case c : {Case{4, 14}, Case{0, 10}, Case{-2, 8}}) {
        SCOPED_TRACE(c.spacing);
        Form1->ItemSpacing = c.spacing;
        Form1->Lb->Items().Clear();
        for (const char* text : {"A", "one\r\ntwo\r\nthree", ""})
            Form1->Lb->Items().Add(text);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Form1->Lb->RowHeight(i), TextHeightAt(font, c.points));
            EXPECT_EQ(Form1->Lb->ItemRect(i).ToQRect().height(), TextHeightAt(font, c.points));
        }
    }
    const int drawnText = QFontMetrics(font.ToQFont()).height();
    EXPECT_LT(TextHeightAt(font, 8), drawnText);
    EXPECT_GT(TextHeightAt(font, 14), drawnText);
}

TEST_F(MainWindowLayoutTest, SwitchingStayOnTopInPlaceMeasuresTheRowsAgain) {
    ShowWindow();
    Form1->Lb->Items().Add("A");
    const int spaced = Form1->Lb->RowHeight(0);
    const WId window = Form1->winId();
    Form1->ItemSpacing = 0;
    Form1->SetFormStyle(fsNormal);
    EXPECT_EQ(Form1->winId(), window);
    EXPECT_FALSE(desktop->StaysOnTop(Form1));
    EXPECT_LT(Form1->Lb->RowHeight(0), spaced);
    Form1->ItemSpacing = 4;
    Form1->SetFormStyle(fsNormal);
    EXPECT_LT(Form1->Lb->RowHeight(0), spaced);
    Form1->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(desktop->StaysOnTop(Form1));
    EXPECT_EQ(Form1->Lb->RowHeight(0), spaced);
    EXPECT_EQ(Form1->winId(), window);
}

TEST_F(MainWindowLayoutTest, SelectedRowsAreDrawnInTheHighlightColours) {
    ShowWindow();
    Form1->Lb->Items().Add("A");
    Form1->Lb->Items().Add("B");
    Form1->Lb->SetItemIndex(1);
    const QImage image = Form1->Lb->viewport()->grab().toImage();
    const QRect first = Form1->Lb->ItemRect(0).ToQRect();
    const QRect second = Form1->Lb->ItemRect(1).ToQRect();
    EXPECT_EQ(second.width(), Form1->Lb->viewport()->width());
    // Sampled near the right edge, clear of the one-letter text, so the pixel shows the
    // background.
    EXPECT_EQ(image.pixelColor(first.right() - 2, first.center().y()), ToQColor(clInfoBk));
    EXPECT_EQ(image.pixelColor(second.right() - 2, second.center().y()), ToQColor(clHighlight));
    bool textInHighlightText = false;
    for (int x = second.left(); x < second.left() + 15; ++x)
        for (int y = second.top(); y < second.bottom(); ++y)
            textInHighlightText |= image.pixelColor(x, y) == ToQColor(clHighlightText);
    EXPECT_TRUE(textInHighlightText);
}

TEST_F(MainWindowLayoutTest, ATextTallerThanItsRowReachesIntoTheSpaceBelow) {
    ShowWindow();
    // The row is as high as 4-point text (10 - 6) while the text is still drawn at 10 points, so
    // black pixels must appear in the five pixel lines below the row.
    Form1->ItemSpacing = -6;
    Form1->Lb->Items().Add("WWW");
    const QRect row = Form1->Lb->ItemRect(0).ToQRect();
    const QImage image = Form1->Lb->viewport()->grab().toImage();
    int inked = 0;
    for (int y = row.bottom() + 1; y < row.bottom() + 6; ++y)
        for (int x = 0; x < 30; ++x)
            inked += image.pixelColor(x, y) == ToQColor(clBlack);
    EXPECT_GT(inked, 0);
}

TEST_F(MainWindowLayoutTest, WhatTheListRepaintsAfterEachChangeMatchesAWholeNewDrawing) {
    ShowWindow();
    TListBox* list = Form1->Lb;
    // What the window shows, as flushed to the screen. The list's bar weighs its new look in a
    // queued call, which may queue its repaint in turn.
    const auto shown = [] {
        QApplication::processEvents();
        QApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(Form1->winId()).toImage();
    };
    const auto drawnAnew = [&] {
        list->viewport()->repaint();
        return shown();
    };
    int copies = 0;
    const auto copied = [&] {
        Copy("copied text " + QByteArray::number(++copies));
        Tick();
    };
    struct Step {
        const char* name;
        std::function<void()> action;
    };
    const std::vector<Step> steps = {
        {"a tick appends and selects", copied},
        {"another", copied},
        {"a click", [&] { ClickRow(0); }},
        {"a tick after the click", copied},
        {"ticks until the list scrolls",
         [&] {
             while (list->TopIndex() == 0)
                 copied();
         }},
        {"a tick on a scrolled list", copied},
        {"a row added without selection", [&] { list->Items().Add("added"); }},
        {"the list scrolled back", [&] { list->SetTopIndex(0); }},
        {"a row added out of view", [&] { list->Items().Add("out of view"); }},
        {"a selection from code", [&] { list->SetItemIndex(1); }},
        {"a row lower than its text",
         [&] {
             Form1->ItemSpacing = -6;
             list->Items().Put(2, "lower than its text");
         }},
        {"Usun", [&] { Form1->Usu1Click(); }},
        {"Sortuj", [&] { Form1->BitBtn3Click(); }},
        {"Kasuj", [&] { Form1->KasujClick(); }},
        {"a tick on the emptied list", copied},
    };
    drawnAnew();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        const QImage after = shown();
        EXPECT_EQ(after, drawnAnew());
    }
}

TEST_F(MainWindowLayoutTest, TheFocusedRowHasAFocusRectangle) {
    ShowWindow();
    Form1->activateWindow();
    Form1->Lb->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->Lb->Items().Add("A");
    Form1->Lb->SetItemIndex(0);
    const QRect row = Form1->Lb->ItemRect(0).ToQRect();
    const auto framed = [&row](const QImage& image) {
        int marked = 0;
        // Starts 20 pixels in to get past the letter. On the selected row's top line, pixels that
        // are not in the highlight colour then come from the focus rectangle.
        for (int x = row.left() + 20; x < row.right(); ++x)
            marked += image.pixelColor(x, row.top()) != ToQColor(clHighlight);
        return marked;
    };
    EXPECT_GT(framed(Form1->Lb->viewport()->grab().toImage()), 10);
    Form1->Memo1->setFocus();
    EXPECT_EQ(framed(Form1->Lb->viewport()->grab().toImage()), 0);
}

// The outline is the platform's dotted one XORed onto the row, whatever the row's size and
// place, also after the size changed and back.
TEST_F(MainWindowLayoutTest, TheFocusRectangleIsADottedOutlineXoredOntoTheRow) {
    ShowWindow();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    TListBox* list = Form1->Lb;
    for (const char* text : {"first", "second", "third"})
        list->Items().Add(text);
    struct Case {
        int windowWidth;
        int spacing;
        int row;
    };
    for (const Case c : {Case{700, 4, 0}, Case{700, 4, 2}, Case{160, 4, 1}, Case{700, -9, 1},
                         Case{700, -8, 2}, Case{700, -6, 0}, Case{700, 4, 1}}) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << " " << c.spacing << " " << c.row);
        Form1->resize(c.windowWidth, Form1->height());
        Form1->ItemSpacing = c.spacing;
        list->SetStyle(lbOwnerDrawFixed);
        list->SetStyle(lbOwnerDrawVariable);
        list->SetItemIndex(c.row);
        Form1->Memo1->setFocus();
        QImage expected = list->viewport()->grab().toImage();
        list->setFocus();
        const QImage focused = list->viewport()->grab().toImage();
        const QRect row = list->ItemRect(c.row).ToQRect();
        ASSERT_FALSE(row.isEmpty());
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(row.adjusted(0, 0, -1, -1));
        painter.end();
        EXPECT_EQ(focused, expected);
    }
}

TEST_F(MainWindowLayoutTest, TheStripIsCentredForTheWidthBeforeEachChange) {
    ShowWindow();
    EXPECT_EQ(Form1->P->Left(), 1);
    Form1->showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return Form1->width() > 700; }));
    EXPECT_EQ(Form1->P->Left(), 1);
    const int maximizedPanel = Form1->P2->width();
    ASSERT_GT(maximizedPanel, 692);
    Form1->showNormal();
    ASSERT_TRUE(WaitUntil([&] { return Form1->width() == 700; }));
    EXPECT_EQ(Form1->P->Left(), (maximizedPanel - 689) / 2);
    Form1->SetWidth(400);
    EXPECT_EQ(Form1->P->Left(), 1);
    Form1->SetWidth(390);
    EXPECT_EQ(Form1->P2->width(), 382);
    EXPECT_EQ(Form1->P->Left(), 0);
}

TEST_F(MainWindowLayoutTest, TheFirstShowingOfANarrowWindowLetsTheStripOverhang) {
    Form1->SetWidth(300);
    ShowWindow();
    // The first showing does not hold the offset at 0: the panel is 300 - 8 = 292 wide, and -397 /
    // 2 gives -198. The next resize does.
    EXPECT_EQ(Form1->P->Left(), (292 - 689) / 2);
    Form1->SetWidth(310);
    EXPECT_EQ(Form1->P->Left(), 0);
}

TEST_F(MainWindowLayoutTest, FormShowLeavesCapturingOffWhenNieIsChecked) {
    Form1->nie->SetChecked(true);
    // Calls Show directly because ShowWindow stops the timer itself and would hide a capture timer
    // that had been switched on.
    Form1->Show();
    EXPECT_FALSE(Form1->T->Enabled());
}

} // namespace
