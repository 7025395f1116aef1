#pragma once

#include "clipboard/klip.h"

#include <QElapsedTimer>

#include <algorithm>

// The mean and the largest cost of reading the clipboard's text the given number of times.
struct ReadCosts {
    double meanUs = 0;
    double maxUs = 0;
};

// One read of the clipboard's text; its cost in nanoseconds goes to costNs.
inline QByteArray TimedRead(qint64& costNs) {
    QElapsedTimer read;
    read.start();
    QByteArray got = ClipInstance()->ReadText();
    costNs = read.nsecsElapsed();
    return got;
}

inline ReadCosts TimeReads(int reads) {
    qint64 total = 0;
    qint64 largest = 0;
    for (int i = 0; i < reads; ++i) {
        qint64 cost = 0;
        TimedRead(cost);
        total += cost;
        largest = std::max(largest, cost);
    }
    return {static_cast<double>(total) / 1000.0 / reads, static_cast<double>(largest) / 1000.0};
}
