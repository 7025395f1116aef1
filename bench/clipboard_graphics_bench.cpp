// The GUI thread's cost of moving a bitmap through the clipboard object on the simulated
// desktop: Assign to the clipboard (PNG encoding) and from it (PNG decoding), for a flat
// picture and for one of noisy pixels, with the size of the clipboard block and the peak
// memory of the process.
#include "clipboard/klip.h"
#include "platform/graphics/bitmap.h"
#include "platform/system/simulated/simulated_system.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <random>

#include <sys/resource.h>

namespace {

constexpr int Rounds = 5;

QImage Picture(int width, int height, bool noisy) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = noisy ? qRgb(static_cast<int>(random() % 256), x % 256, y % 256)
                            : qRgb(x * 255 / width, y * 255 / height, 128);
    }
    return image;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Measure(SimulatedSystem& desktop, int width, int height, bool noisy) {
    TBitmap bitmap;
    bitmap.SetImage(Picture(width, height, noisy));
    double writeMs = 0;
    double readMs = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        ClipInstance()->Assign(&bitmap);
        writeMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        TBitmap back;
        clock.restart();
        back.Assign(ClipInstance());
        readMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (back.Image() != bitmap.Image())
            std::fputs("clipboard_graphics_bench: the bitmap read back differs\n", stderr);
    }
    std::printf("%5dx%-5d %-6s write %8.2f ms  read %8.2f ms  block %9lld bytes  peak %7ld KiB\n",
                width, height, noisy ? "noisy" : "flat", writeMs / Rounds, readMs / Rounds,
                static_cast<long long>(desktop.Data(CF_BITMAP).size()), PeakKilobytes());
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto backend = std::make_unique<SimulatedSystem>();
    SimulatedSystem& desktop = *backend;
    InstallSystem(std::move(backend));
    for (const bool noisy : {false, true}) {
        Measure(desktop, 64, 64, noisy);
        Measure(desktop, 640, 480, noisy);
        Measure(desktop, 1920, 1080, noisy);
        Measure(desktop, 3840, 2160, noisy);
    }
    KlipFinalization();
    InstallSystem(nullptr);
    return 0;
}
