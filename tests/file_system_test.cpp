#include "as_nobody.h"
#include "platform/base/exceptions.h"
#include "platform/system/errno_codes.h"
#include "platform/toolkit/file_errors.h"
#include "platform/toolkit/file_system.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class FileSystemTest : public TempFolderTest {
protected:
    // MkDir's message, or empty when it made the folder.
    static QString MkDirMessage(const QString& path) {
        // Only EInOutError becomes a message; another exception type leaves the helper and fails
        // the test.
        try {
            MkDir(path);
            return {};
        } catch (const EInOutError& e) {
            return e.Message;
        }
    }
};

TEST_F(FileSystemTest, ErrnoValuesBecomeTheirWindowsCodes) {
    Put("file", "x");
    struct Case {
        int errnoValue;
        QString path;
        DWORD code;
    };
    const std::vector<Case> cases = {
        {ENOENT, Path("missing.txt"), 2},
        {ENOENT, Path("missing/Save"), 3},
        {ENOENT, Path("missing/Save/"), 3},
        {ENOTDIR, Path("file/x"), 3},
        {EMFILE, {}, 4},
        {EACCES, {}, 5},
        {EPERM, {}, 5},
        {EISDIR, {}, 5},
        {EROFS, {}, 19},
        {ENOSPC, {}, 112},
        {EDQUOT, {}, 1295},
        {EEXIST, {}, 183},
        {ENAMETOOLONG, {}, 206},
        {EFBIG, {}, 223},
        {EPROTO, {}, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        EXPECT_EQ(WindowsErrorCode(c.errnoValue, c.path), c.code);
    }
}

TEST(FileErrorsTest, InOutErrorMessagesFollowTheLibraryTable) {
    // Codes without a library text fall back to "Erreur E/S" and the number. ENOSPC maps to 112
    // above, so it reads "Erreur E/S 112" and not the text of 101. The accented letters must match
    // the table exactly as they stand here.
    const std::vector<std::pair<DWORD, QString>> cases = {
        {2, "Fichier introuvable"},
        {3, "Nom de fichier incorrect"},
        {4, "Trop de fichiers ouverts"},
        {5, "Accčs au fichier refusé"},
        {100, "Lecture au-delŕ de la fin de fichier"},
        {101, "Disque plein"},
        {106, "Saisie numérique incorrecte"},
        {19, "Erreur E/S 19"},
        {112, "Erreur E/S 112"},
        {183, "Erreur E/S 183"},
    };
    for (const auto& [code, message] : cases)
        EXPECT_EQ(InOutErrorMessage(code), message) << code;
}

TEST(FileErrorsTest, SystemDescriptionsUseTheLibraryTextsWhereTheyExist) {
    EXPECT_EQ(SysErrorMessage(EACCES, "/x"), "Accčs au fichier refusé");
    EXPECT_EQ(SysErrorMessage(EISDIR, "/x"), "Accčs au fichier refusé");
    EXPECT_EQ(SysErrorMessage(EMFILE, "/x"), "Trop de fichiers ouverts");
    const QString other = SysErrorMessage(EPROTO, "/x");
    EXPECT_FALSE(other.isEmpty());
    EXPECT_FALSE(other.endsWith('.') || other.endsWith(' ') || other.endsWith('\n'))
        << other.toStdString();
}

// The common failures of a save or a load read in French, never in the system's English.
TEST_F(FileSystemTest, CommonCodesHaveFrenchDescriptions) {
    Put("file", "x");
    const std::vector<std::pair<int, QString>> cases = {
        {ENOSPC, "Disque plein"},
        {EFBIG, "Fichier trop volumineux"},
        {EDQUOT, "Quota de disque dépassé"},
        {EROFS, "Disque protégé en écriture"},
        {EMFILE, "Trop de fichiers ouverts"},
        {ENFILE, "Trop de fichiers ouverts"},
        {ENAMETOOLONG, "Nom de fichier trop long"},
        {EIO, "Erreur de périphérique d'E/S"},
        {ENOTDIR, "Nom de fichier incorrect"},
    };
    for (const auto& [errnoValue, text] : cases) {
        SCOPED_TRACE(errnoValue);
        EXPECT_EQ(SysErrorMessage(errnoValue, Path("file/x")), text);
        try {
            RaiseCreateError(Path("Lista.txt"), errnoValue);
        } catch (const EFCreateError& e) {
            EXPECT_EQ(e.Message,
                      "Impossible de créer le fichier \"" + Path("Lista.txt") + "\". " + text);
        }
    }
}

TEST_F(FileSystemTest, DirectoryExistsOnlyForFolders) {
    Put("file", "x");
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    // A final slash changes nothing: a plain file stays false with it, and so does an empty path.
    const std::vector<std::pair<QString, bool>> cases = {
        {Path("folder"), true},    {Path("folder/"), true}, {folder.path(), true},
        {Path("file"), false},     {Path("file/"), false},  {Path("missing"), false},
        {Path("missing/"), false}, {QString(), false},
    };
    for (const auto& [path, exists] : cases)
        EXPECT_EQ(DirectoryExists(path), exists) << path.toStdString();
}

TEST_F(FileSystemTest, MkDirMakesOneFolderOrRaisesTheInOutError) {
    EXPECT_EQ(MkDirMessage(Path("Save/")), QString());
    EXPECT_TRUE(DirectoryExists(Path("Save")));
    // The folder exists by now, so EEXIST becomes 183, which has no library text.
    EXPECT_EQ(MkDirMessage(Path("Save/")), "Erreur E/S 183");

    // A plain file that holds the name gives the same code as a folder and is not replaced.
    Put("Other", "x");
    EXPECT_EQ(MkDirMessage(Path("Other/")), "Erreur E/S 183");
    EXPECT_FALSE(DirectoryExists(Path("Other")));
    EXPECT_EQ(MkDirMessage(Path("Other/Save/")), "Nom de fichier incorrect");
    // Both a file and a missing folder as parent end in code 3. MkDir makes one level only, so
    // "missing" must not appear either.
    EXPECT_EQ(MkDirMessage(Path("missing/Save/")), "Nom de fichier incorrect");
    EXPECT_FALSE(DirectoryExists(Path("missing")));
    EXPECT_EQ(MkDirMessage(Path("żółw \"a b\"/")), QString());
    EXPECT_TRUE(DirectoryExists(Path("żółw \"a b\"")));
}

TEST_F(FileSystemTest, MkDirInAFolderWithoutRightsIsAccessDenied) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root: the files are handed to the user nobody, who then tries them";
    ASSERT_TRUE(QFile::setPermissions(
        folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString save = Path("Save/");
    EXPECT_EQ(AsNobody([&] {
                  MkDir(save);
                  return QStringLiteral("made");
              }),
              "EInOutError: Accčs au fichier refusé");
    EXPECT_FALSE(DirectoryExists(save));
}

TEST(FileNamesTest, ExpandFileNameGivesTheFullCleanPath) {
    // The steps are resolved in the text: "b/.." cancels out and "." drops, leaving "/a/c/d.txt".
    EXPECT_EQ(ExpandFileName("/a/b/../c/./d.txt"), "/a/c/d.txt");
    EXPECT_EQ(ExpandFileName("x.txt"), QDir::current().absoluteFilePath("x.txt"));
}

} // namespace
