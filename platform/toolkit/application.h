#pragma once

#include "platform/system/types.h"

#include <QString>

#include <exception>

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

    // Runs a handler; whatever escapes it goes to the default error box.
    template <typename Handler> void Dispatch(Handler&& handler) {
        try {
            handler();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }

private:
    HWND handle_ = 0;
};

extern TApplication* Application;

// The hook to the application's exception handler; unset while no application exists.
using ExceptionHook = void (*)(std::exception_ptr);
extern ExceptionHook ApplicationHandleException;
