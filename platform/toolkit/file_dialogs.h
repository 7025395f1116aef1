#pragma once

#include "platform/system/file_dialog_request.h"

#include <QString>

// The library's open dialog over the system's file dialog. FileName is the name proposed
// before Execute and the chosen file's name after a confirmed one; it keeps the last
// confirmed name for the next showing.
class TOpenDialog {
public:
    TOpenDialog() = default;

    // Shows the dialog modally: true when the user confirmed a name. A chosen name without
    // an extension gains DefaultExt.
    bool Execute();

    QString FileName;
    QString DefaultExt;
    QString Filter;

protected:
    explicit TOpenDialog(FileDialogKind kind) : kind_(kind) {}

private:
    FileDialogKind kind_ = FileDialogKind::Open;
};

class TSaveDialog : public TOpenDialog {
public:
    TSaveDialog() : TOpenDialog(FileDialogKind::Save) {}
};

// name with "." and the extension added when its last part has no dot.
QString WithDefaultExt(const QString& name, const QString& defaultExt);
