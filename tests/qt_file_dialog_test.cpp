#include "platform/system/x11/qt_file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs action on the file dialog once it is open, from the dialog's own loop.
void WhenDialogOpens(const std::function<void(QFileDialog&)>& action) {
    // The timer outlives this function, so it lives on the heap and gives itself up with
    // deleteLater, as it is still inside its own signal at that point. It stops before the action
    // runs; otherwise an action that turns the event loop, as qWait does, would be started again.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start();
}

// Sends the key to the widget that has the focus, as a keyboard would, or to the dialog itself
// when no widget has it.
void PressOnFocus(QFileDialog& dialog, Qt::Key key) {
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key);
}

class QtFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.filePath(QStringLiteral("Save ż \"x\""));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QTemporaryDir dir;
    QString folder;
};

TEST_F(QtFileDialogTest, OpensInTheProposedFolderAndEnterConfirmsTheProposedName) {
    for (const FileDialogKind kind : {FileDialogKind::Save, FileDialogKind::Open}) {
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(5);
        WhenDialogOpens([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                                        : QFileDialog::AcceptOpen);
            EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder).canonicalPath());
            EXPECT_EQ(dialog.nameFilters(), QStringList{"txt (*.txt)"});
            // The loop runs while the dialog is open: the timer ticks (however loaded the
            // machine, in time).
            for (int i = 0; i < 500 && ticks <= 2; ++i)
                QTest::qWait(10);
            PressOnFocus(dialog, Qt::Key_Return);
        });
        const auto chosen = RunQtFileDialog({kind, folder + "/Lista", "txt|*.txt"});
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, folder + "/Lista");
        EXPECT_GT(ticks, 2);
    }
}

TEST_F(QtFileDialogTest, AnExistingFileIsTakenWithoutAQuestion) {
    QFile existing(folder + "/Lista.txt");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    WhenDialogOpens([](QFileDialog& dialog) { PressOnFocus(dialog, Qt::Key_Return); });
    // A question would be a second modal box: answer it, then close the dialog.
    bool asked = false;
    QTimer watch;
    // The first modal box that is no file dialog sets asked and is closed. From then on the file
    // dialog is closed as well, so a failure ends the test and does not leave it waiting for a
    // user.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<QFileDialog*>(modal)) {
            asked = true;
            modal->close();
        } else if (asked && modal) {
            modal->close();
        }
    });
    watch.start(5);
    const auto chosen = RunQtFileDialog({FileDialogKind::Save, existing.fileName(), "txt|*.txt"});
    EXPECT_FALSE(asked);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, existing.fileName());
}

TEST_F(QtFileDialogTest, EscapeCancels) {
    WhenDialogOpens([](QFileDialog& dialog) { PressOnFocus(dialog, Qt::Key_Escape); });
    EXPECT_EQ(RunQtFileDialog({FileDialogKind::Open, folder + "/Lista", "txt|*.txt"}),
              std::nullopt);
}

} // namespace
