/*
 * Tests the path helpers: reading the first field of a path file, appending separators, telling
 * files from folders and other kinds, and ResolveDataFolder, which chooses the folder where
 * defaults are kept. The DataFolder fixture moves the per-user config and data locations into a
 * temporary folder through environment variables and the application name, and restores them in
 * TearDown. Each test therefore sees only the path files it writes itself. The resolution tests
 * place path files beside the program and in the user's config folder, then check which one
 * decides and when the result falls back to the program folder or the user's data folder.
 */
#include "paths.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vr;

namespace {

TEST(PathFile, FirstFieldRules) {
    struct Case {
        const char* content;
        // nullopt only for empty content; an empty first field, as after a leading comma or line
        // break, gives an empty string instead.
        std::optional<QString> field;
    };
    // The field ends at CR, LF or an unquoted comma, and loses leading and trailing blanks. A
    // quoted field runs to its closing quote, or to the end of input if there is none. Bytes that
    // are not valid UTF-8 are read as windows-1252, so \xE9 gives é and \x80 gives the euro sign.
    const Case cases[] = {
        {"/data/games\r\nsecond line", "/data/games"},
        {"/data/games\n", "/data/games"},
        {"   /data/games", "/data/games"},               // leading blanks skipped
        {"/data/My, Games", "/data/My"},                 // a comma ends an unquoted field
        {"\"/data/My, Games\",rest", "/data/My, Games"}, // quotes keep it and are dropped
        {"  \"/quoted\" junk", "/quoted"},
        {"\"/unterminated, x", "/unterminated, x"},
        {"/trailing   \r\n", "/trailing"},
        {",/after/comma", ""},
        {"\r\n/second", ""},
        {"", std::nullopt},
        {"\xEF\xBB\xBF\"/data/My, Games\",rest", "/data/My, Games"}, // a byte order mark is skipped
        {"\xEF\xBB\xBF  /data/games\r\n", "/data/games"},
        {"/data/caf\xC3\xA9", "/data/caf\u00e9"},         // UTF-8
        {"/data/caf\xE9 \x80", "/data/caf\u00e9 \u20ac"}, // not UTF-8: windows-1252
        {"\"/data/caf\xE9\",\xC3\xA9", "/data/caf\u00e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(PathFileFirstField(QByteArray(c.content)), c.field);
    }
}

TEST(Paths, TrailingSeparatorAndExistence) {
    const QString sep = QDir::separator();
    QString path = QStringLiteral("/x");
    EXPECT_EQ(WithTrailingSeparator(path), "/x" + sep);
    // WithTrailingSeparator changes its argument in place as well as returning it.
    EXPECT_EQ(path, "/x" + sep); // stored back
    QString root = sep;
    // A path that already ends in the separator gets no second one, and an empty path becomes the
    // separator alone.
    EXPECT_EQ(WithTrailingSeparator(root), sep);
    QString empty;
    EXPECT_EQ(WithTrailingSeparator(empty), sep);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("f.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileExists(file));
    // FileExists is true only for a file, so a folder or an empty path gives false.
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_FALSE(FileExists(dir.filePath("missing")));
    // FolderExists takes the path with its trailing separator and is false for a file or an empty
    // path.
    EXPECT_TRUE(FolderExists(dir.path() + sep));
    EXPECT_FALSE(FolderExists(file));
    EXPECT_FALSE(FolderExists(QString()));
    // AppFolder is always returned with the separator appended.
    EXPECT_TRUE(AppFolder().endsWith(sep));
}

#ifdef Q_OS_UNIX
// Only an ordinary file exists as a file, also through a link; nothing else is opened to find out.
TEST(Paths, OnlyAnOrdinaryFileIsAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("f.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A named pipe is a path that exists but is neither file nor folder.
    const QString fifo = dir.filePath("Numeric.q_1");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    // Links to a file, a folder and the pipe, plus one whose target is missing, test that
    // ProbePath reports the target's kind.
    ASSERT_TRUE(QFile::link(file, dir.filePath("to-file")));
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("to-folder")));
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("to-fifo")));
    ASSERT_TRUE(QFile::link(dir.filePath("missing"), dir.filePath("dangling")));

