#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The rows of a list control with their measured heights. A small row's bytes are copied into
// one of a few large blocks, so that a million rows cost a million places of eight bytes, not
// a million allocations; a large row is a block of its own, handed out shared.
class TListBoxModel {
public:
    int Count() const { return static_cast<int>(places_.size()); }
    // The row's bytes, valid until the rows next change.
    QByteArrayView Bytes(int index) const;
    // The row as a string of its own; a large row is shared, not copied.
    QByteArray Row(int index) const;
    int RowHeight(int index) const { return heights_[static_cast<size_t>(index)]; }
    // Raise std::bad_alloc and leave the rows as they were when memory runs out.
    void InsertRow(int index, const QByteArray& text, int height);
    void InsertRow(int index, QByteArrayView text, int height);
    void RemoveRow(int index);
    void Clear();
    void SetHeights(const std::vector<int>& heights);
    // Puts the rows in the order given as old indexes; no row's bytes move.
    void Reorder(const std::vector<int>& order);

    // Of the small rows' blocks: the bytes filled, and those that rows still hold.
    qsizetype FilledBytes() const { return store_.filled; }
    qsizetype HeldBytes() const { return store_.held; }

private:
    static constexpr std::uint32_t NoBlock = 0xFFFFFFFF;
    // A row of this size or more is a block of its own; smaller ones share blocks.
    static constexpr qsizetype LargeRow = 4096;
    static constexpr qsizetype BlockBytes = qsizetype{1} << 20;
    // A small row's offset in its block and its length, packed in 32 bits.
    static constexpr int LengthBits = 12;
    static_assert(LargeRow <= qsizetype{1} << LengthBits);
    static_assert(BlockBytes <= qsizetype{1} << (32 - LengthBits));
    // The span of a large row: the whole of its block. No small row's span reaches it, since
    // a row at the block's last offset is a single byte long.
    static constexpr std::uint32_t WholeBlock = 0xFFFFFFFF;

    struct Place {
        std::uint32_t block = NoBlock;
        std::uint32_t span = 0;

        qsizetype Offset() const { return span >> LengthBits; }
        qsizetype Length() const { return span & ((1U << LengthBits) - 1); }
    };
    struct Block {
        QByteArray bytes;
        // The bytes written so far into a block of small rows.
        qsizetype filled = 0;
        int rows = 0;
        bool whole = false;
    };
    // The blocks with their bookkeeping, apart from the places so that a new set can be made
    // whole before it takes the old one's place.
    struct Store {
        std::vector<Block> blocks;
        std::vector<std::uint32_t> freeBlocks;
        std::uint32_t tail = NoBlock;
        qsizetype filled = 0;
        qsizetype held = 0;

        std::uint32_t NewBlock(Block block);
        // Copies a small row's bytes in; a new block when the last one is full.
        Place Written(QByteArrayView text);
        Place Whole(QByteArray text);
        void Release(const Place& place);
    };

    // Room for one more row first, so a refused allocation leaves the rows as they were.
    void Grow();
    void Insert(int index, const Place& place, int height);
    // Copies the small rows into new blocks once removed rows leave more bytes than they hold.
    void CompactIfSparse();

    std::vector<Place> places_;
    std::vector<std::uint16_t> heights_;
    Store store_;
};
