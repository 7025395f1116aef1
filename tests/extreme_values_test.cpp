// The main window's first showing and its close with stored values at and past every limit.
// The tests also run in a build under the undefined-behaviour sanitizer, which ends the run
// at the first report.
#include "main_window.h"
#include "platform/toolkit/caption_bar.h"
#include "platform/toolkit/ini_file.h"

#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

class ExtremeValuesTest : public MainWindowTest {
protected:
    QByteArray Key(const QByteArray& section, const QByteArray& key) const {
        return TIniFile(SettingsPath()).ReadString(section, key, "(missing)");
    }
    void Restart() {
        application->DestroyForms();
        application->CreateForm(Form1);
        StopTimers();
    }
    // The window painted once, then the user's close.
    void PaintAndClose() {
        Form1->grab();
        EXPECT_TRUE(Form1->close());
        EXPECT_TRUE(desktop->MessageBoxes.empty());
    }
};

// From no size at all to the 32-bit limit: the window opens mapped and wholly on the screen,
// at least its minimum tracking size and at most the work area; a size within those bounds is
// taken as stored, and the close stores the size used.
TEST_F(ExtremeValuesTest, StoredWindowSizesAlwaysGiveAWindowOnTheScreen) {
    const QSize least = Form1->MinTrackSize();
    const QRect area = TForm::WorkArea();
    ASSERT_GE(least.height(), 2 * TForm::FrameWidth + TCaptionBar::BarHeight);
    ASSERT_TRUE(area.width() >= least.width() && area.height() >= least.height());
    const std::vector<std::int32_t> values = {
        0, -1, 1, least.height(), least.width(), area.height(), area.width(), 436, 65535, Max, Min};
    for (size_t i = 0; i < values.size(); ++i) {
        const std::int32_t height = values[i];
        const std::int32_t width = values[values.size() - 1 - i];
        SCOPED_TRACE(
            (QByteArray::number(width) + " x " + QByteArray::number(height)).toStdString());
        Restart();
        PutSettings("[Inne]\r\n4=" + QByteArray::number(height) +
                    "\r\n5=" + QByteArray::number(width) + "\r\n");
        ShowWindow();
        ASSERT_TRUE(Form1->isVisible());
        const QRect frame = Form1->geometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
        EXPECT_GE(frame.width(), least.width());
        EXPECT_GE(frame.height(), least.height());
        if (height >= least.height() && height <= area.height()) {
            EXPECT_EQ(frame.height(), height);
        }
        if (width >= least.width() && width <= area.width()) {
            EXPECT_EQ(frame.width(), width);
        }
        EXPECT_EQ(Key("Inne", "4"), QByteArray::number(height)) << "the showing changed the file";
        Form1->grab();
        ASSERT_TRUE(Form1->close());
        EXPECT_EQ(Key("Inne", "4"), QByteArray::number(frame.height()));
        EXPECT_EQ(Key("Inne", "5"), QByteArray::number(frame.width()));
    }
}

// At its minimum tracking size the caption still shows every button, none over another.
TEST_F(ExtremeValuesTest, TheMinimumSizeKeepsEveryCaptionButtonInView) {
    PutSettings("[Inne]\r\n4=1\r\n5=1\r\n");
    ShowWindow();
    ASSERT_EQ(Form1->size(), Form1->MinTrackSize());
    QTest::qWait(0);
    std::vector<QRect> buttons;
    for (const QToolButton* button : Form1->CaptionBar()->findChildren<QToolButton*>())
        if (button->isVisible())
            buttons.push_back(QRect(button->mapTo(Form1, QPoint(0, 0)), button->size()));
    ASSERT_GE(buttons.size(), 6u) << "the three pack buttons, minimise, maximise and close";
    const QRect inside = Form1->rect().adjusted(TForm::FrameWidth, TForm::FrameWidth,
                                                -TForm::FrameWidth, -TForm::FrameWidth);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(inside.contains(buttons[i])) << i;
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i].intersects(buttons[j]))
                << i << ' ' << j << ": " << buttons[i].x() << '+' << buttons[i].width() << ' '
                << buttons[j].x() << '+' << buttons[j].width() << " in " << Form1->width();
    }
}

// Font sizes, spacing, colours, styles and character sets at and past their limits: the rows
// are measured and drawn within the list's limits, and the close writes without a report.
TEST_F(ExtremeValuesTest, FontSizesSpacingColoursAndStylesAtTheirLimits) {
    const std::vector<std::int32_t> values = {Min, Min + 1, -1610612736, -65536,     -65535,  -1, 0,
                                              1,   65535,   65536,       1610612736, Max - 1, Max};
    for (const std::int32_t value : values) {
        for (const std::int32_t spacing : {Min, -1, 0, 4, Max}) {
            SCOPED_TRACE((QByteArray::number(value) + " spacing " + QByteArray::number(spacing))
                             .toStdString());
            Restart();
            const QByteArray v = QByteArray::number(value);
            QByteArray look;
            for (const QByteArray key : {"Rozmiar czcionki", "Kolor czcionki",
                                         "Kolor t\xB3"
                                         "a",
                                         "Font", "Skrypt"})
                look += key + '=' + v + "\r\n";
            PutSettings("[Lista]\r\n" + look + "[Notatnik]\r\n" + look +
                        "[Inne]\r\n6=" + QByteArray::number(spacing) + "\r\n");
            ShowWindow();
            Form1->Lb->Items().Add("a row");
            Form1->Lb->Items().Add("");
            Form1->Memo1->Lines().Add("a line");
            for (int row = 0; row < Form1->Lb->Items().GetCount(); ++row) {
                EXPECT_GE(Form1->Lb->RowHeight(row), 1);
                EXPECT_LE(Form1->Lb->RowHeight(row), 65535);
            }
            PaintAndClose();
        }
    }
}

} // namespace
