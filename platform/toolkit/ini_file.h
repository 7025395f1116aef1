#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// A settings object on one profile file, given by its full path. Making it reads nothing;
// every call reads or writes one key in the file itself, so nothing is cached.
class TIniFile {
public:
    explicit TIniFile(QString fileName) : FileName(std::move(fileName)) {}

    // The stored text, at most its first 2047 bytes; a key present with nothing after the
    // equals sign gives the empty text, the default is for a missing key only.
    QByteArray ReadString(const QByteArray& section, const QByteArray& key,
                          const QByteArray& defaultValue) const;
    // The stored text in the integer form of StrToIntDef, else the default.
    std::int32_t ReadInteger(const QByteArray& section, const QByteArray& key,
                             std::int32_t defaultValue) const;
    // Read as an integer with 1 or 0 as the default; any number but 0 is true.
    bool ReadBool(const QByteArray& section, const QByteArray& key, bool defaultValue) const;

    // Each raises EIniFileException "Impossible d'écrire dans %s" with the full path when the
    // system refuses the write.
    void WriteString(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    // Decimal, "-" before a negative number, no plus sign and no leading zeros.
    void WriteInteger(const QByteArray& section, const QByteArray& key, std::int32_t value);
    // "1" or "0".
    void WriteBool(const QByteArray& section, const QByteArray& key, bool value);

    const QString FileName;
};
