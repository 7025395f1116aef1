#include "platform/toolkit/list_box_model.h"

#include "platform/graphics/canvas.h"

#include <QSize>

#include <algorithm>

namespace {
constexpr int MaxRowHeight = 65535;
// Enough of a row to show as its plain text, for keyboard search and accessibility.
constexpr qsizetype ShownPrefix = 256;
} // namespace

int TListBoxModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant TListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    if (role == Qt::SizeHintRole)
        return QSize(1, RowHeight(index.row()));
    if (role == Qt::DisplayRole)
        return DisplayText(Row(index.row()).left(ShownPrefix));
    return {};
}

void TListBoxModel::Count(int height, int delta) {
    auto found = heightCounts_.find(height);
    if (found == heightCounts_.end())
        found = heightCounts_.emplace(height, 0).first;
    found->second += delta;
    if (found->second == 0)
        heightCounts_.erase(found);
}

void TListBoxModel::InsertRow(int index, const QByteArray& text, int height) {
    const auto stored = static_cast<std::uint16_t>(std::clamp(height, 1, MaxRowHeight));
    // Grow before telling the view, so a refused allocation leaves the list as it was.
    if (rows_.size() == rows_.capacity())
        rows_.reserve(std::max<size_t>(16, rows_.size() * 2));
    if (heights_.size() == heights_.capacity())
        heights_.reserve(std::max<size_t>(16, heights_.size() * 2));
    beginInsertRows(QModelIndex(), index, index);
    rows_.insert(rows_.begin() + index, text);
    heights_.insert(heights_.begin() + index, stored);
    Count(stored, 1);
    endInsertRows();
}

void TListBoxModel::RemoveRow(int index) {
    beginRemoveRows(QModelIndex(), index, index);
    Count(RowHeight(index), -1);
    rows_.erase(rows_.begin() + index);
    heights_.erase(heights_.begin() + index);
    endRemoveRows();
}

void TListBoxModel::Clear() {
    beginResetModel();
    rows_.clear();
    rows_.shrink_to_fit();
    heights_.clear();
    heights_.shrink_to_fit();
    heightCounts_.clear();
    endResetModel();
}

void TListBoxModel::SetHeights(const std::vector<int>& heights) {
    emit layoutAboutToBeChanged();
    heightCounts_.clear();
    for (size_t i = 0; i < heights_.size(); ++i) {
        heights_[i] = static_cast<std::uint16_t>(std::clamp(heights[i], 1, MaxRowHeight));
        Count(heights_[i], 1);
    }
    emit layoutChanged();
}

void TListBoxModel::Reorder(const std::vector<int>& order) {
    emit layoutAboutToBeChanged();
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
    emit layoutChanged();
}
