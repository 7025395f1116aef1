#include "as_nobody.h"
#include "platform/base/exceptions.h"
#include "platform/toolkit/strings.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Lines = std::vector<QByteArray>;

Lines LinesOf(const TStrings& s) {
    Lines lines;
    for (int i = 0; i < s.GetCount(); ++i)
        lines.push_back(s.Get(i));
    return lines;
}

// Clears first, so rows from an earlier use cannot reach the case. Each element goes in by its own
// Add, even one with a line end inside.
void Fill(TStrings& s, const Lines& lines) {
    s.Clear();
    for (const auto& line : lines)
        s.Add(line);
}

// Saving four rows gives these 21 bytes, because the row "x\r\ny" carries a line end of its own.
// Loading them gives five rows, since that line end then cuts like the others.
const QByteArray Example("abc\r\n#*#\r\nx\r\ny\r\n#*#\r\n");

class StringFilesTest : public TempFolderTest {
protected:
    // The message of what f raised, or empty.
    template <typename F> static QString Raised(F&& f) {
        // Exception and its descendants become text here; anything else leaves f and fails the
        // test.
        try {
            f();
            return {};
        } catch (const Exception& e) {
            return QString::fromLatin1(e.ClassName()) + ": " + e.Message;
        }
    }
    // QTemporaryDir gives its folder to the owner alone, so another user could reach nothing in
    // it. Others may now list and enter it but still not write, which is why creating a new file
    // there is refused while an existing writable one can be saved.
    void OpenToOthers() {
        ASSERT_TRUE(QFile::setPermissions(folder.path(),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther));
    }
};

