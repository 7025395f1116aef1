#include "platform/system/mutex.h"

#include <QByteArray>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder fit for the lock: a real folder (no link), owned by this user, writable by no one
// else, so another user can neither hold our lock file nor point it elsewhere.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat info {};
    if (path.isEmpty() || path[0] != '/' || lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 022) == 0;
}

// Makes each missing folder of the path with mode 0700; existing ones are left alone.
bool MakePrivateFolder(const QByteArray& path) {
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        mkdir(path.left(slash).constData(), 0700);
    mkdir(path.constData(), 0700);
    return IsPrivateFolder(path);
}

// HOME as every other per-user place reads it; the password entry only when HOME is unset.
QByteArray HomeFolder() {
    if (const QByteArray home = qgetenv("HOME"); home.startsWith('/'))
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace

QString MutexFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return QString::fromLocal8Bit(runtime);
    const QByteArray userRun = "/run/user/" + QByteArray::number(getuid());
    if (IsPrivateFolder(userRun))
        return QString::fromLocal8Bit(userRun);
    const QByteArray cache = HomeFolder() + "/.cache/norvane";
    if (MakePrivateFolder(cache))
        return QString::fromLocal8Bit(cache);
    return {};
}

HANDLE CreateMutexA(const QString& name) {
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..") {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    const QString folder = MutexFolder();
    if (folder.isEmpty()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    const QByteArray path = (folder + '/' + name + ".lock").toLocal8Bit();
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid()) {
        if (fd >= 0)
            close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    // The descriptor stays open for the whole run: the lock lives as long as the process.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        SetLastError(errno == EWOULDBLOCK ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
        return static_cast<HANDLE>(fd) + 1;
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<HANDLE>(fd) + 1;
}
