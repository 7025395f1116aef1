#pragma once

#include "main_window.h"
#include "windows/unit3.h"
#include "windows/unit5.h"

#include <QTest>

// The three windows made as the program makes them, the main window shown.
class SecondaryWindowsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        application->CreateForm(Lice2);
        application->CreateForm(Form5);
        ShowWindow();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        Lice2 = nullptr;
        Form5 = nullptr;
    }

    // Shows the settings window through the main window's button.
    void ShowSettings() {
        Form1->BitBtn2->Click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form5));
    }
    void HideSettings() { Form5->Image1Click(); }

    // Counts the rows that the main window measures from now on.
    int& CountMeasuredRows() {
        measured_ = 0;
        Form1->Lb->OnMeasureItem = [this](TListBox* control, int index, int& height) {
            ++measured_;
            Form1->LbMeasureItem(control, index, height);
        };
        return measured_;
    }

    // A press and release at a point of a window, on whatever lies there.
    static void ClickAt(QWidget* window, const QPoint& point, Qt::MouseButton button) {
        QWidget* target = window->childAt(point);
        if (!target)
            target = window;
        const QPoint at = target->mapFrom(window, point);
        QTest::mousePress(target, button, {}, at);
        QTest::mouseRelease(target, button, {}, at);
    }

private:
    int measured_ = 0;
};
