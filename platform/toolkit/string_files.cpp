#include "platform/toolkit/strings.h"

#include "platform/base/exceptions.h"
#include "platform/base/in_parts.h"
#include "platform/toolkit/file_errors.h"
#include "platform/toolkit/file_system.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype LargestCall = qsizetype(1) << 30;

// A file descriptor that closes when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Fd() const { return fd_; }
    // Closes now: 0, or the errno of a close that reports a failed write.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Opened without waiting (a FIFO without a peer); reads and writes wait again.
void WaitOnCalls(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// 0, or the errno of the failed write.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(std::min(left, LargestCall)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

void WriteInPlace(FileHandle& file, const QByteArray& bytes, const QString& fullName) {
    int error = WriteAll(file.Fd(), bytes);
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        RaiseCreateError(fullName, error);
}

// The new file takes the old one's permissions and, where this user may, its owner.
void KeepAttributes(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not ours to give away: the new file stays this user's.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

// A file of no name in the folder, which a save that dies midway leaves to nobody; -1 where
// the folder's file system or the process cannot make one and later name it.
int UnnamedFileIn(const QString& folder) {
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// Gives the unnamed file a free name of the prefix; 0, or the errno of the failure.
int NameUnnamedFile(int fd, const QString& prefix, QByteArray& tempPath) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name =
            QFile::encodeName(prefix + QString::number(QRandomGenerator::global()->generate(), 36));
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            tempPath = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

void ReplaceFile(const QString& fullName, const QByteArray& bytes) {
    const QFileInfo named(fullName);
    // Through a symbolic link the file it names is replaced, not the link.
    const QString target =
        named.isSymLink() && named.exists() ? named.canonicalFilePath() : fullName;
    const QByteArray path = QFile::encodeName(target);

    struct stat old {};
    const bool exists = ::stat(path.constData(), &old) == 0;
    if (exists) {
        // A save fails wherever writing into the file would: a folder, a read-only file.
        FileHandle probe(::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (probe.Fd() < 0)
            RaiseCreateError(fullName, errno);
        if (!S_ISREG(old.st_mode)) {
            // A device or a FIFO takes the bytes; it is never replaced by a file.
            WaitOnCalls(probe.Fd());
            WriteInPlace(probe, bytes, fullName);
            return;
        }
    }

    const QFileInfo targetInfo(target);
    const QString prefix = targetInfo.path() + "/." + targetInfo.fileName() + '.';
    QByteArray tempPath;
    int fd = UnnamedFileIn(targetInfo.path());
    const bool unnamed = fd >= 0;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempPath =
            QFile::encodeName(prefix + QString::number(QRandomGenerator::global()->generate(), 36));
        fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            // The folder takes no new entry, but the file may be written: write into it.
            FileHandle file(::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
            if (file.Fd() < 0)
                RaiseCreateError(fullName, errno);
            WriteInPlace(file, bytes, fullName);
            return;
        }
        RaiseCreateError(fullName, error);
    }

    FileHandle temp(fd);
    if (exists)
        KeepAttributes(fd, old);
    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error == 0 && unnamed)
        error = NameUnnamedFile(fd, prefix, tempPath);
    const int closeError = temp.Close();
    if (error == 0)
        error = closeError;
    if (error == 0 && ::rename(tempPath.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        if (!tempPath.isEmpty())
            ::unlink(tempPath.constData());
        RaiseCreateError(fullName, error);
    }
}

// The most a load may read: a quarter of the machine's memory, about the largest file whose
// lines and entries the lists can still hold beside its text.
qsizetype ReadLimit() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::numeric_limits<qsizetype>::max();
    return static_cast<qsizetype>(pages) / 4 * pageSize;
}

[[noreturn]] void RaiseOutOfMemory() {
    throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
}

// The file's first size bytes, or fewer where it ends sooner, read by several threads at once:
// most of a large read is the kernel handing out the fresh pages that it fills.
QByteArray ReadInParts(int fd, qsizetype size, const QString& fullName) {
    QByteArray bytes(size, Qt::Uninitialized);
    char* const data = bytes.data();
    std::mutex lock;
    qsizetype end = size;
    int error = 0;
    InParts(size, [&](qsizetype from, qsizetype to) {
        qsizetype at = from;
        while (at < to) {
            const ssize_t got =
                ::pread(fd, data + at, static_cast<size_t>(std::min(to - at, LargestCall)), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                const int failed = errno;
                const std::lock_guard held(lock);
                error = error ? error : failed;
                return;
            }
            if (got == 0)
                break;
            at += got;
        }
        const std::lock_guard held(lock);
        end = std::min(end, at);
    });
    if (error != 0)
        RaiseOpenError(fullName, error);
    bytes.truncate(end);
    return bytes;
}

QByteArray ReadWholeFile(const QString& fullName) {
    FileHandle file(::open(QFile::encodeName(fullName).constData(),
                           O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Fd() < 0)
        RaiseOpenError(fullName, errno);
    struct stat st {};
    if (::fstat(file.Fd(), &st) != 0)
        RaiseOpenError(fullName, errno);
    if (S_ISDIR(st.st_mode))
        RaiseOpenError(fullName, EISDIR);
    // Files and pipes only: a device may never end (/dev/zero) or never answer (a terminal).
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
        RaiseOpenError(fullName, EACCES);
    const qsizetype limit = ReadLimit();
    if (st.st_size > limit)
        RaiseOutOfMemory();
    WaitOnCalls(file.Fd());

    auto readSome = [&](char* into, qsizetype room) {
        for (;;) {
            const ssize_t got =
                ::read(file.Fd(), into, static_cast<size_t>(std::min(room, LargestCall)));
            if (got >= 0)
                return static_cast<qsizetype>(got);
            if (errno != EINTR)
                RaiseOpenError(fullName, errno);
        }
    };
    // The size seen at the open in one piece; then whatever a growing file or a stream adds.
    QByteArray bytes;
    if (S_ISREG(st.st_mode)) {
        bytes = ReadInParts(file.Fd(), static_cast<qsizetype>(st.st_size), fullName);
        if (::lseek(file.Fd(), bytes.size(), SEEK_SET) < 0)
            RaiseOpenError(fullName, errno);
    }
    char chunk[65536];
    while (const qsizetype got = readSome(chunk, sizeof chunk)) {
        if (got > limit - bytes.size())
            RaiseOutOfMemory();
        bytes.append(chunk, got);
    }
    return bytes;
}

} // namespace

void TStrings::SaveToFile(const QString& fileName) const {
    WriteFileBytes(fileName, Text());
}

void WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
    ReplaceFile(ExpandFileName(fileName), bytes);
}

void TStrings::LoadFromFile(const QString& fileName) {
    SetText(ReadFileBytes(fileName));
}

QByteArray ReadFileBytes(const QString& fileName) {
    return ReadWholeFile(ExpandFileName(fileName));
}
