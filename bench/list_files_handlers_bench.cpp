// The save and the load of the main window ("Zapisz", "Wczytaj") on a list of ENTRIES
// entries of 50 to 130 bytes, against `cp` and `cp` + `sync` of the same file, with the
// memory the rows hold and the peak of each handler against the file's size. Runs
// offscreen on the simulated desktop.
// Usage: list_files_handlers_bench [ENTRIES]
#include "app/unit1.h"
#include "clipboard/klip.h"
#include "measures.h"
#include "platform/system/simulated/simulated_system.h"
#include "platform/toolkit/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    auto backend = std::make_unique<SimulatedSystem>();
    SimulatedSystem& desktop = *backend;
    desktop.ProgramFile = dir.filePath("norvane");
    InstallSystem(std::move(backend));
    {
        TApplication application;
        application.Initialize();
        application.CreateForm(Form1);
        Form1->T->SetEnabled(false);
        const long empty = StatusKb("VmRSS:");
        double rowBytes = 0;
        for (int i = 0; i < entries; ++i) {
            QByteArray entry = "entry " + QByteArray::number(i) + ' ';
            entry += QByteArray(50 + (i * 37) % 80 - entry.size(), char('a' + i % 26));
            rowBytes += double(entry.size());
            Form1->Lb->Items().Add(entry);
        }
        const long held = StatusKb("VmRSS:") - empty;
        const QString path = dir.filePath("list.txt");
        auto confirm = [&] {
            desktop.FileDialogSteps.push_back([path](const FileDialogRequest&) { return path; });
        };

        confirm();
        long before = StatusKb("VmRSS:");
        ResetPeak();
        QElapsedTimer t;
        t.start();
        Form1->BitBtn6->Click();
        const double save = Seconds(t);
        const long savePeak = StatusKb("VmHWM:") - before;
        const double bytes = double(QFileInfo(path).size());

        const QString copy = dir.filePath("copy.txt");
        t.start();
        std::system(("cp '" + path + "' '" + copy + "'").toLocal8Bit().constData());
        const double cp = Seconds(t);
        t.start();
        std::system(
            ("cp '" + path + "' '" + copy + "' && sync '" + copy + "'").toLocal8Bit().constData());
        const double cpSync = Seconds(t);

        confirm();
        before = StatusKb("VmRSS:");
        ResetPeak();
        t.start();
        Form1->BitBtn5->Click();
        const double load = Seconds(t);
        const long loadPeak = StatusKb("VmHWM:") - before;
        const long loaded = StatusKb("VmRSS:") - empty;

        std::printf("%d entries, file %.1f MB, %zu boxes\n", entries, bytes / 1e6,
                    desktop.MessageBoxes.size());
        std::printf("rows held in %.1f MB (%.2f x file, %.2f x the rows' %.1f MB)\n",
                    double(held) / 1024, double(held) * 1024 / bytes,
                    double(held) * 1024 / rowBytes, rowBytes / 1e6);
        std::printf("save %.3f s (peak +%.1f MB, %.2f x file), cp + sync %.3f s, ratio %.2f\n",
                    save, double(savePeak) / 1024, double(savePeak) * 1024 / bytes, cpSync,
                    save / cpSync);
        std::printf("load %.3f s (peak +%.1f MB, %.2f x file), cp %.3f s, ratio %.1f, %d rows\n",
                    load, double(loadPeak) / 1024, double(loadPeak) * 1024 / bytes, cp, load / cp,
                    Form1->Lb->Items().GetCount());
        std::printf("after the load %.1f MB more than with no rows (%.2f x file)\n",
                    double(loaded) / 1024, double(loaded) * 1024 / bytes);
    }
    Form1 = nullptr;
    KlipFinalization();
    InstallSystem(nullptr);
    return 0;
}
