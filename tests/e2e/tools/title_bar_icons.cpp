// Compares, on the real display and its desktop settings, the caption bar's icons with the
// application style's own, pixel by pixel at every size and mode they are drawn at. Prints one
// line per icon, "same NAME", or "differs NAME ..." per difference, and exits 1 when any
// differs.
#include "platform/toolkit/title_bar_icons.h"

#include <QApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStyle& style = *QApplication::style();
    std::printf("style %s\n", qPrintable(style.name()));
    const struct {
        const char* name;
        QStyle::StandardPixmap which;
    } icons[] = {{"minimise", QStyle::SP_TitleBarMinButton},
                 {"maximise", QStyle::SP_TitleBarMaxButton},
                 {"restore", QStyle::SP_TitleBarNormalButton},
                 {"close", QStyle::SP_TitleBarCloseButton}};
    int differing = 0;
    for (const auto& icon : icons) {
        const QIcon ours = TitleBarIcon(style, icon.which);
        const QIcon styles = style.standardIcon(icon.which);
        bool same = ours.availableSizes() == styles.availableSizes();
        if (!same)
            std::printf("differs %s in its sizes\n", icon.name);
        for (const QSize size : {QSize(11, 13), QSize(16, 16), QSize(18, 16), QSize(24, 24),
                                 QSize(32, 32), QSize(48, 48)})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                if (ours.pixmap(size, mode).toImage() != styles.pixmap(size, mode).toImage()) {
                    std::printf("differs %s %dx%d %d\n", icon.name, size.width(), size.height(),
                                int(mode));
                    same = false;
                }
        if (same)
            std::printf("same %s\n", icon.name);
        differing += same ? 0 : 1;
    }
    return differing == 0 ? 0 : 1;
}
