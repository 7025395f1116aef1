#pragma once

#include <QAbstractListModel>
#include <QByteArray>

#include <cstdint>
#include <map>
#include <vector>

// The rows of a list control as a plain sequence of byte strings with their measured
// heights; no item object per row.
class TListBoxModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const { return static_cast<int>(rows_.size()); }
    const QByteArray& Row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int RowHeight(int index) const { return heights_[static_cast<size_t>(index)]; }
    // True while every row has the same height.
    bool UniformHeights() const { return heightCounts_.size() <= 1; }

    void InsertRow(int index, const QByteArray& text, int height);
    void RemoveRow(int index);
    void Clear();
    void SetHeights(const std::vector<int>& heights);
    // Puts the rows in the order given as old indexes.
    void Reorder(const std::vector<int>& order);

private:
    void Count(int height, int delta);

    std::vector<QByteArray> rows_;
    std::vector<std::uint16_t> heights_;
    std::map<int, int> heightCounts_;
};
