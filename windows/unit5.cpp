#include "windows/unit5.h"

#include "platform/graphics/canvas.h"
#include "platform/system/system.h"
#include "windows/edited_window.h"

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
    EditedWindow().Lb.SetStyle(lbStandard);
    EditedWindow().Lb.SetStyle(lbOwnerDrawVariable);
}

void RunFontDialog(TForm5& form, TFont& target, TEdit* nameField) {
    form.FontDialog1.Font.Assign(target);
    if (!form.FontDialog1.Execute())
        return;
    target.Assign(form.FontDialog1.Font);
    nameField->setText(DisplayText(target.Name()));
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
    C->setText(DisplayText(EditedWindow().Lb.Font.Name()));
    R->SetValue(EditedWindow().Lb.Font.Size());
    c2->setText(DisplayText(EditedWindow().Memo1.Font.Name()));
    r2->SetValue(EditedWindow().Memo1.Font.Size());
    P->SetValue(EditedWindow().ItemSpacing);
}

void TForm5::lMouseDown(TMouseButton Button, TShiftState, int, int) {
    if (Button == mbLeft)
        StartSystemMove(this);
}

void TForm5::CzClick() {
    RunFontDialog(*this, EditedWindow().Lb.Font, C);
}

void TForm5::RChange() {
    EditedWindow().Lb.Font.SetSize(Truncated(R->Value()));
}

void TForm5::SpeedButton1Click() {
    RunColorDialog(*this, EditedWindow().Lb.Font.Color(),
                   [](TColor color) { EditedWindow().Lb.Font.SetColor(color); });
}

void TForm5::PChange() {
    EditedWindow().ItemSpacing = Truncated(P->Value());
    RemeasureList();
}

void TForm5::SpeedButton2Click() {
    RunColorDialog(*this, EditedWindow().Lb.Color(), [](TColor color) {
        EditedWindow().Lb.SetColor(color);
        RemeasureList();
    });
}

void TForm5::SpeedButton3Click() {
    RunFontDialog(*this, EditedWindow().Memo1.Font, c2);
}

void TForm5::r2Change() {
    EditedWindow().Memo1.Font.SetSize(Truncated(r2->Value()));
}

void TForm5::SpeedButton4Click() {
    RunColorDialog(*this, EditedWindow().Memo1.Font.Color(),
                   [](TColor color) { EditedWindow().Memo1.Font.SetColor(color); });
}

void TForm5::SpeedButton5Click() {
    RunColorDialog(*this, EditedWindow().Memo1.Color(),
                   [](TColor color) { EditedWindow().Memo1.SetColor(color); });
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