TEST_F(StringFilesTest, SaveWritesEveryLineWithCrLfAndReplacesTheOldFileWhole) {
    struct Case {
        Lines lines;
        QByteArray bytes;
    };
    // Bytes that are no valid UTF-8, and a lone CR or LF inside a row, must pass unchanged; saving
    // adds just the CR LF after each row.
    const std::vector<Case> cases = {
        {{}, ""},
        {{"abc", "#*#", "x\r\ny", "#*#"}, Example},
        {{"", "#*#"}, "\r\n#*#\r\n"},
        {{"\xef\xbb\xbf\xb3\xf3\xff", "a\rb\nc"}, "\xef\xbb\xbf\xb3\xf3\xff\r\na\rb\nc\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toPercentEncoding().toStdString());
        // The old content is longer than any of the new ones, so a save that did not cut the file
        // would leave its tail behind.
        Put("Lista.txt", "an older and longer content that must not survive\r\n");
        TStringList list;
        Fill(list, c.lines);
        list.SaveToFile(Path("Lista.txt"));
        EXPECT_EQ(Bytes("Lista.txt"), c.bytes);
        EXPECT_EQ(Entries(), QStringList{"Lista.txt"});
    }
    EXPECT_EQ(Example.size(), 21);
}

TEST_F(StringFilesTest, LoadCutsTheWholeFileIntoLines) {
    QByteArray binary;
    // Starts at 1 because a NUL ends the text. Byte b therefore stands at index b - 1.
    for (int b = 1; b < 256; ++b)
        binary += char(b);
    // The length is given because the literal holds a NUL, at which the constructor without a
    // length would stop.
    binary += QByteArray("\0zz\r\n", 5);
    struct Case {
        QByteArray bytes;
        Lines lines;
    };
    // In the last row LF (10) is at index 9 and CR (13) at index 12, so the lines are bytes 1 to
    // 9, 11 to 12 and 14 to 255; the zz after the NUL is lost. LF followed by CR counts as two
    // line ends, which gives the empty line in the fourth row.
    const std::vector<Case> cases = {
        {"", {}},
        {Example, {"abc", "#*#", "x", "y", "#*#"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb\r\n\r\n", {"a", "", "b", ""}},
        {"\xef\xbb\xbf#*#\r\n", {"\xef\xbb\xbf#*#"}},
        {QByteArray("a\r\nb\0c\r\n#*#\r\n", 13), {"a", "b"}},
        {QByteArray("\0a\r\n", 4), {}},
        {binary, {binary.left(9), binary.mid(10, 2), binary.mid(13, 255 - 13)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toPercentEncoding().toStdString());
        Put("in.txt", c.bytes);
        TStringList list;
        // Loading must replace these rows, not add to them.
        Fill(list, {"old", "rows"});
        list.LoadFromFile(Path("in.txt"));
        EXPECT_EQ(LinesOf(list), c.lines);
    }
}

TEST_F(StringFilesTest, NamesWithBlanksQuotesAndNonAsciiLettersWork) {
    const QString name = QStringLiteral("Zapisz \"moje\" listę ż 'x'.txt");
    TStringList list;
    Fill(list, {"ąę", "#*#"});
    list.SaveToFile(Path(name));
    // The two letters reach the file as the four bytes they have in UTF-8, with no conversion.
    EXPECT_EQ(Bytes(name), "\xc4\x85\xc4\x99\r\n#*#\r\n");
    TStringList back;
    back.LoadFromFile(Path(name));
    EXPECT_EQ(LinesOf(back), LinesOf(list));
    EXPECT_EQ(Raised([&] { back.LoadFromFile(Path("ż \"missing\".txt")); }),
              "EFOpenError: Impossible d'ouvrir le fichier \"" + Path("ż \"missing\".txt") +
                  "\". Fichier introuvable");
}

TEST_F(StringFilesTest, FailuresRaiseTheFileErrorsWithTheFullPath) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.txt"));
    Put("file", "x");
    TStringList list;
    Fill(list, {"kept"});
    struct Case {
        std::function<void()> action;
        QString message;
    };
    const QString open = "EFOpenError: Impossible d'ouvrir le fichier \"";
    const QString create = "EFCreateError: Impossible de créer le fichier \"";
    // The reason after the path tells three situations apart: no such file in an existing folder,
    // a parent that is missing or is itself a file, and a folder standing at the name. The last
    // row also shows the path tidied before it is reported: ./folder.txt/../missing/x.txt appears
    // as missing/x.txt.
    const std::vector<Case> cases = {
        {[&] { list.LoadFromFile(Path("missing.txt")); },
         open + Path("missing.txt") + "\". Fichier introuvable"},
        {[&] { list.LoadFromFile(Path("missing/Lista.txt")); },
         open + Path("missing/Lista.txt") + "\". Nom de fichier incorrect"},
        {[&] { list.LoadFromFile(Path("folder.txt")); },
         open + Path("folder.txt") + "\". Accčs au fichier refusé"},
        {[&] { list.SaveToFile(Path("folder.txt")); },
         create + Path("folder.txt") + "\". Accčs au fichier refusé"},
        {[&] { list.SaveToFile(Path("missing/Lista.txt")); },
         create + Path("missing/Lista.txt") + "\". Nom de fichier incorrect"},
        {[&] { list.SaveToFile(Path("file/Lista.txt")); },
         create + Path("file/Lista.txt") + "\". Nom de fichier incorrect"},
        {[&] { list.SaveToFile(Path("./folder.txt/../missing/x.txt")); },
         create + Path("missing/x.txt") + "\". Nom de fichier incorrect"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Raised(c.action), c.message);
        // A failed load must leave the rows as they were, so the list may be cleared no earlier
        // than the file has been opened.
        EXPECT_EQ(LinesOf(list), Lines{"kept"});
    }
    EXPECT_TRUE(QFileInfo(Path("folder.txt")).isDir());
    EXPECT_EQ(Entries(), (QStringList{"file", "folder.txt"}));
}

TEST_F(StringFilesTest, RelativeNamesAreReportedWithTheirFullPath) {
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before the checks; later tests would otherwise run inside a folder that is already deleted.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    TStringList list;
    const QString message = Raised([&] { list.LoadFromFile("missing.txt"); });
    list.Add("a");
    list.SaveToFile("relative.txt");
    QDir::setCurrent(before);
    EXPECT_EQ(message, "EFOpenError: Impossible d'ouvrir le fichier \"" + Path("missing.txt") +
                           "\". Fichier introuvable");
    EXPECT_EQ(Bytes("relative.txt"), "a\r\n");
}

// Lowers this process's file size limit for one scope: a write past it fails midway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error that the save can report.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old_;
        // Lowering just the soft limit lets the destructor raise it again without special rights.
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    // The limit goes back before the signal handler does, so the default action is not in force
    // while the limit is still low.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST_F(StringFilesTest, ASaveThatFailsMidwayLeavesTheOldFileWhole) {
    Put("Lista.txt", Example);
    TStringList list;
    // The row is far longer than the 4096 bytes allowed below, so the save gets past its start and
    // fails partway.
    Fill(list, {QByteArray(100000, 'a'), "#*#"});
    QString message;
    {
        // The inner scope ends the limit before the checks run and may print.
        FileSizeLimit limit(4096);
        message = Raised([&] { list.SaveToFile(Path("Lista.txt")); });
    }
    // Just the beginning is compared; the reason after the path is left open here.
    EXPECT_TRUE(message.startsWith("EFCreateError: Impossible de créer le fichier \"" +
                                   Path("Lista.txt") + "\". "))
        << message.toStdString();
    EXPECT_EQ(Bytes("Lista.txt"), Example);
    EXPECT_EQ(Entries(), QStringList{"Lista.txt"});
}

TEST_F(StringFilesTest, ReplacingKeepsPermissionsAndWritesThroughLinks) {
    Put("Lista.txt", "old");
    // 0640 differs from what a new file gets under the common umask 022, namely 0644, so
    // permissions that were not carried over would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("Lista.txt")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(Path("Lista.txt"), Path("link.txt")));
    TStringList list;
    list.Add("new");
    list.SaveToFile(Path("link.txt"));
    // A save that renamed a new file over the given name would turn the link into a plain file and
    // leave "old" in Lista.txt.
    EXPECT_TRUE(QFileInfo(Path("link.txt")).isSymLink());
    EXPECT_EQ(Bytes("Lista.txt"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("Lista.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // QDir sorts without regard to case by default, so link.txt comes before Lista.txt.
    EXPECT_EQ(Entries(), (QStringList{"link.txt", "Lista.txt"}));
}

TEST_F(StringFilesTest, AFifoIsWrittenIntoAndReadWithoutWaitingForAWriter) {
    const QByteArray fifo = QFile::encodeName(Path("pipe.txt"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    TStringList list;
    Fill(list, {"old"});
    // Nobody has the pipe open for writing, so a plain blocking open would hang the test here. The
    // load must see an empty file and drop the old row.
    list.LoadFromFile(Path("pipe.txt"));
    EXPECT_EQ(LinesOf(list), Lines{});

    // Opened without blocking because the writer is this same thread and comes later. With a
    // reader present the save can go through, and its bytes wait in the pipe until they are read.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    list.Add("through");
    list.SaveToFile(Path("pipe.txt"));
    char got[64] = {};
    // Seven letters and CR LF make 9 bytes.
    EXPECT_EQ(::read(reader, got, sizeof got), 9);
    EXPECT_EQ(QByteArray(got), "through\r\n");
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.constData(), &st), 0);
    // The save must write into the pipe and not put a regular file in its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(StringFilesTest, WithoutRightsLoadsAndSavesFailAndNothingIsDamaged) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root: the files are handed to the user nobody, who then tries them";
    OpenToOthers();
    Put("secret.txt", Example);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("secret.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("theirs"));
    const QByteArray theirs = QFile::encodeName(Path("theirs"));
    ASSERT_EQ(::chown(theirs.constData(), NobodyUid(), NobodyGid()), 0);
    Put("theirs/readonly.txt", Example);
    const QByteArray readOnly = QFile::encodeName(Path("theirs/readonly.txt"));
    ASSERT_EQ(::chown(readOnly.constData(), NobodyUid(), NobodyGid()), 0);
    ASSERT_EQ(::chmod(readOnly.constData(), 0444), 0);
    Put("shared.txt", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("shared.txt")).constData(), 0666), 0);

    const QString denied = "\". Accčs au fichier refusé";
    struct Case {
        std::function<void(TStringList&)> action;
        QString result;
    };
    const std::vector<Case> cases = {
        {[&](TStringList& l) { l.LoadFromFile(Path("secret.txt")); },
         "EFOpenError: Impossible d'ouvrir le fichier \"" + Path("secret.txt") + denied},
        {[&](TStringList& l) { l.SaveToFile(Path("theirs/readonly.txt")); },
         "EFCreateError: Impossible de créer le fichier \"" + Path("theirs/readonly.txt") + denied},
        {[&](TStringList& l) { l.SaveToFile(Path("new.txt")); },
         "EFCreateError: Impossible de créer le fichier \"" + Path("new.txt") + denied},
        // The folder takes no new entry, but the file itself may be written.
        {[&](TStringList& l) { l.SaveToFile(Path("shared.txt")); }, "saved"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AsNobody([&] {
                      TStringList list;
                      Fill(list, {"abc"});
                      c.action(list);
                      return QStringLiteral("saved");
                  }),
                  c.result);
    }
    EXPECT_EQ(Bytes("secret.txt"), Example);
    EXPECT_EQ(Bytes("theirs/readonly.txt"), Example);
    EXPECT_EQ(Bytes("shared.txt"), "abc\r\n");
    EXPECT_EQ(Entries(), (QStringList{"secret.txt", "shared.txt", "theirs"}));
    EXPECT_EQ(
        QDir(Path("theirs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"readonly.txt"});
}

// A save killed midway, by the file size limit's signal, leaves the old file whole and no
// file of its own in the folder, neither then nor after the next save.
TEST_F(StringFilesTest, ASaveKilledMidwayLeavesNoTemporaryFile) {
    Put("Lista.txt", Example);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TStringList list;
        Fill(list, {QByteArray(100000, 'a'), "#*#"});
        list.SaveToFile(Path("Lista.txt"));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Bytes("Lista.txt"), Example);
    EXPECT_EQ(Entries(), QStringList{"Lista.txt"});

    TStringList list;
    Fill(list, {"abc", "#*#"});
    list.SaveToFile(Path("Lista.txt"));
    EXPECT_EQ(Bytes("Lista.txt"), "abc\r\n#*#\r\n");
    EXPECT_EQ(Entries(), QStringList{"Lista.txt"});
}

// A device is refused with the open error before anything is read, also through a link; a
// pipe is still read.
TEST_F(StringFilesTest, LoadingADeviceIsRefused) {
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero.txt")));
    const QString denied = "\". Accčs au fichier refusé";
    for (const QString& device : {QString("/dev/zero"), Path("zero.txt"), QString("/dev/null")}) {
        SCOPED_TRACE(device.toStdString());
        TStringList list;
        Fill(list, {"kept"});
        EXPECT_EQ(Raised([&] { list.LoadFromFile(device); }),
                  "EFOpenError: Impossible d'ouvrir le fichier \"" + device + denied);
        EXPECT_EQ(LinesOf(list), Lines{"kept"});
    }
}

// A file larger than a load may take ends with the memory error, without taking the memory.
TEST_F(StringFilesTest, AFileLargerThanTheMemoryALoadMayTakeIsRefused) {
    Put("sparse.txt", "");
    ASSERT_EQ(::truncate(QFile::encodeName(Path("sparse.txt")).constData(), off_t(1) << 40), 0);
    TStringList list;
    Fill(list, {"kept"});
    EXPECT_EQ(Raised([&] { list.LoadFromFile(Path("sparse.txt")); }),
              "EOutOfMemory: Mémoire insuffisante");
    EXPECT_EQ(LinesOf(list), Lines{"kept"});
}

} // namespace
