// Start-up cost of the main window: its four pages built from the tables, then the load step
// with a defaults folder holding every game's Numeric and Alias files.
//
// Run with "--window" it is instead the smallest Qt program with one window, the yardstick of
// ui_startup_compare.py.

#include "defaults.h"
#include "look.h"
#include "mainwindow.h"
#include "prompter.h"

#include "silent_prompter.h"
#include "pagerules.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

using vr::bench::SilentPrompter;

// A data folder with saved defaults of all four games, bindings and texts filled in.
const QTemporaryDir& DefaultsFolder() {
    static QTemporaryDir folder;
    static const bool written = [] {
        vr::GamePages pages;
        vr::ApplyInitialSelections(pages);
        for (const vr::Game g : vr::kAllGames) {
            vr::GameSettings& page = pages.page(g);
            for (int slot = 0; slot < page.slotCount(); ++slot)
                page.setBinding(slot, 1 + slot);
            page.setText(static_cast<int>(page.def().settings.size()) - 1,
                         QStringLiteral("alias +fire \"+attack\"\nbind x +fire"));
            vr::SaveNumericDefaults(page, folder.path() + QLatin1Char('/'));
        }
        return true;
    }();
    (void)written;
    return folder;
}

// Building the main window with its four pages and running the load step; with argument 1 also
// up to the first picture of the window.
void BM_MainWindowBuildAndLoad(benchmark::State& state) {
    SilentPrompter prompter;
    const QString appFolder = DefaultsFolder().path();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        auto window = std::make_unique<vr::MainWindow>(prompter);
        window->load(appFolder);
        window->buildAllPages(); // all four pages, as once the window is up
        if (paint) benchmark::DoNotOptimize(window->grab());
        benchmark::DoNotOptimize(window->pages().duplicateRuleActive);
        // Taking the window down, and the events it left queued, are no part of start-up.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowBuildAndLoad)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The yardstick: one plain window up to its first picture.
void BM_PlainWindowPaint(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(499, 420);
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_PlainWindowPaint)->Unit(benchmark::kMillisecond);

int MinimalWindowProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(499, 420);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return MinimalWindowProgram(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: its font for every window.
    QApplication::setFont(vr::ProgramFont());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
