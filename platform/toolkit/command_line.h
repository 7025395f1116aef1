#pragma once

#include <QByteArray>
#include <QString>

// The command line as the shell split it; arguments stay the bytes they were.
void SetCommandLine(int argc, const char* const* argv);
int ParamCount();
// 0 gives the program file's full path; past the last argument, an empty text.
QByteArray ParamStr(int index);

// Keeps a path up to and including its last "/".
QString ExtractFilePath(const QString& path);
// The folder of the running program file, with its final "/".
QString ProgramFolder();
