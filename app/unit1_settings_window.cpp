#include "app/unit1.h"
#include "windows/edited_window.h"
#include "windows/unit5.h"

// Modeless; a window already shown only comes to the front, without its showing handler.
void TForm1::BitBtn2Click() {
    Form5->Show();
    Form5->raise();
    Form5->activateWindow();
}

TEditedWindow EditedWindow() {
    return {*Form1->Lb, *Form1->Memo1, Form1->ItemSpacing};
}
