// vevaruza-rore-cli install and folders, against a fake home.

#include "format_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace vr;
using namespace vr::test;

namespace {

// Result of one run. exitCode is -1 unless the process ended normally.
struct Ran {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliInstall : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Three folders: "home" is the fake HOME, "data" is passed as --data, and "config" is
        // XDG_CONFIG_HOME, where the program keeps its remembered folders.
        for (const char* folder : {"home", "data", "config"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1String(folder)));
    }
    QString Path(const QString& relative) const {
        // The canonical path has no symbolic links in it. Paths built from it are the ones the
        // output comparisons expect.
        return QDir(dir.path()).canonicalPath() + QLatin1Char('/') + relative;
    }
    QString Home() const { return Path(QStringLiteral("home")); }
    QString Data() const { return Path(QStringLiteral("data")); }
    // Makes the folder under the fake home and writes a small file for each name given. A file
    // such as pak0.pak marks a folder as holding game files, where a bare folder counts as
    // settings only.
    void MakeFolder(const QString& relative, const QStringList& files = {}) {
        ASSERT_TRUE(QDir(Home()).mkpath(relative));
        for (const QString& file : files)
            WriteAll(Home() + QLatin1Char('/') + relative + QLatin1Char('/') + file, "data");
    }

    // The program with the fake home, and its own settings file (the remembered folders).
    Ran Cli(const QStringList& args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME and XDG_CONFIG_HOME both point into the scratch folder. The search for game folders
        // and the remembered folders then never touch the real user's files.
        environment.insert(QStringLiteral("HOME"), Home());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VR_CLI), args);
        EXPECT_TRUE(process.waitForFinished(30000)) << args.join(QLatin1Char(' ')).toStdString();
        Ran run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
    Ran Install(const QString& game, const QStringList& more = {}) {
        // Every install gets --data, so the defaults come from the empty scratch data folder and
        // give the start-up config.
        return Cli(QStringList{QStringLiteral("install"), game, QStringLiteral("--data"), Data()} + more);
    }

    QTemporaryDir dir;
};

} // namespace

