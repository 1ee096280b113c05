// Building each game's config text and loading one game's defaults. Goal: under 20 µs each.

#include "defaults.h"
#include "writer.h"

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
