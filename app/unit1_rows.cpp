#include "app/unit1.h"

#include <algorithm>
#include <cstdint>

void TForm1::LbMeasureItem(TListBox*, int, int& height) {
    // Every row is as high as a "0" in the list font enlarged by the spacing; the row's
    // own text plays no part.
    TCanvas& canvas = Lb->Canvas;
    canvas.Font.SetName(Lb->Font.Name());
    // Summed wide, as a stored spacing may reach past the 32-bit range, and kept within the
    // sizes that the font system draws.
    const std::int64_t points = static_cast<std::int64_t>(Lb->Font.Size()) + ItemSpacing;
    canvas.Font.SetSize(static_cast<int>(
        std::clamp<std::int64_t>(points, -TFont::MaxPixelSize, TFont::MaxPixelSize)));
    height = canvas.TextHeight("0");
}

void TForm1::LbDrawItem(TListBox*, int index, const TRect& rect, TOwnerDrawState) {
    TCanvas& canvas = Lb->Canvas;
    canvas.FillRect(rect);
    canvas.Font.SetName(Lb->Font.Name());
    canvas.Font.SetSize(Lb->Font.Size());
    canvas.TextOut(rect.Left, rect.Top, Lb->Items().Get(index));
}
