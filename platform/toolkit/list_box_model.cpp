#include "platform/toolkit/list_box_model.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
constexpr int MaxRowHeight = 65535;
// Below this, what removed rows leave behind is not worth a copy of the others.
constexpr qsizetype SparseBytes = qsizetype{4} << 20;

// Clamps before narrowing to 16 bits: 0 is held as 1, and 70000 as 65535 instead of wrapping to
// 4464.
std::uint16_t Stored(int height) {
    return static_cast<std::uint16_t>(std::clamp(height, 1, MaxRowHeight));
}
} // namespace

std::uint32_t TListBoxModel::Store::NewBlock(Block block) {
    if (!freeBlocks.empty()) {
        const std::uint32_t index = freeBlocks.back();
        freeBlocks.pop_back();
        blocks[index] = std::move(block);
        return index;
    }
    // Room for every block's number on the free list, so that a release never allocates.
    freeBlocks.reserve(blocks.size() + 1);
    blocks.push_back(std::move(block));
    return static_cast<std::uint32_t>(blocks.size() - 1);
}

TListBoxModel::Place TListBoxModel::Store::Written(QByteArrayView text) {
    const qsizetype size = text.size();
    if (tail == NoBlock || blocks[tail].filled + size > BlockBytes) {
        const std::uint32_t full = tail;
        tail = NewBlock({QByteArray(BlockBytes, Qt::Uninitialized)});
        if (full != NoBlock && blocks[full].rows == 0) {
            filled -= blocks[full].filled;
            blocks[full] = {};
            freeBlocks.push_back(full);
        }
    }
    Block& block = blocks[tail];
    std::memcpy(block.bytes.data() + block.filled, text.data(), static_cast<size_t>(size));
    const Place place{tail, static_cast<std::uint32_t>(block.filled << LengthBits | size)};
    block.filled += size;
    ++block.rows;
    filled += size;
    held += size;
    return place;
}

TListBoxModel::Place TListBoxModel::Store::Whole(QByteArray text) {
    return {NewBlock({std::move(text), 0, 1, true}), WholeBlock};
}

void TListBoxModel::Store::Release(const Place& place) {
    if (place.block == NoBlock)
        return;
    Block& block = blocks[place.block];
    --block.rows;
    if (!block.whole) {
        held -= place.Length();
        if (block.rows > 0 || place.block == tail)
            return;
        filled -= block.filled;
    }
    block = {};
    freeBlocks.push_back(place.block);
}

QByteArrayView TListBoxModel::Bytes(int index) const {
    const Place& place = places_[static_cast<size_t>(index)];
    if (place.block == NoBlock)
        return {};
    const QByteArray& bytes = store_.blocks[place.block].bytes;
    if (place.span == WholeBlock)
        return bytes;
    return {bytes.constData() + place.Offset(), place.Length()};
}

QByteArray TListBoxModel::Row(int index) const {
    const Place& place = places_[static_cast<size_t>(index)];
    if (place.span == WholeBlock)
        return store_.blocks[place.block].bytes;
    const QByteArrayView bytes = Bytes(index);
    return bytes.isEmpty() ? QByteArray() : QByteArray(bytes.data(), bytes.size());
}

void TListBoxModel::InsertRow(int index, const QByteArray& text, int height) {
    if (text.size() < LargeRow) {
        InsertRow(index, QByteArrayView(text), height);
        return;
    }
    Grow();
    // Kept shared unless it holds much more room than bytes: a text made by appending.
    Insert(index,
           store_.Whole(text.capacity() > text.size() + 16
                            ? QByteArray(text.constData(), text.size())
                            : text),
           height);
}

void TListBoxModel::InsertRow(int index, QByteArrayView text, int height) {
    Grow();
    Place place;
    if (text.size() >= LargeRow)
        place = store_.Whole(text.toByteArray());
    else if (!text.isEmpty())
        place = store_.Written(text);
    Insert(index, place, height);
}

void TListBoxModel::Grow() {
    if (places_.size() == places_.capacity())
        places_.reserve(std::max<size_t>(16, places_.size() * 2));
    if (heights_.size() == heights_.capacity())
        heights_.reserve(std::max<size_t>(16, heights_.size() * 2));
}

void TListBoxModel::Insert(int index, const Place& place, int height) {
    places_.insert(places_.begin() + index, place);
    heights_.insert(heights_.begin() + index, Stored(height));
}

void TListBoxModel::RemoveRow(int index) {
    store_.Release(places_[static_cast<size_t>(index)]);
    places_.erase(places_.begin() + index);
    heights_.erase(heights_.begin() + index);
    CompactIfSparse();
}

void TListBoxModel::Clear() {
    places_ = {};
    heights_ = {};
    store_ = {};
}

// Needs at least as many heights as there are rows.
void TListBoxModel::SetHeights(const std::vector<int>& heights) {
    for (size_t i = 0; i < heights_.size(); ++i)
        heights_[i] = Stored(heights[i]);
}

void TListBoxModel::Reorder(const std::vector<int>& order) {
    std::vector<Place> places;
    std::vector<std::uint16_t> heights;
    places.reserve(order.size());
    heights.reserve(order.size());
    for (const int from : order) {
        places.push_back(places_[static_cast<size_t>(from)]);
        heights.push_back(heights_[static_cast<size_t>(from)]);
    }
    places_ = std::move(places);
    heights_ = std::move(heights);
}

void TListBoxModel::CompactIfSparse() {
    const qsizetype spare = store_.filled - store_.held;
    if (spare <= store_.held || spare < SparseBytes)
        return;
    try {
        // Large rows keep their blocks and numbers; the small ones are written anew.
        Store fresh;
        fresh.blocks.resize(store_.blocks.size());
        fresh.freeBlocks.reserve(store_.blocks.size());
        for (size_t i = store_.blocks.size(); i-- > 0;) {
            if (store_.blocks[i].whole)
                fresh.blocks[i] = store_.blocks[i];
            else
                fresh.freeBlocks.push_back(static_cast<std::uint32_t>(i));
        }
        std::vector<Place> places = places_;
        for (Place& place : places)
            if (place.block != NoBlock && place.span != WholeBlock)
                place =
                    fresh.Written({store_.blocks[place.block].bytes.constData() + place.Offset(),
                                   place.Length()});
        store_ = std::move(fresh);
        places_ = std::move(places);
    } catch (const std::bad_alloc&) {
        // Without the memory for a copy the rows stay where they are.
    }
}
