#pragma once

#include "platform/system/common_dialogs.h"
#include "platform/system/file_dialog_request.h"
#include "platform/system/keyboard.h"
#include "platform/system/printing.h"
#include "platform/system/types.h"

#include <QByteArray>
#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

enum class MessageIcon { None, Error, Warning, Information };

// The system services the program calls. The real program installs the X11 desktop at
// start-up; tests install the simulated one.
class SystemBackend {
public:
    virtual ~SystemBackend() = default;

    // Clipboard: an open can fail while another program holds the clipboard; data of a
    // format is 0 when the clipboard is not open or holds no such format.
    virtual BOOL OpenClipboard(HWND owner) = 0;
    virtual BOOL CloseClipboard() = 0;
    virtual BOOL EmptyClipboard() = 0;
    virtual HANDLE GetClipboardData(UINT format) = 0;
    virtual HANDLE SetClipboardData(UINT format, HANDLE data) = 0;
    virtual UINT EnumClipboardFormats(UINT format) = 0;
    // Runs changed on the user-interface thread soon after anything that may make the
    // clipboard read otherwise: another program's copy, this program's write, an owner's late
    // answer. Replaces the former watcher; an empty one stops watching.
    virtual void WatchClipboard(std::function<void()> changed) = 0;
    // False while the clipboard may read otherwise without the watcher being told.
    virtual bool ClipboardWatched() = 0;

    // Memory handles: a lock gives the block's address, or nil.
    virtual const char* GlobalLock(HGLOBAL block);
    virtual BOOL GlobalUnlock(HGLOBAL block);

    virtual LRESULT DefWindowProcA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    // The running program file's full path.
    virtual QString ModuleFileName();

    // A modal box with one OK button over the window it belongs to (none: the desktop);
    // runs its own loop, so timers go on meanwhile.
    virtual void MessageBoxOk(QWidget* owner, const QString& caption, const QString& text,
                              MessageIcon icon) = 0;

    // A modal file dialog; runs its own loop, so timers go on meanwhile. The name the user
    // confirmed, or nothing when the dialog was cancelled.
    virtual std::optional<QString> FileDialog(const FileDialogRequest& request) = 0;
    // Injects one key event into the desktop's keyboard input; reports nothing.
    virtual void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo) = 0;

    // The system's default printer when it is one of the installed printers, else empty.
    virtual QString DefaultPrinter() = 0;
    // Opens the printer and starts a document on its first page; null when the printer
    // cannot be opened. The job calls abort while it is spooled.
    virtual std::unique_ptr<PrintJob> StartDocA(const QString& printer, const QString& documentName,
                                                AbortProc abort) = 0;

    // The notification area: whether the desktop has one, and this program's one icon in
    // it. Showing an icon that is there already changes only its picture and tooltip;
    // onClick runs at each left click on it, a press and its release both on the icon. The
    // icon stays shown across notification areas: it comes back in one that appears after
    // the former went away.
    virtual bool TrayAvailable() = 0;
    virtual void ShowTrayIcon(const QIcon& icon, const QString& tip,
                              std::function<void()> onClick) = 0;
    virtual void RemoveTrayIcon() = 0;
    // Runs changed whenever a notification area appears or goes away, with whether there is
    // one now; replaces the former watcher, and an empty one stops watching.
    virtual void WatchTray(std::function<void(bool available)> changed) = 0;

    // The modal font and colour dialogs; they run their own loops, so timers go on
    // meanwhile. True when the user confirmed; data then holds the choice.
    virtual BOOL ChooseFont(ChooseFontData& data) = 0;
    virtual BOOL ChooseColor(ChooseColorData& data) = 0;

    // Hands a document or a link to the desktop's program for it, with the verb "open";
    // never waits for that program. False when the desktop did not take it.
    virtual BOOL ShellExecuteA(HWND parent, const QByteArray& operation, const QByteArray& file,
                               int showCommand) = 0;

    // Keeps the window above the others, or lets it back into the normal order, on the
    // window as it is: shown or hidden, it is never made anew.
    virtual void SetStayOnTop(QWidget* window, bool onTop) = 0;

    // The system moves the window with the mouse while the pressed left button is held, as
    // when its caption bar is dragged.
    virtual void StartSystemMove(QWidget* window) = 0;
};

void InstallSystem(std::unique_ptr<SystemBackend> backend);
SystemBackend& CurrentSystem();

inline BOOL OpenClipboard(HWND owner) {
    return CurrentSystem().OpenClipboard(owner);
}
inline BOOL CloseClipboard() {
    return CurrentSystem().CloseClipboard();
}
inline BOOL EmptyClipboard() {
    return CurrentSystem().EmptyClipboard();
}
inline HANDLE GetClipboardData(UINT format) {
    return CurrentSystem().GetClipboardData(format);
}
inline HANDLE SetClipboardData(UINT format, HANDLE data) {
    return CurrentSystem().SetClipboardData(format, data);
}
inline UINT EnumClipboardFormats(UINT format) {
    return CurrentSystem().EnumClipboardFormats(format);
}
inline const char* GlobalLock(HGLOBAL block) {
    return CurrentSystem().GlobalLock(block);
}
inline BOOL GlobalUnlock(HGLOBAL block) {
    return CurrentSystem().GlobalUnlock(block);
}
inline LRESULT DefWindowProcA(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    return CurrentSystem().DefWindowProcA(window, msg, wParam, lParam);
}
inline std::optional<QString> FileDialog(const FileDialogRequest& request) {
    return CurrentSystem().FileDialog(request);
}
inline void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo) {
    CurrentSystem().keybd_event(virtualKey, scanCode, flags, extraInfo);
}
inline QString DefaultPrinter() {
    return CurrentSystem().DefaultPrinter();
}
inline std::unique_ptr<PrintJob> StartDocA(const QString& printer, const QString& documentName,
                                           AbortProc abort) {
    return CurrentSystem().StartDocA(printer, documentName, std::move(abort));
}
inline BOOL ChooseFont(ChooseFontData& data) {
    return CurrentSystem().ChooseFont(data);
}
inline BOOL ChooseColor(ChooseColorData& data) {
    return CurrentSystem().ChooseColor(data);
}
constexpr int SW_SHOWMAXIMIZED = 3;
inline BOOL ShellExecuteA(HWND parent, const QByteArray& operation, const QByteArray& file,
                          int showCommand) {
    return CurrentSystem().ShellExecuteA(parent, operation, file, showCommand);
}
inline void StartSystemMove(QWidget* window) {
    CurrentSystem().StartSystemMove(window);
}
