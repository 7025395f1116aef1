#pragma once

#include "platform/graphics/colors.h"

#include <QWidget>

class TAlignArea;

// A bar between two docked controls that shares their height. Dragging the control above
// to MinSize pixels or less closes it to 0; the control filling the rest keeps at least
// MinSize pixels. A hatched line shows the new place while dragging.
class TSplitter : public QWidget {
public:
    static constexpr int MinSize = 30;

    explicit TSplitter(TAlignArea* parent);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The height that the control above gets for a drag that ends dy pixels away.
    int NewSize(int dy) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TAlignArea* area_;
    TColor color_ = clBtnFace;
    QWidget* line_ = nullptr;
    int pressY_ = 0;
};
