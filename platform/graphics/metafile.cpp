#include "platform/graphics/metafile.h"

#include "platform/base/exceptions.h"
#include "platform/system/memory.h"
#include "platform/system/system.h"

std::unique_ptr<TGraphic> TMetafile::Clone() const {
    return std::make_unique<TMetafile>(*this);
}

void TMetafile::LoadFromClipboardFormat(TClipboardFormat, HANDLE, HANDLE) {
    const HANDLE enhanced = ::GetClipboardData(CF_ENHMETAFILE);
    // Thrown before bytes_ is touched, so a failed load keeps the earlier picture.
    if (enhanced == 0)
        throw EInvalidGraphic(QString::fromUtf8("Format de Presse-papiers non supporté"));
    bytes_ = GlobalBytes(enhanced);
}

void TMetafile::SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data,
                                      HANDLE& palette) const {
    if (Empty())
        return;
    format = CF_ENHMETAFILE;
    // Each call allocates a new block, which passes to the receiver.
    data = GlobalAllocBytes(bytes_);
    palette = 0;
}
