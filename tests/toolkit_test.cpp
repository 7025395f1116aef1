#include "platform/base/exceptions.h"
#include "platform/toolkit/align_area.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/bit_btn.h"
#include "platform/toolkit/clipboard.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/memo.h"
#include "platform/toolkit/splitter.h"
#include "platform/toolkit/timer.h"
#include "simulated_desktop.h"
#include "wait_until.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <utility>
#include <vector>

namespace {

class ToolkitTest : public SimulatedDesktopTest {
protected:
    // The desktop is set up before the application and outlives it; TearDown goes in the reverse
    // order, so the application can still reach the desktop while it is being destroyed.
    void SetUp() override {
        SimulatedDesktopTest::SetUp();
        application = std::make_unique<TApplication>();
        application->Initialize();
    }
    void TearDown() override {
        application.reset();
        SimulatedDesktopTest::TearDown();
    }
    std::unique_ptr<TApplication> application;
};

TEST_F(ToolkitTest, WritingTheSameEnabledKeepsTheIntervalAndSwitchingOnStartsAFreshOne) {
    TTimer timer;
    QElapsedTimer clock;
    qint64 tickedAt = -1;
    timer.SetInterval(300);
    timer.SetOnTimer([&] {
        tickedAt = clock.elapsed();
        timer.SetEnabled(false);
    });
    clock.start();
    QTest::qWait(150);
    timer.SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return tickedAt >= 0; }, 2000));
    // A fresh interval would end at 450 ms.
    EXPECT_LT(tickedAt, 420);

    tickedAt = -1;
    timer.SetEnabled(true);
    QTest::qWait(100);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.restart();
    ASSERT_TRUE(WaitUntil([&] { return tickedAt >= 0; }, 2000));
    // Coarse timers may fire up to 5 % early.
    EXPECT_GE(tickedAt, 280);
}

TEST_F(ToolkitTest, ATimerWithoutAnEventOrDisabledNeverTicks) {
    TTimer timer;
    int ticks = 0;
    timer.SetInterval(5);
    timer.SetEnabled(false);
    timer.SetOnTimer([&] { ++ticks; });
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return ticks > 0; }, 2000));
}

TEST_F(ToolkitTest, ASleepingTimerStaysEnabledAndWakesOnItsOwnBeat) {
    TTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> ticks;
    timer.SetInterval(400);
    timer.SetOnTimer([&] {
        ticks.push_back(clock.elapsed());
        timer.Sleep();
    });
    clock.start();
    ASSERT_TRUE(WaitUntil([&] { return ticks.size() == 1u; }, 2000));
    // Asleep through the beats at 800 and 1200 ms.
    QTest::qWait(static_cast<int>(1300 - clock.elapsed()));
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(timer.Enabled());
    const qint64 wokenAt = clock.elapsed();
    timer.Wake();
    ASSERT_TRUE(WaitUntil([&] { return ticks.size() == 2u; }, 2000));
    // The next beat after the wake, not a whole interval after it; coarse timers may fire up to
    // 5 % early.
    const qint64 beat = (wokenAt / 400 + 1) * 400;
    EXPECT_GE(ticks[1], beat - 25);
    EXPECT_LT(ticks[1], wokenAt + 330);

    // Switching off and on starts it afresh, awake.
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return ticks.size() == 3u; }, 2000));
}

TEST_F(ToolkitTest, AWakeDuringTheEventCancelsTheSleepTheEventAsksFor) {
    TTimer timer;
    int ticks = 0;
    bool wakeFirst = true;
    timer.SetInterval(5);
    timer.SetOnTimer([&] {
        ++ticks;
        if (wakeFirst)
            timer.Wake();
        timer.Sleep();
    });
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }, 2000));
    wakeFirst = false;
    const int awakeUntil = ticks;
    ASSERT_TRUE(WaitUntil([&] { return ticks > awakeUntil; }, 2000));
    const int asleepAt = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, asleepAt);
    timer.Wake();
    ASSERT_TRUE(WaitUntil([&] { return ticks == asleepAt + 1; }, 2000));
}

