#include "platform/toolkit/edit.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    Font.OnChange = [this] {
        setFont(Font.ToQFont());
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, ToQColor(Font.Color()));
        setPalette(palette);
    };
    Font.OnChange();
}
