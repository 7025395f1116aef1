#include "platform/toolkit/file_dialogs.h"

#include "platform/system/system.h"
#include "platform/toolkit/application.h"

#include <QFileInfo>

bool TOpenDialog::Execute() {
    const std::optional<QString> chosen = FileDialog({kind_, FileName, Filter, DialogOwner()});
    if (!chosen)
        return false;
    FileName = WithDefaultExt(*chosen, DefaultExt);
    return true;
}

QString WithDefaultExt(const QString& name, const QString& defaultExt) {
    // Only the last part counts: "a.b/report" with "txt" becomes "a.b/report.txt".
    if (defaultExt.isEmpty() || QFileInfo(name).fileName().contains('.'))
        return name;
    return name + '.' + defaultExt;
}
