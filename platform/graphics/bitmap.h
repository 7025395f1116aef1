#pragma once

#include "platform/graphics/colors.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/palette.h"

#include <QImage>

// The desktop's invalid colour: what a pixel read outside a bitmap gives.
constexpr TColor CLR_INVALID = -1;

// A picture held as RGB pixels, with an optional palette. On the clipboard its pixels are a
// PNG image under CF_BITMAP, and its palette goes under CF_PALETTE.
class TBitmap : public TGraphic {
public:
    const char* ClassName() const override { return "TBitmap"; }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const override { return image_.isNull(); }

    // Takes a copy of the source's picture and palette; nil empties the bitmap.
    void Assign(const TBitmap* source);
    // As above for a bitmap or nil; any other source is asked to assign itself.
    void Assign(TPersistent* source) override;
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);
    const TPaletteEntries& Palette() const { return palette_; }
    void SetPalette(const TPaletteEntries& palette) { palette_ = palette; }

    // The colour of one pixel, CLR_INVALID outside the picture.
    TColor Pixel(int x, int y) const;

    std::unique_ptr<TGraphic> Clone() const override;
    // Needs CF_BITMAP and a block holding a PNG image; a palette handle of 0 leaves no palette.
    void LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette) override;
    void SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data,
                               HANDLE& palette) const override;

private:
    QImage image_;
    TPaletteEntries palette_;
};
