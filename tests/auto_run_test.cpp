#include "main_window.h"
#include "platform/packs/app_auto_run.h"
#include "platform/system/desktop_entry.h"
#include "platform/system/registry.h"
#include "platform/toolkit/form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString RunKey = QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// An empty optional means the file cannot be opened, which keeps a missing file apart from an
// empty one.
std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Makes the missing folders first. A failed ASSERT leaves only this helper, not the calling test.
// The file is closed on return, so the bytes are on disk before the caller goes on.
void PutFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Start-up folders of the test's own, and an application whose title names the entry.
class AutoRunTest : public SimulatedDesktopTest {
protected:
    // The old values are saved and the variables changed before the application is made, so its
    // start already sees the test's folders.
    void SetUp() override {
        SimulatedDesktopTest::SetUp();
        oldHome_ = qgetenv("XDG_CONFIG_HOME");
        oldDirs_ = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", Home().toLocal8Bit());
        // Two system folders, to show that the first one is used: the tests expect machine entries
        // in "system", never in "later".
        qputenv("XDG_CONFIG_DIRS", (System() + ":" + folder.filePath("later")).toLocal8Bit());
        application = std::make_unique<TApplication>();
        application->Initialize();
    }
    // The application goes first, while the variables still point to the test's folders; the old
    // values come back after it.
    void TearDown() override {
        application.reset();
        qputenv("XDG_CONFIG_HOME", oldHome_);
        qputenv("XDG_CONFIG_DIRS", oldDirs_);
        SimulatedDesktopTest::TearDown();
    }

    QString Home() const { return folder.filePath("home"); }
    QString System() const { return folder.filePath("system"); }
    QString UserEntry() const { return Home() + "/autostart/" + application->Title() + ".desktop"; }
    QString SystemEntry() const {
        return System() + "/autostart/" + application->Title() + ".desktop";
    }
    // The command line as the registry side gives it: the path stands in quotes even when it has
    // no blanks.
    static QString Expected() {
        return '"' + QCoreApplication::applicationFilePath() + QStringLiteral("\" /autorun");
    }
    // An entry as another tool might have written it, running this command line.
    static QByteArray HandWritten(const QString& exec) {
        // Name comes first, Type last and the name is not the title, unlike in an entry written
        // through the registry calls, so reading must not depend on that layout.
        return "[Desktop Entry]\nName=Norvane\nExec=" + exec.toUtf8() + "\nType=Application\n";
    }
    // Reads through the registry calls instead of the file, so the result is the command line with
    // the escaping of the Exec line undone.
    static std::optional<QString> Query(HKEY root, const QString& name) {
        HKEY key = 0;
        EXPECT_EQ(RegOpenKeyExA(root, RunKey, &key), ERROR_SUCCESS);
        QString data;
        const LONG result = RegQueryValueExA(key, name, &data);
        RegCloseKey(key);
        return result == ERROR_SUCCESS ? std::optional<QString>(data) : std::nullopt;
    }
    // Making the button already runs the start check, so entries must be in place before this
    // call. With rfCurrentUser a new entry goes to the user's folder.
    std::unique_ptr<TAppAutoRun> MakeButton(TForm& form) const {
        return std::make_unique<TAppAutoRun>(&form, 2, "hint", rfCurrentUser, false);
    }

    QTemporaryDir folder;
    std::unique_ptr<TApplication> application;

private:
    QByteArray oldHome_;
    QByteArray oldDirs_;
};

