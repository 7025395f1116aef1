#pragma once

#include "app/unit1.h"
#include "clipboard/klip.h"
#include "platform/toolkit/application.h"
#include "simulated_desktop.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

// The main window made as the program makes it, on the simulated desktop, with a program
// folder of its own for the settings file. Its timers are stopped: tests run the ticks
// themselves.
class MainWindowTest : public SimulatedDesktopTest {
protected:
    void SetUp() override {
        SimulatedDesktopTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        desktop->ProgramFile = programDir.filePath(QStringLiteral("norvane"));
        application = std::make_unique<TApplication>();
        application->Initialize();
        application->CreateForm(Form1);
        ListClicked = 0;
        StopTimers();
    }
    void TearDown() override {
        application.reset();
        Form1 = nullptr;
        KlipFinalization();
        SimulatedDesktopTest::TearDown();
    }

    QString SettingsPath() const { return programDir.filePath(QStringLiteral("Ustawienia.ini")); }
    void PutSettings(const QByteArray& bytes) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void StopTimers() {
        Form1->T->SetEnabled(false);
        Form1->za->SetEnabled(false);
    }
    void ShowWindow() {
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        StopTimers();
    }
    void Copy(const QByteArray& text) { desktop->PutAsProgram("other", {{CF_TEXT, text}}); }
    // One tick of the capture timer, through the timer's own dispatch.
    void Tick() { Form1->T->Tick(); }
    void ClickRow(int row) {
        TListBox* list = Form1->Lb;
        const QRect rect = list->ItemRect(row).ToQRect();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    std::vector<QByteArray> Rows() const {
        std::vector<QByteArray> rows;
        for (int i = 0; i < Form1->Lb->Items().GetCount(); ++i)
            rows.push_back(Form1->Lb->Items().Get(i));
        return rows;
    }
    QByteArray Notepad() const { return Form1->Memo1->Text(); }
    // A right click on the first row opens the list's menu; returns once the menu closes.
    // Should the steps queued for the open menu fail, it still closes and the test ends.
    void OpenListMenu() {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        guard.start(5000);
        const QRect first = Form1->Lb->ItemRect(0).ToQRect();
        QContextMenuEvent event(QContextMenuEvent::Mouse, first.center(),
                                Form1->Lb->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(Form1->Lb->viewport(), &event);
    }

    QTemporaryDir programDir;
    std::unique_ptr<TApplication> application;
};
