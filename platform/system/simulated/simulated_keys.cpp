/*
 * Appends each key event to KeyEvents in call order and passes nothing on.
 */
#include "platform/system/simulated/simulated_system.h"

void SimulatedSystem::keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags,
                                  ULONG_PTR extraInfo) {
    KeyEvents.push_back({virtualKey, scanCode, flags, extraInfo});
}
