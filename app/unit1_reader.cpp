#include "app/unit1.h"

#include "platform/system/system.h"

namespace {
const QString ReaderStart = QStringLiteral("Lektor start");
const QString ReaderStop = QStringLiteral("Lektor stop");

// Every event carries this one scan code and the extended-key flag, as the reader expects.
constexpr BYTE ScanCode = 0x45;
constexpr DWORD Pressed = KEYEVENTF_EXTENDEDKEY;
constexpr DWORD Released = KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP;

// Left Ctrl + left Shift + the letter; the modifiers stay down until the release step.
void SendChord(BYTE letter) {
    keybd_event(VK_LCONTROL, ScanCode, Released, 0);
    keybd_event(VK_LCONTROL, ScanCode, Pressed, 0);
    keybd_event(VK_LSHIFT, ScanCode, Released, 0);
    keybd_event(VK_LSHIFT, ScanCode, Pressed, 0);
    keybd_event(letter, ScanCode, Pressed, 0);
    keybd_event(letter, ScanCode, Released, 0);
}

void ReleaseModifiers() {
    keybd_event(VK_LCONTROL, ScanCode, Released, 0);
    keybd_event(VK_LCONTROL, ScanCode, Released, 0);
    keybd_event(VK_LSHIFT, ScanCode, Released, 0);
    keybd_event(VK_LSHIFT, ScanCode, Released, 0);
}
} // namespace

void TForm1::lekClick() {
    if (lek->text() == ReaderStop) {
        SendChord('S');
        ls->SetEnabled(true);
    }
    if (lek->text() == ReaderStart)
        Le->SetEnabled(true);
}

void TForm1::LeTimer() {
    SendChord('D');
    led->SetEnabled(true);
    Le->SetEnabled(false);
}

void TForm1::ledTimer() {
    ReleaseModifiers();
    lek->setText(ReaderStop);
    led->SetEnabled(false);
}

void TForm1::lsTimer() {
    ReleaseModifiers();
    lek->setText(ReaderStart);
    ls->SetEnabled(false);
}
