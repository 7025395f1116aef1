#pragma once

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

// The window's own caption bar: icon, caption, a row for title-bar buttons of add-ons,
// and minimise, maximise and close; a bar of a window that keeps its size has only close.
// Dragging it moves the window.
class TCaptionBar : public QWidget {
public:
    static constexpr int BarHeight = 22;

    TCaptionBar(QWidget* window, bool sizeable = true);

    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);
    // Where add-ons put their title-bar buttons, left of the system buttons.
    QHBoxLayout* ButtonRow() const { return buttonRow_; }
    // Follows the window's maximised state on the maximise button.
    void UpdateState();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ToggleMaximized();

    QWidget* window_;
    bool sizeable_;
    QLabel* icon_;
    QLabel* caption_;
    QHBoxLayout* buttonRow_;
    QToolButton* minimize_;
    QToolButton* maximize_;
    QToolButton* close_;
};
