#include "platform/base/in_parts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {
constexpr qsizetype MostParts = 8;
} // namespace

void InParts(qsizetype size, const std::function<void(qsizetype from, qsizetype to)>& work,
             qsizetype least, qsizetype step) {
    // Asking for the cores reads a file of the system: a small range does without.
    if (size < 2 * least) {
        if (size > 0)
            work(0, size);
        return;
    }
    const auto cores = static_cast<qsizetype>(std::max(1U, std::thread::hardware_concurrency()));
    const qsizetype parts = std::min({size / least, cores, MostParts});
    if (parts <= 1) {
        work(0, size);
        return;
    }
    const qsizetype part = (size / parts + step - 1) / step * step;
    std::vector<std::jthread> helpers;
    for (qsizetype start = part; start < size; start += part) {
        try {
            helpers.emplace_back([=, &work] { work(start, std::min(start + part, size)); });
        } catch (const std::system_error&) {
            // No thread to be had: this one does what is left.
            work(start, size);
            break;
        }
    }
    work(0, std::min(part, size));
}
