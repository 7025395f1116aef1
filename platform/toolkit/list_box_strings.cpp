#include "platform/toolkit/list_box_strings.h"

#include "platform/toolkit/exceptions.h"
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
    const int selected = list_.ItemIndex();
    Delete(index);
    Insert(index, line);
    list_.SetItemIndex(selected);
}

void TListBoxStrings::Insert(int index, const QByteArray& line) {
    const int count = GetCount();
    if (index == -1)
        index = count;
    if (index < 0 || index > count || count >= list_.capacity_)
        InsertError();
    const int height = list_.MeasureRow(index);
    try {
        list_.model_.InsertRow(index, line, height);
    } catch (const std::bad_alloc&) {
        InsertError();
    }
    list_.HeightsChanged();
}

void TListBoxStrings::Delete(int index) {
    if (index < 0 || index >= GetCount())
        return;
    // The rows below move up with their selection; a removed selected row leaves none.
    const int selected = list_.ItemIndex();
    list_.model_.RemoveRow(index);
    list_.HeightsChanged();
    list_.Select(selected == index ? -1 : selected > index ? selected - 1 : selected);
}

void TListBoxStrings::Clear() {
    list_.model_.Clear();
}

int TListBoxStrings::Add(const QByteArray& line) {
    const int index = list_.sorted_ ? list_.SortedPlace(line) : GetCount();
    Insert(index, line);
    return index;
}