TEST_F(ToolkitTest, AnErrorInATickGoesToTheErrorBoxAndTheTicksGoOn) {
    TTimer timer;
    int ticks = 0;
    timer.SetOnTimer([&] {
        ++ticks;
        throw EOutOfResources("Impossible d'insérer une ligne");
    });
    // The error must not leave Tick, or the second call would not be reached.
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(desktop->MessageBoxes.size(), 2u);
    // The box adds a full stop that the exception's message does not have.
    EXPECT_EQ(desktop->MessageBoxes[1].text, "Impossible d'insérer une ligne.");
}

TEST_F(ToolkitTest, TheClipboardObjectReadsWritesAndRaisesWhenItCannotOpen) {
    // The seven bytes hold a NUL in the middle, and AsText stops there.
    desktop->PutAsProgram("other", {{CF_TEXT, QByteArray("abc\0def", 7)}, {CF_BITMAP, "x"}});
    EXPECT_EQ(Clipboard()->AsText(), "abc");
    Clipboard()->SetAsText("new");
    // Writing text replaces the whole clipboard: the bitmap of the other program is gone, and the
    // text gets its closing NUL.
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("new\0", 4));
    EXPECT_FALSE(desktop->HasFormat(CF_BITMAP));
    EXPECT_FALSE(desktop->IsOpenByProgram());
    // While another program holds the clipboard open, reading and writing both raise, and the
    // failed write must leave "new" in place.
    desktop->HoldOpen("other");
    for (const bool write : {false, true}) {
        try {
            if (write)
                Clipboard()->SetAsText("lost");
            else
                Clipboard()->AsText();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "Impossible d'ouvrir le Presse-papiers");
        }
    }
    desktop->ReleaseHold();
    EXPECT_EQ(desktop->Data(CF_TEXT), QByteArray("new\0", 4));
    // Inside an outer Open, SetAsText must not close the clipboard; it stays open until the
    // matching Close.
    Clipboard()->Open();
    Clipboard()->SetAsText("nested");
    EXPECT_TRUE(desktop->IsOpenByProgram());
    Clipboard()->Close();
    EXPECT_FALSE(desktop->IsOpenByProgram());
}

// A system that refuses what a close puts out, as X refuses a clipboard taken at a time before
// another program's copy; a close that puts nothing goes through.
class RefusingCloseSystem : public SimulatedSystem {
public:
    HANDLE SetClipboardData(UINT format, HANDLE data) override {
        put_ = true;
        return SimulatedSystem::SetClipboardData(format, data);
    }
    BOOL CloseClipboard() override {
        const bool refused = std::exchange(put_, false);
        return SimulatedSystem::CloseClipboard() && !refused;
    }

private:
    bool put_ = false;
};

TEST(ClipboardObjectTest, AWriteThatTheSystemRefusesAtTheCloseRaisesAndLeavesItClosed) {
    auto backend = std::make_unique<RefusingCloseSystem>();
    RefusingCloseSystem* desktop = backend.get();
    InstallSystem(std::move(backend));
    desktop->PutAsProgram("other", {{CF_TEXT, "theirs"}});
    try {
        Clipboard()->SetAsText("ours");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Impossible d'ouvrir le Presse-papiers");
    }
    EXPECT_FALSE(desktop->IsOpenByProgram());
    // The object is closed again: the next operation opens the clipboard anew.
    const int opens = desktop->OpenCount();
    EXPECT_NO_THROW(Clipboard()->AsText());
    EXPECT_EQ(desktop->OpenCount(), opens + 1);
    InstallSystem(nullptr);
}

TEST_F(ToolkitTest, TheListRaisesItsIndexAndInsertErrors) {
    TListBox list;
    list.Items().Add("a");
    const auto message = [](auto action) -> QString {
        try {
            action();
        } catch (const Exception& e) {
            return QString::fromLatin1(e.ClassName()) + ": " + e.Message;
        }
        return {};
    };
    EXPECT_EQ(message([&] { list.Items().Get(-1); }),
              "EStringListError: Indice de liste hors limites (-1)");
    EXPECT_EQ(message([&] { list.Items().Get(1); }),
              "EStringListError: Indice de liste hors limites (1)");
    EXPECT_EQ(message([&] { list.Items().Insert(3, "x"); }),
              "EOutOfResources: Impossible d'insérer une ligne");
    // The list holds one row already, so with a capacity of 1 the next Add has no room.
    list.SetCapacity(1);
    EXPECT_EQ(message([&] { list.Items().Add("b"); }),
              "EOutOfResources: Impossible d'insérer une ligne");
    // Deleting a row that does not exist is passed over silently here, whereas Get and Insert
    // raise for a bad index.
    list.Items().Delete(5);
    EXPECT_EQ(list.Items().GetCount(), 1);
}

