/*
 * Puts the Qt application and the X11 system in place before ProgramMain runs.
 */
#include "app/program_main.h"
#include "platform/system/x11/x11_system.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSystem(std::make_unique<X11System>());
    return ProgramMain(argc, argv);
}
