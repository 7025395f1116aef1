#pragma once

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPoint>
#include <QToolButton>
#include <QWidget>

#include <optional>

// The window's own caption bar: icon, caption, a row for title-bar buttons of add-ons,
// and minimise, maximise and close; a bar of a window that keeps its size has only close.
// Dragging it past the desktop's drag distance moves the window, a double click maximises
// or restores it, and a right click, or a click on the icon, opens the window menu.
class TCaptionBar : public QWidget {
public:
    static constexpr int BarHeight = 22;

    TCaptionBar(QWidget* window, bool sizeable = true);

    void SetCaption(const QString& caption);
    // Where add-ons put their title-bar buttons, left of the system buttons.
    QHBoxLayout* ButtonRow() const { return buttonRow_; }
    // Follows the window's maximised state on the maximise button.
    void UpdateState();
    // The window menu, opened at a point of the desktop.
    void ShowWindowMenu(const QPoint& at);

protected:
    // Shows the window's icon, which is the application's while the window has none.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ToggleMaximized();
    void ShowCaption();
    void ShowIcon();

    QWidget* window_;
    bool sizeable_;
    QLabel* icon_;
    QLabel* caption_;
    QString captionText_;
    QHBoxLayout* buttonRow_;
    QToolButton* minimize_;
    QToolButton* maximize_;
    QToolButton* close_;
    // Where a left press that may become a move began, on the desktop.
    std::optional<QPoint> pressedAt_;
};
