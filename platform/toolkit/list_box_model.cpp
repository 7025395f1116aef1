#include "platform/toolkit/list_box_model.h"

#include <algorithm>

namespace {
constexpr int MaxRowHeight = 65535;

std::uint16_t Stored(int height) {
    return static_cast<std::uint16_t>(std::clamp(height, 1, MaxRowHeight));
}

// A row keeps no room to grow: a text made by appending may hold up to twice its size.
QByteArray Held(const QByteArray& text) {
    return text.capacity() > text.size() + 16 ? QByteArray(text.constData(), text.size()) : text;
}
} // namespace

void TListBoxModel::InsertRow(int index, const QByteArray& text, int height) {
    // Grow first, so a refused allocation leaves both vectors as they were.
    if (rows_.size() == rows_.capacity())
        rows_.reserve(std::max<size_t>(16, rows_.size() * 2));
    if (heights_.size() == heights_.capacity())
        heights_.reserve(std::max<size_t>(16, heights_.size() * 2));
    rows_.insert(rows_.begin() + index, Held(text));
    heights_.insert(heights_.begin() + index, Stored(height));
}

void TListBoxModel::RemoveRow(int index) {
    rows_.erase(rows_.begin() + index);
    heights_.erase(heights_.begin() + index);
}

void TListBoxModel::Clear() {
    rows_ = {};
    heights_ = {};
}

void TListBoxModel::SetHeights(const std::vector<int>& heights) {
    for (size_t i = 0; i < heights_.size(); ++i)
        heights_[i] = Stored(heights[i]);
}

void TListBoxModel::Reorder(const std::vector<int>& order) {
    std::vector<QByteArray> rows;
    std::vector<std::uint16_t> heights;
    rows.reserve(order.size());
    heights.reserve(order.size());
    for (const int from : order) {
        rows.push_back(std::move(rows_[static_cast<size_t>(from)]));
        heights.push_back(heights_[static_cast<size_t>(from)]);
    }
    rows_ = std::move(rows);
    heights_ = std::move(heights);
}
