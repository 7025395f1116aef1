#include "app/unit1.h"

void TForm1::LbMeasureItem(TListBox*, int, int& height) {
    // Every row is as high as a "0" in the list font enlarged by the spacing; the row's
    // own text plays no part.
    TCanvas& canvas = Lb->Canvas;
    canvas.Font.SetName(Lb->Font.Name());
    canvas.Font.SetSize(Lb->Font.Size() + ItemSpacing);
    height = canvas.TextHeight("0");
}

void TForm1::LbDrawItem(TListBox*, int index, const TRect& rect, TOwnerDrawState) {
    TCanvas& canvas = Lb->Canvas;
    canvas.FillRect(rect);
    canvas.Font.SetName(Lb->Font.Name());
    canvas.Font.SetSize(Lb->Font.Size());
    canvas.TextOut(rect.Left, rect.Top, Lb->Items().Get(index));
}
