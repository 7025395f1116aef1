#pragma once

#include <QString>

// A file name made absolute against the current folder, with "." and ".." resolved.
QString ExpandFileName(const QString& fileName);
// True when path names an existing folder.
bool DirectoryExists(const QString& path);
// Makes one folder; raises EInOutError with the system's error code when it cannot.
void MkDir(const QString& path);
