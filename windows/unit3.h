#pragma once

#include "platform/toolkit/bevel.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/memo.h"

// The licence-terms window: the terms of use, and links to the author's mail and the
// program's home page.
class TLice2 : public TForm {
public:
    TLice2();

    TBevel* Bevel1 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TMemo* Memo1 = nullptr;

    void Label3Click();
    void Label4Click();
};

// Builds the licence-terms window's components with the values of its layout.
void BuildLice2Layout(TLice2& form);

extern TLice2* Lice2;
