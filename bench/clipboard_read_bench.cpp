// The cost of one ReadText on the X11 backend, against xclip -o reading the same text.
// Needs an X server (DISPLAY) and xclip. For each size, with xclip and then this program as
// the clipboard's owner, it reports:
//   changed    the GUI thread's cost of the first ReadText that gives the new text
//   settle     from the change (xclip started, or this program's write) to that first read
//   unchanged  the mean and the largest cost of a ReadText while nothing changes
//   xclip -o   the mean time of `xclip -o` reading the same text
// First an owner that never answers takes the clipboard from a 10-byte text: the cost of
// ReadText at ticks meanwhile, and how long until the text reads empty.
#include "read_costs.h"

#include "clipboard/klip.h"
#include "platform/system/memory.h"
#include "platform/system/x11/x11_system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace {

constexpr int UnchangedReads = 10000;
constexpr int XclipReads = 5;
constexpr qint64 GiveUpMs = 20000;

struct Figures {
    double changedUs = 0;
    double settleMs = 0;
    double unchangedMeanUs = 0;
    double unchangedMaxUs = 0;
    double xclipMs = 0;
};

QByteArray Text(qsizetype size) {
    const QByteArray line = QByteArrayLiteral("Zażółć gęślą jaźń 0123456789\r\n");
    QByteArray text;
    text.reserve(size);
    while (text.size() < size)
        text.append(line);
    text.truncate(size);
    return text;
}

double MicrosecondsOf(qint64 ns) {
    return static_cast<double>(ns) / 1000.0;
}

// Polls at ticks until ReadText gives the text, running the event loop in between so that Qt
// serves and follows the clipboard as it does in the program.
bool WaitForText(const QByteArray& text, const QElapsedTimer& since, Figures& figures) {
    for (;;) {
        qint64 cost = 0;
        if (TimedRead(cost) == text) {
            figures.changedUs = MicrosecondsOf(cost);
            figures.settleMs = MicrosecondsOf(since.nsecsElapsed()) / 1000.0;
            return true;
        }
        if (since.elapsed() > GiveUpMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

void MeasureUnchanged(Figures& figures) {
    const ReadCosts costs = TimeReads(UnchangedReads);
    figures.unchangedMeanUs = costs.meanUs;
    figures.unchangedMaxUs = costs.maxUs;
}

// xclip -o with the event loop running, since this program may be the owner that answers.
double MeasureXclip(qsizetype size) {
    qint64 total = 0;
    for (int i = 0; i < XclipReads; ++i) {
        QProcess xclip;
        QEventLoop loop;
        QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(GiveUpMs, &loop, &QEventLoop::quit);
        QElapsedTimer run;
        run.start();
        xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-o"});
        loop.exec();
        const qint64 took = run.nsecsElapsed();
        if (xclip.state() != QProcess::NotRunning || xclip.readAllStandardOutput().size() != size) {
            xclip.kill();
            xclip.waitForFinished();
            std::fputs("bench: xclip -o did not read the text\n", stderr);
            return -1;
        }
        total += took;
    }
    return MicrosecondsOf(total) / 1000.0 / XclipReads;
}

bool OwnedByXclip(const QByteArray& text, Figures& figures, QProcess& owner) {
    QTemporaryFile file;
    if (!file.open() || file.write(text) != text.size() || !file.flush())
        return false;
    QElapsedTimer since;
    since.start();
    owner.start(QStringLiteral("xclip"),
                {"-quiet", "-selection", "clipboard", "-i", file.fileName()});
    if (!WaitForText(text, since, figures))
        return false;
    MeasureUnchanged(figures);
    figures.xclipMs = MeasureXclip(text.size());
    return figures.xclipMs >= 0;
}

bool OwnedByThisProgram(const QByteArray& text, Figures& figures) {
    QElapsedTimer since;
    since.start();
    OpenClipboard(0);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, GlobalAllocBytes(text));
    CloseClipboard();
    if (!WaitForText(text, since, figures))
        return false;
    MeasureUnchanged(figures);
    figures.xclipMs = MeasureXclip(text.size());
    return figures.xclipMs >= 0;
}

// Reads at a tick every millisecond while an owner that never answers holds the clipboard.
bool WhileOwnerHangs() {
    QProcess owner;
    owner.start(QStringLiteral(HUNG_OWNER_PATH), QStringList());
    if (!owner.waitForReadyRead(5000))
        return false;
    QElapsedTimer since;
    since.start();
    qint64 total = 0;
    qint64 largest = 0;
    qint64 emptyAfterNs = -1;
    int reads = 0;
    while (since.elapsed() < 3 * SelectionReader::Bound.count()) {
        qint64 cost = 0;
        const QByteArray got = TimedRead(cost);
        total += cost;
        largest = std::max(largest, cost);
        ++reads;
        if (got.isEmpty() && emptyAfterNs < 0)
            emptyAfterNs = since.nsecsElapsed();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    owner.kill();
    owner.waitForFinished();
    std::printf(
        "hung owner: %d reads over %lld ms, mean %.3f us, max %.1f us; empty after %.1f ms\n",
        reads, since.elapsed(), MicrosecondsOf(total) / reads, MicrosecondsOf(largest),
        MicrosecondsOf(emptyAfterNs) / 1000.0);
    return emptyAfterNs >= 0;
}

void Print(const char* owner, qsizetype size, const Figures& f) {
    std::printf("%-8s %10lld  %12.1f  %10.2f  %10.3f  %10.1f  %10.2f\n", owner,
                static_cast<long long>(size), f.changedUs, f.settleMs, f.unchangedMeanUs,
                f.unchangedMaxUs, f.xclipMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSystem(std::make_unique<X11System>());
    int result = 0;
    // The hang first, while the text it replaces is small.
    Figures before;
    if (!OwnedByThisProgram(Text(10), before) || !WhileOwnerHangs())
        result = 1;
    std::printf(
        "owner          bytes  changed(us)  settle(ms)  unchgd(us)  max(us)     xclip-o(ms)\n");
    for (const qsizetype size : {qsizetype(10), qsizetype(1) << 20, qsizetype(50) << 20}) {
        const QByteArray text = Text(size);
        Figures other;
        QProcess owner;
        if (OwnedByXclip(text, other, owner))
            Print("xclip", size, other);
        else
            result = 1;
        Figures own;
        if (OwnedByThisProgram(text, own))
            Print("norvane", size, own);
        else
            result = 1;
        owner.kill();
        owner.waitForFinished();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident set: %ld MB\n", usage.ru_maxrss / 1024);
    KlipFinalization();
    InstallSystem(nullptr);
    return result;
}
