#include "defaults.h"
#include "pagerules.h"
#include "workflow.h"

#include "format_helpers.h"
#include "unprivileged.h"

#include <QDir>
#include <QTemporaryDir>

using namespace vr;
using namespace vr::test;

namespace {

PageValues InitialValues(Game game) {
    GamePages pages;
    ApplyInitialSelections(pages);
    return pages.page(game).values();
}

class Workflow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
    }
    // A page with every setting changed, saved as the game's defaults; `saved` as it loads back.
    void SaveFilled(Game game) {
        GamePages filled;
        ApplyInitialSelections(filled);
        FillPage(filled.page(game));
        filled.page(game).setClearBindsFirst(true); // a Page file too
        ASSERT_TRUE(SaveGameDefaults(filled.page(game), folder));
        GamePages loaded;
        ApplyInitialSelections(loaded);
        ASSERT_TRUE(LoadGameDefaults(loaded.page(game), folder).problems.isEmpty());
        ASSERT_NE(loaded.page(game).values(), InitialValues(game));
        saved[game] = loaded.page(game).values();
    }
    QStringList Files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
    QString folder;
    PerGame<PageValues> saved;
};

TEST_F(Workflow, StartPagesLoadsTheNamedGamesEachOnItsOwn) {
    SaveFilled(Game::Quake);
    SaveFilled(Game::Quake3);
    WriteAll(folder + NumericFileName(Game::Quake2), "not a number\r\n");

    GamePages pages;
    const QStringList problems = StartPages(pages, folder);
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].startsWith(NumericFileName(Game::Quake2))) << problems[0].toStdString();
    EXPECT_EQ(pages.page(Game::Quake).values(), saved[Game::Quake]);
    EXPECT_EQ(pages.page(Game::Quake3).values(), saved[Game::Quake3]); // after the one that failed
    EXPECT_EQ(pages.page(Game::HalfLife).values(), InitialValues(Game::HalfLife));
    EXPECT_TRUE(pages.duplicateRuleActive);

    // The command line loads its one game: the others keep their initial selections.
    GamePages one;
    const Game only[] = {Game::Quake3};
    EXPECT_TRUE(StartPages(one, folder, only).isEmpty());
    EXPECT_EQ(one.page(Game::Quake3).values(), saved[Game::Quake3]);
    EXPECT_EQ(one.page(Game::Quake).values(), InitialValues(Game::Quake));
    EXPECT_TRUE(one.duplicateRuleActive);
}

TEST_F(Workflow, ResetPageRestoresTheGameAndTheInitialSelectionsEverywhere) {
    GamePages pages;
    StartPages(pages, folder);
    FillPage(pages.page(Game::Quake));
    pages.page<Game::Quake2>().setListPosition(q2::Model, 2);
    pages.page<Game::Quake3>().setBinding(q3::Slot::Gauntlet, kKeyNoneEntry);
    pages.page<Game::HalfLife>().setBinding(hl::Slot::Forward, KeyIndex("W"));

    ResetPage(pages, Game::Quake);
    EXPECT_EQ(pages.page(Game::Quake).values(), InitialValues(Game::Quake));
    EXPECT_EQ(pages.page<Game::Quake2>().listPosition(q2::Model), 0);
    EXPECT_EQ(pages.page<Game::Quake3>().binding(q3::Slot::Gauntlet),
              InitialValues(Game::Quake3).bindings[IndexOf(q3::Slot::Gauntlet)]);
    EXPECT_EQ(pages.page<Game::HalfLife>().binding(hl::Slot::Forward), KeyIndex("W")); // not a list or initial key
}

TEST_F(Workflow, RemoveGameDefaultsDeletesOnlyThatGamesFiles) {
    SaveFilled(Game::Quake);
    SaveFilled(Game::HalfLife);
    WriteAll(folder + QStringLiteral("autoexec.cfg"), "bind w +forward\r\n");
    const QStringList halfLife = {AliasFileName(Game::HalfLife), DefaultFileName(Game::HalfLife),
                                  NumericFileName(Game::HalfLife), PageFileName(Game::HalfLife)};

    EXPECT_TRUE(RemoveGameDefaults(Game::Quake, folder));
    EXPECT_EQ(Files(), halfLife + QStringList{QStringLiteral("autoexec.cfg")});
    GamePages pages;
    EXPECT_FALSE(LoadGameDefaults(pages.page(Game::Quake), folder).numericFound);

    // Nothing saved: nothing to do, and no failure.
    EXPECT_TRUE(RemoveGameDefaults(Game::Quake2, folder));
}

// A save that was cut off after its journal: its new files would be renamed into place by the
// next load, bringing the removed defaults back.
TEST_F(Workflow, RemoveGameDefaultsCompletesACutOffSaveFirst) {
    SaveFilled(Game::Quake2);
    QByteArray journal = "vevaruza-rore journal 1\n";
    for (const QString& name : {NumericFileName(Game::Quake2), AliasFileName(Game::Quake2)}) {
        const QString target = folder + name;
        const QString staged = folder + QLatin1Char('.') + name + QStringLiteral(".vr-new");
        WriteAll(staged, ReadAll(target));
        journal += QFile::encodeName(staged).toPercentEncoding() + ' ' + QFile::encodeName(target).toPercentEncoding() + '\n';
    }
    WriteAll(folder + QStringLiteral(".vevaruza-rore.journal"), journal);

    ASSERT_TRUE(RemoveGameDefaults(Game::Quake2, folder));
    GamePages pages;
    const LoadReport loaded = LoadGameDefaults(pages.page(Game::Quake2), folder);
    EXPECT_FALSE(loaded.numericFound);
    EXPECT_TRUE(loaded.problems.isEmpty());
    for (const QString& name : Files())
        EXPECT_FALSE(name.contains(QStringLiteral("q_2")) || name.endsWith(QStringLiteral(".journal"))) << name.toStdString();
}

#ifdef Q_OS_LINUX
// A folder of an administrator's: nothing can be deleted, and the failure names the first file.
TEST_F(Workflow, RemoveGameDefaultsReportsAFileThatStays) {
    QString why;
    const std::optional<TestUser> user = UnprivilegedUser(&why);
    if (!user) GTEST_SKIP() << why.toStdString();
    SaveFilled(Game::Quake);
    const QStringList before = Files();
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    FilesResult removed;
    {
        const FileAccessAs asUser(*user);
        removed = RemoveGameDefaults(Game::Quake, folder);
    }
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_FALSE(removed);
    EXPECT_EQ(QFileInfo(removed.failed).fileName(), NumericFileName(Game::Quake));
    EXPECT_FALSE(removed.reason.isEmpty());
    EXPECT_TRUE(removed.changed.isEmpty());
    EXPECT_EQ(removed.unchanged.size(), 4);
    EXPECT_EQ(Files(), before);
}
#endif

} // namespace
