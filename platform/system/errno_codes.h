#pragma once

#include "platform/system/last_error.h"

#include <QString>

// The Windows error code that a failed system call's errno stands for. A missing entry
// (ENOENT) is a missing file when its folder exists, else a missing path.
DWORD WindowsErrorCode(int errnoValue, const QString& path);
