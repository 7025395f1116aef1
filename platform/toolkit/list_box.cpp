#include "platform/toolkit/list_box.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/popup_menu.h"

#include <QCollator>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

class TListBoxDelegate : public QStyledItemDelegate {
public:
    explicit TListBoxDelegate(TListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        TOwnerDrawState state = 0;
        if (option.state & QStyle::State_Selected)
            state |= odSelected;
        if (option.state & QStyle::State_HasFocus)
            state |= odFocused;
        list_.DrawRow(painter, option.rect, index.row(), state);
    }

private:
    TListBox& list_;
};

namespace {
QCollator ListCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Folded first, since the collator of the plain "C" locale does not ignore case itself.
QString SortText(const QByteArray& row) {
    return DisplayText(row).toCaseFolded();
}

// The dotted rectangle around the row that has the keyboard focus.
void DrawFocusRect(QPainter* painter, const QRect& rect) {
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
} // namespace

TListBox::TListBox(QWidget* parent) : QListView(parent), items_(*this) {
    setModel(&model_);
    setItemDelegate(new TListBoxDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    setMouseTracking(false);
    Font.OnChange = [this] {
        setFont(Font.ToQFont());
        viewport()->update();
    };
    setFont(Font.ToQFont());
    SetColor(color_);
}

TListBox::~TListBox() {
    // The model outlives nothing that still points at it.
    setModel(nullptr);
}

int TListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TListBox::SetItemIndex(int index) {
    Select(index);
    if (index >= 0 && index < model_.Count())
        scrollTo(model_.index(index));
}

void TListBox::Select(int index) {
    if (index < 0 || index >= model_.Count()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(model_.index(index), QItemSelectionModel::ClearAndSelect);
}

int TListBox::TopIndex() const {
    const QModelIndex top = indexAt(QPoint(0, 0));
    return top.isValid() ? top.row() : 0;
}

void TListBox::SetTopIndex(int index) {
    if (index >= 0 && index < model_.Count())
        scrollTo(model_.index(index), QAbstractItemView::PositionAtTop);
}

void TListBox::SetStyle(TListBoxStyle style) {
    style_ = style;
    RecreateWnd();
}

void TListBox::SetSorted(bool sorted) {
    if (sorted == sorted_)
        return;
    sorted_ = sorted;
    if (sorted_ && model_.Count() > 1) {
        const int selected = ItemIndex();
        const int top = TopIndex();
        const QCollator collator = ListCollator();
        std::vector<QCollatorSortKey> keys;
        keys.reserve(static_cast<size_t>(model_.Count()));
        for (int i = 0; i < model_.Count(); ++i)
            keys.push_back(collator.sortKey(SortText(model_.Row(i))));
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
            return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) < 0;
        });
        model_.Reorder(order);
        SetItemIndex(selected);
        SetTopIndex(top);
    }
    RecreateWnd();
}

int TListBox::SortedPlace(const QByteArray& line) const {
    const QCollator collator = ListCollator();
    const QString shown = SortText(line);
    int low = 0;
    int high = model_.Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (collator.compare(SortText(model_.Row(middle)), shown) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TListBox::SetItemHeight(int height) {
    if (height <= 0 || height == itemHeight_)
        return;
    itemHeight_ = height;
    if (style_ == lbOwnerDrawFixed)
        RecreateWnd();
}

void TListBox::SetColor(TColor color) {
    color_ = color;
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    viewport()->setPalette(palette);
    viewport()->update();
}

int TListBox::MeasureRow(int index) {
    switch (style_) {
    case lbStandard:
        Canvas.Font.Assign(Font);
        return Canvas.TextHeight("0");
    case lbOwnerDrawFixed:
        return itemHeight_;
    case lbOwnerDrawVariable:
        break;
    }
    int height = itemHeight_;
    if (OnMeasureItem && Application) {
        Canvas.Font.Assign(Font);
        Application->Dispatch([&] { OnMeasureItem(this, index, height); });
    }
    return height;
}

void TListBox::RecreateWnd() {
    std::vector<int> heights(static_cast<size_t>(model_.Count()));
    for (int i = 0; i < model_.Count(); ++i)
        heights[static_cast<size_t>(i)] = MeasureRow(i);
    const int selected = ItemIndex();
    model_.SetHeights(heights);
    HeightsChanged();
    SetItemIndex(selected);
}

void TListBox::HeightsChanged() {
    const bool uniform = model_.UniformHeights();
    if (uniform != uniformItemSizes())
        setUniformItemSizes(uniform);
    scheduleDelayedItemsLayout();
}

void TListBox::DrawRow(QPainter* painter, const QRect& rect, int index, TOwnerDrawState state) {
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    Canvas.BeginPaint(painter);
    Canvas.Font.Assign(Font);
    Canvas.Brush.SetColor(color_);
    if (state & odSelected) {
        Canvas.Brush.SetColor(clHighlight);
        Canvas.Font.SetColor(clHighlightText);
    }
    const TRect row = TRect::FromQRect(rect);
    if (style_ != lbStandard && OnDrawItem && Application) {
        Application->Dispatch([&] { OnDrawItem(this, index, row, state); });
    } else {
        Canvas.FillRect(row);
        Canvas.TextOut(row.Left + 2, row.Top, model_.Row(index));
    }
    Canvas.EndPaint();
    if (state & odFocused)
        DrawFocusRect(painter, rect);
    painter->restore();
}

void TListBox::Click() {
    if (OnClick && Application)
        Application->Dispatch(OnClick);
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // A right press opens the menu and leaves the selection alone.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    const QModelIndex row = indexAt(event->position().toPoint());
    if (row.isValid()) {
        SetItemIndex(row.row());
        Click();
    }
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QModelIndex row = indexAt(event->position().toPoint());
    if (row.isValid() && row.row() != ItemIndex()) {
        SetItemIndex(row.row());
        Click();
    }
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    QListView::keyPressEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        SetItemIndex(current.row());
    if (ItemIndex() != before && ItemIndex() >= 0)
        Click();
}

void TListBox::keyboardSearch(const QString& search) {
    // Each typed letter goes to the next row that starts with it, as the desktop's
    // list control does.
    if (search.isEmpty() || model_.Count() == 0)
        return;
    const QString letter = search.right(1).toCaseFolded();
    const int count = model_.Count();
    const int start = std::max(ItemIndex(), currentIndex().row());
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (DisplayText(model_.Row(row).left(8)).toCaseFolded().startsWith(letter)) {
            setCurrentIndex(model_.index(row));
            return;
        }
    }
}

void TListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu)
        PopupMenu->Popup(event->globalPos());
}
