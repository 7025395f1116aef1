#include "platform/toolkit/title_bar_icons.h"

#include <QImageReader>
#include <QLatin1StringView>
#include <QPixmap>

namespace {
// The three sizes Qt's own styles hold the maximise image in, or a null icon.
QIcon FusionMaximizeIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/titlebar-max-%1.png")
                .arg(size),
            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return QIcon();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
} // namespace

QIcon TitleBarIcon(const QStyle& style, QStyle::StandardPixmap which) {
    if (which == QStyle::SP_TitleBarMaxButton && style.name() == QLatin1StringView("fusion"))
        if (QIcon icon = FusionMaximizeIcon(); !icon.isNull())
            return icon;
    return style.standardIcon(which);
}
