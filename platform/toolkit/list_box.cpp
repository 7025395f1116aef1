#include "platform/toolkit/list_box.h"

#include "platform/base/in_parts.h"
#include "platform/graphics/frame3d.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/popup_menu.h"
#include "platform/toolkit/steady_scroll_bar.h"

#include <QCollator>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {
// Rows whose sort keys pay for a thread of their own.
constexpr qsizetype KeysPerPart = 8192;

QCollator ListCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Folded first, since the collator of the plain "C" locale does not ignore case itself.
QString SortText(QByteArrayView row) {
    return DisplayText(row).toCaseFolded();
}

// The dotted rectangle around the row that has the keyboard focus, XORed onto it. Qt's raster
// engine gives its thread pool the fill of a dotted outline (a span per dot), waking every pooled
// thread at each paint; so the outline is drawn once per size into a mask whose edges each paint
// XORs, the same pixels.
void DrawFocusRect(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty())
        return;
    static QImage mask;
    if (mask.size() != rect.size()) {
        mask = QImage(rect.size(), QImage::Format_RGB32);
        mask.fill(Qt::black);
        QPainter outline(&mask);
        outline.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        outline.setPen(QPen(Qt::white, 1, Qt::DotLine));
        outline.drawRect(mask.rect().adjusted(0, 0, -1, -1));
    }
    const int width = rect.width();
    const int height = rect.height();
    // Each edge pixel once: an outline one pixel high or wide has no second edge.
    std::vector<QRect> edges{{0, 0, width, 1}};
    if (height > 1)
        edges.emplace_back(0, height - 1, width, 1);
    if (height > 2) {
        edges.emplace_back(0, 1, 1, height - 2);
        if (width > 1)
            edges.emplace_back(width - 1, 1, 1, height - 2);
    }
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& edge : edges)
        painter.drawImage(rect.topLeft() + edge.topLeft(), mask, edge);
    painter.restore();
}
} // namespace

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent), items_(*this) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A frame two pixels wide, which event() paints as the platform's sunken edge.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    // The paint covers every pixel itself: no fill of the whole area before it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical));
    verticalScrollBar()->setSingleStep(1);
    Font.OnChange = [this] {
        lineHeight_ = -1;
        viewport()->update();
    };
    SetColor(color_);
}

int TListBox::ClientHeight() const {
    return contentsRect().height();
}

int TListBox::ClientWidth() const {
    const QScrollBar* bar = verticalScrollBar();
    // isVisibleTo tells whether the bar would show along with the list, so the width also holds
    // while the list itself is hidden.
    return contentsRect().width() - (bar->isVisibleTo(this) ? bar->sizeHint().width() : 0);
}

void TListBox::SetItemIndex(int index) {
    Select(index);
    ScrollIntoView(selected_);
}

void TListBox::Select(int index) {
    const int before = selected_;
    selected_ = index >= 0 && index < model_.Count() ? index : -1;
    if (selected_ == before)
        return;
    UpdateRow(before);
    UpdateRow(selected_);
}

void TListBox::UpdateRow(int index) {
    const TRect rect = ItemRect(index);
    if (rect.Height() == 0)
        return;
    // The rows below cover what a row's text draws past its bottom, but the last row's text
    // stays on the bare space under it.
    const int bottom = index == model_.Count() - 1 ? viewport()->height() : rect.Bottom;
    viewport()->update(0, rect.Top, viewport()->width(), bottom - rect.Top);
}

void TListBox::DeleteSelected() {
    if (selected_ >= 0)
        RemoveRow(selected_);
}

void TListBox::SetTopIndex(int index) {
    if (index < 0 || index >= model_.Count())
        return;
    top_ = std::min(index, LastTop());
    Changed();
}

// Walks up from bottomRow while one more whole row fits, giving the smallest top that still shows
// bottomRow in full. With a client height of 50 and rows of 20, row 9 gives 8: two rows use 40, a
// third would need 60. A row taller than the client area becomes the top itself. bottomRow must be
// an existing row.
int TListBox::TopFor(int bottomRow) const {
    int top = bottomRow;
    int used = model_.RowHeight(bottomRow);
    while (top > 0 && used + model_.RowHeight(top - 1) <= ClientHeight()) {
        --top;
        used += model_.RowHeight(top);
    }
    return top;
}

