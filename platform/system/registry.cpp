/*
 * Maps registry calls on the two Run keys to desktop entry files in autostart folders.
 * RegOpenKeyExA picks the folder and files it under a new handle in a shared map; the value
 * functions turn handle and value name into a path through ValueFile, then read, write or remove
 * that file. Command lines are converted on the way in and out by the desktop entry helpers. A
 * handle works from its opening until RegCloseKey.
 */
#include "platform/system/registry.h"

#include "platform/system/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <map>

namespace {

const QString RunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// The open keys and the folders they stand for.
std::map<HKEY, QString>& OpenKeys() {
    static std::map<HKEY, QString> keys;
    return keys;
}

QString AbsoluteOrEmpty(const QString& path) {
    return QDir::isAbsolutePath(path) ? path : QString();
}

// The value's file, or nothing when the key is not open or the name would leave the folder.
QString ValueFile(HKEY key, const QString& valueName) {
    const auto open = OpenKeys().find(key);
    // A slash would make the name reach into another folder, and a NUL would end the path early.
    // Callers report these cases as ERROR_INVALID_HANDLE, just like a key that is not open.
    if (open == OpenKeys().end() || valueName.contains('/') || valueName.contains(QChar(0)))
        return {};
    return open->second + '/' + valueName + QStringLiteral(".desktop");
}

} // namespace

QString UserAutostartFolder() {
    QString config = AbsoluteOrEmpty(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString SystemAutostartFolder() {
    const QStringList dirs =
        QString::fromLocal8Bit(qgetenv("XDG_CONFIG_DIRS")).split(':', Qt::SkipEmptyParts);
    // Just the first folder counts: "/a:/b" gives /a/autostart, while "rel:/b" falls back to
    // /etc/xdg/autostart because "rel" is not absolute.
    QString config = dirs.isEmpty() ? QString() : AbsoluteOrEmpty(dirs.front());
    if (config.isEmpty())
        config = QStringLiteral("/etc/xdg");
    return config + QStringLiteral("/autostart");
}

LONG RegOpenKeyExA(HKEY root, const QString& subKey, HKEY* result) {
    const QString name = subKey.startsWith('\\') ? subKey.mid(1) : subKey;
    if (name.compare(RunKey, Qt::CaseInsensitive) != 0 ||
        (root != HKEY_CURRENT_USER && root != HKEY_LOCAL_MACHINE))
        return ERROR_FILE_NOT_FOUND;
    // Handles are not reused after a close, so a stale one is not mistaken for a newer key.
    static HKEY next = 1;
    *result = next++;
    // The folder is fixed here; a later change of the environment affects keys opened afterwards,
    // not this one.
    OpenKeys()[*result] =
        root == HKEY_CURRENT_USER ? UserAutostartFolder() : SystemAutostartFolder();
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    return OpenKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueExA(HKEY key, const QString& valueName, QString* data) {
    const QString path = ValueFile(key, valueName);
    if (path.isEmpty())
        return ERROR_INVALID_HANDLE;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ERROR_FILE_NOT_FOUND;
    // An entry file in which no command is found counts as a missing value, and *data stays
    // untouched.
    const std::optional<QString> exec = DesktopEntryExec(file.readAll());
    if (!exec)
        return ERROR_FILE_NOT_FOUND;
    *data = JoinCommandLine(ExecArguments(*exec));
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const QString& valueName, const QString& data) {
    const QString path = ValueFile(key, valueName);
    if (path.isEmpty())
        return ERROR_INVALID_HANDLE;
    // ValueFile has already found the key, so this lookup cannot add an empty entry to the map.
    if (!QDir().mkpath(OpenKeys()[key]))
        return ERROR_ACCESS_DENIED;
    // The entry is written to a temporary file that takes the final name at commit, so readers do
    // not meet a half-written one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ERROR_ACCESS_DENIED;
    file.write(DesktopEntry(valueName, SplitCommandLine(data)));
    return file.commit() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegDeleteValueA(HKEY key, const QString& valueName) {
    const QString path = ValueFile(key, valueName);
    if (path.isEmpty())
        return ERROR_INVALID_HANDLE;
    QFile file(path);
    if (!file.exists())
        return ERROR_FILE_NOT_FOUND;
    return file.remove() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}
