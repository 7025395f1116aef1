#pragma once

#include "platform/system/types.h"

#include <QString>

#include <exception>
#include <memory>
#include <vector>

class QWidget;
class TForm;

// The application object: its window handle, its title, and the one dispatch point
// through which every event handler runs.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // Makes the application window; its handle is 0 before.
    void Initialize();
    HWND Handle() const { return handle_; }

    QString ExeName() const;
    // The program file's name without its folder, cut before its first ".", every
    // character after the first in lower case.
    QString Title() const;
    static QString TitleFor(const QString& exeName);

    // Shows the default error box for what escaped a handler.
    void HandleException(std::exception_ptr error);
    static QString ErrorBoxText(const QString& message);

    // Runs a handler; whatever escapes it goes to the default error box. False when the
    // handler failed.
    template <typename Handler> bool Dispatch(Handler&& handler) {
        try {
            handler();
            return true;
        } catch (...) {
            HandleException(std::current_exception());
            return false;
        }
    }

    // Creates a window hidden and stores it in the variable before its creation event
    // runs; the first window created becomes the main window.
    template <typename Form> void CreateForm(Form*& reference) {
        reference = new Form;
        AdoptForm(reference);
    }
    TForm* MainForm() const { return mainForm_; }
    // Shows the main window and runs the message loop until the program is told to end.
    void Run();
    void Terminate();
    // Runs the pending events, timer ticks and input included, then returns.
    void ProcessMessages();
    // Destroys the windows, the last created first.
    void DestroyForms();

private:
    void AdoptForm(TForm* form);

    HWND handle_ = 0;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

// The window a box or dialog of the program belongs to: the program's active window, else the
// main window while it is shown; none else.
QWidget* DialogOwner();

// The hook to the application's exception handler; unset while no application exists.
using ExceptionHook = void (*)(std::exception_ptr);
extern ExceptionHook ApplicationHandleException;