int TListBox::LastTop() const {
    return model_.Count() == 0 ? 0 : TopFor(model_.Count() - 1);
}

void TListBox::ScrollIntoView(int index) {
    if (index < 0)
        return;
    if (index < top_)
        top_ = index;
    else if (ItemRect(index).Bottom > ClientHeight() || ItemRect(index).Height() == 0)
        top_ = TopFor(index);
    Changed(model_.Count());
}

void TListBox::Changed(int firstChangedRow) {
    if (updating_)
        return;
    const int lastTop = LastTop();
    const int top = std::clamp(top_, 0, lastTop);
    QScrollBar* bar = verticalScrollBar();
    // The scroll area shows or hides the bar in a queued call when it hears of a new range;
    // it hears only of one that does either, so a run of added rows queues nothing.
    const bool showsOrHides = (lastTop > 0) != (bar->maximum() > 0);
    {
        const QSignalBlocker blocker(showsOrHides ? nullptr : bar);
        bar->setRange(0, lastTop);
        bar->setPageStep(std::max(1, ClientHeight() / std::max(1, itemHeight_)));
        bar->setValue(top);
    }
    // Set last: a range that clamps the bar's old value moves top_ through scrollContentsBy.
    top_ = top;
    // Rows above the first changed one keep what was drawn of them, moved if the list scrolled.
    if (firstChangedRow <= std::max(top_, paintedTop_)) {
        paintedTop_ = top_;
        viewport()->update();
        return;
    }
    ScrollPainted();
    const TRect rect = ItemRect(firstChangedRow);
    if (rect.Height() > 0)
        viewport()->update(0, rect.Top, viewport()->width(), viewport()->height() - rect.Top);
}

void TListBox::ScrollPainted() {
    if (top_ == paintedTop_)
        return;
    const bool down = top_ > paintedTop_;
    const int from = std::min(top_, paintedTop_);
    const int to = std::min(std::max(top_, paintedTop_), model_.Count());
    const int height = ClientHeight();
    int distance = 0;
    for (int row = from; row < to && distance < height; ++row)
        distance += model_.RowHeight(row);
    paintedTop_ = top_;
    // The backing store copies the rows that stay in view and queues the strip scrolled into
    // view, with the rows queued before moved along; a step of a view or more is drawn anew.
    if (distance < height)
        viewport()->scroll(0, down ? -distance : distance);
    else
        viewport()->update();
}

void TListBox::SetUpdating(bool updating) {
    updating_ = updating;
    if (!updating_)
        Changed();
}

// Gives an empty rectangle for a row above the top, past the end or starting below the client
// area. A partly visible row gets its full height, so its bottom may lie beyond the client area.
TRect TListBox::ItemRect(int index) const {
    if (index < top_ || index >= model_.Count())
        return {};
    int y = 0;
    for (int row = top_; row < index; ++row) {
        y += model_.RowHeight(row);
        if (y >= ClientHeight())
            return {};
    }
    return {0, y, ClientWidth(), y + model_.RowHeight(index)};
}

// Only the vertical position counts, so a drag that strays sideways still finds a row. Points
// above the view or below the last row give -1.
int TListBox::ItemAtPos(const QPoint& point) const {
    if (point.y() < 0)
        return -1;
    int y = 0;
    for (int row = top_; row < model_.Count() && y < ClientHeight(); ++row) {
        y += model_.RowHeight(row);
        if (point.y() < y)
            return row;
    }
    return -1;
}

void TListBox::InsertRow(int index, const QByteArray& line) {
    model_.InsertRow(index, line, MeasureRow(index));
    Inserted(index);
}

void TListBox::InsertRow(int index, QByteArrayView line) {
    model_.InsertRow(index, line, MeasureRow(index));
    Inserted(index);
}

