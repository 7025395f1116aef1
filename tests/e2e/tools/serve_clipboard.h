#pragma once

#include "platform/system/x11/x11_system.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

// How long a probe serves or watches the clipboard at the most.
constexpr int ServeTimeoutMs = 60000;

// Prints "owned" for the script and runs the event loop while this program owns the
// clipboard: 0 once another program takes it, 4 when that does not come in time.
inline int ServeUntilTaken() {
    std::puts("owned");
    std::fflush(stdout);
    QTimer lost;
    QObject::connect(&lost, &QTimer::timeout, [] {
        if (!static_cast<X11System&>(CurrentSystem()).OwnsClipboard())
            QCoreApplication::quit();
    });
    lost.start(50);
    QTimer::singleShot(ServeTimeoutMs, [] { QCoreApplication::exit(4); });
    return QCoreApplication::exec();
}
