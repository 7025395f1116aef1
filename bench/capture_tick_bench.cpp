// The capture tick when the clipboard's text has not changed, for a short and a 1 MB text.
#include "bench_window.h"

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    for (const qsizetype size : {qsizetype(40), qsizetype(1024 * 1024)}) {
        const QByteArray text(size, 'x');
        window.Copy(text);
        Form1->T->Tick();
        constexpr int ticks = 20000;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < ticks; ++i)
            Form1->T->Tick();
        const double perTick = static_cast<double>(clock.nsecsElapsed()) / ticks / 1000.0;
        std::printf("unchanged %lld-byte text: %.2f us per tick (%d rows)\n",
                    static_cast<long long>(size), perTick, Form1->Lb->Items().GetCount());
    }
    return 0;
}
