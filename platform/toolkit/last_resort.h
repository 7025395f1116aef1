#pragma once

#include <QString>

#include <exception>

// The box for an error that escapes before the message loop runs: caption
// "Erreur d'application", the error's class, the module, the place, and the message.
QString LastResortText(const QString& className, const QString& module, const void* where,
                       const QString& message);
void ShowLastResortError(std::exception_ptr error, const void* where);
