#include "platform/system/x11/selection_reader.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/system/x11/selection_worker.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>

namespace {
// Owners answer into windows that may be gone by then, and requestors may leave while a large
// answer goes out: such errors are expected, and none of them is fatal.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}
} // namespace

SelectionReader::Worker::Worker(std::function<void()> changed)
    : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), changed_(std::move(changed)) {
    thread_ = std::thread([this] { Run(); });
}

SelectionReader::Worker::~Worker() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    Wake();
    thread_.join();
    close(wake_);
}

// An owner that never answered is asked again at a tick, at most once per Limit: the tick
// pays for a clock reading only while such an owner holds the clipboard.
SelectionReader::Reading SelectionReader::Worker::Latest() {
    std::unique_lock guard(lock_);
    if (askAgain_ && Clock::now() >= *askAgain_) {
        askAgain_.reset();
        refresh_ = true;
        guard.unlock();
        Wake();
        guard.lock();
    }
    return latest_;
}

// Waits for the thread's word: it answers at once, as a request to the X server is all it takes.
bool SelectionReader::Worker::Own(SelectionContent content, bool hasText, const QByteArray& text,
                                  Time time) {
    std::unique_lock guard(lock_);
    ownRequest_ = OwnRequest{std::move(content), hasText, text, time};
    ownResult_.reset();
    guard.unlock();
    Wake();
    guard.lock();
    owned_.wait_for(guard, std::chrono::seconds(2),
                    [this] { return ownResult_.has_value() || stopping_; });
    return ownResult_.value_or(false);
}

void SelectionReader::Worker::Wake() {
    const std::uint64_t one = 1;
    if (write(wake_, &one, sizeof one) < 0)
        std::perror("norvane: cannot wake the clipboard reader");
}

// Handles a wake-up; false when the thread is to stop.
bool SelectionReader::Worker::Woken() {
    std::uint64_t count = 0;
    if (read(wake_, &count, sizeof count) < 0)
        return true;
    std::optional<OwnRequest> own;
    bool refresh = false;
    {
        std::lock_guard guard(lock_);
        if (stopping_)
            return false;
        own = std::exchange(ownRequest_, std::nullopt);
        refresh = std::exchange(refresh_, false);
    }
    if (own) {
        const bool owned = TakeClipboard(own->content, own->time, Kind::Own);
        {
            std::lock_guard guard(lock_);
            ownResult_ = owned;
            if (owned) {
                latest_ = Reading{latest_.generation + 1, own->hasText, own->text, false, {}};
                settled_ = true;
            }
        }
        owned_.notify_all();
        if (owned && changed_)
            changed_();
    }
    if (refresh && kind_ == Kind::Theirs && step_ == Step::Idle)
        Follow(XGetSelectionOwner(display_, clipboard_), CurrentTime);
    return true;
}

void SelectionReader::Worker::Run() {
    if (!Connect()) {
        Finish(false, {});
        if (display_)
            XCloseDisplay(display_);
        return;
    }
    TakeManager();
    Follow(XGetSelectionOwner(display_, clipboard_), CurrentTime);
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            Handle(event);
        }
        pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_, POLLIN, 0}};
        poll(watched, 2, Timeout());
        if (watched[1].revents != 0 && !Woken())
            break;
        Expire();
    }
    HandOver();
    for (const Window w : abandoned_)
        XDestroyWindow(display_, w);
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

