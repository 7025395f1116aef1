#include <QString>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/system/x11/selection_worker.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {
// Largest piece of a property fetched per request, in 32-bit units.
constexpr long PropertyPiece = 1L << 20;
constexpr std::size_t KeptAbandoned = 16;
} // namespace

// A new owner: whatever was being read from the previous one is dropped, and its window set
// aside, so that a late answer or piece of the previous owner cannot mix in.
void SelectionReader::Worker::Follow(Window owner, Time time) {
    incoming_.clear();
    imageOffered_ = false;
    textRead_ = false;
    text_.clear();
    textOffered_.clear();
    textTargetsRead_.clear();
    if (step_ != Step::Idle)
        Abandon();
    step_ = Step::Idle;
    late_ = false;
    if (kind_ != Kind::Theirs)
        Lost();
    if (save_)
        Saved(false);
    followed_ = owner;
    {
        std::lock_guard guard(lock_);
        askAgain_.reset();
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
    }
    target_ = target;
    XConvertSelection(display_, clipboard_, target, property_, requestor_, time_);
    XFlush(display_);
    bound_ = Clock::now() + Bound;
    limit_ = Clock::now() + Limit;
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
        bound_ = Clock::now() + Bound;
        limit_ = Clock::now() + Limit;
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
    std::copy_if(textTargets_.begin(), textTargets_.end(), std::back_inserter(textOffered_),
                 offers);
    textLeft_.assign(textOffered_.begin(), textOffered_.end());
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
    if (step_ != Step::Pieces || change.atom != property_ || change.state != PropertyNewValue)
        return;
    Property piece;
    if (!Take(piece) || (piece.format != 8 && !piece.bytes.isEmpty())) {
        Abandon(); // the owner goes on sending pieces
        Delivered(false, {}, 0);
        return;
    }
    if (piece.bytes.isEmpty()) {
        XSelectInput(display_, requestor_, NoEventMask);
        Delivered(true, std::exchange(incoming_, {}), incomingType_);
        return;
    }
    incoming_.append(piece.bytes);
    incomingType_ = piece.type;
    bound_ = Clock::now() + Bound;
    limit_ = Clock::now() + Limit;
}

// Reads the whole property, then deletes it. The requestor hears of its property's changes only
// while an answer comes in pieces: otherwise each answer would wake the thread twice more.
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
    // Selected before the deletion, which asks the owner for the first piece.
    if (property.type == incr_)
        XSelectInput(display_, requestor_, PropertyChangeMask);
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

QByteArray SelectionReader::Worker::NameOf(Atom textTarget) const {
    const auto found = std::find(textTargets_.begin(), textTargets_.end(), textTarget);
    return TextTargetNames[found - textTargets_.begin()];
}

// The text target's answer is kept while the image, when offered, is asked for; the image's
// answer ends the reading.
void SelectionReader::Worker::Delivered(bool given, const QByteArray& bytes, Atom type) {
    if (target_ == png_) {
        Finish(textRead_, std::move(text_), given, given ? bytes : QByteArray());
        return;
    }
    if (given) {
        // An owner without TARGETS is kept under the one target it answered.
        for (const Atom target : textOffered_.empty() ? std::vector<Atom>{target_} : textOffered_)
            textTargetsRead_.push_back(NameOf(target));
    }
    if (imageOffered_) {
        textRead_ = given;
        text_ = given ? Decoded(bytes, type) : QByteArray();
        step_ = Step::Image;
        Request(png_);
    } else {
        Finish(given, given ? Decoded(bytes, type) : QByteArray());
    }
}

// A new reading for the ticks; the old one, possibly large, is released outside the lock.
void SelectionReader::Worker::Publish(bool hasText, QByteArray text, bool hasImage,
                                      QByteArray image) {
    readOwner_ = followed_;
    readTargets_ = hasText ? textTargetsRead_ : std::vector<QByteArray>{};
    Reading previous;
    {
        std::lock_guard guard(lock_);
        previous = std::move(latest_);
        latest_ =
            Reading{previous.generation + 1, hasText, std::move(text), hasImage, std::move(image)};
        settled_ = true;
    }
    if (changed_)
        changed_();
}

void SelectionReader::Worker::Finish(bool hasText, QByteArray text, bool hasImage,
                                     QByteArray image) {
    step_ = Step::Idle;
    late_ = false;
    incoming_.clear();
    text_.clear();
    Publish(hasText, std::move(text), hasImage, std::move(image));
    if (save_)
        Saved(Keep(save_->request.time));
}

// The owner is slow: until it answers, the clipboard reads as holding no text, or as the text
// alone while the image is awaited.
void SelectionReader::Worker::Waiting() {
    late_ = true;
    if (target_ == png_)
        Publish(textRead_, text_, false, {});
    else
        Publish(false, {}, false, {});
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
