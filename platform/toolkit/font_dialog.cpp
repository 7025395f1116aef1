#include "platform/toolkit/font_dialog.h"

#include "platform/system/system.h"
#include "platform/toolkit/application.h"

bool TFontDialog::Execute() {
    ChooseFontData data{
        Font.Name(),  Font.Height(), Font.Style(), Font.Charset(), ColorToRGB(Font.Color()),
        DialogOwner()};
    const TColor offered = data.Color;
    if (!ChooseFont(data))
        return false;
    Font.SetName(data.FaceName);
    Font.SetHeight(data.Height);
    Font.SetStyle(data.Style);
    Font.SetCharset(data.CharSet);
    // A colour left as offered stays the font's own, a system colour included.
    if (data.Color != offered)
        Font.SetColor(data.Color);
    return true;
}
