/*
 * Shows a picture in a label, passing it through TransparentGlyph first when asked, and runs
 * OnClick when the left button is released inside it.
 */
#include "platform/toolkit/image.h"

#include "platform/toolkit/bit_btn.h"
#include "platform/toolkit/control.h"

#include <QMouseEvent>
#include <QPixmap>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TImage::SetPicture(const QImage& picture, bool transparent) {
    setPixmap(QPixmap::fromImage(transparent ? TransparentGlyph(picture) : picture));
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps Qt from offering it to the parent.
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnClick)
        RunEventHandler(OnClick);
}
