#include "app/unit1.h"

#include "platform/toolkit/printer_text.h"

namespace {
// A displayed line is read into a buffer of this many characters.
constexpr int LineBuffer = 4096;
} // namespace

void TForm1::Button1Click() {
    dr->Click();
}

// The count is taken once; each line is read when its turn comes.
void TForm1::drClick() {
    TPrinterTextFile printed;
    printed.Rewrite();
    Printer().SetFont(Memo1->Font);
    const int count = Memo1->DisplayedLineCount();
    for (int i = 0; i < count; ++i)
        printed.Writeln(Memo1->DisplayedLine(i, LineBuffer));
    printed.CloseFile();
}
