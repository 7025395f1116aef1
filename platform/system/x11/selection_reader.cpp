#include "platform/system/x11/selection_reader.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

namespace {

using Clock = std::chrono::steady_clock;

// Largest piece of a property fetched per request, in 32-bit units.
constexpr long PropertyPiece = 1L << 20;
constexpr std::size_t KeptAbandoned = 16;

struct Property {
    Atom type = 0;
    int format = 0;
    QByteArray bytes; // format 32 items arrive as longs, as Xlib hands them out
};

} // namespace

class SelectionReader::Worker {
public:
    Worker();
    ~Worker();

    Reading Latest() const {
        std::lock_guard guard(lock_);
        return latest_;
    }
    bool Settled() const {
        std::lock_guard guard(lock_);
        return settled_;
    }
    void Adopt(bool hasText, const QByteArray& text);
    void Refresh();

private:
    enum class Step { Idle, Targets, Text, Image, Pieces };

    void Run();
    bool Connect();
    void Wake();
    bool Woken();
    void Handle(XEvent& event);
    void Follow(Window owner, Time time);
    void Request(Atom target);
    void Answered(const XSelectionEvent& answer);
    void ChooseTarget(const Property& targets);
    void PieceArrived(const XPropertyEvent& change);
    void RequestText();
    bool Take(Property& property);
    QByteArray Decoded(const QByteArray& bytes, Atom type) const;
    void Delivered(bool given, const QByteArray& bytes, Atom type);
    void Finish(bool hasText, QByteArray text, bool hasImage = false, QByteArray image = {});
    void Abandon();

    int wake_ = -1;
    std::thread thread_;

    // Used by the thread only.
    Display* display_ = nullptr;
    Window window_ = 0;    // hears of every new owner
    Window requestor_ = 0; // receives the answers of the owner being read
    // Windows of transfers given up on: an owner may still answer into them, and many owners
    // die of an error when the window they answer to is gone, so they are kept a while.
    std::deque<Window> abandoned_;
    Atom clipboard_ = 0;
    Atom targets_ = 0;
    // The text targets, in the order they are preferred.
    std::vector<Atom> textTargets_;
    Atom compound_ = 0;
    Atom incr_ = 0;
    Atom png_ = 0;
    Atom property_ = 0;
    int fixesEvent_ = 0;
    Step step_ = Step::Idle;
    Atom target_ = 0;
    // The text targets still to ask for, the preferred first.
    std::deque<Atom> textLeft_;
    Time time_ = CurrentTime;
    QByteArray incoming_;
    Atom incomingType_ = 0;
    // The owner offers a PNG image, read once its text is in.
    bool imageOffered_ = false;
    bool textRead_ = false;
    QByteArray text_;
    Clock::time_point deadline_;

    mutable std::mutex lock_;
    Reading latest_;
    bool settled_ = false;
    bool adopted_ = false;
    bool refresh_ = false;
    bool stopping_ = false;
};

SelectionReader::Worker::Worker() : wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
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

void SelectionReader::Worker::Adopt(bool hasText, const QByteArray& text) {
    Reading previous;
    {
        std::lock_guard guard(lock_);
        previous = std::move(latest_);
        latest_ = Reading{previous.generation + 1, hasText, text, false, {}};
        settled_ = true;
        adopted_ = true;
    }
}

void SelectionReader::Worker::Refresh() {
    {
        std::lock_guard guard(lock_);
        adopted_ = false;
        refresh_ = true;
        settled_ = false;
    }
    Wake();
}

void SelectionReader::Worker::Wake() {
    const std::uint64_t one = 1;
    if (write(wake_, &one, sizeof one) < 0)
        std::perror("norvane: cannot wake the clipboard reader");
}

