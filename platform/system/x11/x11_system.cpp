#include "platform/system/x11/x11_system.h"

#include "platform/system/memory.h"
#include "platform/system/x11/desktop_setup.h"
#include "platform/system/x11/selection_content.h"
#include "platform/system/x11/tray_watcher.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>

namespace {
// A bitmap's block holds a PNG image, which goes out as such for other programs to paste;
// the other formats are carried under private types that no other program reads.
QString MimeTypeOf(UINT format) {
    if (format == CF_BITMAP)
        return QStringLiteral("image/png");
    return QStringLiteral("application/x-norvane-clipboard-format-%1").arg(format);
}
} // namespace

// The block table is made first, so that it outlives a backend destroyed at exit.
X11System::X11System() : reader_([this] { ClipboardChanged(); }) {
    GlobalData(0);
    AddFontAliases();
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(&inputTime_);
        InstallQtTranslations();
        // Qt's raster engine splits a fill of many lines (the scroll bar's gradients, at each
        // copy) over the global thread pool and waits for it: one pooled thread does that work
        // with one wake-up instead of one for each thread.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
}

// May run after the QApplication is gone.
X11System::~X11System() {
    FreeContent();
    GlobalFree(foreignBlock_);
    GlobalFree(foreignImage_);
}

BOOL X11System::OpenClipboard(HWND) {
    if (open_)
        return 0;
    open_ = true;
    changed_ = false;
    foreignTaken_ = false;
    if (!reader_.OwnsOwnContent())
        FreeContent();
    return 1;
}

BOOL X11System::CloseClipboard() {
    if (!open_)
        return 0;
    open_ = false;
    const bool published = !changed_ || Publish();
    changed_ = false;
    if (!published) {
        FreeContent();
        ClipboardChanged();
    }
    return published ? 1 : 0;
}

void X11System::WatchClipboard(std::function<void()> changed) {
    clipboardWatcher_ = std::move(changed);
}

void X11System::ClipboardChanged() {
    if (changePosted_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        &clipboardWatch_,
        [this] {
            changePosted_ = false;
            if (clipboardWatcher_)
                clipboardWatcher_();
        },
        Qt::QueuedConnection);
}

BOOL X11System::EmptyClipboard() {
    if (!open_)
        return 0;
    FreeContent();
    changed_ = true;
    ClipboardChanged();
    return 1;
}

HANDLE X11System::GetClipboardData(UINT format) {
    if (!open_)
        return 0;
    if (HoldsOwnContent()) {
        const auto found = std::find_if(content_.begin(), content_.end(),
                                        [format](const Format& f) { return f.format == format; });
        return found == content_.end() ? 0 : found->data;
    }
    return ForeignData(format);
}

HANDLE X11System::SetClipboardData(UINT format, HANDLE data) {
    if (!open_)
        return 0;
    const auto found = std::find_if(content_.begin(), content_.end(),
                                    [format](const Format& f) { return f.format == format; });
    if (found == content_.end()) {
        content_.push_back({format, data});
    } else if (found->data != data) {
        GlobalFree(found->data);
        found->data = data;
    }
    changed_ = true;
    ClipboardChanged();
    return data;
}

UINT X11System::EnumClipboardFormats(UINT format) {
    if (!open_)
        return 0;
    const std::vector<UINT> formats = Formats();
    if (format == 0)
        return formats.empty() ? 0 : formats.front();
    const auto found = std::find(formats.begin(), formats.end(), format);
    if (found == formats.end() || found + 1 == formats.end())
        return 0;
    return *(found + 1);
}

// This period's writes, or what this program put while it owns the clipboard; no X round trip.
bool X11System::HoldsOwnContent() const {
    return changed_ || (!content_.empty() && reader_.OwnsOwnContent());
}

// The reader's latest text (CF_TEXT) or image (CF_BITMAP, its PNG bytes as given), taken once
// per open period; the blocks are made once per new reading, so an unchanged text costs a lock
// and a shared copy whatever its size.
HANDLE X11System::ForeignData(UINT format) {
    if (!foreignTaken_) {
        foreignTaken_ = true;
        SelectionReader::Reading reading = reader_.Latest();
        if (reading.generation != foreignGeneration_) {
            GlobalFree(foreignBlock_);
            GlobalFree(foreignImage_);
            foreignBlock_ = reading.hasText ? GlobalAllocBytes(reading.text) : 0;
            foreignImage_ = reading.hasImage ? GlobalAllocBytes(reading.image) : 0;
            foreignGeneration_ = reading.generation;
        }
    }
    if (format == CF_TEXT)
        return foreignBlock_;
    return format == CF_BITMAP ? foreignImage_ : 0;
}

std::vector<UINT> X11System::Formats() {
    std::vector<UINT> formats;
    if (HoldsOwnContent()) {
        for (const Format& f : content_)
            formats.push_back(f.format);
    } else {
        for (const UINT format : {CF_TEXT, CF_BITMAP})
            if (ForeignData(format) != 0)
                formats.push_back(format);
    }
    return formats;
}

// Text goes out under every text target, the bitmap as PNG, and the other formats under private
// types that no other program reads.
bool X11System::Publish() {
    SelectionContent content;
    bool hasText = false;
    QByteArray text;
    for (const Format& f : content_) {
        if (f.format == CF_TEXT) {
            hasText = true;
            text = GlobalText(f.data);
            for (const char* target : TextTargetNames)
                content.push_back(TextOffer(target, text));
        } else {
            const QByteArray type = MimeTypeOf(f.format).toLatin1();
            content.push_back({type, type, GlobalBytes(f.data)});
        }
    }
    return reader_.Own(std::move(content), hasText, text, inputTime_.Latest());
}

void X11System::FreeContent() {
    for (const Format& f : content_)
        GlobalFree(f.data);
    content_.clear();
}
