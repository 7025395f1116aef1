/*
 * Applies its Font to the button at each change and passes clicks to OnClick through
 * RunEventHandler.
 */
#include "platform/toolkit/speed_button.h"

#include "platform/toolkit/control.h"
#include "platform/toolkit/widget_font.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    Font.OnChange = [this] { SetWidgetFont(*this, Font, QPalette::ButtonText); };
    // Called once by hand to show the initial font.
    Font.OnChange();
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            RunEventHandler(OnClick);
    });
}
