#pragma once

#include "platform/system/last_error.h"

#include <QString>

// The message of EInOutError for a Windows error code.
QString InOutErrorMessage(DWORD code);
// The system's description of a failed call's errno: the library's French text where its
// Windows code has one, else the French description of a common code (full disk, quota,
// file too large, read-only disk, name too long, device error), else the system's own text,
// without trailing blanks, line breaks and full stops.
QString SysErrorMessage(int errnoValue, const QString& path);

// EInOutError for a failed call on path.
[[noreturn]] void RaiseInOutError(int errnoValue, const QString& path);
// EFCreateError and EFOpenError for a file, named by its full path.
[[noreturn]] void RaiseCreateError(const QString& fullName, int errnoValue);
[[noreturn]] void RaiseOpenError(const QString& fullName, int errnoValue);
