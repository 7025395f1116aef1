#include "platform/toolkit/list_box_strings.h"

#include "platform/base/exceptions.h"
#include "platform/toolkit/list_box.h"

#include <new>

namespace {
[[noreturn]] void InsertError() {
    throw EOutOfResources(QStringLiteral("Impossible d'insérer une ligne"));
}
} // namespace

QByteArray TListBoxStrings::Get(int index) const {
    if (index < 0 || index >= GetCount())
        IndexError(index);
    return list_.model_.Row(index);
}

int TListBoxStrings::GetCount() const {
    return list_.model_.Count();
}

void TListBoxStrings::Put(int index, const QByteArray& line) {
    // Read before the row is removed, since removing and inserting rows can change the selection.
    const int selected = list_.ItemIndex();
    Delete(index);
    Insert(index, line);
    list_.SetItemIndex(selected);
}

template <typename Line> void TListBoxStrings::InsertLine(int index, const Line& line) {
    const int count = GetCount();
    if (index == -1)
        index = count;
    if (index < 0 || index > count || count >= list_.capacity_)
        InsertError();
    try {
        list_.InsertRow(index, line);
    } catch (const std::bad_alloc&) {
        InsertError();
    }
}

void TListBoxStrings::Insert(int index, const QByteArray& line) {
    InsertLine(index, line);
}

void TListBoxStrings::Delete(int index) {
    if (index >= 0 && index < GetCount())
        list_.RemoveRow(index);
}

void TListBoxStrings::Clear() {
    list_.ClearRows();
}

int TListBoxStrings::Add(const QByteArray& line) {
    const int index = list_.sorted_ ? list_.SortedPlace(line) : GetCount();
    InsertLine(index, line);
    return index;
}

int TListBoxStrings::AddBytes(QByteArrayView line) {
    const int index = list_.sorted_ ? list_.SortedPlace(line.toByteArray()) : GetCount();
    InsertLine(index, line);
    return index;
}

QByteArrayView TListBoxStrings::Bytes(int index) const {
    return list_.model_.Bytes(index);
}

void TListBoxStrings::SetUpdateState(bool updating) {
    list_.SetUpdating(updating);
}
