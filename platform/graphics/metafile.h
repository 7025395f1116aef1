#pragma once

#include "platform/graphics/graphic.h"

#include <QByteArray>

// An enhanced metafile, held as its bytes; on the clipboard they go under CF_ENHMETAFILE.
class TMetafile : public TGraphic {
public:
    const char* ClassName() const override { return "TMetafile"; }

    bool Empty() const override { return bytes_.isEmpty(); }
    const QByteArray& Bytes() const { return bytes_; }
    void SetBytes(const QByteArray& bytes) { bytes_ = bytes; }

    std::unique_ptr<TGraphic> Clone() const override;
    // Takes the open clipboard's enhanced metafile whatever format and data it is given: the
    // system offers that form for a metafile picture too.
    void LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette) override;
    // An empty metafile gives nothing.
    void SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data,
                               HANDLE& palette) const override;

private:
    QByteArray bytes_;
};
