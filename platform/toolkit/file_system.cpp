/*
 * Asks Qt about paths but makes folders with mkdir, whose errno feeds the error raised.
 */
#include "platform/toolkit/file_system.h"

#include "platform/toolkit/file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

QString ExpandFileName(const QString& fileName) {
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
}

bool DirectoryExists(const QString& path) {
    return QFileInfo(path).isDir();
}

void MkDir(const QString& path) {
    // The process's umask narrows mode 0777; a missing parent folder is a failure too.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        RaiseInOutError(errno, path);
}