// Handles a wake-up; false when the reader is to stop.
bool SelectionReader::Worker::Woken() {
    std::uint64_t count = 0;
    if (read(wake_, &count, sizeof count) < 0)
        return true;
    bool refresh = false;
    {
        std::lock_guard guard(lock_);
        if (stopping_)
            return false;
        refresh = std::exchange(refresh_, false);
    }
    if (refresh)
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
    Follow(XGetSelectionOwner(display_, clipboard_), CurrentTime);
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            Handle(event);
        }
        int timeout = -1;
        if (step_ != Step::Idle) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_, POLLIN, 0}};
        poll(watched, 2, timeout);
        if (watched[1].revents != 0 && !Woken())
            break;
        if (step_ != Step::Idle && Clock::now() >= deadline_) {
            // An owner that stops answering keeps the text it gave before its image.
            Abandon();
            if (target_ == png_)
                Finish(textRead_, std::move(text_));
            else
                Finish(false, {});
        }
    }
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
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const char* names[] = {"CLIPBOARD",
                           "TARGETS",
                           "INCR",
                           "image/png",
                           "NORVANE_SELECTION",
                           "COMPOUND_TEXT",
                           "UTF8_STRING",
                           "text/plain;charset=utf-8",
                           "STRING",
                           "TEXT",
                           "text/plain"};
    constexpr int Count = sizeof names / sizeof names[0];
    Atom atoms[Count] = {};
    XInternAtoms(display_, const_cast<char**>(names), Count, False, atoms);
    clipboard_ = atoms[0];
    targets_ = atoms[1];
    incr_ = atoms[2];
    png_ = atoms[3];
    property_ = atoms[4];
    compound_ = atoms[5];
    textTargets_.assign(atoms + 6, atoms + Count);
    XFixesSelectSelectionInput(display_, window_, clipboard_,
                               XFixesSetSelectionOwnerNotifyMask |
                                   XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
    return true;
}

void SelectionReader::Worker::Handle(XEvent& event) {
    if (event.type == fixesEvent_ + XFixesSelectionNotify) {
        const auto& change = reinterpret_cast<XFixesSelectionNotifyEvent&>(event);
        if (change.selection == clipboard_)
            Follow(change.owner, change.timestamp);
    } else if (event.type == SelectionNotify) {
        Answered(event.xselection);
    } else if (event.type == PropertyNotify) {
        PieceArrived(event.xproperty);
    }
}

// A new owner: whatever was being read from the previous one is dropped, and its window set
// aside, so that a late answer or piece of the previous owner cannot mix in. While this
// program owns the clipboard its own text stands; a Refresh follows the owner once it no
// longer does.
void SelectionReader::Worker::Follow(Window owner, Time time) {
    incoming_.clear();
    imageOffered_ = false;
    textRead_ = false;
    text_.clear();
    if (step_ != Step::Idle)
        Abandon();
    step_ = Step::Idle;
    {
        std::lock_guard guard(lock_);
        if (adopted_)
            return;
        refresh_ = false;
        settled_ = owner == None;
    }
    if (owner == None) {
        Finish(false, {});
        return;
    }
    time_ = time;
    step_ = Step::Targets;
    Request(targets_);
}

// A transfer given up on took its window along: the next request gets a fresh one.
void SelectionReader::Worker::Request(Atom target) {
    if (requestor_ == 0) {
        requestor_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, requestor_, PropertyChangeMask);
    }
    target_ = target;
    XConvertSelection(display_, clipboard_, target, property_, requestor_, time_);
    XFlush(display_);
    deadline_ = Clock::now() + Bound;
}

void SelectionReader::Worker::Answered(const XSelectionEvent& answer) {
    if (step_ != Step::Targets && step_ != Step::Text && step_ != Step::Image)
        return;
    if (answer.requestor != requestor_ || answer.selection != clipboard_ ||
        answer.target != target_)
        return;
    if (answer.property == None) {
        // An owner without TARGETS may still give text under any of the text targets.
        if (target_ == targets_)
            textLeft_.assign(textTargets_.begin(), textTargets_.end());
        if (target_ == png_)
            Delivered(false, {}, 0);
        else
            RequestText();
        return;
    }
    Property property;
    if (!Take(property)) {
        if (step_ == Step::Targets)
            Finish(false, {});
        else
            Delivered(false, {}, 0);
        return;
    }
    if (step_ == Step::Targets) {
        ChooseTarget(property);
    } else if (property.type == incr_) {
        // Deleting the property, done by Take, asks the owner for the first piece.
        step_ = Step::Pieces;
        deadline_ = Clock::now() + Bound;
    } else {
        Delivered(property.format == 8, property.bytes, property.type);
    }
}

void SelectionReader::Worker::ChooseTarget(const Property& targets) {
    std::vector<Atom> offered;
    if (targets.format == 32) {
        offered.resize(static_cast<std::size_t>(targets.bytes.size()) / sizeof(Atom));
        std::copy_n(targets.bytes.constData(), offered.size() * sizeof(Atom),
                    reinterpret_cast<char*>(offered.data()));
    }
    const auto offers = [&offered](Atom target) {
        return std::find(offered.begin(), offered.end(), target) != offered.end();
    };
    imageOffered_ = offers(png_);
    textLeft_.clear();
    std::copy_if(textTargets_.begin(), textTargets_.end(), std::back_inserter(textLeft_), offers);
    RequestText();
}