void TListBox::Inserted(int index) {
    if (selected_ >= index)
        ++selected_;
    Changed(index);
}

void TListBox::RemoveRow(int index) {
    model_.RemoveRow(index);
    // With row 5 selected, removing row 2 leaves 4 and removing row 5 leaves no selection; -1
    // stays -1.
    selected_ = selected_ == index ? -1 : selected_ > index ? selected_ - 1 : selected_;
    Changed();
}

void TListBox::ClearRows() {
    model_.Clear();
    selected_ = -1;
    top_ = 0;
    Changed();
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
        // A key costs about a microsecond: a long list has its keys made by several threads,
        // each with a collator of its own.
        std::vector<std::optional<QCollatorSortKey>> keys(static_cast<size_t>(model_.Count()));
        InParts(
            model_.Count(),
            [&](qsizetype from, qsizetype to) {
                const QCollator collator = ListCollator();
                for (qsizetype i = from; i < to; ++i)
                    keys[static_cast<size_t>(i)] =
                        collator.sortKey(SortText(model_.Bytes(static_cast<int>(i))));
            },
            KeysPerPart, 1);
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
            return keys[static_cast<size_t>(a)]->compare(*keys[static_cast<size_t>(b)]) < 0;
        });
        model_.Reorder(order);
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
        if (collator.compare(SortText(model_.Bytes(middle)), shown) <= 0)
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
    // The standard style ignores this height, and the variable one uses it as the starting value
    // the next time rows are measured.
    if (style_ == lbOwnerDrawFixed)
        RecreateWnd();
}

void TListBox::SetColor(TColor color) {
    color_ = color;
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
    // The handler gets itemHeight_ as its starting value and may change it; without a handler or
    // an Application the row keeps that height.
    int height = itemHeight_;
    if (OnMeasureItem && Application) {
        Canvas.Font.Assign(Font);
        Application->Dispatch([&] { OnMeasureItem(this, index, height); });
    }
    return height;
}

// Measures the rows again under the current style and font. The heights are collected first and
// handed over together, so the model keeps its old ones while the handlers run.
void TListBox::RecreateWnd() {
    std::vector<int> heights(static_cast<size_t>(model_.Count()));
    for (int i = 0; i < model_.Count(); ++i)
        heights[static_cast<size_t>(i)] = MeasureRow(i);
    model_.SetHeights(heights);
    Changed();
}

void TListBox::DrawRow(QPainter& painter, const TRect& rect, int index, TOwnerDrawState state) {
    // Not clipped to the row: like the desktop's list, a text taller than its row reaches
    // into the next one, whose own drawing then covers it.
    painter.save();
    Canvas.BeginPaint(&painter);
    Canvas.Font.Assign(Font);
    // Colours are set before the handler runs, so an owner-drawn row starts with the right brush
    // and font for its state.
    Canvas.Brush.SetColor(color_);
    if (state & odSelected) {
        Canvas.Brush.SetColor(clHighlight);
        Canvas.Font.SetColor(clHighlightText);
    }
    if (style_ != lbStandard && OnDrawItem && Application) {
        Application->Dispatch([&] { OnDrawItem(this, index, rect, state); });
    } else {
        // Owner-drawn rows land here too when there is no handler or no Application.
        Canvas.FillRect(rect);
        Canvas.TextOut(rect.Left + 2, rect.Top, model_.Row(index));
    }
    Canvas.EndPaint();
    painter.restore();
    // Drawn last, since it inverts what is already there and the row's fill would wipe it out.
    if (state & odFocused)
        DrawFocusRect(painter, rect.ToQRect());
}

bool TListBox::event(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return QAbstractScrollArea::event(event);
    QPainter painter(this);
    Frame3D(painter, width(), height(), clBtnShadow, clBtnHighlight);
    painter.translate(1, 1);
    Frame3D(painter, width() - 2, height() - 2, cl3DDkShadow, cl3DLight);
    return true;
}

void TListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int height = ClientHeight();
    const int width = ClientWidth();
    // The rows that reach the area, and the one above them if it is lower than a line of the
    // list's font: its text then runs into the area.
    int y = 0;
    int row = top_;
    for (; row < model_.Count() && y < height; ++row) {
        const int rowHeight = model_.RowHeight(row);
        if (y + rowHeight > area.top())
            break;
        y += rowHeight;
    }
    if (lineHeight_ < 0)
        lineHeight_ = QFontMetrics(Font.ToQFont()).height();
    if (row > top_ && model_.RowHeight(row - 1) < lineHeight_) {
        --row;
        y -= model_.RowHeight(row);
    }
    // Only the background that no row covers is filled, and only within the area, so
    // that no fill is larger than it needs to be.
    int bottom = y;
    for (int last = row; last < model_.Count() && bottom < height && bottom <= area.bottom();
         ++last)
        bottom += model_.RowHeight(last);
    const QColor background = ToQColor(color_);
    painter.fillRect(QRect(0, bottom, viewport()->width(), viewport()->height()) & area,
                     background);
    painter.fillRect(QRect(width, 0, viewport()->width(), bottom) & area, background);
    for (; row < model_.Count() && y < height && y <= area.bottom(); ++row) {
        const int rowHeight = model_.RowHeight(row);
        TOwnerDrawState state = 0;
        if (row == selected_)
            state |= odSelected;
        if (row == selected_ && hasFocus())
            state |= odFocused;
        DrawRow(painter, {0, y, width, y + rowHeight}, row, state);
        y += rowHeight;
    }
}

void TListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Changed();
}

void TListBox::scrollContentsBy(int, int) {
    top_ = verticalScrollBar()->value();
    ScrollPainted();
}

void TListBox::UserSelects(int index) {
    if (index < 0 || index >= model_.Count())
        return;
    // The selection changes before OnClick runs, so the handler reads the new index. A press below
    // the last row arrives as -1 and has no effect.
    SetItemIndex(index);
    if (OnClick && Application)
        Application->Dispatch(OnClick);
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // A right press opens the menu and leaves the selection alone.
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    UserSelects(ItemAtPos(event->position().toPoint()));
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int row = ItemAtPos(event->position().toPoint());
    // Moving within the selected row does not run OnClick again.
    if (row >= 0 && row != selected_)
        UserSelects(row);
}

int TListBox::NextStartingWith(const QString& letter) const {
    const int count = model_.Count();
    for (int step = 1; step <= count; ++step) {
        const int row = (std::max(selected_, -1) + step + count) % count;
        const QByteArrayView bytes = model_.Bytes(row);
        if (DisplayText(bytes.first(std::min<qsizetype>(bytes.size(), 8)))
                .toCaseFolded()
                .startsWith(letter))
            return row;
    }
    return -1;
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int count = model_.Count();
    if (count == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // One row less than fits, judged by the top row's height, but at least 1: a height of 100 with
    // rows of 20 moves by 4.
    const int page = std::max(1, ClientHeight() / std::max(1, model_.RowHeight(top_)) - 1);
    const int from = std::max(selected_, 0);
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = std::max(from - 1, 0);
        break;
    case Qt::Key_Down:
        // Without a selection, from is 0 as well, so this case is needed to reach the first row
        // instead of the second.
        target = selected_ < 0 ? 0 : std::min(from + 1, count - 1);
        break;
    case Qt::Key_PageUp:
        target = std::max(from - page, 0);
        break;
    case Qt::Key_PageDown:
        target = std::min(from + page, count - 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default:
        // Each typed letter goes to the next row that starts with it.
        if (!event->text().isEmpty() && event->text().front().isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            target = NextStartingWith(event->text().right(1).toCaseFolded());
        else {
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
    }
    event->accept();
    // Target is -1 when no row starts with the letter. A key that leads to the selected row runs
    // no OnClick.
    if (target >= 0 && target != selected_)
        UserSelects(target);
}

void TListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu)
        PopupMenu->Popup(event->globalPos());
}

void TListBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The focus rectangle depends on hasFocus, so gaining or losing the focus needs a repaint.
    viewport()->update();
}

void TListBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
