#pragma once

#include "clipboard/klip.h"

#include <QElapsedTimer>

#include <algorithm>

// The mean and the largest cost of reading the clipboard's text the given number of times.
struct ReadCosts {
    double meanUs = 0;
    double maxUs = 0;
};

inline ReadCosts TimeReads(int reads) {
    qint64 total = 0;
    qint64 largest = 0;
    for (int i = 0; i < reads; ++i) {
        QElapsedTimer read;
        read.start();
        const QByteArray got = ClipInstance()->ReadText();
        const qint64 cost = read.nsecsElapsed();
        total += cost;
        largest = std::max(largest, cost);
    }
    return {static_cast<double>(total) / 1000.0 / reads, static_cast<double>(largest) / 1000.0};
}
