#pragma once

#include "platform/graphics/font.h"

#include <QLineEdit>

// A one-line text field.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);

    TFont Font;
};
