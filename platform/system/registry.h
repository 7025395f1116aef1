#pragma once

#include "platform/system/last_error.h"

#include <QString>

#include <cstdint>

// The registry's start-up keys on this desktop. The current user's Run key is the user's
// XDG autostart folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart), the
// machine's Run key the system's ($XDG_CONFIG_DIRS' first folder/autostart, by default
// /etc/xdg/autostart); a value is the desktop entry named after it, the name matched
// regardless of case, its data the entry's command line in the registry's form
// (desktop_entry.h). An entry the desktop was told not to start holds no value and is left
// as it is. Every other key has no twin here and cannot be opened.

using HKEY = std::uintptr_t;
using LONG = std::int32_t;

constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;

// Opens an existing key for reading and writing; a Run key's folder is made at its first
// write. The sub-key may start with a backslash; names match regardless of ASCII case.
LONG RegOpenKeyExA(HKEY root, const QString& subKey, HKEY* result);
LONG RegCloseKey(HKEY key);
// A string value's data; ERROR_FILE_NOT_FOUND when the value is missing.
LONG RegQueryValueExA(HKEY key, const QString& valueName, QString* data);
// Writes into the value's entry, keeping the rest of it, and switches the entry on.
LONG RegSetValueExA(HKEY key, const QString& valueName, const QString& data);
LONG RegDeleteValueA(HKEY key, const QString& valueName);

// The folders that stand for the two Run keys.
QString UserAutostartFolder();
QString SystemAutostartFolder();
