#include "platform/system/x11/qt_file_dialog.h"

#include "platform/system/x11/x11_system.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {
// "label|*.a;*.b|label2|*.c" becomes Qt's "label (*.a *.b)", "label2 (*.c)".
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Labels and patterns are taken in pairs, so a label without a pattern is dropped: "A|*.a|B"
    // gives only "A (*.a)", and an empty filter gives no entries.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1].split(';').join(' '));
    return filters;
}
} // namespace

std::optional<QString> RunQtFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(request.Owner);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.Kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                              : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.FileName.isEmpty()) {
        const QFileInfo proposed(request.FileName);
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

std::optional<QString> X11System::FileDialog(const FileDialogRequest& request) {
    return RunQtFileDialog(request);
}
