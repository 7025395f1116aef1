#pragma once

#include <QtGlobal>

#include <functional>

// Most of a large copy is the kernel handing out its fresh pages a fault at a time: a part of a
// few megabytes pays for a thread of its own.
inline constexpr qsizetype LargePart = qsizetype{4} << 20;
inline constexpr qsizetype PageBytes = 4096;

// Does the work on the parts of [0, size) on several threads, once the range holds at least two
// parts of the least size; each part starts on a multiple of the step, and each call of the work
// is given one part.
void InParts(qsizetype size, const std::function<void(qsizetype from, qsizetype to)>& work,
             qsizetype least = LargePart, qsizetype step = PageBytes);
