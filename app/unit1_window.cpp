#include "app/unit1.h"

void TForm1::FormCreate() {
    Lb->Items().Clear();
}

void TForm1::FormCanResize(int&, int&, bool&) {
    // The event comes before the change, so the strip is centred for the old width.
    if (P->Left() >= 0)
        P->SetLeft((P2->width() - P->width()) / 2 + P2->x());
    if (P->Left() < 0)
        P->SetLeft(0);
}
