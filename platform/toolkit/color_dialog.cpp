/*
 * Copies both colour settings into the request, and back only after a confirm.
 */
#include "platform/toolkit/color_dialog.h"

#include "platform/system/system.h"

bool TColorDialog::Execute() {
    ChooseColorData data{ColorToRGB(Color), customColors_};
    if (!ChooseColor(data))
        return false;
    Color = data.Color;
    customColors_ = data.CustomColors;
    return true;
}
