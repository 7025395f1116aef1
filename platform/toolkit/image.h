#pragma once

#include <QImage>
#include <QLabel>

#include <functional>

// A picture on its parent's background; a transparent one leaves out the pixels of its
// bottom-left pixel's colour.
class TImage : public QLabel {
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture, bool transparent);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
