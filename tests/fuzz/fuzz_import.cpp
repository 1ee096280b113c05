// libFuzzer target: any bytes imported into each game's page; importing the config that page
// writes gives the same page and the same bytes again.

#include "importer.h"
#include "writer.h"
#include "pagerules.h"

#include <cstddef>
#include <cstdint>

namespace {

bool ImportInto(vr::GamePages& pages, vr::Game game, const QByteArray& bytes) {
    vr::ApplyInitialSelections(pages);
    const vr::ParseResult read = vr::ParseConfigText(game, bytes);
    if (!read) return false;
    vr::ApplyImport(pages.page(game), read.config);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const vr::Game game : vr::kAllGames) {
        vr::GamePages first;
        if (!ImportInto(first, game, bytes)) continue;
        const QByteArray written = vr::GameConfigText(first.page(game));
        // Near the size limit the page's own file may grow past it.
        if (written.size() > vr::kImportSizeLimit) continue;
        vr::GamePages second;
        if (!ImportInto(second, game, written)) __builtin_trap();
        if (!(second.page(game).values() == first.page(game).values())) __builtin_trap();
        if (vr::GameConfigText(second.page(game)) != written) __builtin_trap();
    }
    return 0;
}
