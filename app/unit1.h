#pragma once

#include "platform/packs/app_auto_run.h"
#include "platform/packs/form_roller.h"
#include "platform/packs/form_tray_icon.h"
#include "platform/toolkit/bit_btn.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/check_box.h"
#include "platform/toolkit/file_dialogs.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/list_box.h"
#include "platform/toolkit/memo.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/popup_menu.h"
#include "platform/toolkit/splitter.h"
#include "platform/toolkit/timer.h"

#include <QByteArray>

#include <cstdint>

// The main window: the history list, the notepad and the strip of buttons above them.
class TForm1 : public TForm {
public:
    TForm1();

    TPanel* P2 = nullptr; // the top bar that holds the button strip
    TPanel* P = nullptr;  // the button strip, centred in P2
    TBitBtn* BitBtn4 = nullptr;
    TBitBtn* BitBtn5 = nullptr;
    TBitBtn* BitBtn6 = nullptr;
    TBitBtn* BitBtn7 = nullptr;
    TBitBtn* lek = nullptr; // "Lektor start" / "Lektor stop": the reader key chords
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TCheckBox* nm = nullptr;  // checked: a list click leaves the notepad alone
    TCheckBox* nie = nullptr; // checked: nothing is captured from the clipboard
    TCheckBox* zw = nullptr;  // checked: always on top
    TListBox* Lb = nullptr;
    TSplitter* Splitter2 = nullptr;
    TMemo* Memo1 = nullptr;
    TListBox* Lb2 = nullptr;
    TMemo* Memo2 = nullptr;
    TButton* z = nullptr;  // hidden; its click saves the list
    TButton* dr = nullptr; // hidden; its click prints the notepad
    TButton* wc = nullptr; // hidden; its click loads a list file
    TSaveDialog SaveDialog1;
    TOpenDialog OpenDialog1;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Nadpisz1 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* Usu1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* DodajdoNotatnika1 = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* DodajzNotatnika1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Dodajtextdoschowka2 = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* Dodajtextdoschowka1 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* Licencja1 = nullptr;
    TFormTrayIcon* FormTrayIcon1 = nullptr;
    TFormRoller* FormRoller1 = nullptr;
    TAppAutoRun* AppAutoRun1 = nullptr;
    ::TTimer* T = nullptr;   // 500 ms: the capture tick
    ::TTimer* za = nullptr;  // 100 ms, once: applies always-on-top from zw
    ::TTimer* Tt = nullptr;  // 10 ms, once: sends the window to the notification area
    ::TTimer* Le = nullptr;  // 5 ms, once: sends the reader's start chord, arms led
    ::TTimer* led = nullptr; // 5 ms, once: releases the modifiers, caption "Lektor stop"
    ::TTimer* ls = nullptr;  // 5 ms, once: releases the modifiers, caption "Lektor start"

    void FormCreate();
    void FormShow();
    void FormClose(TCloseAction& action);
    void FormCanResize(int& newWidth, int& newHeight, bool& resize);
    void LbMeasureItem(TListBox* control, int index, int& height);
    void LbDrawItem(TListBox* control, int index, const TRect& rect, TOwnerDrawState state);
    // The capture tick of the timer T.
    void TTimer();
    void LbClick();
    // Some handlers bear the names of controls that the window does not have; the comment
    // names the button each one serves.
    void k();            // BitBtn6 "Zapisz": clicks z
    void AnyadirClick(); // BitBtn5 "Wczytaj": clicks wc
    void zClick();
    void wcClick();
    void nieMouseMove();
    void zwMouseUp();
    void zaTimer();
    void TtTimer();
    // The reader key chords.
    void lekClick();
    void LeTimer();
    void ledTimer();
    void lsTimer();
    // Printing the notepad.
    void Button1Click(); // BitBtn1 "Drukuj": clicks dr
    void drClick();
    // Show the settings window and the licence-terms window.
    void BitBtn2Click();
    void Licencja1Click();
    // The strip's "Kasuj listę" and "Sortuj" and the items of the list's menu.
    void KasujClick();   // BitBtn4 "Kasuj listę"
    void BitBtn3Click(); // BitBtn7 "Sortuj"
    void Nadpisz1Click();
    void Usu1Click();
    void DodajdoNotatnika1Click();
    void DodajzNotatnika1Click();
    void Dodajtextdoschowka2Click();
    void Dodajtextdoschowka1Click();

    QByteArray LastText;
    QByteArray CurrentText;
    std::int32_t ItemSpacing = 0;

private:
    std::unique_ptr<TPopupMenu> popupMenu_;
};

// Builds the main window's components with the values of its layout.
void BuildForm1Layout(TForm1& form);

extern TForm1* Form1;
// 1 when the user has selected a list row since the last capture tick.
extern std::int32_t ListClicked;