    // A dangling link counts as Absent, as does a path that continues below a file; the pipe and a
    // link to it are Other.
    const std::pair<const char*, PathKind> cases[] = {
        {"f.txt", PathKind::File},     {"to-file", PathKind::File},       {"Numeric.q_1", PathKind::Other},
        {"to-fifo", PathKind::Other},  {"to-folder", PathKind::Folder},   {"dangling", PathKind::Absent},
        {"missing", PathKind::Absent}, {"f.txt/below", PathKind::Absent},
    };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ProbePath(dir.filePath(name)).kind, kind);
        EXPECT_EQ(FileExists(dir.filePath(name)), kind == PathKind::File);
        EXPECT_EQ(FolderExists(dir.filePath(name)), kind == PathKind::Folder);
    }
    // An empty path is Absent rather than an error.
    EXPECT_EQ(ProbePath(QString()).kind, PathKind::Absent);

    QFile in;
    // Opening a pipe for reading could wait for a writer, so OpenForReading refuses it and leaves
    // the QFile closed.
    EXPECT_FALSE(OpenForReading(in, fifo).ok); // would block
    EXPECT_FALSE(in.isOpen());
    // A folder is refused too; a link that leads to a file opens.
    EXPECT_FALSE(OpenForReading(in, dir.path()).ok);
    EXPECT_TRUE(OpenForReading(in, dir.filePath("to-file")).ok);
}
#endif

// The per-user folders lie under a temporary XDG_CONFIG_HOME and XDG_DATA_HOME (on Windows
// APPDATA), so that the tester's own path file plays no part.
class DataFolder : public testing::Test {
protected:
    // Any failed ASSERT here ends SetUp early, before the environment is changed, so TearDown
    // restores values that are still the originals.
    void SetUp() override {
        ASSERT_TRUE(app.isValid());
        ASSERT_TRUE(shared.isValid());
        ASSERT_TRUE(xdg.isValid());
        appFolder = app.path();
        programFolder = app.path() + QDir::separator();
        // The old values are kept for TearDown; a null QByteArray means the variable was unset.
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        savedAppData = qgetenv("APPDATA");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.filePath("data")));
        qputenv("APPDATA", QFile::encodeName(QDir::toNativeSeparators(xdg.filePath("appdata"))));
        savedName = QCoreApplication::applicationName();
        // Setting the application name makes StandardUserFolders derive its folder names from it,
        // matching the expected paths built below.
        QCoreApplication::setApplicationName(QLatin1String(ApplicationName));
#ifdef Q_OS_WIN
        const QString roaming =
            QDir::toNativeSeparators(xdg.filePath("appdata/Vevaruza Rore")) + QDir::separator();
        // On Windows config and data share the one roaming folder.
        user = {roaming, roaming};
#else
        user = {xdg.filePath("config/vevaruza-rore") + QDir::separator(),
                xdg.filePath("data/vevaruza-rore") + QDir::separator()};
