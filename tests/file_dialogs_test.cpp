/*
 * Plays the user of TOpenDialog and TSaveDialog on a simulated desktop and checks the name that
 * each dialog keeps. Execute records a FileDialogRequest in desktop->FileDialogs and takes the
 * next entry of desktop->FileDialogSteps, whose returned name confirms the dialog and whose
 * nullopt cancels it. Both kinds of dialog draw on the same queue, so steps must be queued before
 * Execute and in the order in which the dialogs open.
 */
#include "platform/toolkit/file_dialogs.h"
#include "simulated_desktop.h"

#include <QStringList>

namespace {

class FileDialogsTest : public SimulatedDesktopTest {
protected:
    // The user confirms name, or cancels for nothing.
    void Answer(std::optional<QString> name) {
        // The name is captured by value because the step runs later, inside Execute, when the
        // argument of Answer is gone.
        desktop->FileDialogSteps.push_back([name](const FileDialogRequest&) { return name; });
    }
    static void SetUp(TOpenDialog& dialog) {
        dialog.DefaultExt = "txt";
        dialog.Filter = "txt|*.txt";
    }
};

TEST_F(FileDialogsTest, ExecuteShowsTheProposedNameAndTakesTheConfirmedOne) {
    TSaveDialog save;
    SetUp(save);
    save.FileName = "/p/Save/Lista";
    // Returning the proposed name stands for confirming without typing. "/p/Save/Lista" has no
    // extension, so Execute stores it as "/p/Save/Lista.txt".
    desktop->FileDialogSteps.push_back([](const FileDialogRequest& r) { return r.FileName; });
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/p/Save/Lista.txt");

    TOpenDialog open;
    SetUp(open);
    Answer("/p/Save/other.txt");
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, "/p/Save/other.txt");

    ASSERT_EQ(desktop->FileDialogs.size(), 2u);
    EXPECT_EQ(desktop->FileDialogs[0].Kind, FileDialogKind::Save);
    // The request still holds the bare name: the extension joins the answer, not the proposal.
    EXPECT_EQ(desktop->FileDialogs[0].FileName, "/p/Save/Lista");
    EXPECT_EQ(desktop->FileDialogs[0].Filter, "txt|*.txt");
    EXPECT_EQ(desktop->FileDialogs[1].Kind, FileDialogKind::Open);
    EXPECT_EQ(desktop->FileDialogs[1].FileName, QString());
}

TEST_F(FileDialogsTest, TheDefaultExtensionJoinsOnlyANameWithoutOne) {
    // A dot in a folder name, as in "/p.d/moja lista", is no extension, but the leading dot of
    // ".hidden" counts as one.
    const std::vector<std::pair<QString, QString>> cases = {
        {"/p/Lista", "/p/Lista.txt"}, {"/p/a.log", "/p/a.log"},
        {"/p/a.txt", "/p/a.txt"},     {"/p.d/moja lista", "/p.d/moja lista.txt"},
        {"/p/.hidden", "/p/.hidden"}, {"/p/listę \"x\"", "/p/listę \"x\".txt"},
    };
    for (const auto& [chosen, kept] : cases) {
        TSaveDialog dialog;
        SetUp(dialog);
        Answer(chosen);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName, kept) << chosen.toStdString();
    }
    // Without SetUp there is no default extension, so the name stays as chosen.
    TSaveDialog plain;
    Answer("/p/Lista");
    ASSERT_TRUE(plain.Execute());
    EXPECT_EQ(plain.FileName, "/p/Lista");
}

TEST_F(FileDialogsTest, EachDialogRemembersItsLastConfirmedNameAcrossCancels) {
    TSaveDialog save;
    TOpenDialog open;
    SetUp(save);
    SetUp(open);
    Answer("/p/first.txt");
    Answer(std::nullopt);
    Answer("/p/loaded.txt");
    // The queue now reads: save confirms, save cancels, open confirms, save repeats its proposal.
    desktop->FileDialogSteps.push_back([](const FileDialogRequest& r) { return r.FileName; });

    EXPECT_TRUE(save.Execute());
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName, "/p/first.txt");
    EXPECT_TRUE(open.Execute());
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/p/first.txt");
    EXPECT_EQ(open.FileName, "/p/loaded.txt");
    // No step left: the dialog is cancelled.
    EXPECT_FALSE(open.Execute());

    QStringList proposed;
    for (const auto& request : desktop->FileDialogs)
        proposed << request.FileName;
    // Cancelled dialogs are recorded too, which makes five requests. The fourth shows that the
    // name loaded by open does not leak into save.
    EXPECT_EQ(proposed, (QStringList{"", "/p/first.txt", "", "/p/first.txt", "/p/loaded.txt"}));
}

TEST_F(FileDialogsTest, AStepRunsWhileItsDialogIsOpen) {
    TSaveDialog save;
    SetUp(save);
    std::vector<QString> events;
    // The step writes to the local events by reference, which works because Execute runs it before
    // the test ends.
    desktop->FileDialogSteps.push_back([&](const FileDialogRequest& r) {
        events.push_back("shown " + r.FileName);
        events.push_back("tick");
        return QStringLiteral("/p/x");
    });
    save.FileName = "/p/Lista";
    EXPECT_TRUE(save.Execute());
    events.push_back("closed " + save.FileName);
    EXPECT_EQ(events, (std::vector<QString>{"shown /p/Lista", "tick", "closed /p/x.txt"}));
    EXPECT_EQ(desktop->FileDialogs.size(), 1u);
}

} // namespace
