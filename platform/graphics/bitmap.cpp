#include "platform/graphics/bitmap.h"

#include "platform/base/exceptions.h"
#include "platform/system/memory.h"

#include <QBuffer>

namespace {
// Fast rather than small: the image lives only as long as the clipboard holds it.
constexpr int PngQuality = 80;
} // namespace

void TBitmap::Assign(const TBitmap* source) {
    // QImage shares its pixels until one side changes, so this copy is cheap.
    image_ = source ? source->image_ : QImage();
    palette_ = source ? source->palette_ : TPaletteEntries();
}

void TBitmap::Assign(TPersistent* source) {
    if (!source) {
        // The cast selects the TBitmap overload, which empties the bitmap.
        Assign(static_cast<const TBitmap*>(nullptr));
    } else if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        Assign(bitmap);
    } else {
        TGraphic::Assign(source);
    }
}

void TBitmap::SetImage(const QImage& image) {
    // Format_RGB32 has no alpha, so transparency is dropped here.
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

TColor TBitmap::Pixel(int x, int y) const {
    if (!image_.valid(x, y))
        return CLR_INVALID;
    return FromQColor(image_.pixelColor(x, y));
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    return std::make_unique<TBitmap>(*this);
}

void TBitmap::LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette) {
    const QImage image =
        format == CF_BITMAP && data != 0 ? QImage::fromData(GlobalBytes(data), "PNG") : QImage();
    // A wrong format, handle 0 and undecodable data all end here, before the bitmap's old contents
    // are touched.
    if (image.isNull())
        throw EInvalidGraphic(QString::fromUtf8("Format de Presse-papiers non supporté"));
    SetImage(image);
    palette_ = palette != 0 ? PaletteFromBytes(GlobalBytes(palette)) : TPaletteEntries();
}

void TBitmap::SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data, HANDLE& palette) const {
    // Leaves all three outputs as the caller set them, so callers must start them at 0.
    if (Empty())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image_.save(&buffer, "PNG", PngQuality);
    format = CF_BITMAP;
    data = GlobalAllocBytes(png);
    palette = palette_.isEmpty() ? 0 : GlobalAllocBytes(PaletteBytes(palette_));
}
