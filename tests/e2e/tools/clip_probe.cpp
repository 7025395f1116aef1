// Drives the real X11 clipboard backend for the end-to-end scripts:
//   clip_probe read OUT            ReadText of the current clipboard, bytes into OUT
//   clip_probe write IN AFTER      puts IN's bytes as the clipboard's text, serves them until
//                                  another program takes the clipboard, then reads that
//                                  program's text into AFTER; prints "owned" once it owns
//   clip_probe copy AFTER          reads the clipboard's text and writes it back, as write does
//   clip_probe watch REPORT STOP   reads at a tick every 50 ms while a 10 ms timer runs, and
//                                  reports each new text, each settling and the timings until
//                                  the file STOP exists
//   clip_probe box CAPTION TEXT REPORT
//                                  shows the backend's message box while a 50 ms timer writes
//                                  "tick" lines to REPORT; writes "closed" once it returns
#include "serve_clipboard.h"

#include "clipboard/klip.h"
#include "platform/system/memory.h"
#include "platform/system/x11/x11_system.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SettleTimeoutMs = 5000;

X11System& Desktop() {
    return static_cast<X11System&>(CurrentSystem());
}

bool WaitSettled() {
    QElapsedTimer waited;
    waited.start();
    while (!Desktop().SelectionSettled()) {
        if (waited.elapsed() > SettleTimeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

int Read(const QString& path) {
    if (!WaitSettled()) {
        std::fputs("clip_probe: the clipboard reader did not settle\n", stderr);
        return 2;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(ClipInstance()->ReadText()) < 0)
        return 2;
    return 0;
}

// Puts the text through the backend the way the program's clipboard object does, checks that
// it reads back unchanged from what this program owns, then serves it.
int Write(const QByteArray& bytes, const QString& afterPath) {
    OpenClipboard(0);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, GlobalAllocBytes(bytes));
    CloseClipboard();
    const qsizetype nul = bytes.indexOf('\0');
    if (ClipInstance()->ReadText() != (nul < 0 ? bytes : bytes.left(nul))) {
        std::fputs("clip_probe: the text written does not read back\n", stderr);
        return 3;
    }
    const int served = ServeUntilTaken();
    return served != 0 ? served : Read(afterPath);
}

int Watch(const QString& reportPath, const QString& stopPath) {
    std::FILE* report = std::fopen(reportPath.toLocal8Bit().constData(), "w");
    if (!report)
        return 2;
    QElapsedTimer clock;
    clock.start();
    qint64 lastFire = 0;
    qint64 maxGapMs = 0;
    qint64 maxReadNs = 0;
    int ticks = 0;
    bool first = true;
    bool settled = false;
    QByteArray previous;

    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        maxGapMs = std::max(maxGapMs, now - lastFire);
        lastFire = now;
    });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        QElapsedTimer read;
        read.start();
        const QByteArray text = ClipInstance()->ReadText();
        maxReadNs = std::max(maxReadNs, read.nsecsElapsed());
        const qint64 now = clock.elapsed();
        if (first || text != previous)
            std::fprintf(report, "text %lld %s\n", now, text.toHex().constData());
        first = false;
        previous = text;
        const bool nowSettled = Desktop().SelectionSettled();
        if (nowSettled && !settled)
            std::fprintf(report, "settled %lld\n", now);
        settled = nowSettled;
        std::fflush(report);
        if (QFile::exists(stopPath) || now > ServeTimeoutMs)
            QCoreApplication::quit();
    });
    heartbeat.start(10);
    tick.start(50);
    QCoreApplication::exec();
    std::fprintf(report, "ticks %d\nmax_gap_ms %lld\nmax_read_us %lld\n", ticks, maxGapMs,
                 maxReadNs / 1000);
    std::fclose(report);
    return 0;
}

int Box(const QString& caption, const QString& text, const QString& reportPath) {
    std::FILE* report = std::fopen(reportPath.toLocal8Bit().constData(), "w");
    if (!report)
        return 2;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [report] {
        std::fputs("tick\n", report);
        std::fflush(report);
    });
    tick.start(50);
    CurrentSystem().MessageBoxOk(nullptr, caption, text, MessageIcon::Error);
    std::fputs("closed\n", report);
    std::fclose(report);
    return 0;
}

int Usage() {
    std::fputs("usage: clip_probe read OUT | write IN | copy | watch REPORT STOP | box CAPTION "
               "TEXT REPORT\n",
               stderr);
    return 64;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSystem(std::make_unique<X11System>());
    const QStringList args = QCoreApplication::arguments().mid(1);
    int result = 0;
    if (args.size() == 2 && args[0] == "read") {
        result = Read(args[1]);
    } else if (args.size() == 3 && args[0] == "write") {
        QFile in(args[1]);
        result = in.open(QIODevice::ReadOnly) ? Write(in.readAll(), args[2]) : 2;
    } else if (args.size() == 2 && args[0] == "copy") {
        result = WaitSettled() ? Write(ClipInstance()->ReadText(), args[1]) : 2;
    } else if (args.size() == 3 && args[0] == "watch") {
        result = Watch(args[1], args[2]);
    } else if (args.size() == 4 && args[0] == "box") {
        result = Box(args[1], args[2], args[3]);
    } else {
        result = Usage();
    }
    KlipFinalization();
    InstallSystem(nullptr);
    return result;
}
