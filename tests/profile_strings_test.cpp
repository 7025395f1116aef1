#include "platform/system/profile_strings.h"
#include "temp_folder.h"

#include <QFile>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace {

using namespace Qt::StringLiterals;

const QString Ini = u"Ustawienia.ini"_s;
// The literal is split because a hex escape takes in every hex digit that follows: "\xB3a" would
// be read as one escape. The key is nine bytes long.
const QByteArray KolorTla("Kolor t\xB3"
                          "a");

// A literal's bytes, NULs included.
template <size_t N> QByteArray Bin(const char (&bytes)[N]) {
    // N counts the zero the compiler adds to a literal, hence N - 1. Building a QByteArray from a
    // plain pointer would stop at the first NUL inside the data.
    return QByteArray(bytes, N - 1);
}

class ProfileStringsTest : public TempFolderTest {
protected:
    std::optional<QByteArray> Read(const QByteArray& section, const QByteArray& key,
                                   qsizetype bufferSize = 2048) const {
        return GetPrivateProfileStringA(section, key, bufferSize, Path(Ini));
    }
    BOOL Write(const QByteArray& section, const QByteArray& key, const QByteArray& value) const {
        return WritePrivateProfileStringA(section, key, value, Path(Ini));
    }
    // Others may enter the test's folder but not write in it.
    bool OpenFolderToOthers() const {
        return QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther);
    }
};

constexpr const char* NeedsRoot =
    "needs root: the files are handed to the user nobody, who then tries them";

