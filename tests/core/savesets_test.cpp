// A game's Default, Numeric and Alias files are one set: never found mixed after a kill, under
// concurrent saves, on a full disk; links planted by another user are not followed.

#include "defaults.h"
#include "writer.h"

#include "format_helpers.h"
#include "unprivileged.h"
#include "pagerules.h"
#include "quakeids.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vr;
using namespace vr::test;

namespace {

struct Outcome {
    // The exit code stays -1 when the process did not exit normally, as after a crash or a kill.
    int exitCode = -1;
    QByteArray err;
};

Outcome RunProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // A timeout is recorded as a failure, but the outcome is still returned so the caller's checks
    // run.
    EXPECT_TRUE(process.waitForFinished(60000)) << args.join(QLatin1Char(' ')).toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

QStringList Import(const QString& file, const QString& data) {
    // The argument list for importing one config file into a data folder as the first game.
    return {QStringLiteral("import"), QStringLiteral("quake"), file, QStringLiteral("--data"), data};
}

// Two configs that give two different sets.
constexpr const char* kSources[] = {
    "name Alice\nbind w +forward\nalias one \"say one\"\n",
    "name Bob\nbind s +forward\nalias two \"say two\"\nalias three \"say three\"\n",
};

struct Set {
    // Bytes of the Default, Numeric and Alias files, in that order.
    QByteArray files[3];
    bool operator==(const Set&) const = default;
};

Set ReadSet(const QString& folder) {
    Set set;
    const QString names[] = {DefaultFileName(Game::Quake), NumericFileName(Game::Quake), AliasFileName(Game::Quake)};
    for (int i = 0; i < 3; ++i) {
        QFile file(QDir(folder).filePath(names[i]));
        // A file that cannot be opened leaves its entry empty, so Set{} stands for a folder
        // holding none of the three.
        if (file.open(QIODevice::ReadOnly)) set.files[i] = file.readAll();
    }
    return set;
}

class SetsOfDefaults : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each source is first imported alone into its own folder, so the exact set it produces is
        // known before any concurrency.
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < 2; ++i) {
            sources[i] = dir.filePath(QStringLiteral("source%1.cfg").arg(i));
            WriteAll(sources[i], kSources[i]);
            const QString alone = dir.filePath(QStringLiteral("alone%1").arg(i));
            ASSERT_TRUE(QDir().mkpath(alone));
            ASSERT_EQ(RunProgram(QStringLiteral(VR_CLI), Import(sources[i], alone)).exitCode, 0);
            expected[i] = ReadSet(alone);
        }
        // The two sets must differ, or a mixed set could not be told from a whole one.
        ASSERT_FALSE(expected[0] == expected[1]);
        data = dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(data));
    }

    // What a reader finds after whoever comes next has completed any cut-off save: none of the
    // files, or one source's three. The loaded page writes that source's files again.
    ::testing::AssertionResult Whole() {
        GamePages pages;
        ApplyInitialSelections(pages);
        // Loading runs before the folder is read, so any completion of a cut-off save happens
        // first; a reported problem fails the check.
        const LoadReport report = LoadGameDefaults(pages.page(Game::Quake), data + QLatin1Char('/'));
        if (!report.problems.isEmpty())
            return ::testing::AssertionFailure() << report.problems.join(QLatin1Char('\n')).toStdString();
        const Set found = ReadSet(data);
        if (found == Set{}) return ::testing::AssertionSuccess();
        for (const Set& source : expected) {
            if (found == source) {
                // A found set must also match the page it loaded, by the Numeric and Alias text
                // that page would write again.
                if (NumericFileText(pages.page(Game::Quake)) != source.files[1] ||
                    AliasFileText(pages.page(Game::Quake)) != source.files[2])
                    return ::testing::AssertionFailure() << "the loaded page is not the saved one";
                const QStringList left = QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                              QDir::NoDotAndDotDot);
                // Exactly three entries may remain, so temporary or backup files left by a killed
                // run count as failures.
                if (left.size() != 3)
                    return ::testing::AssertionFailure() << "left behind: " << left.join(QLatin1Char(' ')).toStdString();
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "a mixed set";
    }

    QTemporaryDir dir;
    QString sources[2];
    Set expected[2];
    QString data;
};

