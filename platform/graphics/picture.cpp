#include "platform/graphics/picture.h"

#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"

namespace {
std::unique_ptr<TGraphic> NewGraphicFor(TClipboardFormat format) {
    switch (format) {
    case CF_BITMAP:
        return std::make_unique<TBitmap>();
    // Both metafile formats lead to the same class, which fetches the enhanced form itself.
    case CF_METAFILEPICT:
    case CF_ENHMETAFILE:
        return std::make_unique<TMetafile>();
    default:
        return nullptr;
    }
}
} // namespace

void TPicture::SetGraphic(const TGraphic* graphic) {
    // The picture keeps its own copy; null empties it.
    graphic_ = graphic ? graphic->Clone() : nullptr;
}

bool TPicture::SupportsClipboardFormat(TClipboardFormat format) {
    // Asking the same factory that loading uses keeps the two in agreement.
    return NewGraphicFor(format) != nullptr;
}

void TPicture::LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette) {
    std::unique_ptr<TGraphic> loaded = NewGraphicFor(format);
    if (!loaded)
        throw EInvalidGraphic(QString::fromUtf8("Format de Presse-papiers non supporté"));
    loaded->LoadFromClipboardFormat(format, data, palette);
    // Replaced only after the load succeeded, so an exception leaves the old graphic in place.
    graphic_ = std::move(loaded);
}

void TPicture::SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data,
                                     HANDLE& palette) const {
    // Without a graphic the caller's three values stay as they were.
    if (graphic_)
        graphic_->SaveToClipboardFormat(format, data, palette);
}
