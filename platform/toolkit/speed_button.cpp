#include "platform/toolkit/speed_button.h"

#include "platform/toolkit/control.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    Font.OnChange = [this] {
        setFont(Font.ToQFont());
        QPalette palette = this->palette();
        palette.setColor(QPalette::ButtonText, ToQColor(Font.Color()));
        setPalette(palette);
    };
    Font.OnChange();
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            RunEventHandler(OnClick);
    });
}
