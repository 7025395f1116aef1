#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// The rows of a list control as a plain sequence of byte strings with their measured
// heights; no item object per row.
class TListBoxModel {
public:
    int Count() const { return static_cast<int>(rows_.size()); }
    const QByteArray& Row(int index) const { return rows_[static_cast<size_t>(index)]; }
    int RowHeight(int index) const { return heights_[static_cast<size_t>(index)]; }
    // Raises std::bad_alloc and leaves the rows as they were when memory runs out.
    void InsertRow(int index, const QByteArray& text, int height);
    void RemoveRow(int index);
    void Clear();
    void SetHeights(const std::vector<int>& heights);
    // Puts the rows in the order given as old indexes.
    void Reorder(const std::vector<int>& order);

private:
    std::vector<QByteArray> rows_;
    std::vector<std::uint16_t> heights_;
};
