#include "platform/system/profile_strings.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One line of a text: its content [begin, end) and where the next line starts.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// Walks the lines of a text. Each line end is found by memchr and remembered until the walk
// passes it, so a walk costs one pass over the text, however long or short its lines are.
class LineScanner {
public:
    explicit LineScanner(QByteArrayView text) : text_(text) {}

    bool Next(Line& line) {
        if (pos_ >= text_.size())
            return false;
        const qsizetype end = std::min(NextOf('\r', cr_), NextOf('\n', lf_));
        line.begin = pos_;
        line.end = end;
        if (end == text_.size())
            line.next = end;
        else if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n')
            line.next = end + 2;
        else
            line.next = end + 1;
        pos_ = line.next;
        return true;
    }

private:
    qsizetype NextOf(char c, qsizetype& found) {
        if (found < pos_) {
            const void* hit =
                std::memchr(text_.data() + pos_, c, static_cast<size_t>(text_.size() - pos_));
            found = hit ? static_cast<const char*>(hit) - text_.data() : text_.size();
        }
        return found;
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
    qsizetype cr_ = -1;
    qsizetype lf_ = -1;
};

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// Where a key stands: the first matching section, its first matching key's value, and the
// line after which a missing key goes (the section's last key line, else its header).
struct Place {
    bool sectionFound = false;
    Line insertAfter;
    bool keyFound = false;
    Line value;
};

Place Locate(QByteArrayView text, QByteArrayView section, QByteArrayView key) {
    Place place;
    LineScanner lines(text);
    Line line;
    while (lines.Next(line)) {
        const QByteArrayView content = text.sliced(line.begin, line.end - line.begin);
        const qsizetype close = content.startsWith('[') ? content.indexOf(']') : -1;
        if (close > 0) {
            if (place.sectionFound)
                break;
            if (SameName(content.sliced(1, close - 1), section)) {
                place.sectionFound = true;
                place.insertAfter = line;
            }
            continue;
        }
        if (!place.sectionFound)
            continue;
        const qsizetype equals = content.indexOf('=');
        if (equals < 0)
            continue;
        if (SameName(content.first(equals), key)) {
            place.keyFound = true;
            place.value = {line.begin + equals + 1, line.end, line.next};
            break;
        }
        place.insertAfter = line;
    }
    return place;
}

// The file's own line end, taken from its first line; CR LF when it has none.
QByteArray LineEndOf(QByteArrayView text) {
    LineScanner lines(text);
    Line first;
    if (lines.Next(first) && first.next > first.end)
        return text.sliced(first.end, first.next - first.end).toByteArray();
    return "\r\n";
}

QByteArrayView OneLine(QByteArrayView value) {
    const auto end = std::find_if(value.begin(), value.end(),
                                  [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
    return value.first(end - value.begin());
}

// The change a write makes: at `at`, `removed` bytes give way to `inserted`.
struct Edit {
    qsizetype at = 0;
    qsizetype removed = 0;
    QByteArray inserted;
};

Edit EditFor(QByteArrayView text, const QByteArray& section, const QByteArray& key,
             const QByteArray& value) {
    const Place place = Locate(text, section, key);
    if (place.keyFound)
        return {place.value.begin, place.value.end - place.value.begin, value};
    const QByteArray eol = LineEndOf(text);
    const QByteArray keyLine = key + '=' + value;
    // A file without a final line break keeps that form: the break goes before the new line.
    if (place.sectionFound) {
        const Line& after = place.insertAfter;
        if (after.next > after.end)
            return {after.next, 0, keyLine + eol};
        return {after.end, 0, eol + keyLine};
    }
    const QByteArray sectionLines = '[' + section + ']' + eol + keyLine;
    if (text.isEmpty() || text.endsWith('\r') || text.endsWith('\n'))
        return {text.size(), 0, sectionLines + eol};
    return {text.size(), 0, eol + sectionLines};
}

// The file's bytes; empty when it does not exist, nothing when it exists but cannot be read
// as a plain file.
std::optional<QByteArray> ReadWhole(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return QByteArray();
    if (!info.isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return text;
}

bool WriteAll(QSaveFile& file, const char* data, qsizetype size) {
    return file.write(data, size) == size;
}

// The new file takes the old one's owner and group where this user may give them (root
// rewriting a user's file); the permissions QSaveFile keeps itself.
void KeepOwner(const QSaveFile& file, const QString& fileName) {
    struct stat old {};
    if (::stat(QFile::encodeName(fileName).constData(), &old) != 0)
        return;
    if (::fchown(file.handle(), old.st_uid, old.st_gid) != 0) {
        // Not ours to give away: the file stays this user's.
    }
}

} // namespace

std::optional<QByteArray> GetPrivateProfileStringA(const QByteArray& section, const QByteArray& key,
                                                   qsizetype bufferSize, const QString& fileName) {
    const std::optional<QByteArray> text = ReadWhole(fileName);
    if (!text)
        return std::nullopt;
    const Place place = Locate(*text, section, key);
    if (!place.keyFound)
        return std::nullopt;
    QByteArrayView value = QByteArrayView(*text).sliced(
        place.value.begin,
        std::clamp<qsizetype>(bufferSize - 1, 0, place.value.end - place.value.begin));
    const qsizetype nul = value.indexOf('\0');
    if (nul >= 0)
        value = value.first(nul);
    return value.toByteArray();
}

BOOL WritePrivateProfileStringA(const QByteArray& section, const QByteArray& key,
                                const QByteArray& value, const QString& fileName) {
    const std::optional<QByteArray> text = ReadWhole(fileName);
    if (!text)
        return 0;
    const Edit edit = EditFor(*text, section, key, OneLine(value).toByteArray());
    QSaveFile file(fileName);
    // A folder that takes no new file still lets a writable file be written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    KeepOwner(file, fileName);
    // QSaveFile would still commit after a short write (a full disk), so every count and the
    // flush are checked; without a commit the temporary file is dropped.
    const qsizetype rest = edit.at + edit.removed;
    const bool complete = WriteAll(file, text->constData(), edit.at) &&
                          WriteAll(file, edit.inserted.constData(), edit.inserted.size()) &&
                          WriteAll(file, text->constData() + rest, text->size() - rest) &&
                          file.flush();
    return complete && file.commit() ? 1 : 0;
}
