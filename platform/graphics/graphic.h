#pragma once

#include "platform/base/persistent.h"
#include "platform/system/types.h"

#include <cstdint>
#include <memory>

// A clipboard format number as the graphic classes take it: 16 bits.
using TClipboardFormat = std::uint16_t;

// An abstract picture: a bitmap, a metafile or an icon.
class TGraphic : public TPersistent {
public:
    const char* ClassName() const override { return "TGraphic"; }

    virtual bool Empty() const = 0;
    // A new graphic of the same class holding a copy of this one.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    // Loads the graphic from a clipboard form; raises before changing anything when it cannot.
    virtual void LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette) = 0;
    // Fills the clipboard form with new blocks that the receiver owns; a graphic with nothing
    // to give leaves the three values as they were.
    virtual void SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data,
                                       HANDLE& palette) const = 0;
};