bool SelectionReader::Worker::Connect() {
    display_ = XOpenDisplay(nullptr);
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!display_ || !XFixesQueryExtension(display_, &fixesEvent_, &errorBase) ||
        !XFixesQueryVersion(display_, &major, &minor))
        return false;
    XSetErrorHandler(IgnoreError);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);
    const char* names[] = {
        "CLIPBOARD", "CLIPBOARD_MANAGER", "SAVE_TARGETS",      "TARGETS",      "TIMESTAMP",
        "INCR",      "image/png",         "NORVANE_SELECTION", "NORVANE_TIME", "COMPOUND_TEXT"};
    constexpr int Count = sizeof names / sizeof names[0];
    Atom atoms[Count] = {};
    XInternAtoms(display_, const_cast<char**>(names), Count, False, atoms);
    clipboard_ = atoms[0];
    manager_ = atoms[1];
    saveTargets_ = atoms[2];
    targets_ = atoms[3];
    timestamp_ = atoms[4];
    incr_ = atoms[5];
    png_ = atoms[6];
    property_ = atoms[7];
    stamp_ = atoms[8];
    compound_ = atoms[9];
    for (const char* name : TextTargetNames)
        textTargets_.push_back(AtomOf(name));
    const long maxRequest = XExtendedMaxRequestSize(display_) > 0
                                ? XExtendedMaxRequestSize(display_)
                                : XMaxRequestSize(display_);
    maxPiece_ = std::min(1L << 20, maxRequest * 4 - 1024);
    const unsigned long changes = XFixesSetSelectionOwnerNotifyMask |
                                  XFixesSelectionWindowDestroyNotifyMask |
                                  XFixesSelectionClientCloseNotifyMask;
    XFixesSelectSelectionInput(display_, window_, clipboard_, changes);
    XFixesSelectSelectionInput(display_, window_, manager_, changes);
    return true;
}

void SelectionReader::Worker::Handle(XEvent& event) {
    if (event.type == fixesEvent_ + XFixesSelectionNotify) {
        const auto& change = reinterpret_cast<XFixesSelectionNotifyEvent&>(event);
        // A change that this program's own later take of the clipboard has overtaken.
        if (kind_ != Kind::Theirs && change.serial < ownSerial_)
            return;
        if (change.selection == manager_) {
            if (change.owner == None)
                TakeManager();
        } else if (change.selection != clipboard_ || change.owner == window_) {
            return;
        } else if (change.subtype == XFixesSetSelectionOwnerNotify) {
            Follow(change.owner, change.timestamp);
        } else {
            OwnerEnded(change.timestamp);
        }
    } else if (event.type == SelectionNotify) {
        Answered(event.xselection);
    } else if (event.type == PropertyNotify) {
        if (event.xproperty.window == requestor_)
            PieceArrived(event.xproperty);
        else
            PieceTaken(event.xproperty);
    } else if (event.type == SelectionRequest) {
        Serve(event.xselectionrequest);
    } else if (event.type == SelectionClear) {
        if (event.xselectionclear.selection == manager_)
            managing_ = false;
        else if (event.xselectionclear.selection == clipboard_ &&
                 event.xselectionclear.serial >= ownSerial_)
            Lost();
    }
}

// Sleeps for ever while nothing is outstanding; otherwise until the next answer is due.
int SelectionReader::Worker::Timeout() const {
    std::optional<Clock::time_point> next;
    const auto sooner = [&next](Clock::time_point at) { next = next ? std::min(*next, at) : at; };
    if (step_ != Step::Idle)
        sooner(late_ ? limit_ : bound_);
    for (const Outgoing& o : outgoing_)
        sooner(o.deadline);
    if (!next)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void SelectionReader::Worker::Expire() {
    const Clock::time_point now = Clock::now();
    if (step_ != Step::Idle && !late_ && now >= bound_)
        Waiting();
    if (step_ != Step::Idle && late_ && now >= limit_) {
        // An owner that stops answering keeps the text it gave before its image.
        Abandon();
        {
            std::lock_guard guard(lock_);
            askAgain_ = now + Limit;
        }
        if (target_ == png_)
            Finish(textRead_, std::move(text_));
        else
            Finish(false, {});
    }
    std::erase_if(outgoing_, [now](const Outgoing& o) { return now >= o.deadline; });
}

SelectionReader::SelectionReader(std::function<void()> changed)
    : worker_(std::make_unique<Worker>(std::move(changed))) {}

SelectionReader::~SelectionReader() = default;

bool SelectionReader::AsksAgain() const {
    return worker_->AsksAgain();
}

SelectionReader::Reading SelectionReader::Latest() const {
    return worker_->Latest();
}

bool SelectionReader::Settled() const {
    return worker_->Settled();
}

bool SelectionReader::Own(SelectionContent content, bool hasText, const QByteArray& text,
                          unsigned long time) {
    return worker_->Own(std::move(content), hasText, text, time);
}

bool SelectionReader::OwnsOwnContent() const {
    return worker_->OwnsOwnContent();
}