#endif
    }
    void TearDown() override {
        QCoreApplication::setApplicationName(savedName);
        Restore("XDG_CONFIG_HOME", savedConfig);
        Restore("XDG_DATA_HOME", savedData);
        Restore("APPDATA", savedAppData);
    }
    // Restore tells an unset variable from one set to an empty value, because qgetenv returns a
    // null array only when the variable is missing.
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // This overload writes into any folder and creates it first; the member overload writes only
    // into the program folder, which already exists.
    static void WritePathFile(const QString& folder, const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile f(QDir(folder).filePath(PathFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void WritePathFile(const QByteArray& content) {
        QFile f(app.filePath(PathFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // app is the program folder, shared holds folders a path file may name, and xdg is the root of
    // the redirected per-user locations.
    QTemporaryDir app;
    QTemporaryDir shared;
    QTemporaryDir xdg;
    // appFolder lacks the trailing separator and programFolder has it; every resolved result
    // carries the separator.
    QString appFolder;
    QString programFolder;
    UserFolders user;
    QByteArray savedConfig;
    QByteArray savedData;
    QByteArray savedAppData;
    QString savedName;
};

TEST_F(DataFolder, WithoutAPathFileItIsTheProgramFolder) {
    // The program folder given either way resolves to the form with the separator.
    EXPECT_EQ(ResolveDataFolder(appFolder), programFolder);
    EXPECT_EQ(ResolveDataFolder(programFolder), programFolder);
}

TEST_F(DataFolder, AnExistingFolderGetsItsSeparator) {
    // The path file holds local 8-bit text ending in CR LF, as a launcher would write it.
    WritePathFile(shared.path().toLocal8Bit() + "\r\n");
    EXPECT_EQ(ResolveDataFolder(appFolder), shared.path() + QDir::separator());
}

TEST_F(DataFolder, QuotesKeepACommaInTheFolderName) {
    ASSERT_TRUE(QDir(shared.path()).mkdir("My, Games"));
    WritePathFile("\"" + shared.filePath("My, Games").toLocal8Bit() + "\"\r\n");
    EXPECT_EQ(ResolveDataFolder(appFolder), shared.filePath("My, Games") + QDir::separator());
    // Unquoted, the value ends at the comma and names no folder.
    WritePathFile(shared.filePath("My, Games").toLocal8Bit() + "\r\n");
    // The same folder name without quotes is cut at the comma; that names no existing folder, so
    // resolution falls back.
    EXPECT_EQ(ResolveDataFolder(appFolder), programFolder);
}

TEST_F(DataFolder, FallsBackToTheProgramFolder) {
    // A missing folder, an empty file, a blank first line and an empty first field each fall back
    // with no change of result.
    for (const QByteArray& content :
         {shared.filePath("missing").toLocal8Bit(), QByteArray(), QByteArray("\r\n"), QByteArray("  ,x")}) {
        SCOPED_TRACE(content.constData());
        WritePathFile(content);
        EXPECT_EQ(ResolveDataFolder(appFolder), programFolder);
    }
    // A folder where the path file should be is not a path file, and is worth a line.
    QFile::remove(app.filePath(PathFileName));
    // With a folder in the path file's place, the problem list gets one line that starts with the
    // native path and ": ".
    ASSERT_TRUE(QDir(appFolder).mkdir(PathFileName));
    QStringList problems;
    EXPECT_EQ(ResolveDataFolder(appFolder, &problems), programFolder);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(QDir::toNativeSeparators(app.filePath(PathFileName)) + ": "))
        << problems[0].toStdString();
}

TEST_F(DataFolder, RelativeNamesAHomeFolderAndNulBytes) {
    ASSERT_TRUE(QDir(appFolder).mkdir(QStringLiteral("data")));
    WritePathFile("data\r\n");
    // Taken from the program's folder whatever the current folder is.
    const QString current = QDir::currentPath();
    // The current folder is moved elsewhere, so the check proves "data" is resolved against the
    // program folder, not the process's working folder.
    ASSERT_TRUE(QDir::setCurrent(shared.path()));
    EXPECT_EQ(QDir::fromNativeSeparators(ResolveDataFolder(appFolder)),
              QDir::fromNativeSeparators(programFolder + QStringLiteral("data") + QDir::separator()));
    QDir::setCurrent(current);

#ifndef Q_OS_WIN // Windows takes the home folder from the user's profile, not from a variable
    const QByteArray home = qgetenv("HOME");
    // "~/" is expanded from HOME, pointed here at the shared folder so the expected path is known.
    qputenv("HOME", QFile::encodeName(shared.path()));
    ASSERT_TRUE(QDir(shared.path()).mkdir(QStringLiteral("games")));
    WritePathFile("~/games\r\n");
    EXPECT_EQ(ResolveDataFolder(appFolder), shared.filePath(QStringLiteral("games")) + QDir::separator());
    Restore("HOME", home);
#endif

    // The explicit length 5 keeps the NUL byte, which a plain literal would end at. The embedded
    // NUL rejects the whole path with one problem rather than truncating it to the shared folder.
    WritePathFile(shared.path().toLocal8Bit() + QByteArray("\0/x\r\n", 5));
    QStringList problems;
    EXPECT_EQ(ResolveDataFolder(appFolder, &problems), programFolder);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QLatin1String("NUL byte"))) << problems[0].toStdString();
}

TEST_F(DataFolder, UserFoldersAreTheApplicationsPerUserFolders) {
    // With the redirected environment, the per-user folders must be exactly the ones SetUp built.
    const UserFolders standard = StandardUserFolders();
    EXPECT_EQ(standard.config, user.config);
    EXPECT_EQ(standard.data, user.data);
}

// As root every folder is writable: the read-only program folder is tried as an unprivileged user
// in the command-line tests.
TEST_F(DataFolder, PathFilesThenAWritableProgramFolderThenTheUsersDataFolder) {
    const QString sep = QDir::separator();
    const QString launcher = shared.filePath("launcher") + sep;
    const QString beside = shared.filePath("beside") + sep;
    ASSERT_TRUE(QDir().mkpath(launcher) && QDir().mkpath(beside));
#ifdef Q_OS_WIN
    // What the installer leaves: the programs with their uninstaller.
    const QString bin = QDir::toNativeSeparators(app.filePath("Vevaruza Rore")) + sep;
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile entry(bin + "Uninstall.exe");
#else
    // An installed layout: the program in bin, its desktop entry in share/applications.
    const QString bin = app.filePath("usr/bin") + sep;
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(app.filePath("usr/share/applications")));
    QFile entry(app.filePath("usr/share/applications/vevaruza-rore.desktop"));
#endif
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    // IsInstalledCopy recognizes the installed layout from the file beside or below the program
    // folder; a bare temporary folder is not one.
    EXPECT_TRUE(IsInstalledCopy(bin));
    EXPECT_FALSE(IsInstalledCopy(programFolder));

    // With no path files, a portable copy keeps the program folder and an installed copy gets the
    // user's data folder.
    EXPECT_EQ(ResolveDataFolder(appFolder), programFolder);
    EXPECT_EQ(ResolveDataFolder(bin), user.data);
    EXPECT_FALSE(FolderExists(user.data)); // made by the first save, not by resolving

    // A per-user path file that names a missing folder is ignored.
    WritePathFile(user.config, shared.filePath("missing").toLocal8Bit());
    EXPECT_EQ(ResolveDataFolder(bin), user.data);
    EXPECT_EQ(ResolveDataFolder(appFolder), programFolder);

    // A per-user path file that names an existing folder decides for both kinds of copy.
    WritePathFile(user.config, launcher.toLocal8Bit());
    EXPECT_EQ(ResolveDataFolder(bin), launcher);
    EXPECT_EQ(ResolveDataFolder(appFolder), launcher);

    // A path file beside the program outranks the per-user one.
    WritePathFile(bin, beside.toLocal8Bit());
    WritePathFile(appFolder, beside.toLocal8Bit());
    EXPECT_EQ(ResolveDataFolder(bin), beside);
    EXPECT_EQ(ResolveDataFolder(appFolder), beside);

    // Without a home folder there is no per-user folder: the program folder is all that is left.
    EXPECT_EQ(ResolveDataFolder(bin + "missing", UserFolders{}), bin + "missing" + sep);
}

#ifdef Q_OS_WIN
TEST(WindowsPaths, InFolderIgnoresCaseAndSlashes) {
    // Comparison ignores case and slash direction but matches whole path components. "Program
    // Files (x86)" is not inside "Program Files", another drive is not, and an empty folder
    // contains nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"C:\\Program Files\\Vevaruza Rore\\", "C:\\Program Files", true},
        {"c:/program files/vevaruza rore", "C:\\Program Files\\", true},
        {"C:\\Program Files", "C:\\Program Files", true},
        {"C:\\Program Files (x86)\\Vevaruza Rore", "C:\\Program Files", false},
        {"D:\\Program Files\\Vevaruza Rore", "C:\\Program Files", false},
        {"C:\\Games\\Vevaruza Rore", "", false},
    };
    for (const auto& [path, folder, inside] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(IsInFolder(QLatin1String(path), QLatin1String(folder)), inside);
    }
}

