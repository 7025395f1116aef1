// The floor of the start-up memory benchmark: Qt's widgets alone, one window of the main
// window's size, shown.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(700, 436);
    window.show();
    return QApplication::exec();
}
