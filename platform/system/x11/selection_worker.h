#pragma once

// The thread behind SelectionReader, for its own sources only. Include it after every Qt
// header: Xlib's macros (None, Bool, Status) clash with Qt's names.
#include "platform/system/x11/selection_reader.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <X11/Xlib.h>

class SelectionReader::Worker {
public:
    explicit Worker(std::function<void()> changed);
    ~Worker();

    Reading Latest();
    bool Settled() const {
        std::lock_guard guard(lock_);
        return settled_;
    }
    bool AsksAgain() const {
        std::lock_guard guard(lock_);
        return askAgain_.has_value();
    }
    bool Own(SelectionContent content, bool hasText, const QByteArray& text, Time time);
    bool OwnsOwnContent() const { return ownsOwn_.load(std::memory_order_relaxed); }

private:
    using Clock = std::chrono::steady_clock;
    enum class Step { Idle, Targets, Text, Image, Pieces };
    enum class Kind { Theirs, Own, Kept };

    struct Property {
        Atom type = 0;
        int format = 0;
        QByteArray bytes; // format 32 items arrive as longs, as Xlib hands them out
    };
    struct Served {
        Atom target;
        Atom type;
        QByteArray bytes;
    };
    // A large answer going out in pieces, each when the requestor has taken the one before.
    struct Outgoing {
        Window requestor;
        Atom property;
        Atom type;
        QByteArray bytes;
        qsizetype offset;
        Clock::time_point deadline;
    };
    struct OwnRequest {
        SelectionContent content;
        bool hasText;
        QByteArray text;
        Time time;
    };
    // A program leaving the desktop asked the clipboard manager to keep its clipboard.
    struct SaveRequest {
        XSelectionRequestEvent request;
        Atom property;
    };

    // selection_reader.cpp: the thread and its connection.
    void Run();
    bool Connect();
    void Wake();
    bool Woken();
    void Handle(XEvent& event);
    int Timeout() const;
    void Expire();

    // selection_reading.cpp: reading the owner's text and image.
    void Follow(Window owner, Time time);
    void Request(Atom target);
    void Answered(const XSelectionEvent& answer);
    void ChooseTarget(const Property& targets);
    void RequestText();
    void PieceArrived(const XPropertyEvent& change);
    bool Take(Property& property);
    QByteArray Decoded(const QByteArray& bytes, Atom type) const;
    void Delivered(bool given, const QByteArray& bytes, Atom type);
    void Publish(bool hasText, QByteArray text, bool hasImage, QByteArray image);
    void Finish(bool hasText, QByteArray text, bool hasImage = false, QByteArray image = {});
    void Abandon();
    void Waiting();

    // selection_serving.cpp: owning the clipboard and serving it.
    Time ServerTime();
    Atom AtomOf(const QByteArray& name);
    bool TakeClipboard(const SelectionContent& content, Time time, Kind kind);
    void Lost();
    void OwnerEnded(Time time);
    bool Keep(Time time);
    void Serve(const XSelectionRequestEvent& request);
    bool Answer(const XSelectionRequestEvent& request, Atom property);
    void ServeManager(const XSelectionRequestEvent& request, Atom property);
    void Saved(bool kept);
    void PieceTaken(const XPropertyEvent& change);
    void TakeManager();
    void HandOver();
    void Notify(const XSelectionRequestEvent& request, Atom property);
    QByteArray NameOf(Atom textTarget) const;

    int wake_ = -1;
    std::thread thread_;

    // Used by the thread only.
    Display* display_ = nullptr;
    Window window_ = 0;    // hears of every new owner, owns and serves the selections
    Window requestor_ = 0; // receives the answers of the owner being read
    // Windows of transfers given up on: an owner may still answer into them, and many owners
    // die of an error when the window they answer to is gone, so they are kept a while.
    std::deque<Window> abandoned_;
    Atom clipboard_ = 0;
    Atom manager_ = 0;
    Atom saveTargets_ = 0;
    Atom targets_ = 0;
    Atom timestamp_ = 0;
    Atom incr_ = 0;
    Atom png_ = 0;
    Atom property_ = 0;
    Atom stamp_ = 0;
    Atom compound_ = 0;
    // The text targets, in the order they are preferred.
    std::vector<Atom> textTargets_;
    std::map<QByteArray, Atom> atoms_;
    int fixesEvent_ = 0;
    long maxPiece_ = 0;

    // The reading of the owner followed.
    Window followed_ = 0;
    Step step_ = Step::Idle;
    Atom target_ = 0;
    // The text targets still to ask for, the preferred first, and those the owner offers.
    std::deque<Atom> textLeft_;
    std::vector<Atom> textOffered_;
    Time time_ = CurrentTime;
    QByteArray incoming_;
    Atom incomingType_ = 0;
    // The owner offers a PNG image, read once its text is in.
    bool imageOffered_ = false;
    bool textRead_ = false;
    QByteArray text_;
    // The owner stopped answering for longer than Bound: the clipboard reads as holding no text
    // (or the text without the image) until the answer comes.
    bool late_ = false;
    Clock::time_point bound_;
    Clock::time_point limit_;
    // The owner that the latest reading came from, and the text targets it offered that text
    // under, kept for a takeover.
    Window readOwner_ = 0;
    std::vector<QByteArray> readTargets_;
    std::vector<QByteArray> textTargetsRead_;

    // The clipboard as this program owns it.
    Kind kind_ = Kind::Theirs;
    std::vector<Served> served_;
    Time ownedSince_ = CurrentTime;
    unsigned long ownSerial_ = 0;
    std::vector<Outgoing> outgoing_;
    bool managing_ = false;
    std::optional<SaveRequest> save_;

    const std::function<void()> changed_;
    mutable std::mutex lock_;
    std::condition_variable owned_;
    Reading latest_;
    bool settled_ = false;
    bool stopping_ = false;
    bool refresh_ = false;
    // An owner that never answered within Limit is asked again at a tick after this time.
    std::optional<Clock::time_point> askAgain_;
    std::optional<OwnRequest> ownRequest_;
    std::optional<bool> ownResult_;
    std::atomic<bool> ownsOwn_{false};
};
