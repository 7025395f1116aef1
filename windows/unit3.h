#pragma once

#include "platform/toolkit/form.h"

// The licence-terms window; hidden until the list's menu shows it.
class TLice2 : public TForm {
public:
    TLice2() = default;
};

extern TLice2* Lice2;
