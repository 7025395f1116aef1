#pragma once

#include "platform/system/x11/selection_content.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// Follows the CLIPBOARD selection on an X connection of its own, in a thread of its own, and
// keeps the text of its latest owner, and the PNG image when the owner offers one. Asking for that
// text never waits on the X server or on the owner, so an owner that never answers cannot freeze
// the caller. The same thread serves what this program puts on the clipboard, keeps a text
// whose owner has ended on the clipboard, and stands in as the clipboard manager when the
// desktop has none.
class SelectionReader {
public:
    // How long the reader waits for an answer of an owner (the reply to a request, or the next
    // piece of a large text) before it takes the clipboard as holding no text for the time being.
    static constexpr std::chrono::milliseconds Bound{300};
    // How long it goes on waiting for that answer, which then reads as any new text.
    static constexpr std::chrono::milliseconds Limit{15000};

    struct Reading {
        std::uint64_t generation = 0; // grows with every reading
        bool hasText = false;
        QByteArray text;
        bool hasImage = false;
        QByteArray image; // the owner's image/png bytes, as it gave them
    };

    // changed runs on the reader's own thread after each new reading.
    explicit SelectionReader(std::function<void()> changed = {});
    // Hands what this program owns to the desktop's clipboard manager, when one runs.
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    // The latest reading; after an owner stopped answering, asks it again now and then.
    Reading Latest() const;
    // True once the latest owner's text and image have been read or, for now, given up on.
    bool Settled() const;
    // True while an owner that never answered waits to be asked again at a later Latest.
    bool AsksAgain() const;

    // Takes the clipboard with this content, at the X server time of the user's action that
    // asked for it (0 when none is known): true when the X server made this program the owner.
    // The text then reads as the latest reading.
    bool Own(SelectionContent content, bool hasText, const QByteArray& text, unsigned long time);
    // True while the content of the latest Own is the clipboard's, by the X server's word.
    bool OwnsOwnContent() const;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
