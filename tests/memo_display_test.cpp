#include "platform/toolkit/memo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A shown memo of a fixed size in a window of its own.
class MemoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(420, 300);
        memo = new TMemo(&window);
        memo->setGeometry(0, 0, 420, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::vector<QByteArray> Displayed(const TMemo& m) const {
        std::vector<QByteArray> lines;
        const int count = m.DisplayedLineCount();
        for (int i = 0; i < count; ++i)
            lines.push_back(m.DisplayedLine(i, 100000));
        return lines;
    }
    // The displayed lines of a fresh memo of the same size holding the same text.
    std::vector<QByteArray> Fresh(const QByteArray& text) const {
        TMemo other(const_cast<QWidget*>(&window));
        other.setGeometry(memo->geometry());
        other.Font.Assign(memo->Font);
        other.SetText(text);
        return Displayed(other);
    }
    // Lets the slices find every line.
    void WaitForTheLines() {
        const QByteArray& text = memo->Text();
        const bool emptyLast = text.isEmpty() || text.endsWith("\r\n");
        const int lines = memo->DisplayedLineCount() + (emptyLast ? 1 : 0);
        for (int i = 0;
             i < 2000 && memo->verticalScrollBar()->maximum() != std::max(0, lines - FullLines());
             ++i)
            QTest::qWait(5);
    }
    int FullLines() const { return memo->verticalScrollBar()->pageStep(); }

    QWidget window;
    TMemo* memo = nullptr;
};

QByteArray Words(qsizetype size) {
    static const QByteArray words[] = {"lorem ",       "ipsum ",  "dolor ", "sit\t", "amet, ",
                                       "consectetur ", "zażółć ", "gęślą ", "jaźń "};
    QByteArray text;
    text.reserve(size + 16);
    for (int i = 0; text.size() < size; ++i)
        text += words[(i * 7 + i / 3) % 9];
    text.truncate(size);
    return text;
}

TEST_F(MemoDisplayTest, ALongLineWrapsGreedilyAtBlanksWithinTheWidth) {
    const QByteArray text = Words(3'000'000);
    memo->SetText(text);
    const std::vector<QByteArray> lines = Displayed(*memo);
    ASSERT_GT(lines.size(), 10000u);
    QByteArray joined;
    for (const QByteArray& line : lines)
        joined += line;
    EXPECT_EQ(joined, text);
    // Every line but the last: it fits, and its next line's first word would not have fitted.
    const QFontMetricsF metrics(memo->font());
    const qreal width = memo->viewport()->width() - 9;
    for (size_t i : {size_t{0}, size_t{1}, size_t{2}, lines.size() / 2, lines.size() - 2}) {
        const QString line = QString::fromUtf8(lines[i]);
        EXPECT_TRUE(line.back().isSpace()) << i;
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), width + 1) << i;
        const QString next =
            QString::fromUtf8(lines[i + 1]).section(QRegularExpression("\\s"), 0, 0);
        EXPECT_GT(metrics.horizontalAdvance(line + next), width - 1) << i;
    }
}

TEST_F(MemoDisplayTest, OnlyCrLfBreaksALineAndTheBytesStayAsHeld) {
    const QByteArray odd("a\rb\nc\xff\xfe d\r\n\r\ne\n\r\n", 17);
    memo->SetText(odd);
    EXPECT_EQ(memo->Text(), odd);
    EXPECT_EQ(memo->Lines().GetCount(), 3);
    EXPECT_EQ(Displayed(*memo),
              (std::vector<QByteArray>{"a\rb\nc\xef\xbf\xbd\xef\xbf\xbd d", "", "e\n"}));
    // A word of characters with no break opportunity is cut where it stops fitting.
    const QByteArray word(5000, 'm');
    memo->SetText(word + "\r\n" + word);
    const std::vector<QByteArray> lines = Displayed(*memo);
    ASSERT_GT(lines.size(), 4u);
    QByteArray joined;
    for (const QByteArray& line : lines)
        joined += line;
    EXPECT_EQ(joined, word + word);
    EXPECT_EQ(lines, Fresh(word + "\r\n" + word));
}

