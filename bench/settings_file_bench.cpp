// Times the main window's first showing (every key read and applied) and its close (every
// key written), without a settings file, with the file a close writes, and with 100 MB of
// lines after it; reports the peak memory. Usage: settings_file_bench [folder]
#include "bench_window.h"

#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// Both figures are in milliseconds.
struct Timings {
    double show = 0;
    double close = 0;
};

// Creates and destroys the form on each call, so every run measures a first showing and not the
// second showing of a living window.
Timings ShowAndClose(TApplication& application) {
    application.CreateForm(Form1);
    QElapsedTimer clock;
    clock.start();
    Form1->Show();
    const double show = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    // Stops capturing between the two timed parts, so ticks cannot disturb the close.
    Form1->T->SetEnabled(false);
    clock.restart();
    // QWidget::close returns false when the window refuses to close. The time is still returned,
    // with a printed note.
    const bool closed = Form1->close();
    const double close = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    application.DestroyForms();
    if (!closed)
        std::printf("the close was refused\n");
    return {show, close};
}

void Put(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        std::printf("cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString settings = folder + QStringLiteral("/Ustawienia.ini");
    auto backend = std::make_unique<SimulatedSystem>();
    // The program's path lies in the same folder as the settings path above, so the file removed
    // and refilled here is the one the window uses.
    backend->ProgramFile = folder + QStringLiteral("/norvane");
    InstallSystem(std::move(backend));
    TApplication application;
    application.Initialize();

    // Guarantees the case without a file. The close of this first run then writes the file that
    // the next ten runs read.
    QFile::remove(settings);
    const Timings first = ShowAndClose(application);
    std::printf("no file:          show %7.1f ms, close %7.1f ms\n", first.show, first.close);

    constexpr int runs = 10;
    Timings total;
    for (int i = 0; i < runs; ++i) {
        const Timings t = ShowAndClose(application);
        total.show += t.show;
        total.close += t.close;
    }
    std::printf("written file:     show %7.1f ms, close %7.1f ms (mean of %d)\n", total.show / runs,
                total.close / runs, runs);

    QFile written(settings);
    QByteArray content = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    written.close();
    const QByteArray line = "; a line that no key of ours matches, kept as it is\r\n";
    content.reserve(content.size() + 100 * 1024 * 1024);
    // The limit counts the written settings too, so the file ends at 100 MB plus less than one
    // line. The reserve above covers that, and the loop never reallocates.
    while (content.size() < 100 * 1024 * 1024)
        content += line;
    Put(settings, content);
    const Timings big = ShowAndClose(application);
    std::printf("100 MB after it:  show %7.1f ms, close %7.1f ms\n", big.show, big.close);

    // This peak also includes the 100 MB held in content, which is still alive here.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS %ld MB\n", usage.ru_maxrss / 1024);
    KlipFinalization();
    return 0;
}
