// The X11 backend while an owner is slow to answer. Needs an X server (DISPLAY) and xclip.
// An owner answers each request 2 s late; for several rounds it reports:
//   waiting    the mean and the largest cost of a ReadText while the answer is outstanding
//   unchanged  the same while xclip's text, read already, stands
//   to text    from the owner sending its answer to the first ReadText that gives the text
// A row follows at the next capture tick, up to 500 ms later.
#include "read_costs.h"

#include "clipboard/klip.h"
#include "platform/system/x11/x11_system.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace {

constexpr int Reads = 10000;
constexpr int Rounds = 5;
constexpr qint64 GiveUpMs = 10000;

std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool WaitFor(const QByteArray& text) {
    QElapsedTimer since;
    since.start();
    while (ClipInstance()->ReadText() != text)
        if (since.elapsed() > GiveUpMs)
            return false;
    return true;
}

bool WaitSettled() {
    auto& desktop = static_cast<X11System&>(CurrentSystem());
    QElapsedTimer since;
    since.start();
    while (!desktop.SelectionSettled()) {
        if (since.elapsed() > GiveUpMs)
            return false;
        QThread::usleep(100);
    }
    return true;
}

bool Own(QProcess& owner, const QString& program, const QStringList& arguments,
         const QByteArray& text, QTemporaryFile& file) {
    if (!file.open() || file.write(text) != text.size() || !file.flush())
        return false;
    owner.start(program, arguments + QStringList{file.fileName()});
    return owner.waitForStarted(GiveUpMs);
}

bool Round(int round) {
    const QByteArray standing = "standing text " + QByteArray::number(round);
    QTemporaryFile standingFile;
    QProcess xclip;
    if (!Own(xclip, QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-i"}, standing,
             standingFile) ||
        !WaitFor(standing))
        return false;
    const ReadCosts unchanged = TimeReads(Reads);

    const QByteArray late = "late text " + QByteArray::number(round);
    QTemporaryFile lateFile;
    QProcess owner;
    if (!Own(owner, QStringLiteral(SCRIPTED_OWNER_PATH), {"--delay", "2000"}, late, lateFile) ||
        !owner.waitForReadyRead(GiveUpMs) || !owner.readLine().startsWith("owned"))
        return false;
    // Past the bound the clipboard reads as holding no text while the answer is awaited.
    if (!WaitFor(QByteArray()) || !WaitSettled())
        return false;
    const ReadCosts waiting = TimeReads(Reads);
    if (!WaitFor(late))
        return false;
    const std::int64_t readAt = MonotonicNs();
    if (!owner.canReadLine() && !owner.waitForReadyRead(GiveUpMs))
        return false;
    const QByteArray answered = owner.readLine().trimmed();
    if (!answered.startsWith("answered "))
        return false;
    const double toTextUs = double(readAt - answered.mid(9).toLongLong()) / 1000.0;
    std::printf("%5d  %10.3f  %10.1f  %10.3f  %10.1f  %10.1f\n", round, waiting.meanUs,
                waiting.maxUs, unchanged.meanUs, unchanged.maxUs, toTextUs);
    std::fflush(stdout);
    owner.kill();
    owner.waitForFinished();
    xclip.kill();
    xclip.waitForFinished();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSystem(std::make_unique<X11System>());
    std::printf("round  waiting(us)  max(us)  unchgd(us)  max(us)  to-text(us)\n");
    int result = 0;
    for (int round = 1; round <= Rounds; ++round)
        if (!Round(round)) {
            std::fprintf(stderr, "bench: round %d failed\n", round);
            result = 1;
            break;
        }
    KlipFinalization();
    InstallSystem(nullptr);
    return result;
}
