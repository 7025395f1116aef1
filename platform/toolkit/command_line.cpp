/*
 * Keeps the arguments in one list that SetCommandLine replaces as a whole and the Param functions
 * read.
 */
#include "platform/toolkit/command_line.h"

#include "platform/system/system.h"

#include <vector>

namespace {
std::vector<QByteArray>& arguments() {
    static std::vector<QByteArray> list;
    return list;
}
} // namespace

void SetCommandLine(int argc, const char* const* argv) {
    auto& list = arguments();
    list.assign(argv, argv + argc);
}

int ParamCount() {
    const auto count = static_cast<int>(arguments().size());
    // The program's own entry is not counted: three entries give 2, and an empty list gives 0
    // rather than -1.
    return count > 0 ? count - 1 : 0;
}

QByteArray ParamStr(int index) {
    if (index == 0)
        return CurrentSystem().ModuleFileName().toLocal8Bit();
    const auto& list = arguments();
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return {};
    return list[static_cast<size_t>(index)];
}

QString ExtractFilePath(const QString& path) {
    // "a/b.txt" gives "a/"; without a slash lastIndexOf returns -1, so the result is empty.
    return path.left(path.lastIndexOf('/') + 1);
}

QString ProgramFolder() {
    return ExtractFilePath(CurrentSystem().ModuleFileName());
}
