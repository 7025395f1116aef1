/*
 * Turns a mouse drag on the bar into a new height for the control above. A press lays a hatched
 * line over the bar, moves shift that line alone, and the release resizes the control and realigns
 * the area. Moves and release both ask NewSize, so the line stands where the bar's upper control
 * will end.
 */
#include "platform/toolkit/splitter.h"

#include "platform/toolkit/align_area.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
class HatchedLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
    }
};
} // namespace

TSplitter::TSplitter(TAlignArea* parent) : QWidget(parent), area_(parent) {
    setCursor(Qt::SplitVCursor);
}

void TSplitter::SetColor(TColor color) {
    color_ = color;
    update();
}

int TSplitter::NewSize(int dy) const {
    const QWidget* above = area_->TopControlBefore(this);
    if (!above)
        return 0;
    // In an area 400 high with 10 from TopHeightExcept, the limit is 360. A control 100 high then
    // gets 360 for dy 500, and 0 for dy -75, since 25 is not above MinSize.
    const int maxSize = area_->height() - area_->TopHeightExcept(above) - MinSize;
    const int size = std::clamp(above->height() + dy, 0, std::max(0, maxSize));
    return size <= MinSize ? 0 : size;
}

void TSplitter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color_));
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressY_ = event->position().toPoint().y();
    // A line_ that is not null also marks a drag in progress.
    line_ = new HatchedLine(area_);
    line_->setGeometry(geometry());
    line_->show();
    line_->raise();
}

void TSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (!line_)
        return;
    const QWidget* above = area_->TopControlBefore(this);
    const int top = above ? above->y() : 0;
    line_->move(0, top + NewSize(event->position().toPoint().y() - pressY_));
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event) {
    if (!line_ || event->button() != Qt::LeftButton)
        return;
    delete line_;
    line_ = nullptr;
    QWidget* above = area_->TopControlBefore(this);
    if (!above)
        return;
    above->resize(above->width(), NewSize(event->position().toPoint().y() - pressY_));
    area_->Realign();
}
