#include <QString>

#include <algorithm>

#include <poll.h>

#include "platform/system/x11/selection_worker.h"

#include <X11/Xatom.h>

namespace {
constexpr std::chrono::seconds HandOverWait{3};
} // namespace

// A server time now, from an empty change of a property of the window.
Time SelectionReader::Worker::ServerTime() {
    XChangeProperty(display_, window_, stamp_, XA_INTEGER, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XIfEvent(
        display_, &event,
        [](Display*, XEvent* e, XPointer self) -> int {
            const auto* worker = reinterpret_cast<const Worker*>(self);
            return e->type == PropertyNotify && e->xproperty.window == worker->window_ &&
                   e->xproperty.atom == worker->stamp_;
        },
        reinterpret_cast<XPointer>(this));
    return event.xproperty.time;
}

Atom SelectionReader::Worker::AtomOf(const QByteArray& name) {
    const auto found = atoms_.find(name);
    if (found != atoms_.end())
        return found->second;
    const Atom atom = XInternAtom(display_, name.constData(), False);
    atoms_.emplace(name, atom);
    return atom;
}

// X refuses a take with a time earlier than the latest change of the selection: then another
// program copied after the user's action, and its content stays.
bool SelectionReader::Worker::TakeClipboard(const SelectionContent& content, Time time, Kind kind) {
    if (time == CurrentTime)
        time = ServerTime();
    ownSerial_ = NextRequest(display_);
    XSetSelectionOwner(display_, clipboard_, window_, time);
    if (XGetSelectionOwner(display_, clipboard_) != window_) {
        Lost();
        return false;
    }
    if (step_ != Step::Idle)
        Abandon();
    step_ = Step::Idle;
    late_ = false;
    kind_ = kind;
    ownedSince_ = time;
    followed_ = window_;
    served_.clear();
    for (const SelectionOffer& offer : content)
        served_.push_back({AtomOf(offer.target), AtomOf(offer.type), offer.bytes});
    ownsOwn_.store(kind == Kind::Own, std::memory_order_relaxed);
    return true;
}

void SelectionReader::Worker::Lost() {
    kind_ = Kind::Theirs;
    served_.clear();
    ownsOwn_.store(false, std::memory_order_relaxed);
}

// The owner ended without giving the clipboard up: its text stays on the clipboard, served by
// this program. An owner that gave the clipboard up on purpose is followed as any other.
void SelectionReader::Worker::OwnerEnded(Time time) {
    if (!Keep(time))
        Follow(None, time);
}

// Takes the clipboard with the latest reading of its present owner: its text under the text
// targets that owner offered, and its image.
bool SelectionReader::Worker::Keep(Time time) {
    Reading reading;
    {
        std::lock_guard guard(lock_);
        reading = latest_;
    }
    if (readOwner_ != followed_ || followed_ == window_ || (!reading.hasText && !reading.hasImage))
        return false;
    SelectionContent content;
    if (reading.hasText)
        for (const QByteArray& target : readTargets_)
            content.push_back(TextOffer(target, reading.text));
    if (reading.hasImage)
        content.push_back({"image/png", "image/png", reading.image});
    return TakeClipboard(content, time, Kind::Kept);
}

void SelectionReader::Worker::Serve(const XSelectionRequestEvent& request) {
    // Obsolete requestors name no property: the answer goes under the target's name.
    const Atom property = request.property == None ? request.target : request.property;
    if (request.selection == manager_) {
        ServeManager(request, property);
        return;
    }
    const bool given = request.selection == clipboard_ && kind_ != Kind::Theirs &&
                       (request.time == CurrentTime || request.time >= ownedSince_) &&
                       Answer(request, property);
    Notify(request, given ? property : None);
}

// Puts the answer into the requestor's property; a large one goes in pieces.
bool SelectionReader::Worker::Answer(const XSelectionRequestEvent& request, Atom property) {
    if (request.target == targets_) {
        std::vector<Atom> offered = {targets_, timestamp_};
        for (const Served& s : served_)
            offered.push_back(s.target);
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered.data()),
                        static_cast<int>(offered.size()));
        return true;
    }
    if (request.target == timestamp_) {
        const long time = static_cast<long>(ownedSince_);
        XChangeProperty(display_, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    const auto found = std::find_if(served_.begin(), served_.end(), [&request](const Served& s) {
        return s.target == request.target;
    });
    if (found == served_.end())
        return false;
    const QByteArray bytes =
        found->type == XA_STRING ? QString::fromUtf8(found->bytes).toLatin1() : found->bytes;
    if (bytes.size() > maxPiece_) {
        XSelectInput(display_, request.requestor, PropertyChangeMask);
        const long size = static_cast<long>(bytes.size());
        XChangeProperty(display_, request.requestor, property, incr_, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        outgoing_.push_back(
            {request.requestor, property, found->type, bytes, 0, Clock::now() + Limit});
        return true;
    }
    XChangeProperty(display_, request.requestor, property, found->type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<int>(bytes.size()));
    return true;
}

// The requestor took the previous piece: the next one, and an empty one at the end.
void SelectionReader::Worker::PieceTaken(const XPropertyEvent& change) {
    if (change.state != PropertyDelete)
        return;
    const auto found =
        std::find_if(outgoing_.begin(), outgoing_.end(), [&change](const Outgoing& o) {
            return o.requestor == change.window && o.property == change.atom;
        });
    if (found == outgoing_.end())
        return;
    const qsizetype length = std::min<qsizetype>(maxPiece_, found->bytes.size() - found->offset);
    XChangeProperty(
        display_, found->requestor, found->property, found->type, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(found->bytes.constData() + found->offset),
        static_cast<int>(length));
    found->offset += length;
    found->deadline = Clock::now() + Limit;
    if (length == 0) {
        const Window requestor = found->requestor;
        outgoing_.erase(found);
        if (std::none_of(outgoing_.begin(), outgoing_.end(),
                         [requestor](const Outgoing& o) { return o.requestor == requestor; }))
            XSelectInput(display_, requestor, NoEventMask);
    }
    XFlush(display_);
}

// As the clipboard manager: a program that leaves hands its clipboard over with SAVE_TARGETS,
// answered once the reader has its text.
void SelectionReader::Worker::ServeManager(const XSelectionRequestEvent& request, Atom property) {
    if (request.target == targets_) {
        const Atom offered[] = {targets_, saveTargets_, timestamp_};
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 3);
        Notify(request, property);
    } else if (request.target == saveTargets_ && managing_) {
        if (save_)
            Saved(false);
        save_ = SaveRequest{request, property};
        if (step_ == Step::Idle)
            Saved(Keep(request.time));
    } else {
        Notify(request, None);
    }
}

void SelectionReader::Worker::Saved(bool kept) {
    const SaveRequest save = *save_;
    save_.reset();
    if (kept)
        XChangeProperty(display_, save.request.requestor, save.property, XA_ATOM, 32,
                        PropModeReplace, nullptr, 0);
    Notify(save.request, kept ? save.property : None);
}

void SelectionReader::Worker::Notify(const XSelectionRequestEvent& request, Atom property) {
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    answer.property = property;
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
    XFlush(display_);
}

// Stands in as the clipboard manager while the desktop has none.
void SelectionReader::Worker::TakeManager() {
    if (XGetSelectionOwner(display_, manager_) != None)
        return;
    XSetSelectionOwner(display_, manager_, window_, ServerTime());
    managing_ = XGetSelectionOwner(display_, manager_) == window_;
}

// At exit, what this program holds on the clipboard goes to the desktop's clipboard manager,
// which takes it with SAVE_TARGETS while this program still serves it.
void SelectionReader::Worker::HandOver() {
    if (kind_ == Kind::Theirs || managing_)
        return;
    const Window manager = XGetSelectionOwner(display_, manager_);
    if (manager == None || manager == window_)
        return;
    XConvertSelection(display_, manager_, saveTargets_, property_, window_, ServerTime());
    XFlush(display_);
    const Clock::time_point end = Clock::now() + HandOverWait;
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionNotify && event.xselection.selection == manager_)
                return;
            if (event.type == SelectionRequest)
                Serve(event.xselectionrequest);
            else if (event.type == PropertyNotify)
                PieceTaken(event.xproperty);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            return;
        pollfd watched{ConnectionNumber(display_), POLLIN, 0};
        poll(&watched, 1, static_cast<int>(left.count()));
    }
}
