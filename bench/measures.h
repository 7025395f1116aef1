#pragma once

#include <QElapsedTimer>

#include <fstream>
#include <string>

// A figure of /proc/self/status in kB ("VmRSS:", "VmHWM:"), or -1 when it is missing.
inline long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

// Starts a new peak: the kernel's high-water mark falls back to the present size.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

inline double Seconds(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}
