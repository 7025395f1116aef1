#include "platform/toolkit/last_resort.h"

#include "platform/base/exceptions.h"
#include "platform/system/system.h"
#include "platform/toolkit/application.h"

#include <QCoreApplication>
#include <QFileInfo>

QString LastResortText(const QString& className, const QString& module, const void* where,
                       const QString& message) {
    const auto address = reinterpret_cast<quintptr>(where);
    // The address is padded to at least eight hexadecimal digits in capitals: 0x4a3f becomes
    // 00004A3F.
    QString text =
        QStringLiteral("Exception %1 dans le module %2 dans %3.\n")
            .arg(className, module, QStringLiteral("%1").arg(address, 8, 16, QChar('0')).toUpper());
    text += message;
    // An empty message does not end in a full stop either, so it becomes a lone one.
    if (!message.endsWith('.'))
        text += '.';
    return text + '\n';
}

void ShowLastResortError(std::exception_ptr error, const void* where) {
    QString className = QStringLiteral("Exception");
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        className = QString::fromLatin1(e.ClassName());
        message = e.Message;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    CurrentSystem().MessageBoxOk(DialogOwner(), QStringLiteral("Erreur d'application"),
                                 LastResortText(className, module, where, message),
                                 MessageIcon::Error);
}