// Asks for the next text target left; with none left the owner gives no text.
void SelectionReader::Worker::RequestText() {
    if (textLeft_.empty()) {
        Delivered(false, {}, 0);
        return;
    }
    step_ = Step::Text;
    const Atom target = textLeft_.front();
    textLeft_.pop_front();
    Request(target);
}

void SelectionReader::Worker::PieceArrived(const XPropertyEvent& change) {
    if (step_ != Step::Pieces || change.window != requestor_ || change.atom != property_ ||
        change.state != PropertyNewValue)
        return;
    Property piece;
    if (!Take(piece) || (piece.format != 8 && !piece.bytes.isEmpty())) {
        Abandon(); // the owner goes on sending pieces
        Delivered(false, {}, 0);
        return;
    }
    if (piece.bytes.isEmpty()) {
        Delivered(true, std::exchange(incoming_, {}), incomingType_);
        return;
    }
    incoming_.append(piece.bytes);
    incomingType_ = piece.type;
    deadline_ = Clock::now() + Bound;
}

// Reads the whole property, then deletes it.
bool SelectionReader::Worker::Take(Property& property) {
    long offset = 0;
    for (;;) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, requestor_, property_, offset, PropertyPiece, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) != Success)
            return false;
        const std::size_t itemSize =
            format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
        property.type = type;
        property.format = format;
        property.bytes.append(reinterpret_cast<const char*>(data),
                              static_cast<qsizetype>(count * itemSize));
        if (data)
            XFree(data);
        if (after == 0 || count == 0)
            break;
        offset += static_cast<long>(count * static_cast<unsigned long>(format / 8) / 4);
    }
    XDeleteProperty(display_, requestor_, property_);
    return true;
}

// STRING is Latin-1 and COMPOUND_TEXT is converted; everything else is taken as the bytes it
// is, UTF-8 or not.
QByteArray SelectionReader::Worker::Decoded(const QByteArray& bytes, Atom type) const {
    if (type == XA_STRING)
        return QString::fromLatin1(bytes).toUtf8();
    if (type != compound_)
        return bytes;
    XTextProperty property{reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData())),
                           type, 8, static_cast<unsigned long>(bytes.size())};
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display_, &property, &list, &count) < Success || !list)
        return bytes;
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text.append('\0');
        text.append(list[i]);
    }
    XFreeStringList(list);
    return text;
}

// The text target's answer is kept while the image, when offered, is asked for; the image's
// answer ends the reading.
void SelectionReader::Worker::Delivered(bool given, const QByteArray& bytes, Atom type) {
    if (target_ == png_) {
        Finish(textRead_, std::move(text_), given, given ? bytes : QByteArray());
    } else if (imageOffered_) {
        textRead_ = given;
        text_ = given ? Decoded(bytes, type) : QByteArray();
        step_ = Step::Image;
        Request(png_);
    } else {
        Finish(given, given ? Decoded(bytes, type) : QByteArray());
    }
}

void SelectionReader::Worker::Finish(bool hasText, QByteArray text, bool hasImage,
                                     QByteArray image) {
    step_ = Step::Idle;
    incoming_.clear();
    text_.clear();
    Reading previous;
    {
        std::lock_guard guard(lock_);
        if (adopted_)
            return;
        previous = std::move(latest_);
        latest_ =
            Reading{previous.generation + 1, hasText, std::move(text), hasImage, std::move(image)};
        settled_ = true;
    }
    // The old text, possibly large, is released outside the lock.
}

void SelectionReader::Worker::Abandon() {
    if (requestor_ == 0)
        return;
    abandoned_.push_back(requestor_);
    requestor_ = 0;
    if (abandoned_.size() > KeptAbandoned) {
        XDestroyWindow(display_, abandoned_.front());
        abandoned_.pop_front();
    }
}

SelectionReader::SelectionReader() : worker_(std::make_unique<Worker>()) {}

SelectionReader::~SelectionReader() = default;

SelectionReader::Reading SelectionReader::Latest() const {
    return worker_->Latest();
}

bool SelectionReader::Settled() const {
    return worker_->Settled();
}

void SelectionReader::Adopt(bool hasText, const QByteArray& text) {
    worker_->Adopt(hasText, text);
}

void SelectionReader::Refresh() {
    worker_->Refresh();
}
