#pragma once

// Permission tests: the tests run as root, where file permissions never bind. These helpers act as
// the system's unprivileged account "nobody", which they never add or change; run as anyone else,
// they act as that user.

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

#ifdef Q_OS_LINUX
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>
#endif

namespace vr::test {

struct TestUser {
    unsigned uid = 0;
    unsigned gid = 0;
    bool switched = false; // false: the tests already run unprivileged
};

// The user the permission tests act as; nullopt, with the reason, where there is none.
inline std::optional<TestUser> UnprivilegedUser(QString* why) {
#ifdef Q_OS_LINUX
    if (geteuid() != 0) return TestUser{geteuid(), getegid(), false};
    const passwd* entry = getpwnam("nobody");
    if (entry && entry->pw_uid != 0) return TestUser{entry->pw_uid, entry->pw_gid, true};
    *why = QStringLiteral("running as root, and this system has no unprivileged account \"nobody\" to act as");
    return std::nullopt;
#else
    *why = QStringLiteral("permission tests run on Linux only");
    return std::nullopt;
#endif
}

#ifdef Q_OS_LINUX
// Makes `path` the user's, so that the user may write it although its folder is not theirs.
inline bool GiveTo(const TestUser& user, const QString& path) {
    return !user.switched || ::chown(QFile::encodeName(path).constData(), user.uid, user.gid) == 0;
}

// The program and arguments that run `program` as the user.
inline std::pair<QString, QStringList> AsUser(const TestUser& user, const QString& program,
                                              const QStringList& args) {
    if (!user.switched) return {program, args};
    return {QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=%1").arg(user.uid),
                        QStringLiteral("--regid=%1").arg(user.gid), QStringLiteral("--clear-groups"),
                        QStringLiteral("--"), program} +
                args};
}

// While it lives, this thread's file accesses are checked as the user's (the file system IDs only).
class FileAccessAs {
  public:
    explicit FileAccessAs(const TestUser& user) : m_switched(user.switched) {
        if (!m_switched) return;
        setfsgid(user.gid);
        setfsuid(user.uid);
    }
    ~FileAccessAs() {
        if (!m_switched) return;
        setfsuid(0);
        setfsgid(0);
    }
    FileAccessAs(const FileAccessAs&) = delete;
    FileAccessAs& operator=(const FileAccessAs&) = delete;

  private:
    bool m_switched;
};
#endif

} // namespace vr::test
