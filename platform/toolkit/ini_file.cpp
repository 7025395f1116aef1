#include "platform/toolkit/ini_file.h"

#include "platform/base/exceptions.h"
#include "platform/system/profile_strings.h"
#include "platform/toolkit/str_to_int.h"

namespace {
// The read buffer, terminating zero included.
constexpr qsizetype ReadBufferSize = 2048;
} // namespace

QByteArray TIniFile::ReadString(const QByteArray& section, const QByteArray& key,
                                const QByteArray& defaultValue) const {
    return GetPrivateProfileStringA(section, key, ReadBufferSize, FileName).value_or(defaultValue);
}

std::int32_t TIniFile::ReadInteger(const QByteArray& section, const QByteArray& key,
                                   std::int32_t defaultValue) const {
    // A missing key comes back as empty text, which is no integer, so it yields the default just
    // as unreadable text does.
    return StrToIntDef(ReadString(section, key, QByteArray()), defaultValue);
}

bool TIniFile::ReadBool(const QByteArray& section, const QByteArray& key, bool defaultValue) const {
    // A stored 2 or -1 is true; text that is no integer, such as "yes", gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QByteArray& section, const QByteArray& key,
                           const QByteArray& value) {
    if (!WritePrivateProfileStringA(section, key, value, FileName))
        throw EIniFileException(QStringLiteral("Impossible d'écrire dans ") + FileName);
}

void TIniFile::WriteInteger(const QByteArray& section, const QByteArray& key, std::int32_t value) {
    WriteString(section, key, QByteArray::number(value));
}

void TIniFile::WriteBool(const QByteArray& section, const QByteArray& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}