// Runs `attempt` in a child process, as the user nobody when we are root, and tells whether
// it succeeded there.
bool SucceedsInChild(const std::function<bool()>& attempt, bool asNobody) {
    // Changes of user or limits made by the child end with it and leave the test process as it
    // was.
    const pid_t pid = fork();
    if (pid == 0) {
        // The order matters: once setuid() has given up root, the groups could no longer be
        // changed. Exit code 2 keeps a failure here apart from a refused attempt, which gives 1.
        if (asNobody && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        // _exit() skips the exit handlers and static destructors copied from the test process,
        // which must run only in the parent.
        _exit(attempt() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal fails the test here, so a crash cannot pass for a refusal.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ProfileStringsTest, ReadFindsTheFirstMatchingKeyOfTheFirstMatchingSection) {
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray section;
        QByteArray key;
        // No value means that the key is not found; "" means that it is there with nothing after
        // the equals sign.
        std::optional<QByteArray> value;
    };
    // The first section with a matching name settles the search: a key found only in its duplicate
    // is missing. Case is ignored for ASCII letters alone, so byte B3 does not match A3. Blanks
    // around a key count as part of it, and blanks in a value are kept. A line is a header only if
    // it starts with "[" and has a closing "]": "[x" leaves the current section open, while an
    // indented "[Inne]" opens none.
    const std::vector<Case> cases = {
        {"plain", "[Lista]\r\nFont=1\r\n", "Lista", "Font", "1"},
        {"names in other ASCII case", "[LISTA]\r\nfONT=1\r\n", "Lista", "Font", "1"},
        {"the Windows-1250 key",
         "[Lista]\r\nKOLOR T\xB3"
         "A=5\r\n",
         "Lista", KolorTla, "5"},
        {"other bytes for the letter",
         "[Lista]\r\nKolor t\xA3"
         "a=5\r\n",
         "Lista",
         KolorTla,
         {}},
        {"the UTF-8 spelling",
         "[Lista]\r\nKolor t\xC5\x82"
         "a=5\r\n",
         "Lista",
         KolorTla,
         {}},
        {"empty value", "[Inne]\r\n7=\r\n", "Inne", "7", ""},
        {"missing key", "[Inne]\r\n6=4\r\n", "Inne", "7", {}},
        {"missing section", "[Lista]\r\n7=x\r\n", "Inne", "7", {}},
        {"empty file", "", "Inne", "7", {}},
        {"key before any section", "7=x\r\n[Inne]\r\n", "Inne", "7", {}},
        {"key of the next section", "[Inne]\r\n[Lista]\r\n7=x\r\n", "Inne", "7", {}},
        {"duplicate sections", "[Inne]\r\n7=a\r\n[Inne]\r\n7=b\r\n", "Inne", "7", "a"},
        {"key only in the second duplicate", "[Inne]\r\n6=a\r\n[inne]\r\n7=b\r\n", "Inne", "7", {}},
        {"duplicate keys", "[Inne]\r\n7=a\r\n7=b\r\n", "Inne", "7", "a"},
        {"LF only", "[Inne]\n1=1\n7=x\n", "Inne", "7", "x"},
        {"CR only", "[Inne]\r1=1\r7=x\r", "Inne", "7", "x"},
        {"mixed line ends", "[Inne]\r\n1=1\n7=x\r", "Inne", "7", "x"},
        {"no final line break", "[Inne]\r\n7=x", "Inne", "7", "x"},
        {"blanks in the value kept", "[Inne]\r\n7= /autorun \r\n", "Inne", "7", " /autorun "},
        {"blank before the key", "[Inne]\r\n 7=x\r\n", "Inne", "7", {}},
        {"blank after the key", "[Inne]\r\n7 =x\r\n", "Inne", "7", {}},
        {"comments and lines without equals", "[Inne]\r\n;7=x\r\n# c\r\n7\r\n7=y\r\n", "Inne", "7",
         "y"},
        {"equals in the value", "[Inne]\r\n7=a=b\r\n", "Inne", "7", "a=b"},
        {"text after the header", "[Inne] ; c\r\n7=x\r\n", "Inne", "7", "x"},
        {"no closing bracket", "[Inne\r\n7=x\r\n", "Inne", "7", {}},
        {"unclosed line inside the section", "[Inne]\r\n[x\r\n7=y\r\n", "Inne", "7", "y"},
        {"indented header", "  [Inne]\r\n7=x\r\n", "Inne", "7", {}},
        {"NUL ends the value", Bin("[Inne]\r\n7=ab\0cd\r\n"), "Inne", "7", "ab"},
        {"NULs elsewhere", Bin("\0\0[x]\0\r\n[Inne]\r\n7=ab"), "Inne", "7", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(Ini, c.file);
        EXPECT_EQ(Read(c.section, c.key), c.value);
    }
}

TEST_F(ProfileStringsTest, ReadReportsMissingWhenThereIsNoFileToRead) {
    EXPECT_EQ(Read("Inne", "7"), std::nullopt);
    // A folder now stands where the file should be; it reads as missing, just like no file at all.
    ASSERT_TRUE(QDir(folder.path()).mkdir(Ini));
    EXPECT_EQ(Read("Inne", "7"), std::nullopt);
    EXPECT_EQ(GetPrivateProfileStringA("Inne", "7", 2048, Path(u"missing/Ustawienia.ini"_s)),
              std::nullopt);
}

TEST_F(ProfileStringsTest, TheBufferKeepsOneByteForTheTerminatingZero) {
    const QByteArray longValue(3000, 'v');
    // Key 7 is longer than the buffer and key 8 fills it exactly: 2047 bytes and the zero.
    Put(Ini, "[Inne]\r\n7=" + longValue + "\r\n8=" + longValue.left(2047) + "\r\n");
    EXPECT_EQ(Read("Inne", "7"), longValue.left(2047));
    EXPECT_EQ(Read("Inne", "8"), longValue.left(2047));
    EXPECT_EQ(Read("Inne", "8", 100), longValue.left(99));
    // A buffer of one byte has room for the zero only. The key still counts as found, so the
    // result is empty rather than missing.
    EXPECT_EQ(Read("Inne", "8", 1), "");
}

TEST_F(ProfileStringsTest, WriteChangesOnlyTheBytesOfItsKey) {
    struct Case {
        const char* name;
        // No value means that the file does not exist before the write, unlike "", an empty file.
        std::optional<QByteArray> before;
        QByteArray section;
        QByteArray key;
        QByteArray value;
        QByteArray after;
    };
    // A new key goes right after the section's last key, ahead of blank lines and comments, or
    // right after the header if there is no key. A new section goes to the end of the file. Added
    // lines use the first line end found in the file, or CR LF if it has none. If the file lacks a
    // final break, one is put before the added text and none after it: "[Inne]" becomes
    // "[Inne]\r\n7=x".
    const std::vector<Case> cases = {
        {"no file", {}, "Inne", "7", "/autorun", "[Inne]\r\n7=/autorun\r\n"},
        {"empty file", "", "Inne", "7", "/autorun", "[Inne]\r\n7=/autorun\r\n"},
        {"the nine-byte key",
         {},
         "Lista",
         KolorTla,
         "-16777192",
         "[Lista]\r\nKolor t\xB3"
         "a=-16777192\r\n"},
        {"value replaced, the key's spelling kept", "; c\r\n[lista]\r\nFONT=3\r\n\r\n[Inne]\r\n",
         "Lista", "Font", "1", "; c\r\n[lista]\r\nFONT=1\r\n\r\n[Inne]\r\n"},
        {"empty value", "[Inne]\r\n7=/autorun\r\n6=4\r\n", "Inne", "7", "",
         "[Inne]\r\n7=\r\n6=4\r\n"},
        {"new key after the section's last key",
         "[Lista]\r\nFont=1\r\n\r\n; notepad\r\n[Notatnik]\r\nFont=1\r\n", "Lista", "Skrypt", "238",
         "[Lista]\r\nFont=1\r\nSkrypt=238\r\n\r\n; notepad\r\n[Notatnik]\r\nFont=1\r\n"},
        {"new key in a section without keys", "[Inne]\r\n; none yet\r\n[Lista]\r\n", "Inne", "1",
         "0", "[Inne]\r\n1=0\r\n; none yet\r\n[Lista]\r\n"},
        {"new section at the end", "[Lista]\r\nFont=1\r\n", "Inne", "7", "",
         "[Lista]\r\nFont=1\r\n[Inne]\r\n7=\r\n"},
        {"LF only, new key", "[Lista]\nFont=1\n\n[Inne]\n", "Lista", "Skrypt", "238",
         "[Lista]\nFont=1\nSkrypt=238\n\n[Inne]\n"},
        {"LF only, new section", "[Lista]\nFont=1\n", "Inne", "1", "1",
         "[Lista]\nFont=1\n[Inne]\n1=1\n"},
        {"CR only, new key", "[Lista]\rFont=1\r\r[Inne]\r", "Lista", "Skrypt", "238",
         "[Lista]\rFont=1\rSkrypt=238\r\r[Inne]\r"},
        {"CR only, new section", "[Lista]\rFont=1\r", "Inne", "1", "1",
         "[Lista]\rFont=1\r[Inne]\r1=1\r"},
        {"mixed: the first line end is used", "[Lista]\nFont=1\r\n", "Inne", "1", "1",
         "[Lista]\nFont=1\r\n[Inne]\n1=1\n"},
        {"no final break, value replaced", "[Inne]\r\n7=/autorun", "Inne", "7", "", "[Inne]\r\n7="},
        {"no final break, new key", "[Inne]\r\n1=1", "Inne", "2", "0", "[Inne]\r\n1=1\r\n2=0"},
        {"no final break, after the header", "[Inne]", "Inne", "7", "x", "[Inne]\r\n7=x"},
        {"no final break, new section", "[Lista]\nFont=1", "Inne", "7", "x",
         "[Lista]\nFont=1\n[Inne]\n7=x"},
        {"duplicate sections: the first is written", "[Inne]\r\n7=a\r\n[Inne]\r\n7=b\r\n", "Inne",
         "7", "c", "[Inne]\r\n7=c\r\n[Inne]\r\n7=b\r\n"},
        {"duplicate keys: the first is written", "[Inne]\r\n7=a\r\n7=b\r\n", "Inne", "7", "c",
         "[Inne]\r\n7=c\r\n7=b\r\n"},
        {"a key of the second duplicate goes into the first", "[Inne]\r\n6=4\r\n[Inne]\r\n7=b\r\n",
         "Inne", "7", "c", "[Inne]\r\n6=4\r\n7=c\r\n[Inne]\r\n7=b\r\n"},
        {"NULs elsewhere stay", Bin("\0[Inne]\0\r\n[Inne]\r\n7=a\0b\r\n"), "Inne", "7", "x",
         Bin("\0[Inne]\0\r\n[Inne]\r\n7=x\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's result, so that a case without `before` really starts with no
        // file.
        QFile::remove(Path(Ini));
        if (c.before)
            Put(Ini, *c.before);
        ASSERT_TRUE(Write(c.section, c.key, c.value));
        EXPECT_EQ(Bytes(Ini), c.after);
        EXPECT_EQ(Read(c.section, c.key), c.value);
        // The settings file is the only entry, so the write leaves no helper file behind.
        EXPECT_EQ(Entries(), QStringList{Ini});
    }
}

TEST_F(ProfileStringsTest, AWrittenValueStaysOneValueOfOneLine) {
    // `kept` is what remains of `value` up to its first CR, LF or NUL. Written whole, the first
    // value would add a second [Lista] section with a key of its own.
    const struct {
        QByteArray value;
        QByteArray kept;
    } cases[] = {
        {"x\r\n[Lista]\r\nFont=9", "x"},
        {"x\ny=1", "x"},
        {"x\ry=1", "x"},
        {Bin("ab\0cd"), "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        Put(Ini, "[Inne]\r\n7=old\r\n6=4\r\n");
        ASSERT_TRUE(Write("Inne", "7", c.value));
        // The key after the changed one stays in place, so the cut value still ends with its line
        // break.
        EXPECT_EQ(Bytes(Ini), "[Inne]\r\n7=" + c.kept + "\r\n6=4\r\n");
    }
}

TEST_F(ProfileStringsTest, AWriteThatCannotBeDoneFailsAndChangesNothing) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder"_s));
    Put(u"plain"_s, "x");
    // A parent folder that does not exist, a folder in place of the file, and a path that leads
    // through a plain file.
    const QString paths[] = {Path(u"missing/Ustawienia.ini"_s), Path(u"folder"_s),
                             Path(u"plain/Ustawienia.ini"_s)};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(WritePrivateProfileStringA("Inne", "7", "", path));
        // The listing stays the same, so the missing parent folder is not created on the way.
        EXPECT_EQ(Entries(), (QStringList{u"folder"_s, u"plain"_s}));
    }
    EXPECT_TRUE(QDir(Path(u"folder"_s)).isEmpty());
    EXPECT_EQ(Bytes(u"plain"_s), "x");
}

TEST_F(ProfileStringsTest, AFileOrFolderThatTheUserMayNotWriteRefusesTheWrite) {
    if (geteuid() != 0)
        GTEST_SKIP() << NeedsRoot;
    // nobody may enter the test's folder but not write in it; "own" is nobody's.
    ASSERT_TRUE(OpenFolderToOthers());
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"own"_s));
    ASSERT_EQ(chown(QFile::encodeName(Path(u"own"_s)).constData(), 65534, 65534), 0);
    struct Case {
        const char* name;
        QString file;
        QFile::Permissions permissions;
    };
    const std::vector<Case> cases = {
        {"read-only file", u"own/read-only.ini"_s, QFile::ReadOwner | QFile::ReadOther},
        {"file that may not be read", u"own/write-only.ini"_s,
         QFile::WriteOwner | QFile::WriteOther},
    };
    const QByteArray old = "[Inne]\r\n7=\r\n";
    for (const auto& c : cases) {
        Put(c.file, old);
        ASSERT_EQ(chown(QFile::encodeName(Path(c.file)).constData(), 65534, 65534), 0);
        ASSERT_TRUE(QFile::setPermissions(Path(c.file), c.permissions));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SucceedsInChild(
            [&] { return WritePrivateProfileStringA("Inne", "7", "/autorun", Path(c.file)); },
            true));
        EXPECT_EQ(Bytes(c.file), old);
    }
    EXPECT_FALSE(SucceedsInChild(
        [&] { return WritePrivateProfileStringA("Inne", "7", "", Path(u"new.ini"_s)); }, true));
    EXPECT_EQ(Entries(), QStringList{u"own"_s});
    EXPECT_EQ(QDir(Path(u"own"_s)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"read-only.ini"_s, u"write-only.ini"_s}));
    // Root may write where nobody may not: the refusals came from the permissions.
    EXPECT_TRUE(WritePrivateProfileStringA("Inne", "7", "/autorun", Path(u"own/read-only.ini"_s)));
}

