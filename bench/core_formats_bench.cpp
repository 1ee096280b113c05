// Building each game's config text and loading one game's defaults: under 20 µs each. Importing a
// player's 2 KB config into a page: under 50 µs.

#include "defaults.h"
#include "importer.h"
#include "writer.h"
#include "pagerules.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vr;

namespace {

// Every slot bound and every box checked, so that no line takes a short path.
void Fill(GameSettings& page) {
    for (int slot = 0; slot < page.slotCount(); ++slot)
        page.setBinding(slot, 1 + slot % 96);
    for (int s = 0; s < static_cast<int>(page.def().settings.size()); ++s) {
        if (page.setting(s).kind == Kind::Check) page.setChecked(s, true);
    }
    page.setText(static_cast<int>(page.def().settings.size()) - 1,
                 QStringLiteral("alias +zoom \"fov 30\"\nalias -zoom \"fov 90\"\nbind z +zoom\n"));
}

void BM_GameConfigText(benchmark::State& state) {
    GamePages pages;
    ApplyInitialSelections(pages);
    GameSettings& page = pages.page(kAllGames[static_cast<size_t>(state.range(0))]);
    Fill(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(GameConfigText(page));
    state.SetLabel(GameDefOf(page.game()).name);
}
BENCHMARK(BM_GameConfigText)->DenseRange(0, kGameCount - 1)->Unit(benchmark::kMicrosecond);

// Reads the Numeric and Alias files and applies them to the page.
void BM_LoadGameDefaults(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    GamePages pages;
    ApplyInitialSelections(pages);
    GameSettings& page = pages.page(kAllGames[static_cast<size_t>(state.range(0))]);
    Fill(page);
    if (!SaveNumericDefaults(page, folder)) state.SkipWithError("cannot save the defaults");
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadGameDefaults(page, folder));
    state.SetLabel(GameDefOf(page.game()).name);
}
BENCHMARK(BM_LoadGameDefaults)->DenseRange(0, kGameCount - 1)->Unit(benchmark::kMicrosecond);

// A player's config of 2 KB: every line the page writes, without this program's header, and
// aliases and other commands to fill it up.
QByteArray PlayersConfig(GameSettings& page) {
    Fill(page);
    QByteArray config = GameConfigText(page);
    config = config.mid(config.indexOf('\n') + 1);
    for (int i = 0; config.size() < 2048; ++i)
        config += "alias jump" + QByteArray::number(i) + " \"+moveup; wait; -moveup\" // jumps\r\nbind F" +
                  QByteArray::number(1 + i % 12) + " jump" + QByteArray::number(i) + "\r\n";
    return config.left(2048);
}

// Reading and applying the file, the page reset first as the Import command does.
void BM_ImportConfig(benchmark::State& state) {
    GamePages pages;
    ApplyInitialSelections(pages);
    const Game game = kAllGames[static_cast<size_t>(state.range(0))];
    const QByteArray config = PlayersConfig(pages.page(game));
    GameSettings& page = pages.page(game);
    for (auto _ : state) {
        ResetGameSettings(pages, game);
        ApplyInitialSelections(page);
        const ParseResult read = ParseConfigText(game, config);
        benchmark::DoNotOptimize(ApplyImport(page, read.config));
    }
    state.SetLabel(GameDefOf(game).name);
    state.SetBytesProcessed(state.iterations() * config.size());
}
BENCHMARK(BM_ImportConfig)->DenseRange(0, kGameCount - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
