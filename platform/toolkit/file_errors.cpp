#include "platform/toolkit/file_errors.h"

#include "platform/base/exceptions.h"
#include "platform/system/errno_codes.h"

#include <cstring>
#include <optional>

namespace {
// The odd letters ("Accčs", "au-delŕ") are the messages' own bytes, kept as they are.
std::optional<QString> LibraryText(DWORD code) {
    switch (code) {
    case 2:
        return QStringLiteral("Fichier introuvable");
    case 3:
        return QStringLiteral("Nom de fichier incorrect");
    case 4:
        return QStringLiteral("Trop de fichiers ouverts");
    case 5:
        return QStringLiteral("Accčs au fichier refusé");
    case 100:
        return QStringLiteral("Lecture au-delŕ de la fin de fichier");
    case 101:
        return QStringLiteral("Disque plein");
    case 106:
        return QStringLiteral("Saisie numérique incorrecte");
    default:
        return std::nullopt;
    }
}

// The system's own descriptions of the common codes that the library's table lacks, in the
// same French as that table.
std::optional<QString> SystemText(DWORD code) {
    switch (code) {
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("Disque protégé en écriture");
    case ERROR_DISK_FULL:
        return QStringLiteral("Disque plein");
    case ERROR_FILENAME_EXCED_RANGE:
        return QStringLiteral("Nom de fichier trop long");
    case ERROR_FILE_TOO_LARGE:
        return QStringLiteral("Fichier trop volumineux");
    case ERROR_IO_DEVICE:
        return QStringLiteral("Erreur de périphérique d'E/S");
    case ERROR_DISK_QUOTA_EXCEEDED:
        return QStringLiteral("Quota de disque dépassé");
    default:
        return std::nullopt;
    }
}
} // namespace

QString InOutErrorMessage(DWORD code) {
    // Code 32 has no text of its own and gives "Erreur E/S 32".
    return LibraryText(code).value_or(QStringLiteral("Erreur E/S %1").arg(code));
}

QString SysErrorMessage(int errnoValue, const QString& path) {
    const DWORD code = WindowsErrorCode(errnoValue, path);
    if (auto text = LibraryText(code))
        return *text;
    if (auto text = SystemText(code))
        return *text;
    QString text = QString::fromLocal8Bit(std::strerror(errnoValue));
    while (!text.isEmpty() &&
           (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '.'))
        text.chop(1);
    return text;
}

// Takes errno by value, so callers must read it straight after the failed call, before another
// call overwrites it.
void RaiseInOutError(int errnoValue, const QString& path) {
    throw EInOutError(InOutErrorMessage(WindowsErrorCode(errnoValue, path)));
}

void RaiseCreateError(const QString& fullName, int errnoValue) {
    // Passing both texts to one arg call fills them in a single pass, so a "%2" within the file
    // name is not taken for a placeholder.
    throw EFCreateError(QStringLiteral("Impossible de créer le fichier \"%1\". %2")
                            .arg(fullName, SysErrorMessage(errnoValue, fullName)));
}

void RaiseOpenError(const QString& fullName, int errnoValue) {
    throw EFOpenError(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                          .arg(fullName, SysErrorMessage(errnoValue, fullName)));
}