TEST_F(ToolkitTest, SelectionFromCodeIsNoClickAndPutKeepsTheIndex) {
    TListBox list;
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    for (const char* text : {"a", "b", "c"})
        list.Items().Add(text);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(1);
    EXPECT_EQ(list.ItemIndex(), 1);
    list.Items().Put(1, "B");
    EXPECT_EQ(list.Items().Get(1), "B");
    EXPECT_EQ(list.ItemIndex(), 1);
    list.SetItemIndex(-1);
    // Put at -1 has no row to replace and adds the text at the end, without selecting it.
    list.Items().Put(-1, "d");
    EXPECT_EQ(list.Items().Text(), "a\r\nB\r\nc\r\nd\r\n");
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetItemIndex(2);
    // Row 2 is selected, so removing row 0 moves the selection to 1, still on "c". Deleting that
    // row then leaves nothing selected.
    list.Items().Delete(0);
    EXPECT_EQ(list.ItemIndex(), 1);
    list.Items().Delete(1);
    EXPECT_EQ(list.ItemIndex(), -1);
    // Two rows are left, so index 9 names none and the selection is cleared.
    list.SetItemIndex(9);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ToolkitTest, SortingOnceIgnoresCaseAndKeepsTheIndexNumbers) {
    TListBox list;
    for (const char* text : {"b", "C", "a"})
        list.Items().Add(text);
    list.SetItemIndex(1);
    list.SetSorted(true);
    list.SetSorted(false);
    EXPECT_EQ(list.Items().Text(), "a\r\nb\r\nC\r\n");
    EXPECT_EQ(list.ItemIndex(), 1);
    list.Items().Add("A");
    EXPECT_EQ(list.Items().Get(3), "A");
    // While sorted, rows added from bytes held elsewhere take their sorted place too.
    list.SetSorted(true);
    const QByteArray held = "xBx";
    list.Items().AddBytes(QByteArrayView(held).sliced(1, 1));
    list.Items().Add("c");
    EXPECT_EQ(list.Items().Text(), "a\r\nA\r\nb\r\nB\r\nC\r\nc\r\n");
}

TEST_F(ToolkitTest, RowsThatSortAlikeKeepTheirOrder) {
    // Enough rows that an unstable sort would mix the alike ones up, and enough that their keys
    // are made in several parts at once.
    const char* texts[] = {"b", "AB", "a", "ab", "Ab", "B", "A", "aB"};
    for (const int count : {64, 40000}) {
        SCOPED_TRACE(count);
        TListBox list;
        QByteArray as;
        QByteArray abs;
        QByteArray bs;
        for (int i = 0; i < count; ++i) {
            const QByteArray text = texts[i % 8];
            list.Items().Add(text);
            QByteArray& group = text.size() == 2 ? abs : text.toLower() == "a" ? as : bs;
            group += text + "\r\n";
        }
        list.SetSorted(true);
        list.SetSorted(false);
        EXPECT_TRUE(list.Items().Text() == as + abs + bs);
    }
}

TEST_F(ToolkitTest, RowsAddedInAnUpdateGetTheirScrollBarAtItsOutermostEnd) {
    TListBox list;
    list.resize(200, 100);
    list.Items().BeginUpdate();
    list.Items().BeginUpdate();
    for (int i = 0; i < 50; ++i)
        list.Items().Add("row " + QByteArray::number(i));
    list.Items().EndUpdate();
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 0);
    list.Items().EndUpdate();
    const int last = list.verticalScrollBar()->maximum();
    EXPECT_GT(last, 0);
    list.SetTopIndex(49);
    EXPECT_EQ(list.TopIndex(), last);
    TListBox single;
    single.resize(200, 100);
    for (int i = 0; i < 50; ++i)
        single.Items().Add("row " + QByteArray::number(i));
    EXPECT_EQ(single.verticalScrollBar()->maximum(), last);
}