// Imports killed at random moments.
TEST_F(SetsOfDefaults, AKillAtAnyMomentLeavesOneWholeSet) {
    // A fixed seed repeats the same kill moments on every run.
    QRandomGenerator random(17);
    const auto start = std::chrono::steady_clock::now();
    int runs = 0;
    // About three seconds, but never fewer than 25 kills on a busy machine.
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(3) || runs < 25) {
        QProcess process;
        // Alternating sources means each run replaces the other source's set, so a cut-off run
        // could leave a mix.
        process.start(QStringLiteral(VR_CLI), Import(sources[runs % 2], data));
        ASSERT_TRUE(process.waitForStarted());
        // Kills land anywhere from at once to 30 ms after start.
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(30000)));
        process.kill();
        process.waitForFinished();
        ASSERT_TRUE(Whole()) << "after run " << runs;
        ++runs;
    }
}

TEST_F(SetsOfDefaults, ConcurrentImportsLeaveOneWholeSet) {
#ifdef Q_OS_WIN
    const int copies = 10; // Wine starts forty copies at once only now and then
#else
    const int copies = 40;
#endif
    // Six rounds, each with all copies racing on one folder; copies alternate between the two
    // sources.
    for (int round = 0; round < 6; ++round) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int i = 0; i < copies; ++i) {
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(QStringLiteral(VR_CLI), Import(sources[i % 2], data));
        }
        for (const auto& process : running) {
            ASSERT_TRUE(process->waitForStarted(60000)) << process->errorString().toStdString();
            // Every copy must finish with exit code 0, and only then is the folder checked for one
            // whole set.
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
        ASSERT_TRUE(Whole()) << "round " << round;
    }
}

#ifdef Q_OS_LINUX

// ---- files and folders of other users ----------------------------------------------------------

bool OwnLink(const QString& link, const TestUser& owner) {
    // lchown changes the owner of the link itself, not of the file it points to.
    return ::lchown(QFile::encodeName(link).constData(), owner.uid, owner.gid) == 0;
}

// The program runs as the administrator; the other user has planted links in a shared folder
// (sticky and world-writable, as /tmp) to the administrator's own files.
class SharedFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Only root can give a link to another user, so the test is skipped otherwise.
        if (::geteuid() != 0) GTEST_SKIP() << "needs a second user whose links this one may meet";
        QString why;
        other = UnprivilegedUser(&why);
        if (!other) GTEST_SKIP() << why.toStdString();
        shared = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(shared));
        // Sticky and world-writable, as /tmp is.
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        // The parent must be searchable by the other user for the shared folder to be reachable.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        mine = dir.filePath(QStringLiteral("private.cfg"));
        WriteAll(mine, "mine\r\n");
    }
    QString Shared(const QString& name) const { return QDir(shared).filePath(name); }
    // Each planted link points at the private file and is owned by the other user.
    void Plant(const QString& name) {
        ASSERT_TRUE(QFile::link(mine, Shared(name)));
        ASSERT_TRUE(OwnLink(Shared(name), *other));
    }

    QTemporaryDir dir;
    std::optional<TestUser> other;
    QString shared, mine;
};

