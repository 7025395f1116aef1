// Saving and loading a string list in the list-file form: 1,000,000 entries of 50 to 130
// bytes, each followed by a marker line (about 100 MB), against `cp` of the same file, and
// the peak memory of each step against the file's size.
// Usage: list_files_bench [FOLDER] [ENTRIES]. The load runs in a fresh process of its own
// (list_files_bench --load FILE), so that memory freed by the save does not hide its peak.
#include "measures.h"
#include "platform/toolkit/strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

double TimeShell(const QString& command) {
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    if (std::system(command.toLocal8Bit().constData()) != 0)
        std::fprintf(stderr, "failed: %s\n", qPrintable(command));
    return Seconds(t);
}

QString Quoted(const QString& path) {
    return "'" + path + "'";
}

} // namespace

int Load(const QString& path) {
    const double bytes = double(QFileInfo(path).size());
    TStringList list;
    const long before = StatusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    list.LoadFromFile(path);
    const double load = Seconds(t);
    const long peak = StatusKb("VmHWM:") - before;
    const long kept = StatusKb("VmRSS:") - before;
    std::printf("load:          %7.3f s   peak +%6.1f MB (%.2f x the file), kept %.1f MB, %d "
                "lines\n",
                load, double(peak) / 1024, double(peak) * 1024 / bytes, double(kept) / 1024,
                list.GetCount());
    return 0;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--load")
        return Load(QString::fromLocal8Bit(argv[2]));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    const int entries = argc > 2 ? std::atoi(argv[2]) : 1000000;
    const QString path = folder + "/norvane-bench-list.txt";
    const QString copy = folder + "/norvane-bench-copy.txt";

    double bytes = 0;
    {
        TStringList list;
        for (int i = 0; i < entries; ++i) {
            QByteArray entry = "entry " + QByteArray::number(i) + ' ';
            entry += QByteArray(50 + (i * 37) % 80 - entry.size(), char('a' + i % 26));
            list.Add(entry);
            list.Add("#*#");
        }
        const long before = StatusKb("VmRSS:");
        ResetPeak();
        QElapsedTimer t;
        t.start();
        list.SaveToFile(path);
        const double save = Seconds(t);
        const long peak = StatusKb("VmHWM:") - before;
        bytes = double(QFileInfo(path).size());
        std::printf("file: %d entries, %.1f MB\n", entries, bytes / 1e6);
        std::printf("save:          %7.3f s   peak +%6.1f MB (%.2f x the file)\n", save,
                    double(peak) / 1024, double(peak) * 1024 / bytes);
    }
    std::printf("cp:            %7.3f s\n", TimeShell("cp " + Quoted(path) + " " + Quoted(copy)));
    QFile::remove(copy);
    std::printf("cp + sync:     %7.3f s\n",
                TimeShell("cp " + Quoted(path) + " " + Quoted(copy) + " && sync " + Quoted(copy)));
    TimeShell(Quoted(QCoreApplication::applicationFilePath()) + " --load " + Quoted(path));
    std::printf("cat > null:    %7.3f s\n", TimeShell("cat " + Quoted(path) + " > /dev/null"));
    QFile::remove(path);
    QFile::remove(copy);
    return 0;
}
