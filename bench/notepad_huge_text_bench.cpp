// Huge rows in the notepad, offscreen on the simulated desktop: for rows of 1, 5 and 50 MB, of
// one line and of many, the time of the click on the row until the clipboard holds it, the
// longest stall of the event loop during the second after, the slowest of the typed keys (at
// the end of the text and at its start), scroll steps and resizes with the text in the
// notepad, and the memory the notepad holds.
#include "bench_window.h"

#include "platform/toolkit/clipboard.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

double Milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The longest gap between the ticks of a 5 ms timer while the loop runs for the time given.
double LongestStall(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(5);
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return static_cast<double>(longest) / 1e6;
}

template <typename Step> double SlowestMilliseconds(int times, Step step) {
    double slowest = 0;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        step(i);
        QApplication::processEvents();
        slowest = std::max(slowest, Milliseconds(clock));
    }
    return slowest;
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

QByteArray Text(qsizetype bytes, bool lines) {
    const QByteArray word =
        lines ? "lorem ipsum dolor sit amet\r\n" : "lorem ipsum dolor sit amet ";
    QByteArray text;
    text.reserve(bytes);
    while (text.size() + word.size() <= bytes)
        text += word;
    return text;
}

} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    std::printf("slowest of each (ms)\n%-22s %9s %9s %9s %9s %9s %9s %9s\n", "row", "click",
                "stall", "end key", "top key", "scroll", "resize", "memory/x");
    for (const int megabytes : {1, 5, 50}) {
        for (const bool lines : {false, true}) {
            Form1->Lb->Items().Clear();
            Form1->Memo1->Clear();
            Clipboard()->SetAsText({});
            LongestStall(200);
            const QByteArray text = Text(qsizetype{megabytes} * 1000 * 1000, lines);
            Form1->Lb->Items().Add(text);
            // As captured: the click puts the row back on the clipboard.
            Form1->LastText = text;
            const long long before = ResidentBytes();
            QElapsedTimer clock;
            clock.start();
            Form1->Lb->SetItemIndex(0);
            Form1->LbClick();
            const double click = Milliseconds(clock);
            const double stall = LongestStall(1000);
            const double held =
                static_cast<double>(ResidentBytes() - before) / static_cast<double>(text.size());
            TMemo* memo = Form1->Memo1;
            memo->setFocus();
            Key(memo, Qt::Key_End, Qt::ControlModifier);
            const auto typing = [&](int) { Key(memo, Qt::Key_X, {}, QStringLiteral("x")); };
            const double endKey = SlowestMilliseconds(20, typing);
            Key(memo, Qt::Key_Home, Qt::ControlModifier);
            const double topKey = SlowestMilliseconds(20, typing);
            const double scroll = SlowestMilliseconds(20, [&](int) {
                memo->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            });
            const QSize size = Form1->size();
            const double resize = SlowestMilliseconds(
                10, [&](int i) { Form1->resize(size + QSize(10 * (i % 2 ? 1 : 3), 5)); });
            Form1->resize(size);
            std::printf("%4d MB, %-14s %9.1f %9.1f %9.2f %9.2f %9.2f %9.2f %9.2f\n", megabytes,
                        lines ? "many lines" : "one line", click, stall, endKey, topKey, scroll,
                        resize, held);
        }
    }
}
