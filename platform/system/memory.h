#pragma once

#include "platform/system/types.h"

#include <QByteArray>

// Global memory blocks: immutable, shared byte strings behind a handle, so handing a
// clipboard text from one owner to another never copies it.
HGLOBAL GlobalAllocBytes(const QByteArray& bytes);
// A block of the text's bytes and a NUL, as a text is put on the clipboard; the text is held
// shared, not copied, unless it holds a NUL of its own.
HGLOBAL GlobalAllocText(const QByteArray& text);
void GlobalFree(HGLOBAL block);
// The block's bytes as held; an unknown handle gives nothing.
QByteArray GlobalBytes(HGLOBAL block);
// The address of the block's bytes, NUL-terminated; nil for an unknown handle.
const char* GlobalData(HGLOBAL block);
// The block's bytes up to its first NUL, found once when the block was made.
QByteArray GlobalText(HGLOBAL block);
