#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Byte strings of tens of megabytes joined and edited without stalling. Most of a large copy
// is the kernel handing out its fresh pages a fault at a time, so one is made by several
// threads at once, each copying a part; an edit of a string of its own moves no more than the
// bytes after the edit.

// The two strings one after the other, in a new string.
QByteArray Joined(const QByteArray& first, const QByteArray& second);
// Puts the added bytes in place of the removed ones at the position. A string of its own is
// changed where it lies, growing through realloc, which copies no byte of a large block; a
// shared one is copied. The added bytes must not lie in the string.
void Replaced(QByteArray& text, qsizetype position, qsizetype removed, QByteArrayView added);
