#pragma once

#include "platform/system/gdi_objects.h"

#include <QColor>
#include <QFont>

class QPainter;

using HDC = HANDLE;

// A device context: a painter lent for one paint, with the text attributes that a canvas
// selects into it before it hands the handle out.
struct TDeviceContext {
    QPainter* Painter = nullptr;
    QFont Font;
    QColor TextColor = Qt::black;
    // Text is drawn on the background colour unless the background is transparent.
    bool TransparentBackground = false;
    QColor BackgroundColor = Qt::white;
};

HDC CreatePainterDC(QPainter* painter);
void ReleasePainterDC(HDC dc);
// The context behind a handle, or nil.
TDeviceContext* DeviceContextOf(HDC dc);
