#include "platform/system/x11/desktop_setup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

int main(int argc, char** argv) {
    // In-process tests always run offscreen, with layouts at 96 dpi.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Every per-user place (start-up entries, Qt's own settings, caches, the lock folder)
    // lies in a folder of the run's own, never the user's.
    const QTemporaryDir home;
    for (const auto& [variable, folder] : {std::pair{"HOME", "/home"},
                                           {"XDG_CONFIG_HOME", "/home/.config"},
                                           {"XDG_CONFIG_DIRS", "/system"},
                                           {"XDG_CACHE_HOME", "/home/.cache"},
                                           {"XDG_DATA_HOME", "/home/.local/share"},
                                           {"XDG_RUNTIME_DIR", "/runtime"}}) {
        const QString path = home.path() + folder;
        QDir().mkpath(path);
        qputenv(variable, path.toLocal8Bit());
    }
    QFile::setPermissions(home.path() + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The layouts' fonts get the faces that the program gives them on the desktop.
    AddFontAliases();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
