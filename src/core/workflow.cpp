/*
 * Sets up the game pages at start and handles resetting a page, importing onto a freshly reset
 * page, and deleting a game's four default files. Each of these runs its reset or loading before
 * the page's selection and duplicate rules apply.
 */
#include "workflow.h"

#include "defaults.h"
#include "pagerules.h"
#include "gameown.h"
#include "paths.h"

#include <QFile>

namespace vr {

QStringList StartPages(GamePages& pages, const QString& dataFolder, std::span<const Game> load) {
    ApplyInitialSelections(pages);
    QStringList problems;
    for (const Game g : load)
        problems += LoadGameDefaults(pages.page(g), dataFolder).problems;
    // The duplicate rule is turned on only after every load, so loading runs without it.
    pages.duplicateRuleActive = true;
    return problems;
}

void ResetPage(GamePages& pages, Game game) {
    ResetGameSettings(pages, game);
    ApplyInitialSelections(pages);
}

ImportSummary ImportOntoFreshPage(GamePages& pages, Game game, const ParsedConfig& config) {
    ResetGameSettings(pages, game);
    ApplyGameOwnSettings(pages, game);
    const QuietDuplicateRule quiet(pages);
    return ApplyImport(pages.page(game), config);
}

FilesResult RemoveGameDefaults(Game game, const QString& dataFolder) {
    QString folder = dataFolder;
    WithTrailingSeparator(folder);
    const QStringList paths = {folder + NumericFileName(game), folder + AliasFileName(game),
                               folder + PageFileName(game), folder + DefaultFileName(game)};
    const auto failure = [&](qsizetype at, const QString& reason) {
        // Example: if the third path (at = 2) fails, the first two are reported changed and the
        // failed one and the last unchanged.
        return FilesResult{false, paths[at], reason, paths.first(at), paths.sliced(at)};
    };
    const FolderLock lock(folder, kSaveLockWaitMs);
    // Busy reports all four files unchanged; Unavailable proceeds without a lock.
    if (lock.state() == FolderLock::State::Busy)
        return failure(0, QStringLiteral("another program is saving into the folder"));
    if (lock.state() == FolderLock::State::Held) FinishInterruptedSave(folder);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (!FileExists(paths[i])) continue;
        QFile file(paths[i]);
        if (!file.remove()) return failure(i, file.errorString());
    }
    return {};
}

} // namespace vr
