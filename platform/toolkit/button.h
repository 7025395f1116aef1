#pragma once

#include <QPushButton>

#include <functional>

// A push button whose click event runs through the application's dispatch point.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent = nullptr);

    // Runs the click event as a click by the user does.
    void Click();

    std::function<void()> OnClick;
};
