// Processor time of the running main window with capturing on and nothing copied, over
// the seconds given (60 by default).
#include "bench_window.h"

#include <QTimer>

#include <sys/resource.h>

namespace {
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    BenchWindow window;
    window.Copy("a text that stays on the clipboard");
    Form1->T->SetEnabled(true);
    const double start = CpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    const double used = CpuSeconds() - start;
    std::printf("%d s idle with capturing on: %.3f s of processor time (%.4f %%), %d rows\n",
                seconds, used, used / seconds * 100, Form1->Lb->Items().GetCount());
    return 0;
}
