#pragma once

#include "platform/base/exceptions.h"

#include <QString>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs action in a child process as the unprivileged user nobody (the tests run as root,
// for whom no permission ever fails). Gives what action returns, or "ClassName: Message"
// for the exception it raises.
inline QString AsNobody(const std::function<QString()>& action) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        QString result;
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::setgroups(0, nullptr) != 0 ||
            ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
            ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0) {
            result = QStringLiteral("cannot become nobody");
        } else {
            try {
                result = action();
            } catch (const Exception& e) {
                result = QString::fromLatin1(e.ClassName()) + ": " + e.Message;
            }
        }
        const QByteArray bytes = result.toUtf8();
        const bool written =
            ::write(pipeFds[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    QByteArray bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], chunk, sizeof chunk)) > 0)
        bytes.append(chunk, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(bytes);
}

inline uid_t NobodyUid() {
    return ::getpwnam("nobody")->pw_uid;
}
inline gid_t NobodyGid() {
    return ::getpwnam("nobody")->pw_gid;
}
