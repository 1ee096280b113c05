// Saving a config into a game folder with dated backups, and restoring one.

#include "backups.h"

#include "format_helpers.h"
#include "unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vr;
using namespace vr::test;

namespace {

const QString kName = QStringLiteral("autoexec.cfg");

QDateTime At(int day, int second = 0) {
    return QDateTime(QDate(2024, 5, day), QTime(21, 30, second));
}

QStringList Names(const QList<Backup>& backups) {
    QStringList names;
    for (const Backup& b : backups)
        names << QFileInfo(b.path).fileName();
    return names;
}

class Backups : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Backups, WriteBackupRestoreRoundTrip) {
    const InstallResult first = InstallConfig(dir.path(), kName, "first\r\n", At(1));
    ASSERT_TRUE(first.ok) << first.reason.toStdString();
    EXPECT_EQ(first.path, Path(kName));
    EXPECT_TRUE(first.backup.isEmpty());

    const InstallResult second = InstallConfig(dir.path(), kName, "second\r\n", At(2));
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.backup, Path(QStringLiteral("autoexec.cfg.20240502-213000.bak")));
    EXPECT_EQ(ReadAll(second.backup), "first\r\n");
    EXPECT_EQ(ReadAll(Path(kName)), "second\r\n");

    // The same text again keeps no copy of itself.
    const InstallResult same = InstallConfig(dir.path(), kName, "second\r\n", At(3));
    ASSERT_TRUE(same.ok);
    EXPECT_TRUE(same.backup.isEmpty());

    const QList<Backup> backups = ListBackups(dir.path(), kName);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(backups[0].time, At(2));
    EXPECT_EQ(backups[0].size, 7);

    // Restoring makes the current file a backup first.
    const InstallResult restored = RestoreBackup(dir.path(), kName, backups[0].path, At(4));
    ASSERT_TRUE(restored.ok);
    EXPECT_EQ(ReadAll(Path(kName)), "first\r\n");
    EXPECT_EQ(ReadAll(restored.backup), "second\r\n");
    EXPECT_EQ(Files(), (QStringList{kName, QStringLiteral("autoexec.cfg.20240502-213000.bak"),
                                    QStringLiteral("autoexec.cfg.20240504-213000.bak")}));
}

TEST_F(Backups, TheTenNewestAreKept) {
    // Files that are not this file's backups stay whatever happens.
    for (const char* other : {"autoexec.cfg.bak", "autoexec.cfg.old.bak", "config.cfg.20200101-000000.bak"})
        WriteAll(Path(QLatin1String(other)), "other");
    QStringList made;
    QStringList removed;
    for (int day = 1; day <= 13; ++day) {
        const InstallResult result = InstallConfig(dir.path(), kName, QByteArray::number(day), At(day));
        ASSERT_TRUE(result.ok);
        if (!result.backup.isEmpty()) made << QFileInfo(result.backup).fileName();
        for (const QString& path : result.removed)
            removed << QFileInfo(path).fileName();
    }
    ASSERT_EQ(made.size(), 12);
    EXPECT_EQ(removed, made.mid(0, 2));
    QStringList newestFirst = made.mid(2);
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(Names(ListBackups(dir.path(), kName)), newestFirst);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("autoexec.cfg.20240513-213000.bak"))), "12");
    for (const char* other : {"autoexec.cfg.bak", "autoexec.cfg.old.bak", "config.cfg.20200101-000000.bak"})
        EXPECT_TRUE(QFileInfo::exists(Path(QLatin1String(other)))) << other;
}

TEST_F(Backups, ABackupJustMadeIsNeverDeleted) {
    // Ten backups dated after the clock, which was then set back.
    for (int day = 1; day <= 11; ++day)
        ASSERT_TRUE(InstallConfig(dir.path(), kName, QByteArray::number(day), At(day + 10)).ok);
    const InstallResult result = InstallConfig(dir.path(), kName, "late", At(1));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(ReadAll(result.backup), "11");
    EXPECT_TRUE(result.removed.isEmpty());
}

TEST_F(Backups, TwoSavesInOneSecondKeepBoth) {
    for (const char* text : {"a", "b", "c"})
        ASSERT_TRUE(InstallConfig(dir.path(), kName, text, At(7, 5)).ok);
    const QList<Backup> backups = ListBackups(dir.path(), kName);
    EXPECT_EQ(Names(backups), (QStringList{QStringLiteral("autoexec.cfg.20240507-213005-2.bak"),
                                           QStringLiteral("autoexec.cfg.20240507-213005.bak")}));
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(ReadAll(backups[0].path), "b");
    EXPECT_EQ(ReadAll(backups[1].path), "a");
}

TEST_F(Backups, NothingButAFileIsReplaced) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(kName));
    const InstallResult result = InstallConfig(dir.path(), kName, "x", At(1));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(Files(), QStringList());
    EXPECT_FALSE(InstallConfig(Path(QStringLiteral("missing")), kName, "x", At(1)).ok);
}

#ifdef Q_OS_LINUX
TEST_F(Backups, ReadOnlyGameFolderLosesNothing) {
    QString why;
    const std::optional<TestUser> user = UnprivilegedUser(&why);
    if (!user) GTEST_SKIP() << why.toStdString();
    WriteAll(Path(kName), "old");
    ASSERT_TRUE(GiveTo(*user, Path(kName)));
    // A game folder the user may read but not add to, e.g. one installed for every user.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    InstallResult result;
    {
        const FileAccessAs asUser(*user);
        result = InstallConfig(dir.path(), kName, "new", At(1));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("could not be kept"))) << result.reason.toStdString();
    EXPECT_EQ(ReadAll(Path(kName)), "old");
    EXPECT_EQ(Files(), QStringList{kName});
}
#endif
