/*
 * Lays out docked children from one list kept in docking order, which also answers the questions
 * about the top stack. Dock and each resize run Realign; hiding a child or changing its height
 * moves the others only at the next Realign. Deleted children stay in the list as null pointers,
 * which Docks skips.
 */
#include "platform/toolkit/align_area.h"

#include <algorithm>

namespace {
// Children of a window not shown yet count as visible unless hidden on purpose.
bool Docks(const QWidget* child) {
    return child && !(child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide));
}
} // namespace

void TAlignArea::Dock(QWidget* child, TAlign align) {
    docked_.emplace_back(child, align);
    Realign();
}

void TAlignArea::Realign() {
    int top = 0;
    for (const auto& [child, align] : docked_) {
        if (!Docks(child) || align != alTop)
            continue;
        child->setGeometry(0, top, width(), child->height());
        top += child->height();
    }
    // A second pass, so that the client gets what is left even when docked before a top control:
    // tops of 30 and 20 in a height of 200 leave it 150, from y 50.
    for (const auto& [child, align] : docked_)
        if (Docks(child) && align == alClient)
            child->setGeometry(0, top, width(), std::max(0, height() - top));
}

QWidget* TAlignArea::TopControlBefore(const QWidget* child) const {
    QWidget* before = nullptr;
    for (const auto& [docked, align] : docked_) {
        if (docked == child)
            return before;
        if (Docks(docked) && align == alTop)
            before = docked;
    }
    return nullptr;
}

int TAlignArea::TopHeightExcept(const QWidget* child) const {
    int total = 0;
    for (const auto& [docked, align] : docked_)
        if (Docks(docked) && docked != child && align == alTop)
            total += docked->height();
    return total;
}

void TAlignArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Realign();
}
