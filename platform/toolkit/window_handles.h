#pragma once

#include "platform/system/types.h"

#include <functional>

// Hidden utility windows: a handle whose messages go to one procedure.
using WindowProcedure = std::function<void(TMessage&)>;

HWND AllocateHWnd(WindowProcedure procedure);
void DeallocateHWnd(HWND window);
bool IsWindowHandle(HWND window);
