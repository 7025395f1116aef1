// The least a Qt widgets program with its window shown costs per copied text: it hears of each
// new owner by XFixes, asks for the text as UTF8_STRING alone, reads it in one piece and
// draws it as the last row of a list, moving the rows above by a blit. No TARGETS, no image,
// no slow or large answers, no serving: for bench/desktop_cpu.sh to measure beside the real
// program.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {
class Rows : public QWidget {
public:
    void Append(const QString& text) {
        rows_.append(text);
        const int height = fontMetrics().height();
        const int shown = this->height() / height;
        if (rows_.size() > shown) {
            scroll(0, -height);
            update(0, (shown - 2) * height, width(), 2 * height);
        } else {
            update(0, int(rows_.size() - 2) * height, width(), 2 * height);
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const int height = fontMetrics().height();
        const int shown = this->height() / height;
        const qsizetype top = std::max<qsizetype>(0, rows_.size() - shown);
        painter.fillRect(event->rect(), palette().base());
        for (qsizetype i = top; i < rows_.size(); ++i) {
            const QRect row(0, int(i - top) * height, width(), height);
            if (!event->rect().intersects(row))
                continue;
            const bool last = i == rows_.size() - 1;
            if (last)
                painter.fillRect(row, palette().highlight());
            painter.setPen(last ? palette().highlightedText().color() : palette().text().color());
            painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, rows_[i]);
        }
    }

private:
    QStringList rows_;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Rows rows;
    rows.resize(700, 436);
    rows.show();

    Display* display = XOpenDisplay(nullptr);
    int fixesEvent = 0;
    int fixesError = 0;
    if (!display || !XFixesQueryExtension(display, &fixesEvent, &fixesError))
        return 1;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "FLOOR_TEXT", False);
    XFixesSelectSelectionInput(display, window, clipboard, XFixesSetSelectionOwnerNotifyMask);
    XFlush(display);

    QSocketNotifier notifier(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == fixesEvent + XFixesSelectionNotify) {
                XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
                XFlush(display);
            } else if (event.type == SelectionNotify && event.xselection.property == property) {
                Atom type = 0;
                int format = 0;
                unsigned long items = 0;
                unsigned long left = 0;
                unsigned char* data = nullptr;
                XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType,
                                   &type, &format, &items, &left, &data);
                if (data) {
                    rows.Append(QString::fromUtf8(reinterpret_cast<char*>(data), int(items)));
                    XFree(data);
                }
            }
        }
    });
    return QApplication::exec();
}
