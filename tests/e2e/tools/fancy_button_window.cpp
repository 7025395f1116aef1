// Shows one fancy button in a window and reports on stdout what reaches it: "pressed N" on
// each release (N: whether it looked pressed), "clicked" on each click.
#include "controls/kiv_fancy_button.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Fancy button");
    window.resize(200, 80);

    TKivFancyButton button(&window);
    button.SetParent(&window);
    button.SetBounds(20, 20, 97, 25);
    button.SetCaption("&OK");
    button.SetFrameColor(0x800000);
    button.SetButtonColor(0xC8D0D4);
    button.OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int, int) {
        std::printf("pressed %d\n", button.PressedLook() ? 1 : 0);
        std::fflush(stdout);
    };
    button.OnClick = [](TControl*) {
        std::printf("clicked\n");
        std::fflush(stdout);
    };

    window.show();
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
