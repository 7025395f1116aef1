#include "platform/system/registry.h"

#include "platform/system/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <map>
#include <optional>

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

bool IsValueName(const QString& valueName) {
    return !valueName.contains('/') && !valueName.contains(QChar(0));
}

// The key's folder, or nothing when the key is not open.
QString KeyFolder(HKEY key) {
    const auto open = OpenKeys().find(key);
    return open == OpenKeys().end() ? QString() : open->second;
}

// The entries that hold the value, the one of the name's own case first: names match
// regardless of case, as value names do.
QStringList EntriesOf(const QString& folder, const QString& valueName) {
    const QString own = valueName + QStringLiteral(".desktop");
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(own, Qt::CaseInsensitive) != 0)
            continue;
        if (name == own)
            found.prepend(folder + '/' + name);
        else
            found.append(folder + '/' + name);
    }
    return found;
}

std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// An entry the desktop was told not to start is no value: it is neither read nor removed.
bool HoldsValue(const QString& path) {
    const std::optional<QByteArray> bytes = FileBytes(path);
    return bytes && !DesktopEntryDisabled(*bytes);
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
    const QString folder = KeyFolder(key);
    if (folder.isEmpty() || !IsValueName(valueName))
        return ERROR_INVALID_HANDLE;
    for (const QString& path : EntriesOf(folder, valueName)) {
        const std::optional<QByteArray> bytes = FileBytes(path);
        if (!bytes || DesktopEntryDisabled(*bytes))
            continue;
        if (const std::optional<QString> exec = DesktopEntryExec(*bytes)) {
            *data = JoinCommandLine(ExecArguments(*exec));
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

// The value goes into its existing entry, which keeps everything else the user put there,
// and the entries of the same name in another case go: a value holds one data.
LONG RegSetValueExA(HKEY key, const QString& valueName, const QString& data) {
    const QString folder = KeyFolder(key);
    if (folder.isEmpty() || !IsValueName(valueName))
        return ERROR_INVALID_HANDLE;
    if (!QDir().mkpath(folder))
        return ERROR_ACCESS_DENIED;
    const QStringList entries = EntriesOf(folder, valueName);
    const QString path =
        entries.isEmpty() ? folder + '/' + valueName + QStringLiteral(".desktop") : entries.front();
    const QStringList arguments = SplitCommandLine(data);
    const std::optional<QByteArray> existing = FileBytes(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ERROR_ACCESS_DENIED;
    file.write(existing ? DesktopEntryRunning(*existing, valueName, arguments)
                        : DesktopEntry(valueName, arguments));
    if (!file.commit())
        return ERROR_ACCESS_DENIED;
    for (qsizetype i = 1; i < entries.size(); ++i)
        if (HoldsValue(entries[i]))
            QFile::remove(entries[i]);
    return ERROR_SUCCESS;
}

LONG RegDeleteValueA(HKEY key, const QString& valueName) {
    const QString folder = KeyFolder(key);
    if (folder.isEmpty() || !IsValueName(valueName))
        return ERROR_INVALID_HANDLE;
    LONG result = ERROR_FILE_NOT_FOUND;
    for (const QString& path : EntriesOf(folder, valueName)) {
        if (!HoldsValue(path))
            continue;
        if (!QFile::remove(path))
            return ERROR_ACCESS_DENIED;
        result = ERROR_SUCCESS;
    }
    return result;
}
