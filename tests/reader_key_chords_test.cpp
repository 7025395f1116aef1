/*
 * Checks the start and stop sequences of the button lek, which chooses its action by its own
 * caption and sends key chords to the simulated desktop. A start runs from the click through Le,
 * which sends the chord with D, to led, which releases the modifiers and changes the caption. A
 * stop sends the chord with S in the click itself and leaves the release and the caption to ls.
 * Most tests tick these timers by hand to compare the keys and the armed timers after each step;
 * the last one leaves them to the message loop.
 */
#include "main_window.h"

#include <vector>

namespace {
using Events = std::vector<RecordedKeyEvent>;

constexpr DWORD Down = KEYEVENTF_EXTENDEDKEY;
constexpr DWORD Up = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;

// 0xA2 and 0xA0 are the virtual-key codes of the left Ctrl and left Shift keys. Each is sent up
// before it is sent down, which gives a fresh press even where the key is already held. Both are
// still down after the letter, until Release follows.
Events Chord(BYTE letter) {
    return {{0xA2, 0x45, Up, 0},   {0xA2, 0x45, Down, 0},   {0xA0, 0x45, Up, 0},
            {0xA0, 0x45, Down, 0}, {letter, 0x45, Down, 0}, {letter, 0x45, Up, 0}};
}

// Both modifiers are let go twice, Ctrl before Shift.
Events Release() {
    return {{0xA2, 0x45, Up, 0}, {0xA2, 0x45, Up, 0}, {0xA0, 0x45, Up, 0}, {0xA0, 0x45, Up, 0}};
}

Events Join(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ReaderTest : public MainWindowTest {
protected:
    QString Caption() const { return Form1->lek->text(); }
    // The order is Le, led, ls, on which the expected lists below depend.
    std::vector<bool> Armed() const {
        return {Form1->Le->Enabled(), Form1->led->Enabled(), Form1->ls->Enabled()};
    }
    // Runs one whole start, which leaves the caption at "Lektor stop", and empties the record so
    // that a test sees only the keys sent afterwards.
    void Start() {
        Form1->lek->Click();
        Form1->Le->Tick();
        Form1->led->Tick();
        desktop->KeyEvents.clear();
    }
};
} // namespace

TEST_F(ReaderTest,
       AStartSendsCtrlShiftDOneIntervalAfterTheClickAndReleasesTheModifiersAfterAnother) {
    EXPECT_EQ(Caption(), "Lektor start");
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, false}));

    Form1->lek->Click();
    EXPECT_TRUE(desktop->KeyEvents.empty());
    EXPECT_EQ(Armed(), (std::vector<bool>{true, false, false}));

    // Each timer is a single step: the tick turns Le off and arms led, so one click gives one
    // chord.
    Form1->Le->Tick();
    EXPECT_EQ(desktop->KeyEvents, Chord('D'));
    EXPECT_EQ(Armed(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Caption(), "Lektor start");

    Form1->led->Tick();
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('D'), Release()}));
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Caption(), "Lektor stop");
}

TEST_F(ReaderTest, AStopSendsCtrlShiftSDuringTheClickAndReleasesOneIntervalLater) {
    Start();
    // The caption now selects the stop, so the chord goes out before Click returns. The caption
    // changes only when ls ticks.
    Form1->lek->Click();
    EXPECT_EQ(desktop->KeyEvents, Chord('S'));
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Caption(), "Lektor stop");

    Form1->ls->Tick();
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('S'), Release()}));
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Caption(), "Lektor start");
}

TEST_F(ReaderTest, SecondClicksWhileAStepIsPending) {
    // Start pending: the second click arms the armed timer again, which changes nothing.
    Form1->lek->Click();
    Form1->lek->Click();
    Form1->Le->Tick();
    Form1->led->Tick();
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('D'), Release()}));

    // Start sent: the start chord goes out twice.
    desktop->KeyEvents.clear();
    // The caption is put back by hand so that the next click takes the start branch again.
    Form1->lek->setText("Lektor start");
    Form1->lek->Click();
    Form1->Le->Tick();
    // Until led ticks the caption still asks for a start, so this click arms Le a second time
    // while led is waiting.
    Form1->lek->Click();
    EXPECT_EQ(Armed(), (std::vector<bool>{true, true, false}));
    Form1->led->Tick();
    Form1->Le->Tick();
    Form1->led->Tick();
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('D'), Release(), Chord('D'), Release()}));
    EXPECT_EQ(Caption(), "Lektor stop");

    // Stop sent: the stop chord goes out twice, one release follows.
    desktop->KeyEvents.clear();
    Form1->lek->Click();
    Form1->lek->Click();
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, true}));
    Form1->ls->Tick();
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('S'), Chord('S'), Release()}));
    EXPECT_EQ(Caption(), "Lektor start");
}

TEST_F(ReaderTest, ACaptionOtherThanTheTwoTextsMakesTheClickDoNothing) {
    // The caption is compared with regard to case: a small first letter matches neither text.
    Form1->lek->setText("lektor start");
    Form1->lek->Click();
    EXPECT_TRUE(desktop->KeyEvents.empty());
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, false}));
}

TEST_F(ReaderTest, TheTimersRunTheStepsFromTheMessageLoopAfterAMouseClick) {
    ShowWindow();
    QTest::mouseClick(Form1->lek, Qt::LeftButton);
    // The caption changes in the last step of a sequence, so once it reads the new text the
    // release has been sent too.
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->lek->text() == "Lektor stop"; }, 2000));
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('D'), Release()}));

    QTest::mouseClick(Form1->lek, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->lek->text() == "Lektor start"; }, 2000));
    EXPECT_EQ(desktop->KeyEvents, Join({Chord('D'), Release(), Chord('S'), Release()}));
    EXPECT_EQ(Armed(), (std::vector<bool>{false, false, false}));
}