// The folder takes no new file, so the file cannot be replaced, but it may be written: the
// write goes into it, and nothing else appears in the folder.
TEST_F(ProfileStringsTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    if (geteuid() != 0)
        GTEST_SKIP() << NeedsRoot;
    ASSERT_TRUE(OpenFolderToOthers());
    Put(Ini, "[Inne]\r\n6=4\r\n7=\r\n");
    ASSERT_EQ(chown(QFile::encodeName(Path(Ini)).constData(), 65534, 65534), 0);
    ASSERT_TRUE(QFile::setPermissions(Path(Ini), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(SucceedsInChild(
        [&] { return Write("Inne", "7", "/autorun") && Write("Lista", "Font", "1"); }, true));
    EXPECT_EQ(Bytes(Ini), "[Inne]\r\n6=4\r\n7=/autorun\r\n[Lista]\r\nFont=1\r\n");
    EXPECT_EQ(Entries(), QStringList{Ini});
}

// Root rewriting a user's file in the user's folder leaves it that user's, with its
// permissions, so the user can go on writing it.
TEST_F(ProfileStringsTest, ARewrittenFileKeepsItsOwnerGroupAndPermissions) {
    if (geteuid() != 0)
        GTEST_SKIP() << NeedsRoot;
    ASSERT_TRUE(OpenFolderToOthers());
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"own"_s));
    ASSERT_EQ(chown(QFile::encodeName(Path(u"own"_s)).constData(), 65534, 65534), 0);
    const QString file = Path(u"own/"_s + Ini);
    const QByteArray path = QFile::encodeName(file);
    Put(u"own/"_s + Ini, "[Inne]\r\n7=\r\n");
    ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.constData(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("Inne", "7", "/autorun", file));
    struct stat st {};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Bytes(u"own/"_s + Ini), "[Inne]\r\n7=/autorun\r\n");
    EXPECT_TRUE(
        SucceedsInChild([&] { return WritePrivateProfileStringA("Inne", "7", "", file); }, true));
    EXPECT_EQ(Bytes(u"own/"_s + Ini), "[Inne]\r\n7=\r\n");
}

