#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One item of a menu; the caption "-" makes a separator line.
class TMenuItem {
public:
    explicit TMenuItem(QString caption) : Caption(std::move(caption)) {}

    bool IsSeparator() const { return Caption == QLatin1String("-"); }

    QString Caption;
    std::function<void()> OnClick;
};

// A menu that opens at a point and runs the chosen item's click event once it has closed.
// Timers go on while it is open.
class TPopupMenu {
public:
    TMenuItem* Add(const QString& caption);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }

    void Popup(const QPoint& globalPosition);

private:
    std::vector<std::unique_ptr<TMenuItem>> items_;
};
