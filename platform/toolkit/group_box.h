#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/toolkit/mouse_input.h"

#include <QGroupBox>

// A framed box with a caption at its top edge, holding controls.
class TGroupBox : public QGroupBox {
public:
    explicit TGroupBox(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    TFont Font;

    TMouseDownEvent OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TColor color_ = clBtnFace;
};