TEST_F(SharedFolder, AnotherUsersLinksAreNotFollowed) {
    const QString cli = QStringLiteral(VR_CLI);
    Plant(QStringLiteral("out.cfg"));
    Plant(QStringLiteral("snippets.cfg"));
    Plant(NumericFileName(Game::Quake));
    WriteAll(dir.filePath(QStringLiteral("autoexec.cfg")), kSources[0]);
    const std::pair<QStringList, QString> cases[] = {
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--data"), dir.path(),
          QStringLiteral("--output"), Shared(QStringLiteral("out.cfg"))},
         Shared(QStringLiteral("out.cfg"))},
        {{QStringLiteral("snippets"), QStringLiteral("quake"), QStringLiteral("--output"),
          Shared(QStringLiteral("snippets.cfg"))},
         Shared(QStringLiteral("snippets.cfg"))},
        {Import(dir.filePath(QStringLiteral("autoexec.cfg")), shared), Shared(NumericFileName(Game::Quake))},
    };
    for (const auto& [args, link] : cases) {
        const Outcome run = RunProgram(cli, args);
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        // Each command must stop with exit code 1 and the message. The private file keeps its
        // bytes, and the planted link still points at it.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("a link made by another user in a shared folder")) << run.err.toStdString();
        EXPECT_EQ(ReadAll(mine), "mine\r\n");
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), mine);
    }
    // The import changed none of the set.
    EXPECT_FALSE(QFileInfo::exists(Shared(DefaultFileName(Game::Quake))));

    // The user's own link, and one by the folder's owner, are followed.
    QFile::remove(Shared(QStringLiteral("out.cfg")));
    // The same link made by this process is followed, and the private file gets generated output.
    ASSERT_TRUE(QFile::link(mine, Shared(QStringLiteral("out.cfg"))));
    EXPECT_EQ(RunProgram(cli, cases[0].first).exitCode, 0);
    EXPECT_TRUE(ReadAll(mine).startsWith("//Created by"));
}

TEST_F(SharedFolder, DefaultsOfAnotherUserLoadWithAWarning) {
    GamePages pages;
    ApplyInitialSelections(pages);
    pages.page<Game::Quake>().setText(q1::PlayerName, QStringLiteral("Planted"));
    // A set is saved into the shared folder; its Numeric and Alias files then go to the other
    // user.
    ASSERT_TRUE(SaveGameDefaults(pages.page(Game::Quake), shared).ok);
    for (const QString& name : {NumericFileName(Game::Quake), AliasFileName(Game::Quake)})
        ASSERT_TRUE(GiveTo(*other, Shared(name)));
    GamePages loaded;
    ApplyInitialSelections(loaded);
    const LoadReport report = LoadGameDefaults(loaded.page(Game::Quake), shared);
    EXPECT_EQ(loaded.page<Game::Quake>().text(q1::PlayerName), QStringLiteral("Planted"));
    ASSERT_EQ(report.problems.size(), 2);
    EXPECT_EQ(report.problems[0], QStringLiteral("Numeric.q_1:1: the file belongs to another user; loaded all the same"));
}

// ---- full disks ---------------------------------------------------------------------------------

// A file system of 64 KiB, mounted for the test where the system lets it.
class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        disk = dir.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkpath(disk));
        // Mounting needs privilege; without it the test is skipped.
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "no small file system can be mounted here";
        // Marked only after a successful mount, so TearDown unmounts only what was mounted.
        mounted = true;
        QString why;
        user = UnprivilegedUser(&why);
        if (!user) GTEST_SKIP() << why.toStdString();
    }
    void TearDown() override {
        // MNT_DETACH unmounts even if something still holds the file system open.
        if (mounted) ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
    }
    // Fills the disk but for `room` bytes.
    void Fill(qint64 room) {
        QFile file(QDir(disk).filePath(QStringLiteral("filler")));
        // Unbuffered, so each write reaches the file system and the first short write ends the
        // loop.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (file.write(block) == block.size()) {
        }
        // Shrinking the filler by room bytes frees that much: Fill(4096) leaves 4 KiB free.
        ASSERT_TRUE(file.resize(std::max<qint64>(0, file.size() - room)));
    }
    QTemporaryDir dir;
    QString disk;
    bool mounted = false;
    std::optional<TestUser> user;
};

