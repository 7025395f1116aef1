/*
 * Sets up the main window for measurements, with a simulated system in place of the desktop.
 * PrepareOffscreen has to run before the QApplication is created, since Qt reads those variables
 * at startup.
 */
#pragma once

#include "app/unit1.h"
#include "clipboard/klip.h"
#include "platform/system/simulated/simulated_system.h"
#include "platform/toolkit/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

// The main window on the simulated desktop, shown offscreen at 96 dpi.
class BenchWindow {
public:
    BenchWindow() {
        auto backend = std::make_unique<SimulatedSystem>();
        // The pointer is taken before ownership moves to InstallSystem; Copy uses it later.
        desktop = backend.get();
        InstallSystem(std::move(backend));
        application.Initialize();
        application.CreateForm(Form1);
        Form1->Show();
        QApplication::processEvents();
        // Comes after Show, because FormShow sets this timer from the nie switch; from here on no
        // tick adds rows unasked.
        Form1->T->SetEnabled(false);
    }
    ~BenchWindow() {
        application.DestroyForms();
        KlipFinalization();
    }

    void Copy(const QByteArray& text) { desktop->PutAsProgram("other", {{CF_TEXT, text}}); }

    SimulatedSystem* desktop = nullptr;
    TApplication application;
};

// Resident memory in bytes.
inline long long ResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel gives this value in kB: "VmRSS: 2048 kB" yields 2097152. A result of 0 means it
    // could not be read.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return 0;
}

inline void PrepareOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
}
