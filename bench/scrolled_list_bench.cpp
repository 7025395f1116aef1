// Captures into a shown list whose keyboard focus draws the focus rectangle, once the list is
// longer than its view, so each one scrolls it by a row: processor time per capture (tick,
// paint and all) and the rows drawn per capture.
#include "bench_window.h"

#include <ctime>

namespace {
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}
} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    Form1->activateWindow();
    QApplication::processEvents();
    Form1->Lb->setFocus();
    long long drawn = 0;
    const auto draw = Form1->Lb->OnDrawItem;
    Form1->Lb->OnDrawItem = [&](TListBox* control, int index, const TRect& rect,
                                TOwnerDrawState state) {
        ++drawn;
        draw(control, index, rect, state);
    };
    int copies = 0;
    const auto capture = [&] {
        window.Copy("copied text number " + QByteArray::number(++copies) + " for the benchmark");
        Form1->T->Tick();
        QApplication::processEvents();
    };
    while (Form1->Lb->TopIndex() < 5)
        capture();
    constexpr int Captures = 5000;
    drawn = 0;
    const double start = ThreadMicroseconds();
    for (int i = 0; i < Captures; ++i)
        capture();
    const double used = ThreadMicroseconds() - start;
    std::printf("%d captures into a scrolled list (%s, %d rows in view): %.1f us of processor "
                "time each, %.2f rows drawn each\n",
                Captures, Form1->Lb->hasFocus() ? "focused" : "not focused",
                Form1->Lb->viewport()->height() / Form1->Lb->RowHeight(0), used / Captures,
                static_cast<double>(drawn) / Captures);
}
