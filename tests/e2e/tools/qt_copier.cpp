// A Qt program that copies its argument and ends at once. As it ends, Qt hands its clipboard
// to the clipboard manager, when the desktop has one.
#include <QClipboard>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 64;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(argv[1]));
    return QGuiApplication::clipboard()->ownsClipboard() ? 0 : 1;
}
