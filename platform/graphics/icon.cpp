#include "platform/graphics/icon.h"

#include "platform/base/exceptions.h"

namespace {
[[noreturn]] void NoIconsOnTheClipboard() {
    throw EInvalidGraphicOperation(
        QString::fromUtf8("Le Presse-papiers ne supporte pas les icônes"));
}
} // namespace

std::unique_ptr<TGraphic> TIcon::Clone() const {
    // The copied QImage shares its pixels with the original until one of them is changed.
    return std::make_unique<TIcon>(*this);
}

void TIcon::LoadFromClipboardFormat(TClipboardFormat, HANDLE, HANDLE) {
    NoIconsOnTheClipboard();
}

void TIcon::SaveToClipboardFormat(TClipboardFormat&, HANDLE&, HANDLE&) const {
    NoIconsOnTheClipboard();
}
