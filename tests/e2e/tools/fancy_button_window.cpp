// Shows one fancy button in a window, a disabled one beside it and an edit below, and reports
// on stdout what reaches them: "pressed N" on each release (N: whether it looked pressed),
// "clicked" on each click, "typed TEXT" each time the edit's text changes.
#include "controls/kiv_fancy_button.h"

#include <QApplication>
#include <QLineEdit>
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

    TKivFancyButton disabled(&window);
    disabled.SetParent(&window);
    disabled.SetBounds(130, 20, 60, 25);
    disabled.SetCaption("&Bravo");
    disabled.SetEnabled(false);
    disabled.OnClick = [](TControl*) {
        std::printf("clicked disabled\n");
        std::fflush(stdout);
    };
    QLineEdit edit(&window);
    edit.setGeometry(20, 50, 160, 24);
    QObject::connect(&edit, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("typed %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });

    window.show();
    edit.setFocus();
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}
