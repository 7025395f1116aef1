// Shows the toolkit's save or open dialog through the X11 desktop, then prints
// "confirmed NAME" or "cancelled NAME" (the dialog's file name afterwards) and how many
// ticks of a 20 ms timer came while the dialog was open.
// Usage: file_dialog_tool save|open PROPOSED-NAME
#include "platform/system/x11/x11_system.h"
#include "platform/toolkit/file_dialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "open") != 0)) {
        std::fputs("usage: file_dialog_tool save|open PROPOSED-NAME\n", stderr);
        return 2;
    }
    InstallSystem(std::make_unique<X11System>());
    QWidget window;
    window.setWindowTitle(QStringLiteral("file-dialog-tool"));
    window.resize(300, 200);
    window.show();

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);

    TSaveDialog save;
    TOpenDialog open;
    TOpenDialog& dialog = std::strcmp(argv[1], "save") == 0 ? save : open;
    dialog.FileName = QString::fromLocal8Bit(argv[2]);
    dialog.DefaultExt = QStringLiteral("txt");
    dialog.Filter = QStringLiteral("txt|*.txt");
    QTimer::singleShot(100, [&] {
        const int before = ticks;
        const bool confirmed = dialog.Execute();
        std::printf("%s %s\nticks %d\n", confirmed ? "confirmed" : "cancelled",
                    dialog.FileName.toLocal8Bit().constData(), ticks - before);
        app.quit();
    });
    return app.exec();
}
