/*
 * Carries out the list commands of the strip and the popup menu, moving text between list, notepad
 * and clipboard.
 */
#include "app/unit1.h"

#include "platform/toolkit/clipboard.h"

void TForm1::KasujClick() {
    Lb->Items().Clear();
}

// Sorting is on just long enough to order the present rows; rows added later are not kept in
// order.
void TForm1::BitBtn3Click() {
    Lb->SetSorted(true);
    Lb->SetSorted(false);
}

void TForm1::Nadpisz1Click() {
    Lb->Items().Put(Lb->ItemIndex(), Memo1->Text());
}

void TForm1::Usu1Click() {
    Lb->DeleteSelected();
}

void TForm1::DodajdoNotatnika1Click() {
    Memo1->Lines().Add(Lb->Items().Get(Lb->ItemIndex()));
}

void TForm1::DodajzNotatnika1Click() {
    Lb->Items().Add(Memo1->Text());
}

void TForm1::Dodajtextdoschowka2Click() {
    Lb->Items().Add(Clipboard()->AsText());
}

void TForm1::Dodajtextdoschowka1Click() {
    Clipboard()->SetAsText(Lb->Items().Get(Lb->ItemIndex()));
}
