#include "platform/toolkit/memo.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(MemoLinesTest, TheLineCountFollowsEveryChangeOfTheText) {
    QWidget window;
    auto* memo = new TMemo(&window);
    struct Step {
        std::function<void()> change;
        QByteArray text;
        int count;
    };
    // The steps build on each other, so their order matters. A lone CR ends no line: "x\ry\r\n"
    // counts as one. After an unfinished line Add puts the break first, giving "b\r\nc", but in
    // the other steps the break follows the added text.
    const std::vector<Step> steps = {
        {[&] { memo->SetText("a\r\nb"); }, "a\r\nb", 2},
        {[&] { memo->Lines().Add("c"); }, "a\r\nb\r\nc", 3},
        {[&] { memo->SetText("x\r"); }, "x\r", 1},
        {[&] { memo->Lines().Add("y"); }, "x\ry\r\n", 1},
        {[&] { memo->Lines().Add(""); }, "x\ry\r\n\r\n", 2},
        {[&] { memo->Clear(); }, "", 0},
        {[&] { memo->Lines().Add("a\r\nb"); }, "a\r\nb\r\n", 2},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(memo->Text(), step.text);
        EXPECT_EQ(memo->Lines().GetCount(), step.count) << step.text.constData();
        EXPECT_EQ(memo->Lines().Text(), step.text);
    }
    window.show();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, "z");
    EXPECT_EQ(memo->Text(), "a\r\nb\r\nz");
    EXPECT_EQ(memo->Lines().GetCount(), 3);
}

TEST(MemoLinesTest, AHiddenMemoKeepsItsBytesAndShowsThemWhenShown) {
    QWidget window;
    auto* memo = new TMemo(&window);
    memo->hide();
    window.show();
    const QByteArray invalid("\xff", 1);
    for (int i = 0; i < 1000; ++i)
        memo->Lines().Add(i % 2 ? QByteArray("#*#") : invalid + QByteArray::number(i));
    EXPECT_EQ(memo->Lines().GetCount(), 1000);
    EXPECT_TRUE(memo->Text().startsWith(invalid + "0\r\n#*#\r\n" + invalid + "2\r\n"));
    memo->show();
    EXPECT_EQ(memo->DisplayedLineCount(), 1000);
    EXPECT_EQ(memo->DisplayedLine(0, 10), "\xef\xbf\xbd"
                                          "0");
    EXPECT_EQ(memo->DisplayedLine(1, 10), "#*#");
    memo->Clear();
    EXPECT_EQ(memo->Text(), QByteArray());
    EXPECT_EQ(memo->DisplayedLineCount(), 0);
}

} // namespace
