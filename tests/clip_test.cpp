#include "clipboard/klip.h"
#include "platform/base/exceptions.h"
#include "platform/system/memory.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/window_handles.h"
#include "simulated_desktop.h"

namespace {

using Formats = SimulatedSystem::Formats;

class ClipTest : public SimulatedDesktopTest {
protected:
    void TearDown() override {
        // Runs ahead of the base teardown, and must cope with a test that has already freed the
        // instance itself.
        KlipFinalization();
        SimulatedDesktopTest::TearDown();
    }
};

struct ReadCase {
    const char* name;
    Formats formats;
    bool heldOpen;
    // Unlike heldOpen, the clipboard does open here, so the read still owes one close.
    bool lockFails;
    QByteArray expected;
};

TEST_F(ClipTest, ReadTextGivesTheTextFormatUpToItsFirstNul) {
    // 0xff and 0xfe never occur in UTF-8 and 0xc3 lacks its continuation byte, so getting these
    // bytes back shows that the read converts nothing.
    const QByteArray invalidUtf8("\xff\xfe\xc3(", 4);
    const std::vector<ReadCase> cases = {
        {"text", {{CF_TEXT, "abc"}}, false, false, "abc"},
        {"nul inside", {{CF_TEXT, QByteArray("abc\0def", 7)}}, false, false, "abc"},
        {"crlf lines", {{CF_TEXT, "one\r\ntwo"}}, false, false, "one\r\ntwo"},
        {"invalid utf-8", {{CF_TEXT, invalidUtf8}}, false, false, invalidUtf8},
        {"bitmap only", {{CF_BITMAP, "pixels"}}, false, false, ""},
        {"empty clipboard", {}, false, false, ""},
        {"held open", {{CF_TEXT, "abc"}}, true, false, ""},
        {"lock fails", {{CF_TEXT, "abc"}}, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->PutAsProgram("other", c.formats);
        if (c.heldOpen)
            desktop->HoldOpen("other");
        desktop->SetLockFails(c.lockFails);
        const int closesBefore = desktop->CloseCount();
        EXPECT_EQ(ClipInstance()->ReadText(), c.expected);
        EXPECT_EQ(ClipInstance()->OpenCount, 0);
        EXPECT_FALSE(desktop->IsOpenByProgram());
        // The counter runs on across the cases, so only its growth counts: none when the open
        // failed, one otherwise.
        EXPECT_EQ(desktop->CloseCount(), closesBefore + (c.heldOpen ? 0 : 1));
        EXPECT_TRUE(desktop->MessageBoxes.empty());
        desktop->ReleaseHold();
        desktop->SetLockFails(false);
    }
}

TEST_F(ClipTest, ABusyClipboardReadsAgainOnceReleased) {
    desktop->PutAsProgram("other", {{CF_TEXT, "abc"}});
    desktop->HoldOpen("other");
    EXPECT_EQ(ClipInstance()->ReadText(), "");
    desktop->ReleaseHold();
    EXPECT_EQ(ClipInstance()->ReadText(), "abc");
}

TEST_F(ClipTest, ALargeTextIsReadWholeAndShared) {
    const QByteArray big(50 * 1024 * 1024, 'x');
    desktop->PutAsProgram("other", {{CF_TEXT, big}});
    const QByteArray first = ClipInstance()->ReadText();
    EXPECT_EQ(first.size(), big.size());
    // Equal addresses mean the second read copied nothing. Keeping first alive matters, since a
    // fresh copy could otherwise reuse its freed memory.
    EXPECT_EQ(ClipInstance()->ReadText().constData(), first.constData());
}

TEST_F(ClipTest, TheInstanceIsMadeAtTheFirstCallAndFreedAtTheEnd) {
    KlipInitialization();
    EXPECT_EQ(ClipSingleton, nullptr);
    TClip* first = ClipInstance();
    EXPECT_EQ(ClipInstance(), first);
    EXPECT_EQ(ClipSingleton, first);
    KlipFinalization();
    EXPECT_EQ(ClipSingleton, nullptr);
}

TEST_F(ClipTest, NestedBracketsOpenAndCloseOnce) {
    desktop->PutAsProgram("other", {{CF_TEXT, "abc"}});
    TClip* clip = ClipInstance();
    clip->Acquire();
    clip->Acquire();
    // The read's own bracket nests inside the two outer ones, so the desktop still sees one open
    // and no close.
    EXPECT_EQ(clip->ReadText(), "abc");
    EXPECT_EQ(desktop->OpenCount(), 1);
    EXPECT_EQ(desktop->CloseCount(), 0);
    clip->Release();
    EXPECT_TRUE(desktop->IsOpenByProgram());
    clip->Release();
    EXPECT_EQ(desktop->OpenCount(), 1);
    EXPECT_EQ(desktop->CloseCount(), 1);
    // One Release too many leaves the count at 0 instead of going to -1, and closes nothing.
    clip->Release();
    EXPECT_EQ(clip->OpenCount, 0);
    EXPECT_EQ(desktop->CloseCount(), 1);
}

TEST_F(ClipTest, AFailedOpenStillCountsAndClosesNothing) {
    desktop->HoldOpen("other");
    TClip* clip = ClipInstance();
    clip->Acquire();
    // The count follows the brackets, not the success of the open, so each Acquire needs its
    // Release even when the clipboard was busy.
    EXPECT_EQ(clip->OpenCount, 1);
    EXPECT_NE(clip->OwnerWindow, 0u);
    clip->Release();
    EXPECT_EQ(clip->OpenCount, 0);
    EXPECT_EQ(clip->OwnerWindow, 0u);
    EXPECT_EQ(desktop->OpenCount(), 0);
    EXPECT_EQ(desktop->CloseCount(), 0);
}

TEST_F(ClipTest, MarkWritingEmptiesOncePerOpenPeriod) {
    desktop->PutAsProgram("other", {{CF_TEXT, "abc"}});
    TClip* clip = ClipInstance();
    // Outside a bracket this does nothing, and the other program's text stays.
    clip->MarkWriting();
    EXPECT_EQ(desktop->EmptyCount(), 0);
    EXPECT_EQ(desktop->Data(CF_TEXT), "abc");

    clip->Acquire();
    clip->MarkWriting();
    clip->MarkWriting();
    EXPECT_EQ(desktop->EmptyCount(), 1);
    EXPECT_TRUE(clip->Emptied);
    EXPECT_TRUE(desktop->IsOpenByProgram());
    clip->Release();

    clip->Acquire();
    // A new open period starts with the flag cleared, which is why the next MarkWriting empties a
    // second time.
    EXPECT_FALSE(clip->Emptied);
    clip->MarkWriting();
    EXPECT_EQ(desktop->EmptyCount(), 2);
    clip->Release();
    EXPECT_FALSE(desktop->IsOpenByProgram());
}

TEST_F(ClipTest, OwnerWindowIsTheApplicationsOrAPrivateOne) {
    TClip* clip = ClipInstance();
    clip->Acquire();
    const HWND privateWindow = clip->OwnerWindow;
    EXPECT_TRUE(clip->OwnsWindow);
    EXPECT_TRUE(IsWindowHandle(privateWindow));
    clip->Release();
    EXPECT_FALSE(IsWindowHandle(privateWindow));
    EXPECT_FALSE(clip->OwnsWindow);

    // Once an application exists its window is borrowed, so Release must leave that window alive.
    TApplication app;
    app.Initialize();
    clip->Acquire();
    EXPECT_EQ(clip->OwnerWindow, app.Handle());
    EXPECT_FALSE(clip->OwnsWindow);
    clip->Release();
    EXPECT_TRUE(IsWindowHandle(app.Handle()));
}

TEST_F(ClipTest, RouteMessageHandsErrorsToTheApplication) {
    class FailingClip : public TClip {
    public:
        void HandleMessage(TMessage&) override { throw Exception("boom"); }
    };
    FailingClip clip;
    TMessage message;
    EXPECT_THROW(clip.RouteMessage(message), Exception);

    TApplication app;
    clip.RouteMessage(message);
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    // The box shows the exception's text with a full stop added: "boom" becomes "boom.".
    EXPECT_EQ(desktop->MessageBoxes[0].text, "boom.");
}

} // namespace
