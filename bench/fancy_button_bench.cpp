// Times one paint of the settings window's title bar and counts the regions it makes.
#include "controls/kiv_fancy_button.h"
#include "platform/graphics/device_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QWidget panel;
    panel.resize(464, 25);
    TKivFancyButton bar(&panel);
    bar.SetParent(&panel);
    bar.SetBounds(-2, -1, 467, 25);
    bar.SetButtonColor(clWindow);
    bar.SetEnabled(false);
    bar.SetFrameColor(clMenuText);
    bar.SetFrameWidth(9);
    bar.SetCornerRadius(0);
    bar.SetTransparentColor(clMaroon);

    QImage image(467, 25, QImage::Format_RGB32);
    constexpr int rounds = 20000;

    // The paint message alone, on a painter over an image.
    QPainter painter(&image);
    const HDC dc = CreatePainterDC(&painter);
    const TGdiCounts before = GdiCounts();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        bar.Perform(WM_PAINT, dc, 0);
    const double paintMicros = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / rounds;
    const TGdiCounts after = GdiCounts();
    ReleasePainterDC(dc);
    painter.end();

    // The whole road through the parent: its background, then the control.
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        panel.render(&image);
    const double renderMicros = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / rounds;

    std::printf("paint message: %.2f us per paint (%d paints)\n", paintMicros, rounds);
    std::printf("parent render with the bar: %.2f us per render\n", renderMicros);
    std::printf("regions per paint: %.2f made, %.2f deleted, %lld live after\n",
                double(after.RegionsMade - before.RegionsMade) / rounds,
                double(after.RegionsDeleted - before.RegionsDeleted) / rounds,
                static_cast<long long>(after.LiveRegions));
    return 0;
}
