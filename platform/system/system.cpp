/*
 * Keeps the single process-wide backend that the header's free functions reach through
 * CurrentSystem, so InstallSystem has to run before the first of those calls.
 */
#include "platform/system/system.h"

#include "platform/system/memory.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<SystemBackend>& installed() {
    static std::unique_ptr<SystemBackend> backend;
    return backend;
}
} // namespace

const char* SystemBackend::GlobalLock(HGLOBAL block) {
    return GlobalData(block);
}

BOOL SystemBackend::GlobalUnlock(HGLOBAL block) {
    return GlobalData(block) != nullptr;
}

QString SystemBackend::ModuleFileName() {
    return QCoreApplication::applicationFilePath();
}

LRESULT SystemBackend::DefWindowProcA(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

void InstallSystem(std::unique_ptr<SystemBackend> backend) {
    // Destroys the backend installed before, so a reference obtained earlier from CurrentSystem
    // dangles after a second install.
    installed() = std::move(backend);
}

SystemBackend& CurrentSystem() {
    auto& backend = installed();
    if (!backend) {
        std::fputs("norvane: no system backend installed\n", stderr);
        std::abort();
    }
    return *backend;
}
