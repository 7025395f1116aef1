#pragma once

#include <QCheckBox>

#include <functional>

// A check box; setting its state from code runs no event. The mouse events run after the
// box has changed its state.
class TCheckBox : public QCheckBox {
public:
    explicit TCheckBox(QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    std::function<void()> OnMouseMove;
    std::function<void()> OnMouseUp;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
