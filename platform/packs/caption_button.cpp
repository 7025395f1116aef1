/*
 * Builds an add-on button and puts it into the form's caption bar by its order; on a form without
 * a caption bar the button stays hidden.
 */
#include "platform/packs/caption_button.h"

#include "platform/toolkit/caption_bar.h"
#include "platform/toolkit/form.h"

TCaptionButton::TCaptionButton(TForm* form, int btnOrder, const QString& hint, const QIcon& glyph)
    : QToolButton(form), btnOrder_(btnOrder) {
    setFixedSize(18, 16);
    setIconSize(QSize(14, 12));
    setFocusPolicy(Qt::NoFocus);
    SetHint(hint);
    SetGlyph(glyph);
    TCaptionBar* bar = form->CaptionBar();
    if (!bar) {
        hide();
        return;
    }
    QHBoxLayout* row = bar->ButtonRow();
    int place = 0;
    // Stops at the first add-on button of lower order and skips other items: with 3 and 1 in the
    // row, 2 goes between them. An equal order is passed, so the newcomer lands to its right.
    while (place < row->count()) {
        const auto* other = dynamic_cast<TCaptionButton*>(row->itemAt(place)->widget());
        if (other && other->BtnOrder() < btnOrder_)
            break;
        ++place;
    }
    row->insertWidget(place, this);
}
