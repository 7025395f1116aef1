#include "app/unit1.h"
#include "windows/unit3.h"

// Modeless; a window already shown only comes to the front.
void TForm1::Licencja1Click() {
    Lice2->Show();
    Lice2->raise();
    Lice2->activateWindow();
}
