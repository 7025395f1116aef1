#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/toolkit/mouse_input.h"

#include <QGroupBox>

// A framed box holding controls: an etched frame whose top line runs through the middle of
// the caption, which stands on it at the left, on the box's own face.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TFont Font;

    TMouseDownEvent OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clBtnFace;
};
