#pragma once

#include "platform/graphics/font.h"

#include <QAbstractSpinBox>

#include <functional>

// A number field with spin buttons and no bounds. Value is the number its text shows, 0 when
// the text is empty or no number; each step (the buttons, the Up and Down keys, the wheel,
// ten for Page Up and Page Down) adds 1. OnChange runs at every change of the text: typing,
// a step, a Value write that shows another text, and the rewriting of the text in the
// number format when the field loses the focus.
class TSCFloatSpinEdit : public QAbstractSpinBox {
public:
    explicit TSCFloatSpinEdit(QWidget* parent = nullptr);

    double Value() const;
    // Shows the number with the decimals it has, in the user's number format.
    void SetValue(double value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

    TFont Font;

    std::function<void()> OnChange;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowText(const QString& text);
};
