#include "platform/toolkit/font_dialog.h"

#include "platform/graphics/canvas.h"
#include "platform/system/system.h"
#include "platform/toolkit/application.h"

bool TFontDialog::Execute() {
    const QString offeredFace = DisplayText(Font.Name());
    ChooseFontData data{
        offeredFace,  Font.Height(), Font.Style(), Font.Charset(), ColorToRGB(Font.Color()),
        DialogOwner()};
    const TColor offered = data.Color;
    if (!ChooseFont(data))
        return false;
    // A face left as offered keeps its own bytes.
    if (data.FaceName != offeredFace)
        Font.SetName(data.FaceName.toUtf8());
    Font.SetHeight(data.Height);
    Font.SetStyle(data.Style);
    Font.SetCharset(data.CharSet);
    // A colour left as offered stays the font's own, a system colour included.
    if (data.Color != offered)
        Font.SetColor(data.Color);
    return true;
}
