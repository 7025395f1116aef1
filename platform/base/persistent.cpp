#include "platform/base/persistent.h"

#include "platform/base/exceptions.h"

void TPersistent::Assign(TPersistent* source) {
    if (!source)
        AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) {
    dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const {
    const char* sourceName = source ? source->ClassName() : "nil";
    throw EConvertError(
        // "ŕ" is the message's own byte, kept as it is.
        QString::fromUtf8("Impossible d'affecter %1 ŕ %2")
            .arg(QString::fromLatin1(sourceName), QString::fromLatin1(ClassName())));
}
