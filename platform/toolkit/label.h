#pragma once

#include "platform/graphics/font.h"
#include "platform/toolkit/mouse_input.h"

#include <QLabel>

#include <functional>

// A static text on its parent's background. It sizes itself to its caption unless AutoSize
// is off; it takes no focus, and a press on it goes to it alone, never to its parent.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    TFont Font;

    std::function<void()> OnClick;
    TMouseDownEvent OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyFont();
    void Fit();

    bool autoSize_ = true;
};