TEST_F(ProfileStringsTest, AWriteFailingMidwayKeepsTheOldContent) {
    const QByteArray old = "[Lista]\r\nFont=1\r\n[Inne]\r\n7=\r\n";
    Put(Ini, old);
    // The system lets no file grow past 4 KB: the new content cannot be written whole.
    EXPECT_FALSE(SucceedsInChild(
        [&] {
            // Going past the size limit sends SIGXFSZ, which ends the process by default. Ignored,
            // it lets the write call return an error that the function can report.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                   Write("Inne", "7", QByteArray(8000, 'x'));
        },
        false));
    // Writing straight over the old file would have left it cut or half new.
    EXPECT_EQ(Bytes(Ini), old);
    EXPECT_EQ(Entries(), QStringList{Ini});
}

TEST_F(ProfileStringsTest, BinaryGarbageStaysAndReadsBackWhatWasWritten) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(5);
    QByteArray garbage(64 * 1024, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random() & 0xFF);
    Put(Ini, garbage);
    for (const QByteArray& section :
         {QByteArray("Lista"), QByteArray("Notatnik"), QByteArray("Inne")})
        EXPECT_EQ(Read(section, "Font"), std::nullopt);

    // The writes alternate between sections: the third has to find the [Lista] section made by the
    // first, although [Inne] now follows it.
    ASSERT_TRUE(Write("Lista", KolorTla, "-16777192"));
    ASSERT_TRUE(Write("Inne", "7", ""));
    ASSERT_TRUE(Write("Lista", "Font", "1"));
    const QByteArray after = Bytes(Ini).value_or("");
    // None of the sections exists in the garbage, so all that is written comes after it and the
    // garbage stays as an unbroken prefix.
    EXPECT_TRUE(after.startsWith(garbage));
    EXPECT_EQ(Read("Lista", KolorTla), "-16777192");
    EXPECT_EQ(Read("Lista", "Font"), "1");
    EXPECT_EQ(Read("Inne", "7"), "");
}

