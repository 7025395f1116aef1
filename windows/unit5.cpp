/*
 * Copies the main window's fonts and row spacing into the fields when the window is shown, then
 * writes edits straight back to Form1, so there is no apply step and closing undoes nothing. The
 * font and colour buttons share two dialog helpers, while the number fields pass through
 * Truncated. The handlers use Form1 unchecked, so it must exist before this window is shown.
 */
#include "windows/unit5.h"

#include "app/unit1.h"
#include "platform/system/system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

TForm5* Form5 = nullptr;

namespace {
// A field's number truncated toward zero; beyond the 32-bit range it stops at the bound.
std::int32_t Truncated(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Casting NaN to an integer is undefined, so it becomes 0 first. Clamping before the cast
    // keeps the rest in range: 12.9 gives 12, -3.7 gives -3 and 3e9 gives 2147483647.
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, low, high)));
}

// The list's window made anew twice: its rows measured again with the present spacing.
void RemeasureList() {
    Form1->Lb->SetStyle(lbStandard);
    Form1->Lb->SetStyle(lbOwnerDrawVariable);
}

// The dialog starts from the target's present font; cancelling it leaves both the target and the
// name field as they were.
void RunFontDialog(TForm5& form, TFont& target, TEdit* nameField) {
    form.FontDialog1.Font.Assign(target);
    if (!form.FontDialog1.Execute())
        return;
    target.Assign(form.FontDialog1.Font);
    nameField->setText(target.Name());
}

template <typename Apply> void RunColorDialog(TForm5& form, TColor current, Apply apply) {
    form.k.Color = current;
    if (form.k.Execute())
        apply(form.k.Color);
}
} // namespace

TForm5::TForm5() : TForm(bsNone) {
    BuildForm5Layout(*this);
}

void TForm5::Image1Click() {
    close();
}

void TForm5::FormShow() {
    C->setText(Form1->Lb->Font.Name());
    R->SetValue(Form1->Lb->Font.Size());
    c2->setText(Form1->Memo1->Font.Name());
    r2->SetValue(Form1->Memo1->Font.Size());
    P->SetValue(Form1->ItemSpacing);
}

void TForm5::lMouseDown(TMouseButton Button, TShiftState, int, int) {
    if (Button == mbLeft)
        StartSystemMove(this);
}

void TForm5::CzClick() {
    RunFontDialog(*this, Form1->Lb->Font, C);
}

void TForm5::RChange() {
    Form1->Lb->Font.SetSize(Truncated(R->Value()));
}

void TForm5::SpeedButton1Click() {
    RunColorDialog(*this, Form1->Lb->Font.Color(),
                   [](TColor color) { Form1->Lb->Font.SetColor(color); });
}

// The new spacing must be stored before the rows are measured again with it.
void TForm5::PChange() {
    Form1->ItemSpacing = Truncated(P->Value());
    RemeasureList();
}

void TForm5::SpeedButton2Click() {
    RunColorDialog(*this, Form1->Lb->Color(), [](TColor color) {
        Form1->Lb->SetColor(color);
        RemeasureList();
    });
}

void TForm5::SpeedButton3Click() {
    RunFontDialog(*this, Form1->Memo1->Font, c2);
}

void TForm5::r2Change() {
    Form1->Memo1->Font.SetSize(Truncated(r2->Value()));
}

void TForm5::SpeedButton4Click() {
    RunColorDialog(*this, Form1->Memo1->Font.Color(),
                   [](TColor color) { Form1->Memo1->Font.SetColor(color); });
}

void TForm5::SpeedButton5Click() {
    RunColorDialog(*this, Form1->Memo1->Color(),
                   [](TColor color) { Form1->Memo1->SetColor(color); });
}

// Counterpart of liClick: between them one page is visible and that page's own button is disabled.
void TForm5::noClick() {
    li->setEnabled(true);
    l->hide();
    l2->show();
    no->setEnabled(false);
}

void TForm5::liClick() {
    li->setEnabled(false);
    l->show();
    l2->hide();
    no->setEnabled(true);
}
