#pragma once

#include "platform/toolkit/form.h"

// The borderless settings window; hidden until the strip's button shows it.
class TForm5 : public TForm {
public:
    TForm5() : TForm(bsNone) {}
};

extern TForm5* Form5;
