#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <memory>

// Follows the CLIPBOARD selection on an X connection of its own, in a thread of its own, and
// keeps the text of its latest owner, and the PNG image when the owner offers one. Asking for that
// text never waits on the X server or on the owner, so an owner that never answers cannot freeze
// the caller.
class SelectionReader {
public:
    // How long the reader waits for each answer of an owner (the reply to a request, or the
    // next piece of a large text) before it gives up and takes the clipboard as holding no text.
    static constexpr std::chrono::milliseconds Bound{300};

    struct Reading {
        std::uint64_t generation = 0; // grows with every reading
        bool hasText = false;
        QByteArray text;
        bool hasImage = false;
        QByteArray image; // the owner's image/png bytes, as it gave them
    };

    SelectionReader();
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    Reading Latest() const;
    // True once the latest owner's text and image have been read or given up on.
    bool Settled() const;

    // This program now owns the clipboard with this text: the reader takes it as the latest
    // reading and leaves the clipboard alone, rather than reading it back through the server.
    void Adopt(bool hasText, const QByteArray& text);
    // This program no longer owns the clipboard: the reader follows its owner again.
    void Refresh();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
