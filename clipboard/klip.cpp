/*
 * Keeps one shared clipboard object and counts nested uses of it, so that only the outermost
 * Acquire opens the system clipboard and only the matching last Release closes it. Reading and
 * emptying take a level of their own through a scope guard, which lets them work both alone and
 * inside a longer period. The Emptied flag lasts for one open period and makes its first write
 * clear the old contents.
 */
#include "clipboard/klip.h"

#include "platform/system/memory.h"
#include "platform/system/system.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/window_handles.h"

TClip* ClipSingleton = nullptr;

namespace {
// Runs its action when the scope ends, also while an exception passes.
template <typename Action> class Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    ~Finally() { action_(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action action_;
};
} // namespace

// Clearing the global lets a later ClipInstance call make a new object instead of returning a dead
// one.
TClip::~TClip() {
    if (ClipSingleton == this)
        ClipSingleton = nullptr;
}

void TClip::Acquire() {
    if (OpenCount == 0) {
        // With no application window, a hidden one is made for this period and its messages go to
        // RouteMessage.
        OwnerWindow = Application ? Application->Handle() : 0;
        if (OwnerWindow == 0) {
            OwnerWindow = AllocateHWnd([this](TMessage& m) { RouteMessage(m); });
            OwnsWindow = true;
        }
        // A failed open is not recorded: reads in this period simply find no data.
        ::OpenClipboard(OwnerWindow);
        Emptied = false;
    }
    // Counted even when the open failed, so each Acquire needs its Release.
    ++OpenCount;
}

void TClip::Release() {
    if (OpenCount == 0)
        return;
    --OpenCount;
    if (OpenCount > 0)
        return;
    ::CloseClipboard();
    // The window goes only after the clipboard opened in its name is closed.
    if (OwnsWindow) {
        DeallocateHWnd(OwnerWindow);
        OwnsWindow = false;
    }
    OwnerWindow = 0;
}

void TClip::EmptyContents() {
    // Called from MarkWriting at level 1, this goes to 2 and back to 1, so the clipboard stays
    // open for the write.
    Acquire();
    Finally release([this] { Release(); });
    ::EmptyClipboard();
}

void TClip::MarkWriting() {
    if (OpenCount > 0 && !Emptied) {
        EmptyContents();
        Emptied = true;
    }
}

QByteArray TClip::ReadText() {
    Acquire();
    Finally release([this] { Release(); });
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    if (data == 0)
        return {};
    // Declared after the release guard, so it runs first: the block is unlocked before the
    // clipboard closes.
    Finally unlock([data] { ::GlobalUnlock(data); });
    if (::GlobalLock(data) == nullptr)
        return {};
    return GlobalText(data);
}

void TClip::HandleMessage(TMessage& message) {
    message.Result = ::DefWindowProcA(OwnerWindow, message.Msg, message.WParam, message.LParam);
}

void TClip::RouteMessage(TMessage& message) {
    try {
        HandleMessage(message);
    } catch (...) {
        if (!ApplicationHandleException)
            throw;
        ApplicationHandleException(std::current_exception());
    }
}

TClip* ClipInstance() {
    if (!ClipSingleton)
        ClipSingleton = new TClip;
    return ClipSingleton;
}

void KlipInitialization() {
    ClipSingleton = nullptr;
}

void KlipFinalization() {
    // The destructor itself resets ClipSingleton to null.
    delete ClipSingleton;
}
