#include "platform/base/exceptions.h"
#include "platform/toolkit/command_line.h"
#include "platform/toolkit/last_resort.h"
#include "simulated_desktop.h"

namespace {

class CommandLineTest : public SimulatedDesktopTest {};

TEST_F(CommandLineTest, ArgumentsStayTheBytesTheShellGave) {
    const char* argv[] = {"/opt/x/norvane", "a b", "\xff\x01", nullptr};
    SetCommandLine(3, argv);
    // The program name is not counted, so three entries give two parameters.
    EXPECT_EQ(ParamCount(), 2);
    EXPECT_EQ(ParamStr(1), "a b");
    EXPECT_EQ(ParamStr(2), "\xff\x01");
    // An index past the end gives an empty string, not an error.
    EXPECT_EQ(ParamStr(3), "");
    // A second call replaces the first, so the earlier parameters are gone.
    SetCommandLine(1, argv);
    EXPECT_EQ(ParamCount(), 0);
}

TEST_F(CommandLineTest, TheProgramFolderIsTheRunningFilesWithItsLastSlash) {
    EXPECT_EQ(ExtractFilePath("/opt/x/norvane"), "/opt/x/");
    EXPECT_EQ(ExtractFilePath("norvane"), "");
    desktop->ProgramFile = "/opt/a b/norvane";
    EXPECT_EQ(ProgramFolder(), "/opt/a b/");
    // Parameter 0 comes from the running file the system reports, not from the first entry of
    // argv.
    EXPECT_EQ(ParamStr(0), "/opt/a b/norvane");
}

TEST(LastResortTest, TheTextNamesClassModulePlaceAndMessage) {
    // Printed as eight upper-case hex digits with leading zeros: 0x4a3f10 becomes 004A3F10.
    const void* where = reinterpret_cast<const void*>(0x4a3f10);
    EXPECT_EQ(LastResortText("EIniFileException", "norvane", where,
                             "Impossible d'écrire dans /x/Ustawienia.ini"),
              "Exception EIniFileException dans le module norvane dans 004A3F10.\n"
              "Impossible d'écrire dans /x/Ustawienia.ini.\n");
    // A message that already ends in a full stop gets no second one, while the message above has
    // one added.
    EXPECT_EQ(LastResortText("Exception", "norvane", where, "Done."),
              "Exception Exception dans le module norvane dans 004A3F10.\nDone.\n");
}

class LastResortBoxTest : public SimulatedDesktopTest {};

TEST_F(LastResortBoxTest, TheBoxIsAnErrorBoxWithItsOwnCaption) {
    // The error is passed as an exception pointer, and its class name and message are recovered
    // from that.
    ShowLastResortError(std::make_exception_ptr(EStringListError("x)")), nullptr);
    ASSERT_EQ(desktop->MessageBoxes.size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes[0].caption, "Erreur d'application");
    EXPECT_EQ(desktop->MessageBoxes[0].icon, MessageIcon::Error);
    EXPECT_TRUE(desktop->MessageBoxes[0].text.startsWith("Exception EStringListError dans"));
    EXPECT_TRUE(desktop->MessageBoxes[0].text.endsWith("\nx).\n"));
}

} // namespace
