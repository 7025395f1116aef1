#include "windows/unit3.h"

TLice2* Lice2 = nullptr;
