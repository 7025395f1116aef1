/*
 * Adds changed clipboard text to the list on each tick and puts a clicked row back on the
 * clipboard, with ListClicked keeping that row from being added again.
 */
#include "app/unit1.h"

#include "clipboard/klip.h"
#include "platform/toolkit/clipboard.h"

void TForm1::TTimer() {
    CurrentText = ClipInstance()->ReadText();
    if (LastText != CurrentText && ListClicked != 1) {
        Lb->Items().Add(CurrentText);
        Lb->SetItemIndex(Lb->Items().GetCount() - 1);
    }
    LastText = CurrentText;
    ListClicked = 0;
}

void TForm1::LbClick() {
    ListClicked = 1;
    const int index = Lb->ItemIndex();
    if (!nm->Checked()) {
        Memo1->Clear();
        Memo1->Lines().Add(Lb->Items().Get(index));
    }
    // Until a tick has read some text, a click leaves the clipboard alone.
    if (!LastText.isEmpty())
        Clipboard()->SetAsText(Lb->Items().Get(index));
}
