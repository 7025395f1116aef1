#pragma once

#include "platform/system/types.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Profile (ini) files, read and written one key at a time and kept byte for byte.
//
// A section line starts with "[" and names the section up to the first "]"; a key line of a
// section holds an "=", the key being everything before the first one and the value
// everything after it up to the line end. Nothing is trimmed. Lines end with CR LF, LF or a
// lone CR. Section and key names match regardless of ASCII case; the first matching
// section, and in it the first matching key, is the one read and written.

// The value of one key, cut to bufferSize - 1 bytes and at its first NUL, like a C string
// read into a buffer of that size; nothing when the file, the section or the key is missing.
std::optional<QByteArray> GetPrivateProfileStringA(const QByteArray& section, const QByteArray& key,
                                                   qsizetype bufferSize, const QString& fileName);

// Sets one key, creating the file, the section or the key when missing; every other byte of
// the file stays as it was. The value ends at its first NUL, CR or LF, so that it stays one
// value of one line. The new content replaces the file only once it is complete, keeping its
// owner, group and permissions, so a failed write leaves the old content; only where the
// folder takes no new file but the file may be written is it written in place. Fails when
// the file cannot be read or written (0).
BOOL WritePrivateProfileStringA(const QByteArray& section, const QByteArray& key,
                                const QByteArray& value, const QString& fileName);
