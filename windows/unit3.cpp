#include "windows/unit3.h"

#include "platform/system/system.h"
#include "windows/licence_values.h"

TLice2* Lice2 = nullptr;

namespace {
// Only the build's own addresses are ever opened, never a text from the window.
void OpenLink(TLice2& form, const QByteArray& link) {
    ShellExecuteA(static_cast<HWND>(form.winId()), "open", link, SW_SHOWMAXIMIZED);
}
} // namespace

TLice2::TLice2() : TForm(bsSingle) {
    BuildLice2Layout(*this);
}

void TLice2::Label3Click() {
    OpenLink(*this, QByteArray("mailto:") + AuthorMail + "?subject=");
}

void TLice2::Label4Click() {
    OpenLink(*this, HomePage);
}
