#pragma once

#include "platform/system/system.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

struct RecordedKeyEvent {
    BYTE virtualKey;
    BYTE scanCode;
    DWORD flags;
    ULONG_PTR extraInfo;
    bool operator==(const RecordedKeyEvent&) const = default;
};

// A text drawn on a printed page, with the font it was drawn in.
struct PrintedText {
    int x;
    int y;
    QString text;
    QFont font;
    QColor color;
};

struct RecordedPrintJob {
    QString printer;
    QString documentName;
    std::vector<std::vector<PrintedText>> pages;
    // Handed to the spooler, which took it or refused it.
    bool ended = false;
    bool refused = false;
};

struct RecordedMessageBox {
    QWidget* owner;
    QString caption;
    QString text;
    MessageIcon icon;
};

struct RecordedShellExecute {
    HWND parent;
    QByteArray operation;
    QByteArray file;
    int showCommand;
};

// An in-memory desktop for tests. "Programs" share one clipboard: a test puts formats as
// another program, holds the clipboard open, makes locks fail, and reads the counters.
class SimulatedSystem : public SystemBackend {
public:
    using Formats = std::vector<std::pair<UINT, QByteArray>>;

    BOOL OpenClipboard(HWND owner) override;
    BOOL CloseClipboard() override;
    BOOL EmptyClipboard() override;
    HANDLE GetClipboardData(UINT format) override;
    HANDLE SetClipboardData(UINT format, HANDLE data) override;
    UINT EnumClipboardFormats(UINT format) override;
    // Every change below, of this program or of another, reaches the watcher at once.
    void WatchClipboard(std::function<void()> changed) override {
        clipboardWatcher_ = std::move(changed);
    }
    bool ClipboardWatched() override { return true; }
    const char* GlobalLock(HGLOBAL block) override;
    void MessageBoxOk(QWidget* owner, const QString& caption, const QString& text,
                      MessageIcon icon) override;
    std::optional<QString> FileDialog(const FileDialogRequest& request) override;
    QString ModuleFileName() override;
    void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, ULONG_PTR extraInfo) override;
    QString DefaultPrinter() override;
    std::unique_ptr<PrintJob> StartDocA(const QString& printer, const QString& documentName,
                                        AbortProc abort) override;
    bool TrayAvailable() override { return trayAvailable_; }
    void ShowTrayIcon(const QIcon& icon, const QString& tip,
                      std::function<void()> onClick) override;
    void RemoveTrayIcon() override;
    void WatchTray(std::function<void(bool available)> changed) override;
    BOOL ChooseFont(ChooseFontData& data) override;
    BOOL ChooseColor(ChooseColorData& data) override;
    BOOL ShellExecuteA(HWND parent, const QByteArray& operation, const QByteArray& file,
                       int showCommand) override;
    void StartSystemMove(QWidget* window) override;
    void SetStayOnTop(QWidget* window, bool onTop) override;

    // Another program empties the clipboard and puts these formats, in this order.
    void PutAsProgram(const QString& program, const Formats& formats);
    // Another program opens the clipboard and keeps it open until ReleaseHold.
    void HoldOpen(const QString& program);
    void ReleaseHold();
    void SetLockFails(bool fails);
    // The current owner offers the format but cannot render it: its data reads as 0.
    void FailRendering(UINT format);

    // What the clipboard holds now, whoever put it; empty when the format is missing.
    bool HasFormat(UINT format) const;
    QByteArray Data(UINT format) const;
    // The formats put, in the order they were put; without the ones the system offers besides.
    std::vector<UINT> FormatNumbers() const;
    QString Owner() const { return owner_; }
    bool IsOpenByProgram() const { return openByUs_; }
    int OpenCount() const { return opens_; }
    int CloseCount() const { return closes_; }
    int EmptyCount() const { return empties_; }
    std::vector<RecordedMessageBox> MessageBoxes;
    // Runs while a box is open, as the box's own message loop would run events.
    std::function<void()> WhileMessageBoxOpen;

    // The user's part in the coming file dialogs, one step each, in order. A step runs while
    // its dialog is open (ticks may come meanwhile) and gives the name the user confirms, or
    // nothing for a cancel. A dialog without a step is cancelled.
    using FileDialogStep = std::function<std::optional<QString>(const FileDialogRequest&)>;
    std::deque<FileDialogStep> FileDialogSteps;
    // Every file dialog shown, in order.
    std::vector<FileDialogRequest> FileDialogs;
    // Where the program file is taken to be; the test binary's own path while empty.
    QString ProgramFile;

    // The user's part in the coming font and colour dialogs, one step each, in order: a step
    // runs while its dialog is open, may change the data, and confirms with true. A dialog
    // without a step is cancelled. Each dialog's data as it opened is recorded.
    std::deque<std::function<bool(ChooseFontData&)>> FontDialogSteps;
    std::vector<ChooseFontData> FontDialogs;
    std::deque<std::function<bool(ChooseColorData&)>> ColorDialogSteps;
    std::vector<ChooseColorData> ColorDialogs;
    // Every document or link handed to the desktop; the desktop takes them all.
    std::vector<RecordedShellExecute> ShellExecutes;
    // Every window that the system was asked to move with the mouse.
    std::vector<QWidget*> SystemMoves;
    // Whether the window was last put above the others.
    bool StaysOnTop(const QWidget* window) const;

    static constexpr const char* ThisProgram = "norvane";

    // Every injected key event, in order.
    std::vector<RecordedKeyEvent> KeyEvents;

    // The installed printers and the one the system names as its default; a default that
    // is not installed is no default. A printer named in OpenFails cannot be opened; one named
    // in Refusing opens, but its spooler refuses every document.
    QStringList Printers;
    QString DefaultPrinterName;
    QStringList OpenFails;
    QStringList Refusing;
    // Runs each time a job lets events run (after each page, and while the spooler takes the
    // document), before it runs them.
    std::function<void()> WhileSpooling;
    // Every printer's printable area in its pixels, and its resolution.
    int PageWidth = 2400;
    int PageHeight = 3300;
    int PrinterPixelsPerInch = 300;
    // Every document started, with what was drawn on each of its pages.
    std::vector<RecordedPrintJob> PrintJobs;

    // The notification area: a test takes it away or brings one, looks at the icon and
    // left-clicks it. A change reaches the watcher.
    void SetTrayAvailable(bool available);
    bool TrayIconShown() const { return trayIconShown_; }
    QString TrayIconTip() const { return trayIconTip_; }
    bool TrayIconHasPicture() const { return trayIconHasPicture_; }
    void ClickTrayIcon();

private:
    struct Entry {
        UINT format;
        HANDLE data;
    };
    void Clear();
    void ClipboardChanged();
    // Like the real system, a metafile picture is offered in its enhanced form as well, after
    // the formats put; on this desktop the two forms hold the same bytes.
    bool OffersEnhancedForm() const;
    HANDLE EnhancedForm();

    std::vector<Entry> entries_;
    std::vector<UINT> unrendered_;
    HANDLE enhancedForm_ = 0;
    QString owner_;
    QString heldBy_;
    bool openByUs_ = false;
    bool lockFails_ = false;
    int opens_ = 0;
    int closes_ = 0;
    int empties_ = 0;
    bool trayAvailable_ = true;
    bool trayIconShown_ = false;
    bool trayIconHasPicture_ = false;
    QString trayIconTip_;
    std::function<void()> trayIconClick_;
    std::function<void(bool)> trayWatcher_;
    std::function<void()> clipboardWatcher_;
    std::map<const QWidget*, bool> stayOnTop_;
};