TEST_F(MemoDisplayTest, EditsAnywhereInALargeTextLeaveTheLinesOfAFreshLayout) {
    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    QByteArray lines;
    for (int i = 0; lines.size() < 2'000'000; ++i)
        lines += Words(i % 300) + "\r\n";
    const QByteArray invalid("x\xc0\x80\xe2\x82", 5);
    for (const QByteArray& text : {Words(2'000'000), lines, Words(1 << 20) + "\r\n" + invalid}) {
        memo->SetText(text);
        memo->setFocus();
        const std::vector<Step> steps = {
            {"type at the start",
             [&] {
                 QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
                 QTest::keyClicks(memo, "Abc ");
             }},
            {"backspace there", [&] { QTest::keyClick(memo, Qt::Key_Backspace); }},
            {"enter in the middle",
             [&] {
                 memo->SetCaret(memo->Text().size() / 2);
                 QTest::keyClick(memo, Qt::Key_Return);
             }},
            {"delete the break again",
             [&] {
                 QTest::keyClick(memo, Qt::Key_Left);
                 QTest::keyClick(memo, Qt::Key_Delete);
             }},
            {"a lone LF joined to a CR before it",
             [&] {
                 memo->SetCaret(memo->Text().indexOf("\r\n") + 1);
                 QTest::keyClick(memo, Qt::Key_Delete);
             }},
            {"type at the end",
             [&] {
                 QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
                 QTest::keyClicks(memo, " tail");
             }},
            {"undo", [&] { memo->Undo(); }},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.edit();
            EXPECT_EQ(Displayed(*memo), Fresh(memo->Text()));
        }
    }
    // Bytes that are no valid UTF-8 stay as they were around the edits.
    EXPECT_TRUE(memo->Text().endsWith(invalid));
}

TEST_F(MemoDisplayTest, CtrlEndShowsTheLastLinesWithTheCaretAtTheEnd) {
    const QByteArray text = Words(2'000'000);
    memo->SetText(text);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    WaitForTheLines();
    const int count = memo->DisplayedLineCount();
    EXPECT_EQ(memo->Caret(), text.size());
    EXPECT_EQ(memo->TopLine(), count - FullLines());
    EXPECT_EQ(memo->verticalScrollBar()->value(), memo->TopLine());
    QTest::keyClicks(memo, "!");
    EXPECT_EQ(memo->Text(), text + "!");
    EXPECT_EQ(memo->Caret(), text.size() + 1);
    EXPECT_EQ(memo->TopLine(), memo->DisplayedLineCount() - FullLines());
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(memo->TopLine(), 0);
    EXPECT_EQ(memo->Caret(), 0);
    // Page down, then a scroll step, move the view by whole lines.
    QTest::keyClick(memo, Qt::Key_PageDown);
    EXPECT_EQ(memo->TopLine(), FullLines());
    memo->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(memo->TopLine(), FullLines() + 1);
}

TEST_F(MemoDisplayTest, AHugeFillShowsItsEndOnceItsLinesAreFound) {
    const QByteArray text = Words(20'000'000);
    memo->Clear();
    memo->Lines().Add(text);
    EXPECT_EQ(memo->Text(), text + "\r\n");
    EXPECT_EQ(memo->Caret(), text.size() + 2);
    WaitForTheLines();
    for (int i = 0; i < 200 && memo->TopLine() == 0; ++i)
        QTest::qWait(5);
    const int count = memo->DisplayedLineCount();
    // The empty line after the final break is on screen too.
    EXPECT_EQ(memo->TopLine(), count + 1 - FullLines());
    EXPECT_EQ(memo->DisplayedLine(count - 1, 100000) + "\r\n",
              text.mid(text.size() - memo->DisplayedLine(count - 1, 100000).size()) + "\r\n");
}

TEST_F(MemoDisplayTest, AResizeWrapsAgainAtTheNewWidth) {
    const QByteArray text = Words(1'000'000);
    memo->SetText(text);
    const int narrow = memo->DisplayedLineCount();
    memo->setGeometry(0, 0, 800, 300);
    window.resize(800, 300);
    QTest::qWait(20);
    EXPECT_LT(memo->DisplayedLineCount(), narrow * 6 / 10);
    EXPECT_EQ(Displayed(*memo), Fresh(text));
}

} // namespace
