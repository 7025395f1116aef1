#pragma once

#include <QString>

class QWidget;

enum class FileDialogKind { Open, Save };

// What a file dialog is shown with: the dialog opens in the folder of the proposed name,
// with that name selected; the filter is the library's "label|pattern|label|pattern" text.
// The platform's defaults hold: no question before a file is replaced, no check that the
// chosen file or its folder exists. The dialog stands over its owner (none: the desktop).
struct FileDialogRequest {
    FileDialogKind Kind = FileDialogKind::Open;
    QString FileName;
    QString Filter;
    QWidget* Owner = nullptr;
};
