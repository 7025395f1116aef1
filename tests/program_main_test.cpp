/*
 * Runs ProgramMain against a simulated desktop: once with the program's mutex already taken, where
 * it must return before it makes a window, and once as a normal start that ends when the main
 * window closes. The fixture points the runtime directory and the program file at temporary
 * folders first, and afterwards clears the global form pointers so that no test meets the windows
 * of another.
 */
#include "app/program_main.h"
#include "app/unit1.h"
#include "clipboard/klip.h"
#include "platform/system/mutex.h"
#include "simulated_desktop.h"
#include "windows/unit3.h"
#include "windows/unit5.h"

#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Each test has a lock folder of its own, so its locks meet no running program, and a
// program folder of its own for the settings file.
class ProgramMainTest : public SimulatedDesktopTest {
protected:
    void SetUp() override {
        SimulatedDesktopTest::SetUp();
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(programFolder.isValid());
        desktop->ProgramFile = programFolder.filePath(QStringLiteral("norvane"));
        // The XDG rules require a runtime directory that only its owner can reach, hence mode
        // 0700.
        chmod(runtime.path().toLocal8Bit().constData(), 0700);
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", saved);
        Form1 = nullptr;
        Lice2 = nullptr;
        Form5 = nullptr;
        SimulatedDesktopTest::TearDown();
    }

    QTemporaryDir runtime;
    QTemporaryDir programFolder;
    QByteArray saved;
};

TEST_F(ProgramMainTest, ASecondCopyEndsAtOnceWithCodeZero) {
    // Taking the mutex here plays the part of the running copy. ERROR_SUCCESS shows that this call
    // made the mutex and found no earlier holder.
    CreateMutexA(QStringLiteral("norvane"));
    ASSERT_EQ(GetLastError(), ERROR_SUCCESS);
    char program[] = "/tmp/norvane";
    char argument[] = "/autorun";
    char* argv[] = {program, argument, nullptr};
    EXPECT_EQ(ProgramMain(2, argv), 0);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(ProgramMainTest, TheMainWindowShowsTheOthersStayHiddenAndClosingEndsWithZero) {
    bool mainShown = false;
    bool othersHidden = false;
    // ProgramMain does not return until its event loop ends, so the checks are queued beforehand
    // and run inside that loop. Closing Form1 there is what lets the call return.
    QTimer::singleShot(50, [&] {
        mainShown = Form1 && Form1->isVisible();
        othersHidden = Lice2 && Form5 && Lice2->isHidden() && Form5->isHidden();
        Form1->close();
    });
    char program[] = "/tmp/norvane";
    char* argv[] = {program, nullptr};
    EXPECT_EQ(ProgramMain(1, argv), 0);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(othersHidden);
    EXPECT_EQ(ClipSingleton, nullptr);
}

} // namespace
