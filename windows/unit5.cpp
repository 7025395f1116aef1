#include "windows/unit5.h"

TForm5* Form5 = nullptr;