#ifndef Q_OS_WIN // a Linux home; Windows finds its folders from its profile and the registry
TEST_F(CliInstall, WritesAutoexecKeepsTheOldOneAndRemembersTheFolder) {
    const QString steam = QStringLiteral(".local/share/Steam/steamapps/common/Quake/id1");
    // Two candidates for Quake: the quakespasm folder is empty, and the Steam folder holds
    // pak0.pak. The install without --folder must pick the Steam folder.
    MakeFolder(QStringLiteral(".quakespasm/id1"));
    MakeFolder(steam, {QStringLiteral("pak0.pak")});
    const QByteArray golden = ReadFixture(QStringLiteral("golden/quake_default.cfg"));

    // No folder named: the one that holds the game's files.
    const QString steamFile = Home() + QLatin1Char('/') + steam + QStringLiteral("/autoexec.cfg");
    Ran run = Install(QStringLiteral("quake"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(steamFile), golden);
    // Install reports the file it wrote on standard output, one line.
    EXPECT_EQ(run.out, "wrote " + steamFile.toUtf8() + "\n");

    // A folder named is written and remembered for the next install without one.
    const QString ownFolder = Home() + QStringLiteral("/.quakespasm/id1");
    const QString ownFile = ownFolder + QStringLiteral("/autoexec.cfg");
    // An older autoexec.cfg with different text, which the install must keep as a backup.
    WriteAll(ownFile, "bind x quit\r\n");
    ASSERT_EQ(Install(QStringLiteral("quake"), {QStringLiteral("--folder"), ownFolder}).exitCode, 0);
    // q_1 is another word for quake. Without --folder the remembered own folder is used, not the
    // Steam one.
    run = Install(QStringLiteral("q_1"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(ownFile), golden);
    // Backups are named autoexec.cfg.<something>.bak. There is exactly one, from the first install
    // into this folder, and it holds the old text.
    const QStringList backups =
        QDir(ownFolder).entryList({QStringLiteral("autoexec.cfg.*.bak")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(ReadAll(ownFolder + QLatin1Char('/') + backups[0]), "bind x quit\r\n");
    // The second install over the same text made no second backup, so it reports none.
    EXPECT_EQ(run.out, "wrote " + ownFile.toUtf8() + "\n");
}

#endif

TEST_F(CliInstall, ExitCodes) {
    // A folder named autoexec.cfg stands where the file would go, so the install fails with
    // "cannot write" and exit code 1.
    MakeFolder(QStringLiteral("blocked/autoexec.cfg")); // a folder where the file should go
    const QString blocked = Home() + QStringLiteral("/blocked");
    // Each case lists its arguments, its exit code and a part of standard error. Exit code 1 means
    // the work failed; exit code 2 means a usage error. "folders" that finds nothing still exits 0
    // and says so on standard error.
    const struct {
        QStringList args;
        int exitCode;
        const char* err; // part of standard error
    } cases[] = {
        {{QStringLiteral("install"), QStringLiteral("quake2"), QStringLiteral("--data"), Data()},
         1,
         "no game folder of Quake II found"},
        {{QStringLiteral("install"), QStringLiteral("quake"), QStringLiteral("--folder"), blocked},
         1,
         "cannot write"},
        {{QStringLiteral("install"), QStringLiteral("quake"), QStringLiteral("--folder"),
          Path(QStringLiteral("none"))},
         2,
         "no folder"},
        {{QStringLiteral("install"), QStringLiteral("quake"), QStringLiteral("--folder")},
         2,
         "--folder needs a value"},
        {{QStringLiteral("install"), QStringLiteral("quake"), QStringLiteral("--output"),
          QStringLiteral("x.cfg")},
         2,
         "--output is no option of \"install\""},
        {{QStringLiteral("install"), QStringLiteral("doom")}, 2, "unknown game doom"},
        {{QStringLiteral("install")}, 2, "missing GAME"},
        {{QStringLiteral("config"), QStringLiteral("quake"), QStringLiteral("--folder"), Home()},
         2,
         "--folder is no option of \"config\""},
        {{QStringLiteral("folders"), QStringLiteral("doom")}, 2, "unknown game doom"},
        {{QStringLiteral("folders"), QStringLiteral("--data"), Data()}, 2, "--data is no option of \"folders\""},
        {{QStringLiteral("folders"), QStringLiteral("quake"), QStringLiteral("quake2")},
         2,
         "unexpected argument"},
        {{QStringLiteral("folders")}, 0, "no game folders found"},
    };
    for (const auto& c : cases) {
        const Ran run = Cli(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << what << "\n" << run.err.toStdString();
    }
    // The failed install left the blocking folder as it was.
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/autoexec.cfg")).isDir());
}

#ifndef Q_OS_WIN // a Linux home, as above
TEST_F(CliInstall, FoldersListsOneLineEach) {
    // The yq2 folder holds no files, so it is listed as settings only. The Steam Quake III folder
    // holds pak0.pk3, so it is listed as game files.
    MakeFolder(QStringLiteral(".yq2/baseq2"));
    MakeFolder(QStringLiteral(".local/share/Steam/steamapps/common/Quake 3 Arena/baseq3"),
               {QStringLiteral("pak0.pk3")});
    const QString steam =
        Home() + QStringLiteral("/.local/share/Steam/steamapps/common/Quake 3 Arena/baseq3");

    Ran run = Cli({QStringLiteral("folders")});
    EXPECT_EQ(run.exitCode, 0);
    // Each line has four tab-separated fields: game word, where the folder was found, what it
    // holds, and its path.
    EXPECT_EQ(run.out, "quake2\tYamagi Quake II\tsettings only\t" + Home().toUtf8() +
                           "/.yq2/baseq2\n"
                           "quake3\tSteam\tgame files\t" +
                           steam.toUtf8() + "\n");
    // The game number 3 narrows the list to Quake III, with nothing on standard error.
    run = Cli({QStringLiteral("folders"), QStringLiteral("3")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "quake3\tSteam\tgame files\t" + steam.toUtf8() + "\n");
    EXPECT_TRUE(run.err.isEmpty());
}
#endif