// A folder that takes new files, and one that does not (the user may write its files only): the
// old files stay whole, and the message says that nothing changed.
TEST_F(FullDisk, NothingChangesInEitherFolderKind) {
    const QString data = QDir(disk).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    const QString big = dir.filePath(QStringLiteral("big.cfg"));
    QByteArray text;
    // 800 lines of 44 bytes plus the digits come to 37490 bytes, far above the 4 KiB left free.
    for (int i = 0; i < 800; ++i)
        text += "alias a" + QByteArray::number(i) + " \"say a long line for the alias text\"\n";
    WriteAll(big, text);
    const QString program = dir.filePath(QStringLiteral("vevaruza-rore-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));

    GamePages pages;
    ApplyInitialSelections(pages);
    ASSERT_TRUE(SaveGameDefaults(pages.page(Game::Quake), data).ok);
    const Set old = ReadSet(data);
    // Files and folder go to the unprivileged user, who then runs the import against a disk that
    // is really full for it.
    for (const QString& name : QDir(data).entryList(QDir::Files))
        ASSERT_TRUE(GiveTo(*user, QDir(data).filePath(name)));
    ASSERT_TRUE(GiveTo(*user, data));
    Fill(4096);

    // A 0555 folder takes no new file, so only the existing files can be written in place; a 0755
    // folder can take new ones.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "a folder that takes no new file" : "a folder that takes new files");
        ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), locked ? 0555 : 0755), 0);
        const auto [run, args] = AsUser(*user, program, Import(big, data));
        const Outcome outcome = RunProgram(run, args);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.err.contains("No file was changed.")) << outcome.err.toStdString();
        if (locked) {
            // Only the locked case must name the lack of space.
            EXPECT_TRUE(outcome.err.contains("not enough free space")) << outcome.err.toStdString();
        }
        EXPECT_TRUE(ReadSet(data) == old);
        // Both runs leave the old bytes and exactly three entries.
        EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
    }
    ::chmod(QFile::encodeName(data).constData(), 0755);
}

// A file system mounted read-only says so, for a single file and for a set.
TEST_F(FullDisk, AReadOnlyMountIsNamed) {
    const QString data = QDir(disk).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    GamePages pages;
    ApplyInitialSelections(pages);
    ASSERT_TRUE(SaveGameDefaults(pages.page(Game::Quake), data).ok);
    const QString out = QDir(disk).filePath(QStringLiteral("autoexec.cfg"));
    WriteAll(out, "old\r\n");
    // Remounting read-only after the save keeps the existing files readable while making every
    // write fail.
    ASSERT_EQ(::mount("tmpfs", QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    WriteAll(dir.filePath(QStringLiteral("a.cfg")), kSources[0]);
    const QStringList cases[] = {
        {QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--output"), out},
        Import(dir.filePath(QStringLiteral("a.cfg")), data),
    };
    for (const QStringList& args : cases) {
        const Outcome run = RunProgram(QStringLiteral(VR_CLI), args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("Read-only file system")) << run.err.toStdString();
    }
    // The single output file keeps its old content.
    EXPECT_EQ(ReadAll(out), "old\r\n");
}

// In a folder that takes no new file, a write that fails half-way (a file size limit) puts the
// old bytes back.
TEST_F(FullDisk, AFailedWriteInPlaceIsPutBack) {
    // This folder is on the ordinary file system, so the failure comes from the size limit alone.
    const QString data = dir.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    GamePages pages;
    ApplyInitialSelections(pages);
    ASSERT_TRUE(SaveGameDefaults(pages.page(Game::Quake), data).ok);
    const Set old = ReadSet(data);
    for (const QString& name : QDir(data).entryList(QDir::Files))
        ASSERT_TRUE(GiveTo(*user, QDir(data).filePath(name)));
    // The folder is locked so the new bytes must go into the existing files; the guard unlocks it
    // however the test ends, so the temporary folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0555), 0);
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(data).constData(), 0755); });
    QByteArray text;
    // 200 lines come to 9290 bytes, over the 4 KiB limit.
    for (int i = 0; i < 200; ++i)
        text += "alias a" + QByteArray::number(i) + " \"say a long line for the alias text\"\n";
    const QString big = dir.filePath(QStringLiteral("big.cfg"));
    WriteAll(big, text);
    const QString program = dir.filePath(QStringLiteral("vevaruza-rore-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_CLI), program));
    // 4 KiB: the old files fit, the new Default file does not.
    const auto [run, args] = AsUser(*user, QStringLiteral("/bin/sh"),
                                     QStringList{QStringLiteral("-c"),
                                                 QStringLiteral("trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\""),
                                                 program} + Import(big, data));
    const Outcome outcome = RunProgram(run, args);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.err.contains("Default.q_1: File too large")) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains("No file was changed.")) << outcome.err.toStdString();
    EXPECT_TRUE(ReadSet(data) == old);
}
#endif

} // namespace
