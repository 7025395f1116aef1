/*
 * Holds an icon as a single QImage, which starts out null and so makes a new icon empty. Cloning
 * copies that image, while the clipboard overrides throw whatever they are given.
 */
#pragma once

#include "platform/graphics/graphic.h"

#include <QImage>

// An icon. The clipboard carries no icons: both clipboard operations raise.
class TIcon : public TGraphic {
public:
    const char* ClassName() const override { return "TIcon"; }

    bool Empty() const override { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    // Setting a null image makes the icon empty again.
    void SetImage(const QImage& image) { image_ = image; }

    std::unique_ptr<TGraphic> Clone() const override;
    void LoadFromClipboardFormat(TClipboardFormat format, HANDLE data, HANDLE palette) override;
    void SaveToClipboardFormat(TClipboardFormat& format, HANDLE& data,
                               HANDLE& palette) const override;

private:
    QImage image_;
};
