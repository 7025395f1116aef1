#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Desktop entries (freedesktop Desktop Entry rules) that start a program.
//
// A command line in the registry's form is the program in double quotes, then its
// arguments, each after a blank. The program runs from the first quote to the last quote
// that a blank or the end follows, so the program's own quotes and blanks stay in it.

// The arguments of a command line in the registry's form, the program first.
QStringList SplitCommandLine(const QString& commandLine);
// The registry's form of the arguments: the first in double quotes, each other after a blank.
QString JoinCommandLine(const QStringList& arguments);

// An Exec value that runs exactly these arguments: every reserved character quoted, every
// percent sign doubled, then the string escapes applied; nothing in an argument can turn
// into a field code, a second argument or a shell word.
QString ExecLineFor(const QStringList& arguments);
// The arguments of an Exec value, read back by the same rules.
QStringList ExecArguments(const QString& exec);

// The whole entry: an application of this name that runs the arguments.
QByteArray DesktopEntry(const QString& name, const QStringList& arguments);
// The Exec value of the entry's "Desktop Entry" group; nothing when it has none.
std::optional<QString> DesktopEntryExec(const QByteArray& entry);
// Whether the desktop was told not to start the entry (Hidden=true, or
// X-GNOME-Autostart-enabled=false), as session tools switch an entry off.
bool DesktopEntryDisabled(const QByteArray& entry);
// The existing entry running the arguments instead: every other byte kept, the Exec line
// changed only when it runs something else, the marks that disable it removed. An entry
// without a "Desktop Entry" group is replaced by a new one of this name.
QByteArray DesktopEntryRunning(const QByteArray& entry, const QString& name,
                               const QStringList& arguments);
