#pragma once

#include "platform/graphics/canvas.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/rect.h"
#include "platform/toolkit/list_box_model.h"
#include "platform/toolkit/list_box_strings.h"

#include <QAbstractScrollArea>

#include <cstdint>
#include <functional>

class TPopupMenu;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

using TOwnerDrawState = std::uint8_t;
constexpr TOwnerDrawState odSelected = 1;
constexpr TOwnerDrawState odFocused = 2;

// A single-selection list of 8-bit rows that scrolls a row at a time; only the visible
// rows are ever laid out or drawn. In the owner-drawn styles the form measures and draws
// each row through OnMeasureItem and OnDrawItem on the list's canvas.
class TListBox : public QAbstractScrollArea {
public:
    static constexpr int DefaultCapacity = 16'777'216;

    explicit TListBox(QWidget* parent = nullptr);

    TListBoxStrings& Items() { return items_; }
    const TListBoxStrings& Items() const { return items_; }

    // The selected row, -1 when none. Writing selects and scrolls the row into view
    // without a click event; an index naming no row clears the selection.
    int ItemIndex() const { return selected_; }
    void SetItemIndex(int index);
    // Removes the selected row, if any; afterwards no row is selected.
    void DeleteSelected();
    // The first visible row.
    int TopIndex() const { return top_; }
    void SetTopIndex(int index);
    // The row's rectangle in the list's client area; empty when the row is not in view.
    TRect ItemRect(int index) const;
    // The row at a point of the client area, -1 when none.
    int ItemAtPos(const QPoint& point) const;

    TListBoxStyle Style() const { return style_; }
    // Every write makes the list anew, so every row is measured again.
    void SetStyle(TListBoxStyle style);
    bool Sorted() const { return sorted_; }
    // Switching on orders the rows once, ignoring letter case, by the user's locale; the
    // selection and the first visible row keep their index numbers.
    void SetSorted(bool sorted);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // The number of rows at which the list refuses a new one.
    int Capacity() const { return capacity_; }
    void SetCapacity(int rows) { capacity_ = rows; }
    int RowHeight(int index) const { return model_.RowHeight(index); }

    // Measures every row again, as a list made anew does.
    void RecreateWnd();

    TFont Font;
    TCanvas Canvas;
    TPopupMenu* PopupMenu = nullptr;

    std::function<void(TListBox* control, int index, int& height)> OnMeasureItem;
    std::function<void(TListBox* control, int index, const TRect& rect, TOwnerDrawState state)>
        OnDrawItem;
    // Every selection by the user, with the mouse or the keyboard; never a selection
    // made from code.
    std::function<void()> OnClick;

protected:
    // Draws the list's own 2-pixel sunken edge round the rows and the bar.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TListBoxStrings;

    // The client area from the list's own size, which is current also while hidden.
    int ClientHeight() const;
    int ClientWidth() const;
    void InsertRow(int index, const QByteArray& line);
    void InsertRow(int index, QByteArrayView line);
    // The selection and the scroll bar after a row was inserted.
    void Inserted(int index);
    void RemoveRow(int index);
    void ClearRows();
    // Selects without scrolling.
    void Select(int index);
    // Repaints the row where it stands, if it is in view.
    void UpdateRow(int index);
    void ScrollIntoView(int index);
    // The first row that leaves the given row in view at the bottom.
    int TopFor(int bottomRow) const;
    int LastTop() const;
    // The scroll bar and the repaint after a change of the rows from the given one down;
    // deferred while updating.
    void Changed(int firstChangedRow = 0);
    void SetUpdating(bool updating);
    // Brings what is drawn from the first row as last painted to the first row now.
    void ScrollPainted();
    int MeasureRow(int index);
    void DrawRow(QPainter& painter, const TRect& rect, int index, TOwnerDrawState state);
    void UserSelects(int index);
    int SortedPlace(const QByteArray& line) const;
    int NextStartingWith(const QString& letter) const;

    TListBoxModel model_;
    TListBoxStrings items_;
    TListBoxStyle style_ = lbStandard;
    bool sorted_ = false;
    int itemHeight_ = 16;
    TColor color_ = clWindow;
    int capacity_ = DefaultCapacity;
    int selected_ = -1;
    int top_ = 0;
    // The first visible row of what is drawn, or queued to be drawn, in the viewport.
    int paintedTop_ = 0;
    bool updating_ = false;
    // A line of the list's font, measured when first needed after each change of the font.
    int lineHeight_ = -1;
};
