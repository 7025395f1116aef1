#pragma once

#include <QByteArrayView>

#include <cstdint>

// Reads a signed 32-bit number: leading blanks and one sign, then either decimal digits
// whose value lies within the signed 32-bit range, or up to eight hexadecimal digits after
// "0x", "0X", "x", "X" or "$", taken as a 32-bit pattern ("0xFF000018" is -16777192). The
// whole text must be used up; anything else gives the default.
std::int32_t StrToIntDef(QByteArrayView text, std::int32_t defaultValue);
