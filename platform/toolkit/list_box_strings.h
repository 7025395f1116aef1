#pragma once

#include "platform/toolkit/strings.h"

class TListBox;

// The rows of a list control seen as a list of lines.
class TListBoxStrings : public TStrings {
public:
    explicit TListBoxStrings(TListBox& list) : list_(list) {}

    // A row that does not exist raises the list-index error.
    QByteArray Get(int index) const override;
    int GetCount() const override;
    // Removes the row and inserts the line in its place, keeping the selected index.
    void Put(int index, const QByteArray& line) override;
    // Index -1 appends. A bad index, or a list at its capacity, raises EOutOfResources
    // "Impossible d'insérer une ligne".
    void Insert(int index, const QByteArray& line) override;
    // A row that does not exist is ignored.
    void Delete(int index) override;
    void Clear() override;
    // Appends, or inserts at its sorted place while the list is sorted.
    int Add(const QByteArray& line) override;
    // As Add, of bytes that another string holds: the list keeps a copy of its own.
    int AddBytes(QByteArrayView line);
    // The row's bytes without a copy, valid until the rows change; the index must name a row.
    QByteArrayView Bytes(int index) const;

protected:
    void SetUpdateState(bool updating) override;

private:
    template <typename Line> void InsertLine(int index, const Line& line);

    TListBox& list_;
};
