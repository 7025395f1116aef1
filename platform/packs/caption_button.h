#pragma once

#include <QIcon>
#include <QString>
#include <QToolButton>

class TForm;

// An add-on's button in a window's caption bar, left of the system buttons: the lower its
// order, the nearer to them. Its hint is its tooltip.
class TCaptionButton : public QToolButton {
public:
    TCaptionButton(TForm* form, int btnOrder, const QString& hint, const QIcon& glyph);

    int BtnOrder() const { return btnOrder_; }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint) { setToolTip(hint); }
    void SetGlyph(const QIcon& glyph) { setIcon(glyph); }

private:
    int btnOrder_;
};
