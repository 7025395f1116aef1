/*
 * Applies Font to the widget at construction and again at each change Font reports.
 */
#include "platform/toolkit/edit.h"

#include "platform/toolkit/widget_font.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    Font.OnChange = [this] { SetWidgetFont(*this, Font, QPalette::Text); };
    Font.OnChange();
}
