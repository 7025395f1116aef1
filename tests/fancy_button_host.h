#pragma once

#include "controls/kiv_fancy_button.h"

#include <QDir>
#include <QImage>
#include <QPalette>
#include <QWidget>

// A parent in a colour of its own, holding one button at its top-left corner, and the
// pictures of it as it paints.
class ButtonHost {
public:
    static constexpr QRgb Background = 0xFF00FF00;

    explicit ButtonHost(int width, int height) {
        parent.resize(width, height);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(Background));
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        button = new TKivFancyButton(&parent);
        button->SetParent(&parent);
        button->SetBounds(0, 0, width, height);
    }

    QImage Render() {
        QImage image(parent.size(), QImage::Format_RGB32);
        image.fill(Background);
        parent.render(&image);
        return image;
    }

    // Keeps the picture for people to look at, when the run names a folder for that.
    static void Save(const QImage& image, const QString& name) {
        const QString folder = qEnvironmentVariable("NORVANE_ARTIFACTS");
        if (folder.isEmpty())
            return;
        const QString dir = folder + "/fancy_button";
        QDir().mkpath(dir);
        image.save(dir + "/" + name + ".png");
    }

    QWidget parent;
    TKivFancyButton* button = nullptr;
};

inline QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}