TEST_F(ToolkitTest, TheMemoAppendsLinesByItsRule) {
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    for (const Case& c : {Case{"", "xyz\r\n"}, Case{"abc\r\n", "abc\r\nxyz\r\n"},
                          Case{"abc", "abc\r\nxyz"}, Case{"\r\n", "\r\nxyz\r\n"}}) {
        TMemo memo;
        memo.SetText(c.before);
        memo.Lines().Add("xyz");
        EXPECT_EQ(memo.Text(), c.after) << c.before.constData();
        EXPECT_EQ(memo.Caret(), memo.Text().size());
    }
    TMemo memo;
    const QByteArray invalid("\xff\xfe\r\nz", 5);
    memo.SetText(invalid);
    EXPECT_EQ(memo.Text(), invalid);
    EXPECT_EQ(memo.Lines().GetCount(), 2);
    EXPECT_EQ(memo.Lines().Get(1), "z");
    QTest::keyClicks(&memo, "q");
    EXPECT_TRUE(memo.Text().contains('q'));
    EXPECT_TRUE(memo.Text().contains("\r\n"));
}

TEST_F(ToolkitTest, TheSplitterClosesASmallListAndKeepsThirtyPixelsBelow) {
    TAlignArea area;
    area.resize(300, 300);
    auto* top = new QWidget(&area);
    top->resize(300, 100);
    area.Dock(top, alTop);
    auto* splitter = new TSplitter(&area);
    splitter->resize(300, 5);
    area.Dock(splitter, alTop);
    auto* rest = new QWidget(&area);
    area.Dock(rest, alClient);
    // The docked parts stack from the top: 100 for the first, 5 for the splitter, and 300 - 105 =
    // 195 for the rest.
    EXPECT_EQ(rest->geometry(), QRect(0, 105, 300, 195));
    // NewSize takes the movement and adds it to the present 100. A movement of -69 leaves 31,
    // which is kept; -70 leaves 30, which closes the list to 0. At the other end the size stops at
    // 265.
    EXPECT_EQ(splitter->NewSize(-69), 31);
    EXPECT_EQ(splitter->NewSize(-70), 0);
    EXPECT_EQ(splitter->NewSize(500), 300 - 5 - 30);
    EXPECT_EQ(splitter->NewSize(20), 120);
}

TEST_F(ToolkitTest, AGlyphsBottomLeftColourIsTransparent) {
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(QColor(255, 0, 255));
    glyph.setPixelColor(5, 5, Qt::black);
    const QImage shown = TransparentGlyph(glyph);
    EXPECT_EQ(qAlpha(shown.pixel(0, 15)), 0);
    // This pixel is not the corner itself but has the same colour, so it turns transparent too.
    EXPECT_EQ(qAlpha(shown.pixel(15, 0)), 0);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(ToolkitTest, AFormRunsOnShowAtEachShowingAndCentresOnlyTheFirst) {
    TForm form;
    int shows = 0;
    form.OnShow = [&] { ++shows; };
    form.SetPosition(poDesktopCenter);
    form.SetBounds(0, 0, 300, 200);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The form is already visible, so this call is no new showing and OnShow must not run again.
    form.Show();
    EXPECT_EQ(shows, 1);
    const QPoint centred = form.pos();
    // Moved away from the centre before hiding, so a second centring would bring it back to the
    // old place and be noticed.
    form.move(10, 10);
    form.hide();
    form.Show();
    EXPECT_EQ(shows, 2);
    EXPECT_NE(form.pos(), centred);
}

TEST_F(ToolkitTest, AFailedCloseHandlerKeepsTheFormOpen) {
    TForm form;
    form.OnClose = [](TCloseAction&) { throw Exception("Impossible d'écrire dans /x"); };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The handler's error stops the closing and shows in a message box; it does not escape from
    // close().
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].text, "Impossible d'écrire dans /x.");
}

} // namespace