// A portable copy keeps its defaults beside it; one under Program Files, even where the user may
// write, keeps them in %APPDATA%\Vevaruza Rore.
TEST_F(DataFolder, UnderProgramFilesTheDataFolderIsInAppData) {
    const QString programFiles = QDir::toNativeSeparators(shared.filePath("Program Files"));
    const QString program = programFiles + "\\Vevaruza Rore\\";
    ASSERT_TRUE(QDir().mkpath(program));
    const QByteArray savedProgramFiles = qgetenv("ProgramFiles");
    // ProgramFiles is pointed at the temporary folder, so the program counts as installed under
    // it.
    qputenv("ProgramFiles", programFiles.toLocal8Bit());
    EXPECT_EQ(ResolveDataFolder(program), user.data);
    EXPECT_EQ(StandardUserFolders().data, user.data);
    EXPECT_TRUE(user.data.endsWith("\\appdata\\Vevaruza Rore\\")) << user.data.toStdString();
    // The launcher's path file beside the program still decides, in drive-letter form.
    WritePathFile(program, "\"" + QDir::toNativeSeparators(shared.path()).toLocal8Bit() + "\", other\r\n");
    // The quoted first field wins over the AppData default; the text after the comma is ignored.
    EXPECT_EQ(ResolveDataFolder(program), QDir::toNativeSeparators(shared.path()) + "\\");
    qputenv("ProgramFiles", savedProgramFiles);
    ASSERT_TRUE(QFile::remove(program + PathFileName));
    // Once ProgramFiles is restored and the path file removed, the copy counts as portable and
    // resolves to its own folder.
    EXPECT_EQ(ResolveDataFolder(program), program);
}
#endif

} // namespace
