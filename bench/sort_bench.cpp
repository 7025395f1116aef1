// "Sortuj" on 100,000 rows against a plain sort of the same strings with the same collator,
// and the share of that time spent measuring every row again.
#include "bench_window.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {
constexpr int Rows = 100000;
constexpr int Runs = 5;

// Mixed-case words with Polish letters, in no order.
std::vector<QByteArray> Texts() {
    // The source bytes go straight into QByteArray; Measure turns them back into text with
    // QString::fromUtf8.
    const char* words[] = {"Żółw",  "ala",    "Ćma",       "zebra", "Łódź",
                           "kot",   "ŚLIMAK", "pies",      "ąbc",   "Zażółć",
                           "gęślą", "jaźń",   "clipboard", "Entry", "number"};
    // A fixed seed gives the same rows on each start, so timings from two runs compare like with
    // like.
    QRandomGenerator random(42);
    std::vector<QByteArray> texts;
    texts.reserve(Rows);
    for (int i = 0; i < Rows; ++i) {
        QByteArray text;
        // Each word brings its own trailing space, so a row reads like "kot ala Entry pies 512".
        for (int w = 0; w < 4; ++w)
            text += QByteArray(words[random.bounded(static_cast<int>(std::size(words)))]) + ' ';
        text += QByteArray::number(random.bounded(1000000));
        texts.push_back(text);
    }
    return texts;
}

double Milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Puts the rows back in their unsorted order. Without this, every run after the first would sort a
// list that is already sorted.
void Fill(const std::vector<QByteArray>& texts) {
    Form1->Lb->Items().Clear();
    for (const QByteArray& text : texts)
        Form1->Lb->Items().Add(text);
    Form1->Lb->SetItemIndex(Rows / 2);
}

void Measure(const std::vector<QByteArray>& texts) {
    QElapsedTimer clock;

    double sortuj = 0;
    for (int run = 0; run < Runs; ++run) {
        // Refilling stays outside the clock; only the click is timed.
        Fill(texts);
        clock.start();
        Form1->BitBtn7->click();
        sortuj += Milliseconds(clock);
    }
    sortuj /= Runs;

    double plain = 0;
    for (int run = 0; run < Runs; ++run) {
        // A new collator takes the default locale of that moment, so the second Measure call sorts
        // by Polish rules. It is built before the clock starts.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // The clock covers the UTF-8 conversion as well as the sort.
        clock.start();
        std::vector<QString> strings;
        strings.reserve(texts.size());
        for (const QByteArray& text : texts)
            strings.push_back(QString::fromUtf8(text));
        std::sort(strings.begin(), strings.end(), collator);
        plain += Milliseconds(clock);
    }
    plain /= Runs;

    double measuring = 0;
    for (int run = 0; run < Runs; ++run) {
        clock.start();
        // Works on the rows left in the list by the last click run above.
        Form1->Lb->RecreateWnd();
        measuring += Milliseconds(clock);
    }
    measuring /= Runs;

    std::printf("%s locale\n", qPrintable(QLocale().name()));
    std::printf("Sortuj on %d rows: %.1f ms\n", Rows, sortuj);
    std::printf("plain std::sort with the same collator: %.1f ms\n", plain);
    std::printf("ratio Sortuj / plain sort: %.2f\n", sortuj / plain);
    // Milliseconds times 1000 gives microseconds: 50 ms over 100,000 rows prints as 0.50 us per
    // row.
    std::printf("measuring every row again: %.1f ms (%.2f us per row)\n", measuring,
                measuring * 1000 / Rows);
}
} // namespace

int main(int argc, char** argv) {
    // Comes before QApplication, which chooses its platform plugin while it is being constructed.
    PrepareOffscreen();
    QApplication app(argc, argv);
    BenchWindow window;
    const std::vector<QByteArray> texts = Texts();
    Measure(texts);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    Measure(texts);
    return 0;
}