// Writes each path through the registry, compares the file byte for byte, then reads the value
// back. The round trip alone would not do, since a wrong escape undone by an equally wrong reader
// would pass.
TEST_F(AutoRunTest, TheExecLineRunsExactlyTheProgramWhateverItsPathHolds) {
    struct Case {
        const char* path;
        const char* exec;
    };
    // Two layers of escaping meet here. Inside quotes a backslash goes before a quote, backtick,
    // dollar or backslash, and then the file format doubles each backslash: $ becomes \$ and then
    // \\$, and a single backslash ends up as four. A percent sign is doubled, as it would
    // otherwise start a field code, and a line break is written as \n.
    const Case cases[] = {
        {"/usr/bin/norvane", R"(Exec=/usr/bin/norvane /autorun)"},
        {"/opt/My Tools/norvane", R"(Exec="/opt/My Tools/norvane" /autorun)"},
        {"/tmp/a\"b/norvane", R"(Exec="/tmp/a\\"b/norvane" /autorun)"},
        {"/tmp/x\" /autorun/norvane", R"(Exec="/tmp/x\\" /autorun/norvane" /autorun)"},
        {"/tmp/$HOME/norvane", R"(Exec="/tmp/\\$HOME/norvane" /autorun)"},
        {"/tmp/`id`;$(id)|x/norvane", R"(Exec="/tmp/\\`id\\`;\\$(id)|x/norvane" /autorun)"},
        {"/tmp/a\\b/norvane", R"(Exec="/tmp/a\\\\b/norvane" /autorun)"},
        {"/tmp/100%/%f/norvane", R"(Exec=/tmp/100%%/%%f/norvane /autorun)"},
        {"/tmp/50% off/norvane", R"(Exec="/tmp/50%% off/norvane" /autorun)"},
        {"/tmp/żółć/norvane", "Exec=/tmp/żółć/norvane /autorun"},
        {"/tmp/a\nb/norvane", R"(Exec="/tmp/a\nb/norvane" /autorun)"},
        {"/tmp/it's/norvane", R"(Exec="/tmp/it's/norvane" /autorun)"},
    };
    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, RunKey, &key), ERROR_SUCCESS);
    for (const Case& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        SCOPED_TRACE(c.path);
        // Quotes inside the path are left as they are. In the case with x" /autorun/ the first
        // closing quote followed by the argument is therefore not the end of the path, and the
        // whole path must still come out as one argument.
        const QString data = '"' + path + "\" /autorun";
        ASSERT_EQ(RegSetValueExA(key, "Clip", data), ERROR_SUCCESS);
        const std::optional<QByteArray> bytes = FileBytes(Home() + "/autostart/Clip.desktop");
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes,
                  "[Desktop Entry]\nType=Application\nName=Clip\n" + QByteArray(c.exec) + "\n");
        QString back;
        ASSERT_EQ(RegQueryValueExA(key, "Clip", &back), ERROR_SUCCESS);
        EXPECT_EQ(back, data);
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

