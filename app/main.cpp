#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Norvane 2.3"));
    window.resize(700, 436);
    window.show();
    return app.exec();
}
