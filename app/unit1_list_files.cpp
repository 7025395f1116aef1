#include "app/unit1.h"

#include "platform/base/in_parts.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/command_line.h"
#include "platform/toolkit/file_system.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const QByteArray Marker("#*#");
const QByteArray LineBreak("\r\n");
// What follows an entry's text in a list file: its line break and the marker line.
const QByteArray Record("\r\n#*#\r\n");

// Puts the part of the piece, which stands at the offset of the text, that falls in [from, to).
void CopyClipped(char* text, qsizetype at, QByteArrayView piece, qsizetype from, qsizetype to) {
    const qsizetype begin = std::max(at, from);
    const qsizetype end = std::min(at + piece.size(), to);
    if (begin < end)
        std::memcpy(text + begin, piece.data() + (begin - at), static_cast<size_t>(end - begin));
}

// Every row's text followed by its record end, in one exactly sized piece, made by several
// threads at once: most of its cost is the kernel handing out fresh pages.
QByteArray ListFileText(const TListBoxStrings& rows) {
    const int count = rows.GetCount();
    std::vector<qsizetype> ends(static_cast<size_t>(count));
    qsizetype size = 0;
    for (int i = 0; i < count; ++i) {
        size += rows.Bytes(i).size() + Record.size();
        ends[static_cast<size_t>(i)] = size;
    }
    QByteArray text(size, Qt::Uninitialized);
    char* const out = text.data();
    InParts(size, [&](qsizetype from, qsizetype to) {
        auto i = static_cast<int>(std::upper_bound(ends.begin(), ends.end(), from) - ends.begin());
        for (; i < count; ++i) {
            const QByteArrayView row = rows.Bytes(i);
            const qsizetype start = ends[static_cast<size_t>(i)] - row.size() - Record.size();
            if (start >= to)
                break;
            CopyClipped(out, start, row, from, to);
            CopyClipped(out, start + row.size(), Record, from, to);
        }
    });
    return text;
}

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
    WriteFileBytes(SaveDialog1.FileName, ListFileText(Lb->Items()));
}

void TForm1::wcClick() {
    if (OpenDialog1.FileName.isEmpty())
        OpenDialog1.FileName = ListFolder() + "Lista";
    if (!OpenDialog1.Execute())
        return;
    TListBoxStrings& rows = Lb->Items();
    rows.Clear();
    // Each row is measured as it comes; the list's scroll bar and repaint wait for the end.
    rows.BeginUpdate();
    const auto ended = qScopeGuard([&rows] { rows.EndUpdate(); });
    const QByteArray text = ReadFileBytes(OpenDialog1.FileName);
    // An entry is its lines, each followed by CR LF. While the file itself ends them so, the
    // entry is the file's bytes from its first line to its marker line, taken as they stand.
    qsizetype first = -1;
    bool rebuilt = false;
    QByteArray entry;
    TextLines lines(text);
    while (lines.Next()) {
        const QByteArrayView line = lines.Line();
        if (line == Marker) {
            if (rebuilt)
                rows.Add(entry);
            else if (first < 0)
                rows.AddBytes({});
            else
                rows.AddBytes(QByteArrayView(text).sliced(first, lines.Start() - first));
            first = -1;
            rebuilt = false;
            entry.clear();
            continue;
        }
        if (first < 0)
            first = lines.Start();
        if (!rebuilt && !lines.EndedByCrLf()) {
            rebuilt = true;
            entry = text.sliced(first, lines.Start() - first);
        }
        if (rebuilt) {
            entry += line;
            entry += LineBreak;
        }
    }
}
