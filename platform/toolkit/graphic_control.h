#pragma once

#include "platform/graphics/canvas.h"
#include "platform/toolkit/control.h"

class GraphicSurface;

// A control without a window of its own, painted on its parent's surface through the
// virtual Paint. It is not opaque: the parent's background shows wherever Paint draws
// nothing. A disabled one lets the mouse through to whatever lies below it.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(QObject* owner);
    ~TGraphicControl() override;

    void Invalidate() override;

protected:
    // WM_PAINT carries the parent's device context in WParam: the canvas draws on it while
    // Paint runs. Without a context nothing is painted.
    void WndProc(TMessage& message) override;
    virtual void Paint() {}
    void PlacementChanged() override;
    void HintChanged() override;

    TCanvas Canvas;

private:
    QPointer<GraphicSurface> surface_;
};
