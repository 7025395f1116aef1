// Times the settings file's reads and writes as the first showing and the close make them
// (19 keys each), on a file of ordinary size and on one of 100 MB, and reports the peak
// memory. Usage: ini_file_bench [folder]
#include "platform/toolkit/ini_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// One settings entry to look up. The names are kept as bytes because TIniFile takes them that way.
struct Key {
    QByteArray section;
    QByteArray key;
};

// Builds the list that Measure reads and writes: 2 sections of 6 keys plus 7 numbered ones, 19 in
// all. The printed line in Measure spells out that 19, so a change here needs the same change
// there. Keys of one section must stay next to each other, since main starts a new section header
// whenever the section name changes.
std::vector<Key> SettingsKeys() {
    std::vector<Key> keys;
    for (const QByteArray& section : {QByteArray("Lista"), QByteArray("Notatnik")})
        for (const char* key : {"Rozmiar czcionki", "Nazwa czcionki", "Kolor czcionki",
                                "Kolor t\xB3"
                                "a",
                                "Font", "Skrypt"})
            keys.push_back({section, key});
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7"})
        keys.push_back({"Inne", key});
    return keys;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Fills the file, then times one pass of reads and one pass of writes over it. If the file cannot
// be written in full, it returns without printing a line for that case.
void Measure(const char* label, const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return;
    // Closing flushes QFile's buffer, so TIniFile finds the whole content at the path.
    file.close();
    const std::vector<Key> keys = SettingsKeys();
    TIniFile ini(path);

    auto start = std::chrono::steady_clock::now();
    // The total shows whether the reads found anything: in the ordinary file each of the 19 keys
    // holds "10", so a full read adds up to 38 bytes. The two 100 MB files hold none of the keys.
    qsizetype found = 0;
    for (const Key& k : keys)
        found += ini.ReadString(k.section, k.key, QByteArray()).size();
    const double reads = Seconds(start);

    start = std::chrono::steady_clock::now();
    for (const Key& k : keys)
        ini.WriteInteger(k.section, k.key, 4);
    const double writes = Seconds(start);

    // ru_maxrss is the highest figure since the process started and never falls, so the small file
    // has to be measured before the large ones.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-22s %10lld bytes: 19 reads %6.3f s (%lld bytes found), 19 writes %6.3f s, "
                "peak RSS %ld MB\n",
                label, static_cast<long long>(content.size()), reads, static_cast<long long>(found),
                writes, usage.ru_maxrss / 1024);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = QDir(folder).filePath(QStringLiteral("Ustawienia.ini"));

    QByteArray ordinary;
    QByteArray section;
    for (const Key& k : SettingsKeys()) {
        // Emits a header only when the section changes, which gives three headers for the 19 keys.
        if (k.section != section)
            ordinary += "[" + k.section + "]\r\n";
        section = k.section;
        ordinary += k.key + "=10\r\n";
    }
    Measure("ordinary file", path, ordinary);

    QByteArray lines;
    for (int i = 0; lines.size() < 100 * 1024 * 1024; ++i)
        lines += "[Sekcja " + QByteArray::number(i) + "]\r\nklucz=wartosc " +
                 QByteArray::number(i) + "\r\n; komentarz\r\n\r\n";
    Measure("100 MB of short lines", path, lines);

    Measure("100 MB in one line", path, QByteArray(100 * 1024 * 1024, 'x'));
    QFile::remove(path);
    return 0;
}
