/*
 * Applies the strip's switches to the capture timer and window style, and holds two timer handlers
 * that each run once.
 */
#include "app/unit1.h"

void TForm1::nieMouseMove() {
    T->SetEnabled(!nie->Checked());
    Form1->SetFocus();
}

void TForm1::zwMouseUp() {
    SetFormStyle(zw->Checked() ? fsStayOnTop : fsNormal);
}

void TForm1::zaTimer() {
    SetFormStyle(zw->Checked() ? fsStayOnTop : fsNormal);
    za->SetEnabled(false);
}

void TForm1::TtTimer() {
    FormTrayIcon1->MinimizeToTray();
    Tt->SetEnabled(false);
}
