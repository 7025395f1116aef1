#include "platform/system/x11/x11_system.h"

#include <QDesktopServices>
#include <QUrl>

// The desktop's URL opener (xdg-open) starts detached; a maximised window cannot be asked of
// it, so the show command has no effect.
BOOL X11System::ShellExecuteA(HWND, const QByteArray& operation, const QByteArray& file, int) {
    if (operation != "open")
        return 0;
    const QUrl url(QString::fromUtf8(file), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return 0;
    return QDesktopServices::openUrl(url) ? 1 : 0;
}
