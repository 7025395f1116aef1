#include "app/unit1.h"

#include "platform/toolkit/application.h"
#include "platform/toolkit/command_line.h"
#include "platform/toolkit/ini_file.h"

#include <algorithm>

namespace {

// Made anew by each handler: nothing is cached between the reads and the writes.
TIniFile SettingsFile() {
    return TIniFile(ExtractFilePath(Application->ExeName()) + QStringLiteral("Ustawienia.ini"));
}

// The key's name in the file's code page: "ł" is the one byte 0xB3.
const QByteArray KolorTla("Kolor t\xB3"
                          "a");

// Each read takes the control's present value as its default, so a key that cannot be
// read leaves what the keys before it left.
template <typename Control>
void LoadLook(const TIniFile& ini, const QByteArray& section, Control& control) {
    TFont& font = control.Font;
    font.SetSize(ini.ReadInteger(section, "Rozmiar czcionki", font.Size()));
    font.SetName(ini.ReadString(section, "Nazwa czcionki", font.Name()));
    font.SetColor(ini.ReadInteger(section, "Kolor czcionki", font.Color()));
    control.SetColor(ini.ReadInteger(section, KolorTla, control.Color()));
    font.SetStyle(static_cast<TFontStyles>(ini.ReadInteger(section, "Font", fsBold)));
    font.SetCharset(static_cast<TFontCharset>(ini.ReadInteger(section, "Skrypt", font.Charset())));
}

// A stored size that the desktop cannot show would leave the window out of reach: it is kept
// within the minimum tracking size and the work area.
int Showable(std::int32_t stored, int least, int most) {
    return std::max(least, std::min(stored, most));
}

// The name goes before the size, unlike the reading order.
template <typename Control>
void SaveLook(TIniFile& ini, const QByteArray& section, const Control& control) {
    const TFont& font = control.Font;
    ini.WriteString(section, "Nazwa czcionki", font.Name());
    ini.WriteInteger(section, "Rozmiar czcionki", font.Size());
    ini.WriteInteger(section, "Kolor czcionki", font.Color());
    ini.WriteInteger(section, KolorTla, control.Color());
    ini.WriteInteger(section, "Font", font.Style());
    ini.WriteInteger(section, "Skrypt", font.Charset());
}

} // namespace

void TForm1::FormShow() {
    const TIniFile ini = SettingsFile();
    LoadLook(ini, "Lista", *Lb);
    LoadLook(ini, "Notatnik", *Memo1);
    nm->SetChecked(ini.ReadBool("Inne", "1", nm->Checked()));
    nie->SetChecked(ini.ReadBool("Inne", "2", nie->Checked()));
    zw->SetChecked(ini.ReadBool("Inne", "3", zw->Checked()));
    const QSize least = MinTrackSize();
    const QSize most = WorkArea().size();
    SetHeight(Showable(ini.ReadInteger("Inne", "4", Height()), least.height(), most.height()));
    SetWidth(Showable(ini.ReadInteger("Inne", "5", Width()), least.width(), most.width()));
    ItemSpacing = ini.ReadInteger("Inne", "6", 4);
    const QByteArray startArgument = ini.ReadString("Inne", "7", {});

    T->SetEnabled(!nie->Checked());
    // Exactly: another letter case or a trailing blank keeps the window in view.
    if (startArgument == "/autorun")
        Tt->SetEnabled(true);
    // Later showings, a restore from the notification area say, read nothing again.
    OnShow = nullptr;
    // Centred for the panel's present width; not raised to 0 here, so a narrow window
    // leaves the strip overhanging both sides until the next resize.
    if (P->Left() >= 0)
        P->SetLeft((P2->width() - P->width()) / 2 + P2->x());
}

void TForm1::FormClose(TCloseAction&) {
    // A refused write escapes, so the close is abandoned with the error box; the next
    // attempt writes again from the first key.
    TIniFile ini = SettingsFile();
    SaveLook(ini, "Lista", *Lb);
    SaveLook(ini, "Notatnik", *Memo1);
    ini.WriteBool("Inne", "1", nm->Checked());
    ini.WriteBool("Inne", "2", nie->Checked());
    ini.WriteBool("Inne", "3", zw->Checked());
    // A maximised or minimised window keeps the last normal size stored.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        ini.WriteInteger("Inne", "4", Height());
        ini.WriteInteger("Inne", "5", Width());
    }
    ini.WriteInteger("Inne", "6", ItemSpacing);
    ini.WriteString("Inne", "7", {});
}
