// The settings window's spacing and list-background changes make the list anew twice and
// measure every row again: their cost per change at growing list lengths.
#include "bench_window.h"

#include "windows/unit5.h"

namespace {
// The event loop runs inside the timed part, so layout and painting put off by the changes count
// towards the mean.
double MillisecondsPerChange(int changes, const std::function<void(int)>& change) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < changes; ++i)
        change(i);
    QApplication::processEvents();
    return static_cast<double>(clock.nsecsElapsed()) / changes / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    window.application.CreateForm(Form5);
    Form5->Show();
    QApplication::processEvents();

    // Rows carry over between targets: after 1000 rows, the step to 10000 adds only 9000.
    int rows = 0;
    for (const int target : {1000, 10000, 100000, 1000000}) {
        for (; rows < target; ++rows)
            Form1->Lb->Items().Add("clipboard entry number " + QByteArray::number(rows));
        // Long lists get 5 changes instead of 50 to keep the run short. The result is a mean per
        // change, so the lines stay comparable.
        const int changes = target >= 100000 ? 5 : 50;
        // The value alternates between 4 and 5, so each change after the first differs from the
        // one before it.
        const double spacing =
            MillisecondsPerChange(changes, [](int i) { Form5->P->SetValue(4 + i % 2); });
        window.desktop->ColorDialogSteps.clear();
        // Queues one confirmed colour dialog per click, leaving the colour as offered.
        for (int i = 0; i < changes; ++i)
            window.desktop->ColorDialogSteps.push_back([](ChooseColorData&) { return true; });
        const double background =
            MillisecondsPerChange(changes, [](int) { Form5->SpeedButton2->click(); });
        std::printf("%7d rows: spacing change %.2f ms, list background change %.2f ms\n", target,
                    spacing, background);
    }
    return 0;
}
