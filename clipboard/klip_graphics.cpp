#include "clipboard/klip.h"

#include "platform/base/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"
#include "platform/system/memory.h"
#include "platform/system/system.h"

namespace {

// One open level for the length of a transfer, released also while an exception passes.
class OpenLevel {
public:
    explicit OpenLevel(TClip& clip) : clip_(clip) { clip_.Acquire(); }
    ~OpenLevel() { clip_.Release(); }
    OpenLevel(const OpenLevel&) = delete;
    OpenLevel& operator=(const OpenLevel&) = delete;

private:
    TClip& clip_;
};

// The clipboard owns what it accepts; a refused block (the clipboard is not open) is freed.
void Put(UINT format, HANDLE data) {
    if (::SetClipboardData(format, data) == 0)
        GlobalFree(data);
}

// Formats and data as a graphic gives them, put on the clipboard; a graphic that gave
// nothing puts nothing.
template <typename Source> void PutClipboardForm(const Source& source) {
    // The zeros matter: a source with nothing to give, such as an empty TBitmap, returns without
    // touching these variables.
    TClipboardFormat format = 0;
    HANDLE data = 0;
    HANDLE palette = 0;
    source.SaveToClipboardFormat(format, data, palette);
    if (data == 0)
        return;
    Put(format, data);
    if (palette != 0)
        Put(CF_PALETTE, palette);
}

} // namespace

void TClip::AssignTo(TPersistent* dest) {
    if (auto* picture = dynamic_cast<TPicture*>(dest))
        ReadPicture(*picture);
    else if (auto* bitmap = dynamic_cast<TBitmap*>(dest))
        ReadBitmap(*bitmap);
    else if (auto* metafile = dynamic_cast<TMetafile*>(dest))
        ReadMetafile(*metafile);
    else
        TPersistent::AssignTo(dest);
}

void TClip::Assign(TPersistent* source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(source))
        WritePicture(*picture);
    else if (const auto* graphic = dynamic_cast<const TGraphic*>(source))
        WriteGraphic(*graphic);
    else
        TPersistent::Assign(source);
}

// Takes the first format, in the clipboard's own order, that TPicture supports. Enumeration also
// yields 0 at once when the clipboard is not open, so that case ends in the same exception as
// having no usable format.
void TClip::ReadPicture(TPicture& picture) {
    OpenLevel level(*this);
    for (UINT format = ::EnumClipboardFormats(0); format != 0;
         format = ::EnumClipboardFormats(format)) {
        const auto graphicFormat = static_cast<TClipboardFormat>(format);
        if (!TPicture::SupportsClipboardFormat(graphicFormat))
            continue;
        const HANDLE data = ::GetClipboardData(graphicFormat);
        const HANDLE palette = ::GetClipboardData(CF_PALETTE);
        picture.LoadFromClipboardFormat(graphicFormat, data, palette);
        return;
    }
    throw Exception(QStringLiteral("Format de Presse-papiers incorrect"));
}

void TClip::ReadBitmap(TBitmap& bitmap) {
    OpenLevel level(*this);
    // There is no check for the format here: a missing one gives handle 0, which TBitmap answers
    // with EInvalidGraphic.
    const HANDLE data = ::GetClipboardData(CF_BITMAP);
    const HANDLE palette = ::GetClipboardData(CF_PALETTE);
    bitmap.LoadFromClipboardFormat(CF_BITMAP, data, palette);
}

void TClip::ReadMetafile(TMetafile& metafile) {
    OpenLevel level(*this);
    const HANDLE data = ::GetClipboardData(CF_METAFILEPICT);
    const HANDLE palette = ::GetClipboardData(CF_PALETTE);
    metafile.LoadFromClipboardFormat(CF_METAFILEPICT, data, palette);
}

void TClip::WritePicture(const TPicture& picture) {
    OpenLevel level(*this);
    // Must follow the OpenLevel, since MarkWriting does nothing at level 0. Inside a caller's
    // longer period the first write empties the clipboard and a second one adds to it.
    MarkWriting();
    PutClipboardForm(picture);
}

void TClip::WriteGraphic(const TGraphic& graphic) {
    OpenLevel level(*this);
    // Runs before the graphic is asked for its data, so an empty bitmap still clears what the
    // clipboard held.
    MarkWriting();
    PutClipboardForm(graphic);
}
