// Printing the notepad on the simulated desktop's printer: the time of one "Drukuj" for
// notepads of growing size, with short lines and with one long wrapped paragraph.
#include "bench_window.h"
#include "platform/toolkit/printer.h"

namespace {
double PrintMilliseconds(BenchWindow& window) {
    window.desktop->PrintJobs.clear();
    QElapsedTimer clock;
    clock.start();
    Form1->BitBtn1->Click();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    window.desktop->Printers = {"Laser"};
    window.desktop->DefaultPrinterName = "Laser";

    for (const int lines : {100, 1000, 10000}) {
        QByteArray text;
        for (int i = 0; i < lines; ++i)
            text += "notepad line number " + QByteArray::number(i) + "\r\n";
        Form1->Memo1->SetText(text);
        const double ms = PrintMilliseconds(window);
        std::printf("%5d short lines: %8.1f ms, %zu pages\n", lines, ms,
                    window.desktop->PrintJobs.at(0).pages.size());
    }

    QByteArray paragraph;
    for (int i = 0; i < 20000; ++i)
        paragraph += "word" + QByteArray::number(i) + " ";
    Form1->Memo1->SetText(paragraph);
    const double ms = PrintMilliseconds(window);
    std::printf("one paragraph of %lld bytes in %d displayed lines: %.1f ms\n",
                static_cast<long long>(paragraph.size()), Form1->Memo1->DisplayedLineCount(), ms);
    PrintersFinalization();
}
