// Appending through the capture tick, and a list of a million rows: time per append,
// memory per row, and the cost of scrolling, selecting and painting at the far end.
#include "bench_window.h"

#include <QPixmap>

namespace {
QByteArray Entry(int i) {
    return "clipboard entry number " + QByteArray::number(i);
}

// Each tick comes from the event loop, so the list lays itself out between ticks.
void AppendThroughTicks(BenchWindow& window, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        window.Copy(Entry(i));
        Form1->T->Tick();
        QApplication::processEvents();
    }
}
} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    QElapsedTimer clock;

    clock.start();
    AppendThroughTicks(window, 0, 100000);
    std::printf("100000 appends through the tick: %.1f us per append\n",
                static_cast<double>(clock.nsecsElapsed()) / 100000 / 1000.0);

    Form1->Lb->Items().Clear();
    QApplication::processEvents();
    const long long before = ResidentBytes();
    clock.restart();
    for (int i = 0; i < 1000000; ++i)
        Form1->Lb->Items().Add(Entry(i));
    QApplication::processEvents();
    const double perAdd = static_cast<double>(clock.nsecsElapsed()) / 1000000 / 1000.0;
    const long long after = ResidentBytes();
    std::printf("1000000 rows: %.2f us per append, %.0f bytes per row (texts of ~29 bytes)\n",
                perAdd, static_cast<double>(after - before) / 1000000);

    clock.restart();
    AppendThroughTicks(window, 1000000, 1000);
    std::printf("appends through the tick on a list of a million rows: %.1f us each\n",
                static_cast<double>(clock.nsecsElapsed()) / 1000 / 1000.0);

    clock.restart();
    for (const int row : {0, 500000, 999999, 250000}) {
        Form1->Lb->SetItemIndex(row);
        Form1->Lb->viewport()->grab();
    }
    std::printf("select, scroll and paint at four places: %.2f ms each\n",
                static_cast<double>(clock.nsecsElapsed()) / 4 / 1e6);

    Form1->Lb->Items().Add(QByteArray(50 * 1024 * 1024, 'y'));
    Form1->Lb->SetItemIndex(Form1->Lb->Items().GetCount() - 1);
    clock.restart();
    Form1->Lb->viewport()->grab();
    std::printf("painting with a 50 MB row in view: %.2f ms\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}
