#pragma once

#include "platform/system/last_error.h"
#include "platform/system/types.h"

#include <QString>

// A named per-user mutex: an exclusive lock on a file in a folder only this user controls.
// The system drops the lock when the process dies, however it dies, and no child process
// inherits it. GetLastError gives ERROR_ALREADY_EXISTS when another process holds the name,
// another non-zero code when the name cannot be used, 0 when the mutex is new.
HANDLE CreateMutexA(const QString& name);

// The folder that holds the locks: XDG_RUNTIME_DIR, /run/user/<uid>, then $HOME/.cache/norvane,
// each only when it is a real folder of this user that nobody else can write.
QString MutexFolder();
