#include "platform/system/x11/desktop_setup.h"

#include <QFile>

#include <fontconfig/fontconfig.h>

// The resources sit in the static core library, which a program links only when asked.
static void InitFontsResource() {
    Q_INIT_RESOURCE(fonts);
}

void AddFontAliases() {
    InitFontsResource();
    QFile file(QStringLiteral(":/font_aliases.conf"));
    file.open(QIODevice::ReadOnly);
    const QByteArray config = file.readAll();
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                   reinterpret_cast<const FcChar8*>(config.constData()), FcTrue);
}
