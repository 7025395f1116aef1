#include "platform/system/simulated/simulated_system.h"

#include "platform/system/memory.h"

#include <algorithm>

BOOL SimulatedSystem::OpenClipboard(HWND) {
    // A second open fails too, even by this program, and failed attempts are not counted in
    // opens_.
    if (!heldBy_.isEmpty() || openByUs_)
        return 0;
    openByUs_ = true;
    ++opens_;
    return 1;
}

BOOL SimulatedSystem::CloseClipboard() {
    if (!openByUs_)
        return 0;
    openByUs_ = false;
    ++closes_;
    return 1;
}

BOOL SimulatedSystem::EmptyClipboard() {
    if (!openByUs_)
        return 0;
    Clear();
    owner_ = ThisProgram;
    ++empties_;
    ClipboardChanged();
    return 1;
}

HANDLE SimulatedSystem::GetClipboardData(UINT format) {
    // A format in unrendered_ gives 0 even when it has an entry, so EnumClipboardFormats can list
    // a format whose data cannot be had.
    if (!openByUs_ ||
        std::find(unrendered_.begin(), unrendered_.end(), format) != unrendered_.end())
        return 0;
    if (format == CF_ENHMETAFILE && OffersEnhancedForm())
        return EnhancedForm();
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [format](const Entry& e) { return e.format == format; });
    return found == entries_.end() ? 0 : found->data;
}

HANDLE SimulatedSystem::SetClipboardData(UINT format, HANDLE data) {
    if (!openByUs_)
        return 0;
    if (format == CF_METAFILEPICT || format == CF_ENHMETAFILE) {
        GlobalFree(enhancedForm_);
        enhancedForm_ = 0;
    }
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [format](const Entry& e) { return e.format == format; });
    if (found != entries_.end()) {
        GlobalFree(found->data);
        found->data = data;
    } else {
        entries_.push_back({format, data});
    }
    ClipboardChanged();
    return data;
}

UINT SimulatedSystem::EnumClipboardFormats(UINT format) {
    if (!openByUs_)
        return 0;
    // The list is rebuilt on each call and the walk resumes by value. With entries A and
    // CF_METAFILEPICT, starting from 0, the calls give A, CF_METAFILEPICT, CF_ENHMETAFILE and then
    // 0; a format not in the list gives 0 as well.
    std::vector<UINT> formats = FormatNumbers();
    if (OffersEnhancedForm())
        formats.push_back(CF_ENHMETAFILE);
    if (format == 0)
        return formats.empty() ? 0 : formats.front();
    const auto found = std::find(formats.begin(), formats.end(), format);
    if (found == formats.end() || found + 1 == formats.end())
        return 0;
    return *(found + 1);
}

const char* SimulatedSystem::GlobalLock(HGLOBAL block) {
    return lockFails_ ? nullptr : SystemBackend::GlobalLock(block);
}

void SimulatedSystem::MessageBoxOk(QWidget* owner, const QString& caption, const QString& text,
                                   MessageIcon icon) {
    MessageBoxes.push_back({owner, caption, text, icon});
    if (WhileMessageBoxOpen)
        WhileMessageBoxOpen();
}

std::optional<QString> SimulatedSystem::FileDialog(const FileDialogRequest& request) {
    FileDialogs.push_back(request);
    if (FileDialogSteps.empty())
        return std::nullopt;
    // Taken off the queue before it runs, so a step that opens another file dialog gets the next
    // step, not itself again.
    const FileDialogStep step = std::move(FileDialogSteps.front());
    FileDialogSteps.pop_front();
    return step(request);
}

QString SimulatedSystem::ModuleFileName() {
    return ProgramFile.isEmpty() ? SystemBackend::ModuleFileName() : ProgramFile;
}

namespace {
// Runs the first scripted step of a dialog on its data; no step cancels.
template <typename Data>
BOOL RunDialogStep(std::deque<std::function<bool(Data&)>>& steps, Data& data) {
    if (steps.empty())
        return 0;
    const auto step = std::move(steps.front());
    steps.pop_front();
    return step(data) ? 1 : 0;
}
} // namespace

BOOL SimulatedSystem::ChooseFont(ChooseFontData& data) {
    // Copied before the step runs, so the record shows what the program passed in, not what the
    // step chose.
    FontDialogs.push_back(data);
    return RunDialogStep(FontDialogSteps, data);
}

