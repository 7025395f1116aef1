/*
 * Rolls a window up by masking it instead of resizing it. A click or a caller reaches SetRollUp,
 * which flips the state, the hint and the glyph and then sets or clears the mask. While rolled up,
 * the event filter renews the mask after a size change and keeps mouse events from the form.
 */
#include "platform/packs/form_roller.h"

#include "platform/toolkit/caption_bar.h"
#include "platform/toolkit/form.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QRegion>

namespace {
// A bar with a triangle pointing up (rolls up) or down (rolls down).
QIcon RollGlyph(bool up) {
    QPixmap pixmap(14, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(2, up ? 1 : 9, 10, 2, Qt::black);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    if (up)
        painter.drawPolygon(QPolygon({QPoint(2, 10), QPoint(11, 10), QPoint(7, 5)}));
    else
        painter.drawPolygon(QPolygon({QPoint(2, 2), QPoint(11, 2), QPoint(7, 7)}));
    return QIcon(pixmap);
}
} // namespace

TFormRoller::TFormRoller(TForm* form, int btnOrder, const QString& hintRollUp,
                         const QString& hintRollDown, int remainHeight)
    : QObject(form), CaptionButton(new TCaptionButton(form, btnOrder, hintRollUp, RollGlyph(true))),
      form_(form), hintRollUp_(hintRollUp), hintRollDown_(hintRollDown),
      remainHeight_(remainHeight) {
    connect(CaptionButton, &QToolButton::clicked, this, [this] { SetRollUp(!rolledUp_); });
    form_->installEventFilter(this);
}

void TFormRoller::SetRollUp(bool rollUp) {
    if (rollUp == rolledUp_)
        return;
    rolledUp_ = rollUp;
    CaptionButton->SetHint(rolledUp_ ? hintRollDown_ : hintRollUp_);
    // Hint and glyph show what the next click does, so they are the opposite of the present state.
    CaptionButton->SetGlyph(RollGlyph(!rolledUp_));
    if (rolledUp_) {
        // Mouse moves stop reaching the form from here on, so a sizing cursor set on the frame
        // would otherwise stay.
        form_->unsetCursor();
        ApplyMask();
    } else {
        form_->clearMask();
    }
}

void TFormRoller::ApplyMask() {
    const TCaptionBar* bar = form_->CaptionBar();
    // QRect's bottom() is the last row inside, hence the 1: a bar at y 4 with height 20 gives 24,
    // and with remainHeight_ 10 the mask is 37 pixels high.
    const int captionBottom = bar ? bar->geometry().bottom() + 1 : TForm::FrameWidth;
    form_->setMask(QRegion(0, 0, form_->width(), captionBottom + 3 + remainHeight_));
}

bool TFormRoller::eventFilter(QObject* watched, QEvent* event) {
    if (!rolledUp_ || watched != form_)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        // The mask has a fixed width, so a wider form would be cut off at its old right edge. The
        // event still goes on to the form.
        ApplyMask();
        return false;
    // The form itself takes the mouse only on its frame: rolled up, the frame sizes nothing.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}
