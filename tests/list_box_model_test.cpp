#include "platform/toolkit/list_box_model.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {

using Rows = std::vector<QByteArray>;

// Row texts of every kind the store tells apart: empty, small, at the edge of a block of its
// own, large; with NUL bytes and bytes that are no UTF-8.
QByteArray Text(int kind, int serial) {
    const QByteArray tag = QByteArray::number(serial);
    switch (kind % 7) {
    case 0:
        return {};
    case 1:
        return QByteArray("\0nul\0", 5) + tag;
    case 2:
        return "\xff\xfe\xc3(" + tag;
    case 3:
        return QByteArray(4095 - tag.size(), 'x') + tag;
    case 4:
        return QByteArray(4096 - tag.size(), 'y') + tag;
    case 5:
        return QByteArray(70000, 'z') + tag;
    default:
        return QByteArray(1 + serial % 300, char('a' + serial % 26)) + tag;
    }
}

void ExpectRows(const TListBoxModel& model, const Rows& rows) {
    ASSERT_EQ(model.Count(), static_cast<int>(rows.size()));
    for (int i = 0; i < model.Count(); ++i) {
        SCOPED_TRACE(i);
        const QByteArray& row = rows[static_cast<size_t>(i)];
        ASSERT_EQ(model.Row(i), row);
        ASSERT_EQ(model.Bytes(i), QByteArrayView(row));
        ASSERT_EQ(model.RowHeight(i), row.size() % 50 + 1);
    }
}

TEST(ListBoxModelTest, RowsKeepTheirBytesAndHeightsThroughEveryChange) {
    TListBoxModel model;
    Rows rows;
    QRandomGenerator random(16);
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const int count = static_cast<int>(rows.size());
        const int index = static_cast<int>(random.bounded(count + 1));
        const QByteArray text = Text(static_cast<int>(random.bounded(7)), step);
        const int height = static_cast<int>(text.size() % 50 + 1);
        switch (random.bounded(5)) {
        case 0:
            model.InsertRow(index, text, height);
            rows.insert(rows.begin() + index, text);
            break;
        case 1:
            model.InsertRow(index, QByteArrayView(text), height);
            rows.insert(rows.begin() + index, text);
            break;
        case 2:
            model.InsertRow(count, text, height);
            rows.push_back(text);
            break;
        default:
            if (count > 0) {
                const int removed = index % count;
                model.RemoveRow(removed);
                rows.erase(rows.begin() + removed);
            }
        }
        if (step % 100 == 0)
            ExpectRows(model, rows);
    }
    ExpectRows(model, rows);

    // A new order moves the places, not the bytes.
    std::vector<int> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(order.size() - 1 - i);
    model.Reorder(order);
    std::reverse(rows.begin(), rows.end());
    ExpectRows(model, rows);

    model.Clear();
    ExpectRows(model, {});
    EXPECT_EQ(model.FilledBytes(), 0);
}

TEST(ListBoxModelTest, ALargeRowIsHandedOutSharedUnlessItHoldsMuchSpareRoom) {
    TListBoxModel model;
    const QByteArray large(100000, 'L');
    QByteArray grown(100000, 'G');
    grown.reserve(300000);
    const QByteArray small = "small";
    model.InsertRow(0, large, 1);
    model.InsertRow(1, grown, 1);
    model.InsertRow(2, small, 1);
    EXPECT_EQ(model.Row(0).constData(), large.constData());
    EXPECT_NE(model.Row(1).constData(), grown.constData());
    EXPECT_EQ(model.Row(1), grown);
    EXPECT_LE(model.Row(1).capacity(), grown.size() + 16);
    EXPECT_NE(model.Row(2).constData(), small.constData());
    EXPECT_EQ(model.Row(2), small);
}

TEST(ListBoxModelTest, RemovedRowsLeaveNoMoreThanTheRestHold) {
    TListBoxModel model;
    Rows rows;
    // Among them large rows, which keep blocks of their own while the small ones are moved.
    for (int i = 0; i < 40000; ++i) {
        const QByteArray text =
            QByteArray(i % 100 == 50 ? 5000 : 200, char('a' + i % 26)) + QByteArray::number(i);
        model.InsertRow(i, QByteArrayView(text), static_cast<int>(text.size() % 50 + 1));
        rows.push_back(text);
    }
    const qsizetype allowance = qsizetype{4} << 20;
    for (int i = static_cast<int>(rows.size()); i-- > 0;) {
        if (i % 8 == 0 || i % 200 == 50)
            continue;
        model.RemoveRow(i);
        rows.erase(rows.begin() + i);
        ASSERT_LE(model.FilledBytes() - model.HeldBytes(), std::max(model.HeldBytes(), allowance));
    }
    ExpectRows(model, rows);
}

} // namespace
