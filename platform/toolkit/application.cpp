#include "platform/toolkit/application.h"

#include "platform/base/exceptions.h"
#include "platform/system/system.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/window_handles.h"

#include <QApplication>
#include <QFileInfo>

TApplication* Application = nullptr;
ExceptionHook ApplicationHandleException = nullptr;

namespace {
void HandleWithApplication(std::exception_ptr error) {
    if (Application)
        Application->HandleException(error);
}
} // namespace

TApplication::TApplication() {
    Application = this;
    ApplicationHandleException = &HandleWithApplication;
}

TApplication::~TApplication() {
    DestroyForms();
    if (handle_)
        DeallocateHWnd(handle_);
    if (Application == this) {
        Application = nullptr;
        ApplicationHandleException = nullptr;
    }
}

void TApplication::Initialize() {
    if (!handle_)
        handle_ = AllocateHWnd(
            [this](TMessage& m) { m.Result = DefWindowProcA(handle_, m.Msg, m.WParam, m.LParam); });
}

QString TApplication::ExeName() const {
    return CurrentSystem().ModuleFileName();
}

QString TApplication::Title() const {
    return TitleFor(ExeName());
}

QString TApplication::TitleFor(const QString& exeName) {
    QString name = QFileInfo(exeName).fileName();
    const qsizetype dot = name.indexOf('.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString TApplication::ErrorBoxText(const QString& message) {
    // Compares character codes: letters sort after the full stop and get one, "." and "!" do not.
    // "Disk full" becomes "Disk full." and "Stop!" stays as it is.
    if (!message.isEmpty() && message.back() > QChar('.'))
        return message + '.';
    return message;
}

void TApplication::HandleException(std::exception_ptr error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        message = e.Message;
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Mémoire insuffisante");
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    CurrentSystem().MessageBoxOk(DialogOwner(), Title(), ErrorBoxText(message), MessageIcon::Error);
}

QWidget* DialogOwner() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    TForm* main = Application ? Application->MainForm() : nullptr;
    return main && main->isVisible() ? main : nullptr;
}

void TApplication::AdoptForm(TForm* form) {
    forms_.emplace_back(form);
    // Set before DoCreate, so that the creation handler of the first form already finds it as the
    // main form.
    if (!mainForm_)
        mainForm_ = form;
    form->DoCreate();
}

void TApplication::Run() {
    if (!mainForm_)
        return;
    // Without this Qt would end the loop when the last window closes; Terminate is what ends it
    // here.
    QApplication::setQuitOnLastWindowClosed(false);
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TApplication::DestroyForms() {
    // Cleared first, so that a form's destructor cannot reach a main form already destroyed.
    mainForm_ = nullptr;
    while (!forms_.empty())
        forms_.pop_back();
}