TEST_F(ProfileStringsTest, EndlessLinesAreReadAndWrittenWhole) {
    const QByteArray endless(4 * 1024 * 1024, 'x');
    // The first line has no closing bracket and is therefore no header, despite its 4 MB; [Inne]
    // on the next line is the first section.
    Put(Ini, "[Lista" + endless + "\n[Inne]\n7=" + endless);
    EXPECT_EQ(Read("Inne", "7"), endless.left(2047));
    ASSERT_TRUE(Write("Inne", "7", ""));
    // The write finds and replaces the value at its full length, although a read returns only its
    // first 2047 bytes.
    EXPECT_EQ(Bytes(Ini), "[Lista" + endless + "\n[Inne]\n7=");

    Put(Ini, endless);
    ASSERT_TRUE(Write("Inne", "7", "/autorun"));
    // The file has no line break to copy, so CR LF is used: one before the new header, one after
    // it, and none at the end.
    EXPECT_EQ(Bytes(Ini), endless + "\r\n[Inne]\r\n7=/autorun");
    EXPECT_EQ(Read("Inne", "7"), "/autorun");
}

TEST_F(ProfileStringsTest, ABigFileKeepsEveryOtherByte) {
    QByteArray big;
    // A block takes some 50 bytes, so 4 MB hold tens of thousands of sections, number 1000 among
    // them.
    for (int i = 0; big.size() < 4 * 1024 * 1024; ++i)
        big += "[Section " + QByteArray::number(i) + "]\nkey=value of section " +
               QByteArray::number(i) + "\n; comment\n\n";
    Put(Ini, big + "[Inne]\n6=4\n");
    EXPECT_EQ(Read("Inne", "6"), "4");
    // Asked for as "KEY" but stored as "key": case is ignored here as in a small file.
    EXPECT_EQ(Read("Section 1000", "KEY"), "value of section 1000");
    ASSERT_TRUE(Write("Inne", "6", "-2"));
    ASSERT_TRUE(Write("Inne", "7", ""));
    // Both edits lie in the last section, the new key follows the changed one, and the added line
    // ends in LF like the rest of the file.
    EXPECT_EQ(Bytes(Ini), big + "[Inne]\n6=-2\n7=\n");
}

} // namespace
