#pragma once

#include "platform/packs/caption_button.h"

#include <QObject>

class TForm;

// A caption-bar button that rolls the window up to its caption bar and down again. Rolled
// up, the window keeps its real size and place: only the part below the caption bar, the
// top of the frame and RemainHeight + 3 more pixels is cut away, and the frame does not
// resize it.
class TFormRoller : public QObject {
public:
    TFormRoller(TForm* form, int btnOrder, const QString& hintRollUp, const QString& hintRollDown,
                int remainHeight);

    bool RollUp() const { return rolledUp_; }
    void SetRollUp(bool rollUp);

    TCaptionButton* CaptionButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyMask();

    TForm* form_;
    QString hintRollUp_;
    QString hintRollDown_;
    int remainHeight_;
    bool rolledUp_ = false;
};
