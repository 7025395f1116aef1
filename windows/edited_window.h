#pragma once

#include "platform/toolkit/list_box.h"
#include "platform/toolkit/memo.h"

#include <cstdint>

// The main window's parts that the settings window reads and writes in place: the history
// list, the notepad and the row spacing.
struct TEditedWindow {
    TListBox& Lb;
    TMemo& Memo1;
    std::int32_t& ItemSpacing;
};

// Defined by the main window, so that this folder never includes the main window's.
TEditedWindow EditedWindow();
