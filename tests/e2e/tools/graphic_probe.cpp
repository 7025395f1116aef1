// Drives the clipboard's graphic transfers over the real X11 backend for the end-to-end scripts:
//   graphic_probe make W H OUT       writes a W x H test pattern of varied pixels as a PNG file
//   graphic_probe write IN [TEXT]    assigns IN's image as a bitmap to the clipboard object, with
//                                    TEXT in the same open period when given; serves them until
//                                    another program takes the clipboard; prints "owned" once
//                                    it owns the clipboard and has read its bitmap back
//   graphic_probe read OUT [TEXT]    assigns the clipboard object to a picture and writes the
//                                    bitmap it got to OUT as a PNG, and the clipboard's text to
//                                    the file TEXT when given
//   graphic_probe same A B           exits 0 when the two image files have the same pixels
#include "serve_clipboard.h"

#include "clipboard/klip.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "platform/system/memory.h"
#include "platform/system/x11/x11_system.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int SettleTimeoutMs = 5000;

QImage Loaded(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

int Make(int width, int height, const QString& path) {
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(x % 256, y % 256, static_cast<int>(state >> 24)));
        }
    return image.save(path, "PNG") ? 0 : 2;
}

int Write(const QString& path, const QByteArray& text, bool withText) {
    TBitmap bitmap;
    bitmap.SetImage(Loaded(path));
    if (bitmap.Empty())
        return 2;
    TClip* clip = ClipInstance();
    clip->Acquire();
    clip->Assign(&bitmap);
    if (withText)
        SetClipboardData(CF_TEXT, GlobalAllocBytes(text));
    clip->Release();
    TBitmap back;
    back.Assign(clip);
    if (back.Image() != bitmap.Image()) {
        std::fputs("graphic_probe: the bitmap written does not read back\n", stderr);
        return 3;
    }
    return ServeUntilTaken();
}

int Read(const QString& path, const QString& textPath) {
    auto& desktop = static_cast<X11System&>(CurrentSystem());
    QElapsedTimer waited;
    waited.start();
    while (!desktop.SelectionSettled()) {
        if (waited.elapsed() > SettleTimeoutMs)
            return 2;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    TPicture picture;
    picture.Assign(ClipInstance());
    const auto* bitmap = dynamic_cast<const TBitmap*>(picture.Graphic());
    if (!bitmap || !bitmap->Image().save(path, "PNG"))
        return 3;
    QFile text(textPath);
    if (!textPath.isEmpty() &&
        (!text.open(QIODevice::WriteOnly) || text.write(ClipInstance()->ReadText()) < 0))
        return 2;
    return 0;
}

int Usage() {
    std::fputs("usage: graphic_probe make W H OUT | write IN [TEXT] | read OUT [TEXT] | same A B\n",
               stderr);
    return 64;
}

int Run(const QStringList& args) {
    if (args.size() == 4 && args[0] == "make")
        return Make(args[1].toInt(), args[2].toInt(), args[3]);
    if (args.size() == 3 && args[0] == "same")
        return Loaded(args[1]) == Loaded(args[2]) && !Loaded(args[1]).isNull() ? 0 : 1;
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "write")
        return Write(args[1], args.value(2).toUtf8(), args.size() == 3);
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "read")
        return Read(args[1], args.value(2));
    return Usage();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallSystem(std::make_unique<X11System>());
    int result = 0;
    try {
        result = Run(QCoreApplication::arguments().mid(1));
    } catch (const Exception& e) {
        std::fprintf(stderr, "graphic_probe: %s: %s\n", e.ClassName(), e.what());
        result = 5;
    }
    KlipFinalization();
    InstallSystem(nullptr);
    return result;
}
