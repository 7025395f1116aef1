#pragma once

#include <QWidget>

// A lowered box frame drawn around other controls; it takes no input.
class TBevel : public QWidget {
public:
    explicit TBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
