#pragma once

#include "platform/system/file_dialog_request.h"

#include <QString>

#include <optional>

// The desktop's file dialog: Qt's own (not the native one), modal over the active window,
// with its own loop, so the program's timers go on while it is open. Enter confirms the
// proposed name. It is the X11 desktop's FileDialog, and needs no X server of its own (tests run
// it offscreen).
std::optional<QString> RunQtFileDialog(const FileDialogRequest& request);
