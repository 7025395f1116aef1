/*
 * Constructs the main window, creating the popup menu before BuildForm1Layout, which fills it.
 */
#include "app/unit1.h"

TForm1* Form1 = nullptr;
std::int32_t ListClicked = 0;

TForm1::TForm1() : popupMenu_(std::make_unique<TPopupMenu>()) {
    PopupMenu1 = popupMenu_.get();
    BuildForm1Layout(*this);
}