// Keys with similar names must not open; then one value is written, found as a file and deleted
// again.
TEST_F(AutoRunTest, OnlyTheTwoRunKeysHaveATwinAndValuesComeAndGo) {
    // The empty string asks for the parent key itself, with a backslash at its end.
    for (const char* last : {"RunOnce", "RunServices", "RunServicesOnce", "Run\\Sub", ""}) {
        for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            SCOPED_TRACE(last);
            HKEY key = 0;
            EXPECT_EQ(RegOpenKeyExA(root,
                                    "\\Software\\Microsoft\\Windows\\CurrentVersion\\" +
                                        QString::fromLatin1(last),
                                    &key),
                      ERROR_FILE_NOT_FOUND);
        }
    }
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(0x80000000, RunKey, &key), ERROR_FILE_NOT_FOUND);
    // Key paths match regardless of case and without the leading backslash.
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\microsoft\\windows\\currentversion\\run",
                            &key),
              ERROR_SUCCESS);
    QString data;
    EXPECT_EQ(RegQueryValueExA(key, "Clip", &data), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "Clip"), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(QDir(System() + "/autostart").exists()) << "opening makes nothing";
    ASSERT_EQ(RegSetValueExA(key, "Clip", "\"/bin/clip\" /autorun"), ERROR_SUCCESS);
    EXPECT_TRUE(QFile::exists(System() + "/autostart/Clip.desktop"));
    // Writing to the machine's key must leave the user's side untouched, down to its folder.
    EXPECT_FALSE(QDir(Home()).exists());
    EXPECT_EQ(RegDeleteValueA(key, "Clip"), ERROR_SUCCESS);
    EXPECT_FALSE(QFile::exists(System() + "/autostart/Clip.desktop"));
    // The value name becomes a file name, so one that would lead out of the autostart folder is
    // refused.
    EXPECT_EQ(RegSetValueExA(key, "../Clip", "x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The handle counts as invalid once it is closed.
    EXPECT_EQ(RegQueryValueExA(key, "Clip", &data), ERROR_INVALID_HANDLE);
}

// Puts entries in place as files, makes the button and looks at its state and at what is left on
// disk. An entry stays only if it names this program's path and the argument exactly, including
// case; others are deleted.
TEST_F(AutoRunTest, TheStartCheckKeepsOnlyAnEntryOfExactlyThisProgram) {
    struct Case {
        const char* name;
        std::optional<QString> user;
        std::optional<QString> system;
        bool on;
        bool userAfter;
        bool systemAfter;
    };
    const QString exe = QCoreApplication::applicationFilePath();
    const QString quoted = '"' + exe + '"';
    // The values after the name are the user's and the machine's entry before the check, then the
    // button's state and whether each entry is still there. With both present the machine's entry
    // wins and the user's is removed, even when both are right.
    const Case cases[] = {
        {"no entry", {}, {}, false, false, false},
        {"this program for the user", quoted + " /autorun", {}, true, true, false},
        {"written without quotes", exe + " /autorun", {}, true, true, false},
        {"a former place of the program",
         "\"/old/place/norvane\" /autorun",
         {},
         false,
         false,
         false},
        {"differs in case only", quoted + " /AUTORUN", {}, false, false, false},
        {"without the argument", quoted, {}, false, false, false},
        {"this program for the machine", {}, quoted + " /autorun", true, false, true},
        {"both: the later key wins", quoted + " /autorun", quoted + " /autorun", true, false, true},
        {"a stale user entry beside the machine's", "\"/old\" /autorun", quoted + " /autorun", true,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind, so that each starts from its own entries alone.
        QFile::remove(UserEntry());
        QFile::remove(SystemEntry());
        if (c.user)
            PutFile(UserEntry(), HandWritten(*c.user));
        if (c.system)
            PutFile(SystemEntry(), HandWritten(*c.system));
        TForm form;
        const auto button = MakeButton(form);
        EXPECT_EQ(button->AutoRun(), c.on);
        EXPECT_EQ(QFile::exists(UserEntry()), c.userAfter);
        EXPECT_EQ(QFile::exists(SystemEntry()), c.systemAfter);
        // Holds for the entry written without quotes too: it has to read back in the quoted form.
        if (c.userAfter) {
            EXPECT_EQ(Query(HKEY_CURRENT_USER, application->Title()), Expected());
        }
        if (c.systemAfter) {
            EXPECT_EQ(Query(HKEY_LOCAL_MACHINE, application->Title()), Expected());
        }
    }
    // Removing stale entries happens without a message to the user.
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(AutoRunTest, AClickSwitchesTheEntryInItsPlaceAndTheGlyphFollows) {
    TForm form;
    const auto button = MakeButton(form);
    ASSERT_FALSE(button->AutoRun());
    // Kept as an image, so that the glyph can be compared by its pixels after each click.
    const QImage offGlyph = button->CaptionButton->icon().pixmap(14, 12).toImage();
    QTest::mouseClick(button->CaptionButton, Qt::LeftButton);
    EXPECT_TRUE(button->AutoRun());
    EXPECT_EQ(Query(HKEY_CURRENT_USER, application->Title()), Expected());
    EXPECT_FALSE(QFile::exists(SystemEntry()));
    EXPECT_NE(button->CaptionButton->icon().pixmap(14, 12).toImage(), offGlyph);
    EXPECT_EQ(button->CaptionButton->Hint(), "hint");
    QTest::mouseClick(button->CaptionButton, Qt::LeftButton);
    EXPECT_FALSE(button->AutoRun());
    EXPECT_FALSE(QFile::exists(UserEntry()));
    EXPECT_EQ(button->CaptionButton->icon().pixmap(14, 12).toImage(), offGlyph);

    // Found in the machine's key at the start, the entry keeps that place.
    PutFile(SystemEntry(), HandWritten(Expected()));
    // The stale user entry must not draw the button to the user's key; the last check of this test
    // shows that it is gone.
    PutFile(UserEntry(), HandWritten("\"/old\" /autorun"));
    TForm second;
    const auto found = MakeButton(second);
    ASSERT_TRUE(found->AutoRun());
    // Off and on again must write to the machine's key, although the button was made with
    // rfCurrentUser.
    found->SetAutoRun(false);
    EXPECT_FALSE(QFile::exists(SystemEntry()));
    found->SetAutoRun(true);
    EXPECT_TRUE(QFile::exists(SystemEntry()));
    EXPECT_FALSE(QFile::exists(UserEntry()));
}

// A plain file stands where the configuration folder should be, so the autostart folder cannot be
// made, not even by root. The button still reports on, while the registry has no value and no
// message appears.
TEST_F(AutoRunTest, ARefusedWriteIsIgnoredAndTheGlyphShowsTheBelief) {
    PutFile(Home(), "a file where the folder must be");
    TForm form;
    const auto button = MakeButton(form);
    button->SetAutoRun(true);
    EXPECT_TRUE(button->AutoRun());
    EXPECT_EQ(Query(HKEY_CURRENT_USER, application->Title()), std::nullopt);
    EXPECT_TRUE(desktop->MessageBoxes.empty());
}

TEST_F(AutoRunTest, AnEntryTheDesktopWasToldNotToStartIsOffAndLeftByteForByte) {
    const QString exec = Expected();
    const QByteArray extra = "# mine\r\nX-GNOME-Autostart-Delay=30\r\n";
    const QByteArray cases[] = {
        HandWritten(exec) + "Hidden=true\n" + extra,
        HandWritten(exec) + extra + "X-GNOME-Autostart-enabled=false",
        HandWritten("\"/old/place/norvane\" /autorun") + "Hidden = true \n",
        HandWritten(exec) + "Hidden=1\n[Desktop Action x]\nExec=y\n",
    };
    for (const QByteArray& entry : cases) {
        SCOPED_TRACE(entry.constData());
        PutFile(UserEntry(), entry);
        TForm form;
        const auto button = MakeButton(form);
        EXPECT_FALSE(button->AutoRun());
        EXPECT_EQ(FileBytes(UserEntry()), entry);
        EXPECT_EQ(Query(HKEY_CURRENT_USER, application->Title()), std::nullopt);
        // Switched off in the program, it stays as the desktop has it.
        button->SetAutoRun(false);
        EXPECT_EQ(FileBytes(UserEntry()), entry);
    }
    // Marks that do not switch the entry off.
    for (const QByteArray& mark :
         {QByteArray("Hidden=false\n"), QByteArray("X-GNOME-Autostart-enabled=true\n"),
          QByteArray("[Other]\nHidden=true\n")}) {
        SCOPED_TRACE(mark.constData());
        PutFile(UserEntry(), HandWritten(Expected()) + mark);
        TForm form;
        EXPECT_TRUE(MakeButton(form)->AutoRun());
        EXPECT_EQ(FileBytes(UserEntry()), HandWritten(Expected()) + mark);
    }
}

TEST_F(AutoRunTest, SwitchedOnTheEntryKeepsTheUsersKeysAndLosesOnlyItsDisablingMark) {
    const QByteArray disabled = "# written by the session\r\n[Desktop Entry]\r\nName=Mine\r\n"
                                "Exec=/old/place/norvane /autorun\r\nHidden=true\r\n"
                                "X-GNOME-Autostart-enabled=false\r\nX-GNOME-Autostart-Delay=30"
                                "\r\n\r\n[Desktop Action x]\r\nHidden=true\r\n";
    PutFile(UserEntry(), disabled);
    TForm form;
    const auto button = MakeButton(form);
    button->SetAutoRun(true);
    const QByteArray exec = "Exec=" + ExecLineFor(SplitCommandLine(Expected())).toUtf8();
    EXPECT_EQ(FileBytes(UserEntry()),
              "# written by the session\r\n[Desktop Entry]\r\nName=Mine\r\n" + exec +
                  "\r\nX-GNOME-Autostart-Delay=30\r\n\r\n[Desktop Action x]\r\nHidden=true\r\n");
    EXPECT_EQ(Query(HKEY_CURRENT_USER, application->Title()), Expected());

    // A restart keeps the entry as it is now.
    const std::optional<QByteArray> on = FileBytes(UserEntry());
    TForm second;
    EXPECT_TRUE(MakeButton(second)->AutoRun());
    EXPECT_EQ(FileBytes(UserEntry()), on);
    button->SetAutoRun(false);
    EXPECT_FALSE(QFile::exists(UserEntry()));
}

TEST_F(AutoRunTest, EntryNamesMatchRegardlessOfCase) {
    const QString upper = Home() + "/autostart/" + application->Title().toUpper() + ".desktop";
    QString title = application->Title();
    title[0] = title[0].isUpper() ? title[0].toLower() : title[0].toUpper();
    const QString other = Home() + "/autostart/" + title + ".desktop";
    ASSERT_NE(upper, UserEntry());

    // Another case holding a former place goes at the start.
    PutFile(upper, HandWritten("\"/old/place/norvane\" /autorun"));
    {
        TForm form;
        EXPECT_FALSE(MakeButton(form)->AutoRun());
        EXPECT_FALSE(QFile::exists(upper));
    }
    // Another case holding this program is the entry, kept under its own name.
    PutFile(upper, HandWritten(Expected()));
    {
        TForm form;
        const auto button = MakeButton(form);
        EXPECT_TRUE(button->AutoRun());
        EXPECT_EQ(FileBytes(upper), HandWritten(Expected()));
        EXPECT_FALSE(QFile::exists(UserEntry()));
        button->SetAutoRun(false);
        EXPECT_FALSE(QFile::exists(upper));
    }
    // Two cases: the name's own is the entry, the other is the same value and goes.
    PutFile(UserEntry(), HandWritten(Expected()));
    PutFile(other, HandWritten("\"/old/place/norvane\" /autorun"));
    {
        TForm form;
        EXPECT_TRUE(MakeButton(form)->AutoRun());
        EXPECT_TRUE(QFile::exists(UserEntry()));
        EXPECT_FALSE(QFile::exists(other));
    }
}

TEST(DesktopEntryTest, RunningOtherArgumentsChangesOnlyTheExecLine) {
    const QStringList args{"/bin/clip", "/autorun"};
    struct Case {
        const char* name;
        QByteArray entry;
        QByteArray expected;
    };
    const Case cases[] = {
        {"the same arguments, written otherwise", "[Desktop Entry]\nExec=\"/bin/clip\"  /autorun\n",
         "[Desktop Entry]\nExec=\"/bin/clip\"  /autorun\n"},
        {"other arguments", "[Desktop Entry]\nExec = /old /autorun\nName=x\n",
         "[Desktop Entry]\nExec=/bin/clip /autorun\nName=x\n"},
        {"no Exec line", "[Desktop Entry]\r\nName=x\r\n",
         "[Desktop Entry]\r\nExec=/bin/clip /autorun\r\nName=x\r\n"},
        {"the group's line last, without a line break", "# c\n[Desktop Entry]",
         "# c\n[Desktop Entry]\nExec=/bin/clip /autorun\n"},
        {"the last line without a line break", "[Desktop Entry]\nExec=/old",
         "[Desktop Entry]\nExec=/bin/clip /autorun"},
        {"other groups", "[Desktop Entry]\nExec=/old\n[Desktop Action a]\nExec=/old\n",
         "[Desktop Entry]\nExec=/bin/clip /autorun\n[Desktop Action a]\nExec=/old\n"},
        {"no group at all", "Exec=/old\n", DesktopEntry("Clip", args)},
        {"bytes that are not UTF-8", "[Desktop Entry]\nComment=\xff\xfe\nExec=/old\n",
         "[Desktop Entry]\nComment=\xff\xfe\nExec=/bin/clip /autorun\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DesktopEntryRunning(c.entry, "Clip", args), c.expected);
    }
}

// The main window's own button, checked at its creation, in the folders of the test run.
using MainWindowAutoRunTest = MainWindowTest;

// One click must create the entry and a second one remove it, which also leaves the folder of the
// test run without it.
TEST_F(MainWindowAutoRunTest, TheMainWindowsButtonWritesTheEntryOfThisProgram) {
    const QString entry = UserAutostartFolder() + '/' + application->Title() + ".desktop";
    ASSERT_FALSE(Form1->AppAutoRun1->AutoRun());
    QTest::mouseClick(Form1->AppAutoRun1->CaptionButton, Qt::LeftButton);
    const std::optional<QByteArray> bytes = FileBytes(entry);
    ASSERT_TRUE(bytes);
    // The line breaks on both sides make sure that the whole line matches, not just a part of a
    // longer name.
    EXPECT_TRUE(bytes->contains("\nName=" + application->Title().toUtf8() + "\n"));
    // Checks only the end of the Exec line, as the program's path differs from one build folder to
    // another.
    EXPECT_TRUE(bytes->contains(" /autorun\n"));
    QTest::mouseClick(Form1->AppAutoRun1->CaptionButton, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(entry));
}

} // namespace
