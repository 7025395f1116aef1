// The least a Qt widgets program with a shown window and a 500 ms timer costs: the floor of
// an idle tick, for bench/desktop_cpu.sh to measure beside the real program.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(700, 436);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(500);
    return QApplication::exec();
}
