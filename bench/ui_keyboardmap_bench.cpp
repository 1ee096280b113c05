// One full repaint of the keyboard map at 1280x480: every cap, its names and the legend, as the map
// draws after a change of the page.

#include "halflifeids.h"
#include "keyboardmap.h"
#include "layouts.h"
#include "look.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

// A page as players have it: the standard layout, a key bound twice, and the fonts of the program.
struct Map {
    vr::GamePages pages;
    vr::KeyboardMapView view{pages, vr::Game::HalfLife};
    QImage image{1280, 480, QImage::Format_ARGB32_Premultiplied};
    Map() {
        vr::ApplyStandardLayout(pages, vr::Game::HalfLife);
        pages.page<vr::Game::HalfLife>().setBinding(vr::hl::Slot::Quit, vr::KeyIndex("Space"));
        view.setFont(vr::ProgramFont());
        view.resize(1280, 480);
    }
};

// The map as it is repainted: its names laid out once for the size, then drawn from what it kept.
void BM_KeyboardMapRepaint(benchmark::State& state) {
    Map map;
    map.view.render(&map.image);
    for (auto _ : state) {
        map.view.render(&map.image);
        benchmark::DoNotOptimize(map.image.constBits());
    }
}
BENCHMARK(BM_KeyboardMapRepaint)->Unit(benchmark::kMillisecond);

// The first paint at a new size, its names laid out afresh.
void BM_KeyboardMapRepaintNewSize(benchmark::State& state) {
    Map map;
    int width = 1280;
    for (auto _ : state) {
        width = width == 1280 ? 1279 : 1280;
        map.view.resize(width, 480);
        map.view.render(&map.image);
        benchmark::DoNotOptimize(map.image.constBits());
    }
}
BENCHMARK(BM_KeyboardMapRepaintNewSize)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vr::InitUiResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
