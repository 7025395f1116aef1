#include "platform/toolkit/color_dialog.h"

#include "platform/system/system.h"
#include "platform/toolkit/application.h"

bool TColorDialog::Execute() {
    ChooseColorData data{ColorToRGB(Color), customColors_, DialogOwner()};
    if (!ChooseColor(data))
        return false;
    Color = data.Color;
    customColors_ = data.CustomColors;
    return true;
}
