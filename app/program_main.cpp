#include "app/program_main.h"

#include "app/glyphs.h"
#include "app/unit1.h"
#include "clipboard/klip.h"
#include "platform/system/mutex.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/command_line.h"
#include "platform/toolkit/ini_file.h"
#include "platform/toolkit/last_resort.h"
#include "windows/unit3.h"
#include "windows/unit5.h"

#include <QApplication>
#include <QByteArray>

namespace {
// The first command-line argument of this run, when there is one.
QByteArray StartParam;
} // namespace

int ProgramMain(int argc, char** argv) {
    KlipInitialization();
    SetCommandLine(argc, argv);
    // Held for the whole run and never closed: the system drops it when the process ends.
    [[maybe_unused]] const HANDLE mutex = CreateMutexA(QStringLiteral("norvane"));
    if (GetLastError() != ERROR_SUCCESS)
        return 0;
    if (ParamCount() >= 1) {
        StartParam = ParamStr(1);
        // Nothing handles a refused write here: the last-resort box, then exit code 1.
        try {
            TIniFile settings(ProgramFolder() + QStringLiteral("Ustawienia.ini"));
            settings.WriteString("Inne", "7", StartParam);
        } catch (...) {
            ShowLastResortError(std::current_exception(),
                                reinterpret_cast<const void*>(&ProgramMain));
            return 1;
        }
    }

    TApplication application;
    application.Initialize();
    // The icon of every window that has none of its own, the licence window's among them.
    QApplication::setWindowIcon(ProgramIcon());
    application.CreateForm(Form1);
    application.CreateForm(Lice2);
    application.CreateForm(Form5);
    application.Run();
    application.DestroyForms();
    KlipFinalization();
    return 0;
}
