#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

// A logical palette: its colours in order; an empty list is no palette.
using TPaletteEntries = QList<QRgb>;

// The palette's clipboard bytes, laid out as a LOGPALETTE: version 0x300 and the entry count
// (16 bits each, little-endian), then red, green, blue and a zero flag byte per entry.
QByteArray PaletteBytes(const TPaletteEntries& entries);
// The colours of such bytes; bytes that hold no palette give none.
TPaletteEntries PaletteFromBytes(const QByteArray& bytes);
