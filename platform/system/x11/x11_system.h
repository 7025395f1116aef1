#pragma once

#include "platform/system/system.h"
#include "platform/system/x11/input_time.h"
#include "platform/system/x11/selection_reader.h"

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TrayWatcher;

// The real desktop. The clipboard is the X11 CLIPBOARD selection, owned, served and read by a
// SelectionReader off the GUI thread: what this program puts goes out unchanged, and what other
// programs own is read without ever waiting on them. Make it after the QApplication, on the xcb
// platform.
class X11System : public SystemBackend {
public:
    X11System();
    ~X11System() override;
    X11System(const X11System&) = delete;
    X11System& operator=(const X11System&) = delete;

    // No other program can hold an X11 clipboard open: an open fails only while this
    // program has it open already.
    BOOL OpenClipboard(HWND owner) override;
    // Formats put since the open go out together, as one clipboard content; fails when the
    // X server gave the clipboard to a program that copied after the user's action.
    BOOL CloseClipboard() override;
    BOOL EmptyClipboard() override;
    HANDLE GetClipboardData(UINT format) override;
    HANDLE SetClipboardData(UINT format, HANDLE data) override;
    UINT EnumClipboardFormats(UINT format) override;
    // Told of every new reading and of this program's own writes.
    void WatchClipboard(std::function<void()> changed) override;
    bool ClipboardWatched() override { return !reader_.AsksAgain(); }

    void MessageBoxOk(QWidget* owner, const QString& caption, const QString& text,
                      MessageIcon icon) override;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    // XTest key events on a connection of its own; a letter the layout lacks goes out on a
    // spare keycode, lent for its press and release; a key that cannot be sent at all is
    // reported on the program's error output.
    void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo) override;
    // Qt's printers on CUPS; a job is drawn by Qt and handed to the queue through libcups.
    QString DefaultPrinter() override;
    std::unique_ptr<PrintJob> StartDocA(const QString& printer, const QString& documentName,
                                        AbortProc abort) override;
    BOOL ChooseFont(ChooseFontData& data) override;
    BOOL ChooseColor(ChooseColorData& data) override;
    // Only "open", and only a well-formed address, which goes to the desktop's URL opener
    // as one argument: no text of it can become a command or an option.
    BOOL ShellExecuteA(HWND parent, const QByteArray& operation, const QByteArray& file,
                       int showCommand) override;
    void StartSystemMove(QWidget* window) override;
    // _NET_WM_STATE_ABOVE: asked of the window manager while the window is shown, written
    // into the window's state while it is hidden, which the manager reads when it maps it.
    void SetStayOnTop(QWidget* window, bool onTop) override;

    // Qt's tray icon, which embeds itself again in a new notification area; a left press
    // and release on it reach onClick. The notification area's selection is watched on a
    // connection of its own.
    bool TrayAvailable() override;
    void ShowTrayIcon(const QIcon& icon, const QString& tip,
                      std::function<void()> onClick) override;
    void RemoveTrayIcon() override;
    void WatchTray(std::function<void(bool available)> changed) override;

    // True once the text and image of the clipboard's latest owner have been read or given up on.
    bool SelectionSettled() const { return reader_.Settled(); }
    // True while what this program put is the clipboard's content.
    bool OwnsClipboard() const { return reader_.OwnsOwnContent(); }

private:
    struct Format {
        UINT format;
        HANDLE data;
    };

    bool HoldsOwnContent() const;
    // Another program's text or PNG image, as blocks made once per reading.
    HANDLE ForeignData(UINT format);
    std::vector<UINT> Formats();
    bool Publish();
    void FreeContent();
    // From any thread; the watcher runs once on the user-interface thread for any number of
    // changes before it.
    void ClipboardChanged();

    InputTime inputTime_;
    // Before the reader, whose thread posts to them until it ends.
    std::function<void()> clipboardWatcher_;
    QObject clipboardWatch_;
    std::atomic<bool> changePosted_{false};
    SelectionReader reader_;
    // What this program put; it stands while the X server has this program own the clipboard.
    std::vector<Format> content_;
    bool open_ = false;
    bool changed_ = false;
    // The blocks handed out for another program's text and image. An open period sees one
    // reading, so the blocks it was given stay valid until it closes.
    HANDLE foreignBlock_ = 0;
    HANDLE foreignImage_ = 0;
    std::uint64_t foreignGeneration_ = 0;
    bool foreignTaken_ = false;
    // Removed by its owner before the QApplication ends.
    QPointer<QSystemTrayIcon> trayIcon_;
    std::unique_ptr<TrayWatcher> trayWatcher_;
};
