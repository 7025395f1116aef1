#pragma once

#include <QIcon>
#include <QStyle>

// The style's icon for a title-bar button. Fusion's maximise icon is read from its images
// with their format fixed, so that Qt's image reader does not load every image-format
// plugin (and libjpeg) to probe them: they would stay loaded for the whole run.
QIcon TitleBarIcon(const QStyle& style, QStyle::StandardPixmap which);