BOOL SimulatedSystem::ChooseColor(ChooseColorData& data) {
    ColorDialogs.push_back(data);
    return RunDialogStep(ColorDialogSteps, data);
}

BOOL SimulatedSystem::ShellExecuteA(HWND parent, const QByteArray& operation,
                                    const QByteArray& file, int showCommand) {
    // Nothing is launched, and success is reported whatever the file.
    ShellExecutes.push_back({parent, operation, file, showCommand});
    return 1;
}

void SimulatedSystem::StartSystemMove(QWidget* window) {
    SystemMoves.push_back(window);
}

void SimulatedSystem::PutAsProgram(const QString& program, const Formats& formats) {
    Clear();
    owner_ = program;
    for (const auto& [format, bytes] : formats)
        entries_.push_back({format, GlobalAllocBytes(bytes)});
    ClipboardChanged();
}

void SimulatedSystem::HoldOpen(const QString& program) {
    heldBy_ = program;
    ClipboardChanged();
}

void SimulatedSystem::ReleaseHold() {
    heldBy_.clear();
    ClipboardChanged();
}

void SimulatedSystem::SetLockFails(bool fails) {
    lockFails_ = fails;
    ClipboardChanged();
}

void SimulatedSystem::FailRendering(UINT format) {
    unrendered_.push_back(format);
    ClipboardChanged();
}

void SimulatedSystem::ClipboardChanged() {
    if (clipboardWatcher_)
        clipboardWatcher_();
}

bool SimulatedSystem::HasFormat(UINT format) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [format](const Entry& e) { return e.format == format; });
}

std::vector<UINT> SimulatedSystem::FormatNumbers() const {
    std::vector<UINT> formats;
    for (const auto& e : entries_)
        formats.push_back(e.format);
    return formats;
}

bool SimulatedSystem::OffersEnhancedForm() const {
    // The enhanced form is offered just while it has to be derived; an entry of its own takes
    // precedence.
    return HasFormat(CF_METAFILEPICT) && !HasFormat(CF_ENHMETAFILE);
}

HANDLE SimulatedSystem::EnhancedForm() {
    // Made at the first request and kept, so repeated reads give the same handle. It holds the
    // metafile entry's bytes unchanged.
    if (enhancedForm_ == 0)
        enhancedForm_ = GlobalAllocBytes(Data(CF_METAFILEPICT));
    return enhancedForm_;
}

QByteArray SimulatedSystem::Data(UINT format) const {
    for (const auto& e : entries_)
        if (e.format == format)
            return GlobalBytes(e.data);
    return {};
}

void SimulatedSystem::Clear() {
    for (const auto& e : entries_)
        GlobalFree(e.data);
    entries_.clear();
    unrendered_.clear();
    // The derived block is not among the entries, so it needs its own free; the zero makes
    // EnhancedForm build a new one next time.
    GlobalFree(enhancedForm_);
    enhancedForm_ = 0;
    owner_.clear();
}

void SimulatedSystem::ShowTrayIcon(const QIcon& icon, const QString& tip,
                                   std::function<void()> onClick) {
    // While the icon is shown, further calls change its picture and tip but keep the first
    // handler; a new one is taken only after RemoveTrayIcon. The test must come before
    // trayIconShown_ is set.
    if (!trayIconShown_)
        trayIconClick_ = std::move(onClick);
    trayIconShown_ = true;
    trayIconHasPicture_ = !icon.isNull();
    trayIconTip_ = tip;
}

void SimulatedSystem::RemoveTrayIcon() {
    trayIconShown_ = false;
    trayIconClick_ = nullptr;
}

void SimulatedSystem::SetStayOnTop(QWidget* window, bool onTop) {
    stayOnTop_[window] = onTop;
}

bool SimulatedSystem::StaysOnTop(const QWidget* window) const {
    const auto found = stayOnTop_.find(window);
    return found != stayOnTop_.end() && found->second;
}

void SimulatedSystem::WatchTray(std::function<void(bool available)> changed) {
    trayWatcher_ = std::move(changed);
}

void SimulatedSystem::SetTrayAvailable(bool available) {
    if (available == trayAvailable_)
        return;
    trayAvailable_ = available;
    // A copy, since the watcher may replace itself.
    if (const auto watcher = trayWatcher_)
        watcher(available);
}

void SimulatedSystem::ClickTrayIcon() {
    // A copy, since the click may remove the icon.
    if (const auto click = trayIconClick_; trayIconShown_ && click)
        click();
}
