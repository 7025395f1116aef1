#pragma once

#include <QRect>
#include <QScrollBar>

#include <array>
#include <optional>

// A scroll bar that repaints for a new range, value or step only when one of its parts moves.
// A list that grows at its end keeps its slider, at its shortest and at the bottom, once it
// holds a few views of rows: a new row then leaves every pixel of the bar as it is, though the
// list passes the bar through a state with the row added and the view not yet moved.
class SteadyScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws from besides the state and palette, whose changes repaint anyway.
    struct Look {
        std::array<QRect, 8> parts;
        bool empty = false;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;
    void Compare();

    std::optional<Look> painted_;
    bool comparing_ = false;
};
