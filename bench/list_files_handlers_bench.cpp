// The save and the load of the main window ("Zapisz", "Wczytaj") on a list of ENTRIES
// entries of 50 to 130 bytes, each three times against `cp` and `cp` + `sync` of the same
// file, with the memory the rows hold and the peak of each handler against the file's size.
// Runs offscreen on the simulated desktop.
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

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

        // Each handler three times, each time next to its comparison, so that a moment of load
        // on the machine shows as one odd pair; the medians give the ratios.
        constexpr int Rounds = 3;
        const QString copy = dir.filePath("copy.txt");
        const auto timed = [](const std::function<void()>& work) {
            QElapsedTimer t;
            t.start();
            work();
            return Seconds(t);
        };
        const auto shell = [](const QString& command) {
            std::system(command.toLocal8Bit().constData());
        };
        std::vector<double> saves, cpSyncs, loads, cps;
        long savePeak = 0;
        long loadPeak = 0;
        for (int round = 0; round < Rounds; ++round) {
            confirm();
            const long before = StatusKb("VmRSS:");
            ResetPeak();
            saves.push_back(timed([] { Form1->BitBtn6->Click(); }));
            savePeak = std::max(savePeak, StatusKb("VmHWM:") - before);
            cpSyncs.push_back(
                timed([&] { shell("cp '" + path + "' '" + copy + "' && sync '" + copy + "'"); }));
        }
        const double bytes = double(QFileInfo(path).size());
        long loaded = 0;
        for (int round = 0; round < Rounds; ++round) {
            cps.push_back(timed([&] { shell("cp '" + path + "' '" + copy + "'"); }));
            confirm();
            const long before = StatusKb("VmRSS:");
            ResetPeak();
            loads.push_back(timed([] { Form1->BitBtn5->Click(); }));
            loadPeak = std::max(loadPeak, StatusKb("VmHWM:") - before);
            loaded = StatusKb("VmRSS:") - empty;
        }
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };

        std::printf("%d entries, file %.1f MB, %zu boxes\n", entries, bytes / 1e6,
                    desktop.MessageBoxes.size());
        std::printf("rows held in %.1f MB (%.2f x file, %.2f x the rows' %.1f MB)\n",
                    double(held) * 1024 / 1e6, double(held) * 1024 / bytes,
                    double(held) * 1024 / rowBytes, rowBytes / 1e6);
        for (int round = 0; round < Rounds; ++round)
            std::printf("  save %.3f s, cp + sync %.3f s; load %.3f s, cp %.3f s\n", saves[round],
                        cpSyncs[round], loads[round], cps[round]);
        std::printf("save %.3f s (peak +%.1f MB, %.2f x file), cp + sync %.3f s, ratio %.2f\n",
                    median(saves), double(savePeak) * 1024 / 1e6, double(savePeak) * 1024 / bytes,
                    median(cpSyncs), median(saves) / median(cpSyncs));
        std::printf("load %.3f s (peak +%.1f MB, %.2f x file), cp %.3f s, ratio %.1f, %d rows\n",
                    median(loads), double(loadPeak) * 1024 / 1e6, double(loadPeak) * 1024 / bytes,
                    median(cps), median(loads) / median(cps), Form1->Lb->Items().GetCount());
        std::printf("after the load %.1f MB more than with no rows (%.2f x file)\n",
                    double(loaded) * 1024 / 1e6, double(loaded) * 1024 / bytes);
    }
    Form1 = nullptr;
    KlipFinalization();
    InstallSystem(nullptr);
    return 0;
}
