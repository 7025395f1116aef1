#pragma once

#include "controls/kiv_fancy_button.h"
#include "platform/packs/sc_float_spin_edit.h"
#include "platform/toolkit/bit_btn.h"
#include "platform/toolkit/color_dialog.h"
#include "platform/toolkit/edit.h"
#include "platform/toolkit/font_dialog.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/group_box.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/speed_button.h"

// The borderless settings window: it edits the main window's list and notepad fonts and
// colours and the row spacing in place, and holds nothing of its own.
class TForm5 : public TForm {
public:
    TForm5();

    TPanel* Panel1 = nullptr;
    TKivFancyButton* KivFancyButton1 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TImage* Image1 = nullptr;
    TGroupBox* l = nullptr; // the page "Lista": the list's font, colours and row spacing
    TLabel* Label1 = nullptr;
    TSpeedButton* Cz = nullptr; // "Zmień": the list font
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label7 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TEdit* C = nullptr;            // the list font's name
    TSCFloatSpinEdit* R = nullptr; // the list font's size
    TSCFloatSpinEdit* P = nullptr; // the row spacing, in points
    TGroupBox* l3 = nullptr;       // holds the two page buttons
    TBitBtn* li = nullptr;         // "Lista": shows the page l
    TBitBtn* no = nullptr;         // "Notatnik": shows the page l2
    TGroupBox* l2 = nullptr;       // the page "Notatnik": the notepad's font and colours
    TLabel* Label8 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TLabel* Label12 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TEdit* c2 = nullptr;            // the notepad font's name
    TSCFloatSpinEdit* r2 = nullptr; // the notepad font's size
    TColorDialog k;                 // the colour dialog of all four "Zmień" colour buttons
    TFontDialog FontDialog1;

    void Image1Click();
    void FormShow();
    // Bound to the window, the title bar and the field labels and boxes; the sender
    // plays no part.
    void lMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void CzClick();
    void RChange();
    void SpeedButton1Click();
    void PChange();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void r2Change();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void noClick();
    void liClick();
};

// Builds the settings window's components with the values of its layout.
void BuildForm5Layout(TForm5& form);

extern TForm5* Form5;
