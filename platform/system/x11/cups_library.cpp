#include "platform/system/x11/cups_library.h"

#include <QLibrary>

#include <optional>

namespace {
template <typename Function> bool Resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<CupsLibrary> Open(QLibrary& library) {
    CupsLibrary cups{};
    const bool complete = Resolve(library, "httpConnect2", cups.httpConnect2) &&
                          Resolve(library, "httpSetTimeout", cups.httpSetTimeout) &&
                          Resolve(library, "httpClose", cups.httpClose) &&
                          Resolve(library, "cupsServer", cups.cupsServer) &&
                          Resolve(library, "ippPort", cups.ippPort) &&
                          Resolve(library, "cupsEncryption", cups.cupsEncryption) &&
                          Resolve(library, "cupsLastErrorString", cups.cupsLastErrorString) &&
                          Resolve(library, "cupsCreateJob", cups.cupsCreateJob) &&
                          Resolve(library, "cupsStartDocument", cups.cupsStartDocument) &&
                          Resolve(library, "cupsWriteRequestData", cups.cupsWriteRequestData) &&
                          Resolve(library, "cupsFinishDocument", cups.cupsFinishDocument) &&
                          Resolve(library, "cupsCancelJob2", cups.cupsCancelJob2);
    if (!complete)
        return std::nullopt;
    return cups;
}
} // namespace

const CupsLibrary* OpenCupsLibrary(QString& error) {
    static QLibrary library(QStringLiteral("cups"), 2);
    static std::optional<CupsLibrary> cups;
    if (!cups)
        cups = Open(library);
    if (!cups) {
        error = library.errorString();
        return nullptr;
    }
    return &*cups;
}
