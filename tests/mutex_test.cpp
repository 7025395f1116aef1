#include "platform/system/mutex.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

class MutexTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        // The folder must be closed to other users, or MutexFolder passes it over and the locks
        // land elsewhere.
        chmod(runtime.path().toLocal8Bit().constData(), 0700);
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

    // Runs body in a child process and gives its exit code.
    template <typename Body> static int InChild(Body body) {
        // The child leaves through _exit, which skips destructors and exit handlers; otherwise it
        // could remove the parent's temporary folder or flush its output twice.
        const pid_t pid = fork();
        if (pid == 0)
            _exit(body());
        int status = 0;
        pid_t waited = 0;
        do
            waited = waitpid(pid, &status, 0);
        while (waited < 0 && errno == EINTR);
        // A child ended by a signal has no exit code and gives -1, which differs from the codes
        // the bodies return.
        return waited == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir runtime;
    QByteArray saved;
};

TEST_F(MutexTest, ASecondHolderOfTheNameIsToldItExists) {
    EXPECT_NE(CreateMutexA("first"), 0u);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    CreateMutexA("first");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    CreateMutexA("second");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

TEST_F(MutexTest, TheLockDiesWithItsProcessAndNoChildKeepsIt) {
    // The child takes the lock, starts a long-lived grandchild, and ends.
    const int code = InChild([] {
        CreateMutexA("norvane");
        if (GetLastError() != ERROR_SUCCESS)
            return 2;
        pid_t grandchild = 0;
        char sleepPath[] = "/bin/sleep";
        char seconds[] = "5";
        char* args[] = {sleepPath, seconds, nullptr};
        // Away from the test's output, which the test runner waits on.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        // The exit code tells the failures apart: 2 means the lock was not obtained, 3 that the
        // grandchild did not start.
        return posix_spawn(&grandchild, sleepPath, &quiet, nullptr, args, environ) == 0 ? 0 : 3;
    });
    ASSERT_EQ(code, 0);
    // Under load the system may take a moment to drop the ended child's lock; a grandchild
    // that kept it would hold it for its whole five seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    do
        CreateMutexA("norvane");
    while (GetLastError() != ERROR_SUCCESS && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
}

TEST_F(MutexTest, AKilledHolderFreesTheName) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    // The child reports through the pipe once it has tried the lock, so the parent's blocking read
    // guarantees that its own attempt comes second. The child then sleeps with the lock held until
    // it is killed.
    if (pid == 0) {
        CreateMutexA("killed");
        const char ok = GetLastError() == ERROR_SUCCESS ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    CreateMutexA("killed");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    kill(pid, SIGKILL);
    // SIGKILL lets the child run no cleanup, so the system has to release the lock; waiting here
    // makes sure the process has ended before the name is tried again.
    waitpid(pid, nullptr, 0);
    CreateMutexA("killed");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(MutexTest, AFolderOthersCanWriteIsNotUsed) {
    chmod(runtime.path().toLocal8Bit().constData(), 0777);
    EXPECT_NE(MutexFolder(), runtime.path());
    EXPECT_FALSE(MutexFolder().isEmpty());
    // Without a runtime folder the last fallback lies under HOME, here a folder of the test's.
    const QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = MutexFolder();
    ASSERT_FALSE(fallback.isEmpty());
    struct stat info {};
    ASSERT_EQ(lstat(fallback.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
    const QString userRun = QStringLiteral("/run/user/%1").arg(getuid());
    if (fallback != userRun) {
        EXPECT_EQ(fallback, home.path() + "/.cache/norvane");
        CreateMutexA("fallback");
        EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    }
    qputenv("HOME", savedHome);
}

TEST_F(MutexTest, ALinkInPlaceOfTheLockFileIsRefused) {
    const QByteArray target = runtime.filePath("elsewhere").toLocal8Bit();
    const QByteArray link = runtime.filePath("linked.lock").toLocal8Bit();
    ASSERT_EQ(symlink(target.constData(), link.constData()), 0);
    EXPECT_EQ(CreateMutexA("linked"), 0u);
    EXPECT_NE(GetLastError(), ERROR_SUCCESS);
    // The link points at a file that does not exist. Opening through it with creation would have
    // made that file, so its absence shows the link was not followed.
    EXPECT_NE(access(target.constData(), F_OK), 0);
}

TEST_F(MutexTest, ANameWithASlashCannotBeUsed) {
    // The name becomes part of a file name, and a slash could lead out of the lock folder.
    EXPECT_EQ(CreateMutexA("../escape"), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
}

} // namespace
