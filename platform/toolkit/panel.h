#pragma once

#include "platform/graphics/colors.h"

#include <QWidget>

enum class TBevelCut { bvNone, bvRaised };

// A plain container painted in its colour, with a one-pixel raised bevel by default.
class TPanel : public QWidget {
public:
    explicit TPanel(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TBevelCut BevelOuter() const { return bevel_; }
    void SetBevelOuter(TBevelCut bevel);

    int Left() const { return x(); }
    void SetLeft(int left) { move(left, y()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor color_ = clBtnFace;
    TBevelCut bevel_ = TBevelCut::bvRaised;
};
