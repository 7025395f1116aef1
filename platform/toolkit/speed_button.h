#pragma once

#include "platform/graphics/font.h"

#include <QToolButton>

#include <functional>

// A button that never takes the focus; a flat one shows its edge only under the mouse.
class TSpeedButton : public QToolButton {
public:
    explicit TSpeedButton(QWidget* parent = nullptr);

    void SetFlat(bool flat) { setAutoRaise(flat); }

    TFont Font;

    std::function<void()> OnClick;
};
