#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

enum TAlign { alNone, alTop, alClient };

// A container whose docked children fill it the way the class library aligns controls:
// top-aligned ones stacked in the order they were docked, keeping their heights, then the
// client-aligned one taking what is left.
class TAlignArea : public QWidget {
public:
    explicit TAlignArea(QWidget* parent = nullptr) : QWidget(parent) {}

    void Dock(QWidget* child, TAlign align);
    void Realign();
    // The top-aligned control docked right before this one, or nil.
    QWidget* TopControlBefore(const QWidget* child) const;
    // The height that the visible top-aligned controls other than this one take.
    int TopHeightExcept(const QWidget* child) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<std::pair<QPointer<QWidget>, TAlign>> docked_;
};
