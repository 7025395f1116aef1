#pragma once

#include "platform/graphics/graphic.h"

#include <memory>

// Holds one graphic of any class, or none.
class TPicture : public TPersistent {
public:
    const char* ClassName() const override { return "TPicture"; }

    TGraphic* Graphic() const { return graphic_.get(); }
    // Holds a copy of the graphic; nil leaves the picture empty.
    void SetGraphic(const TGraphic* graphic);

    // True for the formats of the registered graphic classes: CF_METAFILEPICT and
    // CF_ENHMETAFILE for TMetafile, CF_BITMAP for TBitmap.
    static bool SupportsClipboardFormat(TClipboardFormat format);
    // Loads a new graphic of the format's class in place of the old one; a load that raises
    // leaves the picture as it was.
    void LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette);
    // The graphic's clipboard form; a picture without a graphic leaves the values as they were.
    void SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data, HANDLE& palette) const;

private:
    std::unique_ptr<TGraphic> graphic_;
};
