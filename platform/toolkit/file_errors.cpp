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
} // namespace

QString InOutErrorMessage(DWORD code) {
    return LibraryText(code).value_or(QStringLiteral("Erreur E/S %1").arg(code));
}

QString SysErrorMessage(int errnoValue, const QString& path) {
    if (auto text = LibraryText(WindowsErrorCode(errnoValue, path)))
        return *text;
    QString text = QString::fromLocal8Bit(std::strerror(errnoValue));
    while (!text.isEmpty() &&
           (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '.'))
        text.chop(1);
    return text;
}

void RaiseInOutError(int errnoValue, const QString& path) {
    throw EInOutError(InOutErrorMessage(WindowsErrorCode(errnoValue, path)));
}

void RaiseCreateError(const QString& fullName, int errnoValue) {
    throw EFCreateError(QStringLiteral("Impossible de créer le fichier \"%1\". %2")
                            .arg(fullName, SysErrorMessage(errnoValue, fullName)));
}

void RaiseOpenError(const QString& fullName, int errnoValue) {
    throw EFOpenError(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2")
                          .arg(fullName, SysErrorMessage(errnoValue, fullName)));
}
