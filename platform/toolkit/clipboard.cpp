#include "platform/toolkit/clipboard.h"

#include "platform/base/exceptions.h"
#include "platform/system/memory.h"
#include "platform/system/system.h"
#include "platform/toolkit/application.h"

void TClipboard::Open() {
    if (openCount_ == 0) {
        const HWND owner = Application ? Application->Handle() : 0;
        if (!::OpenClipboard(owner))
            throw Exception(QStringLiteral("Impossible d'ouvrir le Presse-papiers"));
    }
    // Counted only after success, so a throw leaves the count at 0 and no Close is owed.
    ++openCount_;
}

void TClipboard::Close() {
    if (openCount_ == 0)
        return;
    // What was put goes out at the close, which fails when another program took the clipboard
    // after the user's action: the write did not happen.
    if (--openCount_ == 0 && !::CloseClipboard())
        throw Exception(QStringLiteral("Impossible d'ouvrir le Presse-papiers"));
}

QByteArray TClipboard::AsText() {
    Open();
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    QByteArray text;
    if (data != 0 && ::GlobalLock(data) != nullptr) {
        text = GlobalText(data);
        ::GlobalUnlock(data);
    }
    Close();
    return text;
}

void TClipboard::SetAsText(const QByteArray& text) {
    Open();
    ::EmptyClipboard();
    ::SetClipboardData(CF_TEXT, GlobalAllocText(text));
    Close();
}

TClipboard* Clipboard() {
    static TClipboard instance;
    return &instance;
}
