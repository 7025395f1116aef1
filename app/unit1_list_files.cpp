#include "app/unit1.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/command_line.h"
#include "platform/toolkit/file_system.h"

#include <QScopeGuard>

namespace {
const QByteArray Marker("#*#");
// What follows an entry's text in a list file: its line break and the marker line.
const QByteArray Record("\r\n#*#\r\n");

QString ListFolder() {
    return ExtractFilePath(Application->ExeName()) + "Save/";
}
} // namespace

void TForm1::k() {
    z->Click();
}

void TForm1::AnyadirClick() {
    wc->Click();
}

void TForm1::zClick() {
    if (!DirectoryExists(ListFolder()))
        MkDir(ListFolder());
    if (SaveDialog1.FileName.isEmpty())
        SaveDialog1.FileName = ListFolder() + "Lista";
    if (!SaveDialog1.Execute())
        return;
    // Nothing of a failed save may reach a later save or load.
    const auto emptied = qScopeGuard([this] { Memo2->Clear(); });
    // Memo2's text after adding each row and then the marker as lines, made in one piece.
    const TStrings& rows = Lb->Items();
    const int count = rows.GetCount();
    qsizetype size = 0;
    for (int i = 0; i < count; ++i)
        size += rows.Get(i).size() + Record.size();
    QByteArray text;
    text.reserve(size);
    for (int i = 0; i < count; ++i) {
        text += rows.Get(i);
        text += Record;
    }
    Memo2->SetText(text);
    Memo2->Lines().SaveToFile(SaveDialog1.FileName);
}

void TForm1::wcClick() {
    if (OpenDialog1.FileName.isEmpty())
        OpenDialog1.FileName = ListFolder() + "Lista";
    if (!OpenDialog1.Execute())
        return;
    Lb->Items().Clear();
    // Each row is measured as it comes; the list's scroll bar and repaint wait for the end.
    Lb->Items().BeginUpdate();
    const auto emptied = qScopeGuard([this] {
        Lb->Items().EndUpdate();
        Lb2->Items().Clear();
        Memo2->Clear();
    });
    TStrings& lines = Lb2->Items();
    lines.LoadFromFile(OpenDialog1.FileName);
    for (int i = 0; i < lines.GetCount(); ++i) {
        const QByteArray line = lines.Get(i);
        if (line == Marker) {
            Lb->Items().Add(Memo2->Text());
            Memo2->Clear();
        } else {
            Memo2->Lines().Add(line);
        }
    }
}
