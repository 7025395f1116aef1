#include "platform/base/exceptions.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/ini_file.h"
#include "temp_folder.h"

#include <functional>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QString Ini = u"Ustawienia.ini"_s;
// The literal is split because a hex escape takes in all the hex digits that follow, and the "a"
// would become part of it.
const QByteArray KolorTla("Kolor t\xB3"
                          "a");

class IniFileTest : public TempFolderTest {
protected:
    // A file holding one key, or no file when there is no value.
    TIniFile WithKey(const QByteArray& section, const QByteArray& key,
                     const std::optional<QByteArray>& value) {
        // The file of the previous case must go, or a case without a value would read the old one.
        QFile::remove(Path(Ini));
        if (value)
            Put(Ini, '[' + section + "]\r\n" + key + '=' + *value + "\r\n");
        return TIniFile(Path(Ini));
    }
};

TEST_F(IniFileTest, IntegerKeysReadTheIntegerFormElseTheDefault) {
    struct Case {
        const char* name;
        std::optional<QByteArray> stored;
        std::int32_t defaultValue;
        std::int32_t value;
    };
    // 0xFF000018 fits in 32 bits and is read as the signed number -16777192. 4294967296 is one
    // more than 32 bits can hold, so the default 436 comes back. An empty value counts as no
    // number.
    const std::vector<Case> cases = {
        {"hexadecimal colour", "0xFF000018", 0, -16777192},
        {"decimal colour", "8388608", 0, 8388608},
        {"style 3", "3", 1, 3},
        {"style 257 reaches the font whole", "257", 1, 257},
        {"character set 494", "494", 238, 494},
        {"spacing -2", "-2", 4, -2},
        {"leading blanks", "  11", 10, 11},
        {"size that is no number", "dziesi\xea\xe6", 10, 10},
        {"empty value", "", 10, 10},
        {"missing key", {}, 10, 10},
        {"beyond the 32-bit range", "4294967296", 436, 436},
        {"trailing blank", "700 ", 700, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The section is stored as "Lista" and asked for as "lista", so each case also checks that
        // letter case is ignored.
        EXPECT_EQ(
            WithKey("Lista", KolorTla, c.stored).ReadInteger("lista", KolorTla, c.defaultValue),
            c.value);
    }
}

TEST_F(IniFileTest, BooleanKeysAreTrueForEveryNumberButZero) {
    struct Case {
        std::optional<QByteArray> stored;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    // Equal columns mean that the stored number decided; "false, true" means that the default came
    // back. "$0" is a hexadecimal zero, and " 0" may start with a blank, but "1 " with a blank at
    // the end is no number.
    const std::vector<Case> cases = {
        {"1", true, true},    {"0", false, false},  {"5", true, true},   {"-1", true, true},
        {"$0", false, false}, {"tak", false, true}, {"", false, true},   {" 0", false, false},
        {{}, false, true},    {"1 ", false, true},  {"0x1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)").toStdString());
        const TIniFile ini = WithKey("Inne", "2", c.stored);
        // Both reads use one stored value, so a difference between them can come only from the
        // default.
        EXPECT_EQ(ini.ReadBool("Inne", "2", false), c.whenDefaultFalse);
        EXPECT_EQ(ini.ReadBool("Inne", "2", true), c.whenDefaultTrue);
    }
}

TEST_F(IniFileTest, TextKeysGiveTheStoredBytes) {
    // Longer than the 31 characters that a font name keeps, yet it must come back whole: cutting
    // is not the file's task.
    const QByteArray name40 = "Abcdefghij Klmnopqrst Uvwxyzabcd Efghijkl";
    struct Case {
        std::optional<QByteArray> stored;
        QByteArray value;
    };
    // Text is returned as stored, outer blanks included. An empty value gives "" and not the
    // default, unlike the numbers. The one limit is length: 5000 bytes come back as the first
    // 2047.
    const std::vector<Case> cases = {
        {"Tahoma", "Tahoma"},
        {"", ""},
        {{}, "Verdana"},
        {name40, name40},
        {"/autorun", "/autorun"},
        {"/Autorun", "/Autorun"},
        {"/autorun ", "/autorun "},
        {" /autorun", " /autorun"},
        {"autorun", "autorun"},
        {"Czcionka \xb3\xb9\xea", "Czcionka \xb3\xb9\xea"},
        {QByteArray(5000, 'n'), QByteArray(2047, 'n')},
    };
    for (const auto& c : cases) {
        // Shortened so that the 5000-byte case does not flood the failure message.
        SCOPED_TRACE(c.stored.value_or("(missing)").left(40).toStdString());
        EXPECT_EQ(WithKey("Lista", "Nazwa czcionki", c.stored)
                      .ReadString("LISTA", "nazwa CZCIONKI", "Verdana"),
                  c.value);
    }
}

TEST_F(IniFileTest, WritesCreateTheFileInTheValueForms) {
    // No file exists yet; the first write has to create it.
    TIniFile ini(Path(Ini));
    ini.WriteString("Lista", "Nazwa czcionki", "Verdana");
    ini.WriteInteger("Lista", "Rozmiar czcionki", 10);
    ini.WriteInteger("Lista", "Kolor czcionki", 0);
    ini.WriteInteger("Lista", KolorTla, -16777192);
    ini.WriteInteger("Notatnik", "Kolor czcionki", 8388608);
    ini.WriteBool("Inne", "1", false);
    ini.WriteBool("Inne", "3", true);
    ini.WriteInteger("Inne", "6", -2);
    ini.WriteString("Inne", "7", "");
    // Sections and keys stand in the order of their first write. Booleans are stored as 0 or 1,
    // and a negative colour as a signed decimal, not in hexadecimal.
    EXPECT_EQ(Bytes(Ini), "[Lista]\r\n"
                          "Nazwa czcionki=Verdana\r\n"
                          "Rozmiar czcionki=10\r\n"
                          "Kolor czcionki=0\r\n"
                          "Kolor t\xB3"
                          "a=-16777192\r\n"
                          "[Notatnik]\r\n"
                          "Kolor czcionki=8388608\r\n"
                          "[Inne]\r\n"
                          "1=0\r\n"
                          "3=1\r\n"
                          "6=-2\r\n"
                          "7=\r\n");
}

TEST_F(IniFileTest, ValuesReadInAnotherFormAreWrittenBackInTheirOwn) {
    Put(Ini, "[Lista]\r\nKolor t\xB3"
             "a=0xFF000018\r\n[Inne]\r\n2=5\r\n");
    TIniFile ini(Path(Ini));
    // The value survives but its form does not: 0xFF000018 is read as -16777192 and written in
    // decimal. In the same way the 5 below is read as true and written as 1.
    ini.WriteInteger("Lista", KolorTla, ini.ReadInteger("Lista", KolorTla, 0));
    ini.WriteBool("Inne", "2", ini.ReadBool("Inne", "2", false));
    EXPECT_EQ(Bytes(Ini), "[Lista]\r\nKolor t\xB3"
                          "a=-16777192\r\n[Inne]\r\n2=1\r\n");
}

TEST_F(IniFileTest, ARefusedWriteRaisesWithTheFullPath) {
    // A folder takes the name of the ini file, so the file cannot be opened for writing.
    ASSERT_TRUE(QDir(folder.path()).mkdir(Ini));
    Put(u"plain"_s, "x");
    const std::vector<std::function<void(TIniFile&)>> writes = {
        [](TIniFile& ini) { ini.WriteString("Inne", "7", "/autorun"); },
        [](TIniFile& ini) { ini.WriteInteger("Inne", "6", 4); },
        [](TIniFile& ini) { ini.WriteBool("Inne", "1", true); },
    };
    // Three ways to refuse a write: the path is a folder, its parent is missing, or its parent is
    // a plain file.
    for (const QString& path :
         {Path(Ini), Path(u"missing/Ustawienia.ini"_s), Path(u"plain/Ustawienia.ini"_s)}) {
        for (const auto& write : writes) {
            SCOPED_TRACE(path.toStdString());
            // A fresh object for each write keeps one failure from affecting the next.
            TIniFile ini(path);
            try {
                write(ini);
                // Reached only when the write did not throw.
                ADD_FAILURE() << "no exception";
            } catch (const EIniFileException& e) {
                EXPECT_EQ(e.Message, u"Impossible d'écrire dans "_s + path);
                EXPECT_STREQ(e.ClassName(), "EIniFileException");
                // The message itself has no full stop; ErrorBoxText adds it for display.
                EXPECT_EQ(TApplication::ErrorBoxText(e.Message), e.Message + u'.');
            }
            // The refused value must not linger in the object either, so the read falls back to
            // its default.
            EXPECT_EQ(ini.ReadString("Inne", "7", "none"), "none");
        }
    }
    // Neither the missing folder nor any partial file may be left behind.
    EXPECT_EQ(Entries(), (QStringList{u"plain"_s, Ini}));
    EXPECT_EQ(Bytes(u"plain"_s), "x");
}

// A file written elsewhere, in Windows-1250, with sections, comments and blank lines of its user's.
TEST_F(IniFileTest, EveryOtherByteOfTheFileStaysAfterTheWrites) {
    struct Line {
        QByteArray before;
        // Null means that the line stays as it was. The check is for null and not for empty, since
        // an empty line would be a valid result.
        QByteArray after;
    };
    // The file mixes lines that the writes change, lines rewritten with the value they already
    // hold, and lines never named, such as comments, blanks, "Inny=x" and the section "[Okno]".
    // "[notatnik]" and "rozmiar czcionki" are written to under other letter case and must keep
    // their own spelling.
    const std::vector<Line> lines = {
        {"; ustawienia", {}},
        {"[Okno]", {}},
        {"Lewo=10", {}},
        {"", {}},
        {"[Lista]", {}},
        {"Rozmiar czcionki=10", "Rozmiar czcionki=12"},
        {"Nazwa czcionki=Verdana", "Nazwa czcionki=Tahoma"},
        {"Kolor czcionki=0", {}},
        {"Kolor t\xB3"
         "a=0xFF000018",
         "Kolor t\xB3"
         "a=-16777192"},
        {"Font=257", "Font=1"},
        {"Skrypt=238", {}},
        {"  ", {}},
        {"; notatnik", {}},
        {"[notatnik]", {}},
        {"rozmiar czcionki=11", {}},
        {"Nazwa czcionki=", "Nazwa czcionki=Verdana"},
        {"Kolor czcionki=8388608", {}},
        {"Kolor t\xB3"
         "a=-16777192",
         {}},
        {"Font=3", {}},
        {"Skrypt=494", "Skrypt=238"},
        {"Inny=x", {}},
        {"[Inne]", {}},
        {"1=0", {}},
        {"2=5", "2=1"},
        {"3=1", {}},
        {"4=436", "4=500"},
        {"5=700", {}},
        {"6=4", "6=-2"},
        {"7=/autorun", "7="},
    };
    // Builds the whole file from the before or after column with one kind of line end. Without a
    // final break the last line end is cut off again, two bytes for "\r\n" and one for the others.
    const auto fileOf = [&](const QByteArray& eol, bool finalBreak, bool after) {
        QByteArray file;
        for (const Line& line : lines)
            file += (after && !line.after.isNull() ? line.after : line.before) + eol;
        return finalBreak ? file : file.chopped(eol.size());
    };
    // Three line ends, each with and without a final break, give six files. A writer that always
    // used "\r\n" or always closed the last line would fail here.
    for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        for (const bool finalBreak : {true, false}) {
            // In hexadecimal the line end becomes readable, for example 0d0a.
            SCOPED_TRACE(eol.toHex().toStdString() + (finalBreak ? " with" : " without") +
                         " a final line break");
            Put(Ini, fileOf(eol, finalBreak, false));
            // One object makes all the writes, so each must build on the result of those before
            // it.
            TIniFile ini(Path(Ini));
            for (const QByteArray& section : {QByteArray("Lista"), QByteArray("Notatnik")}) {
                ini.WriteString(section, "Nazwa czcionki",
                                section == "Lista" ? "Tahoma" : "Verdana");
                ini.WriteInteger(section, "Rozmiar czcionki", section == "Lista" ? 12 : 11);
                ini.WriteInteger(section, "Kolor czcionki", section == "Lista" ? 0 : 8388608);
                ini.WriteInteger(section, KolorTla, -16777192);
                ini.WriteInteger(section, "Font", section == "Lista" ? 1 : 3);
                // The same number goes to both sections: in Lista it equals the stored 238, in
                // Notatnik it replaces 494. A write that hit the wrong section would show.
                ini.WriteInteger(section, "Skrypt", 238);
            }
            ini.WriteBool("Inne", "1", false);
            ini.WriteBool("Inne", "2", true);
            ini.WriteBool("Inne", "3", true);
            ini.WriteInteger("Inne", "4", 500);
            ini.WriteInteger("Inne", "5", 700);
            ini.WriteInteger("Inne", "6", -2);
            // This key is the last line of the file, so the write shows whether a missing final
            // line break stays missing.
            ini.WriteString("Inne", "7", "");
            EXPECT_EQ(Bytes(Ini), fileOf(eol, finalBreak, true));
        }
    }
}

} // namespace
