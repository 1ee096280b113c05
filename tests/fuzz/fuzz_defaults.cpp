// The defaults loader on any Numeric and Alias file: what it loads, written back and loaded again,
// writes the same bytes (Numeric, Alias and config), and what the program wrote loads back to the
// same page. Input: a byte that picks the game, the Numeric file, a NUL byte, the Alias file.

#include "defaults.h"
#include "pagerules.h"
#include "writer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vr;

namespace {

void Check(bool condition, const char* what, Game game) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_defaults: %s (game %d)\n", what, GameIndex(game));
    std::abort();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QString Folder(const QTemporaryDir& dir) {
    return dir.path() + QDir::separator();
}

// Names the first difference, so that a finding can be read without a debugger.
void ReportDifference(const PageValues& first, const PageValues& second) {
    for (size_t i = 0; i < first.bindings.size() && i < second.bindings.size(); ++i) {
        if (first.bindings[i] != second.bindings[i])
            std::fprintf(stderr, "binding slot %zu: %d then %d\n", i, first.bindings[i], second.bindings[i]);
    }
    for (size_t i = 0; i < first.settings.size() && i < second.settings.size(); ++i) {
        const SettingValue& a = first.settings[i];
        const SettingValue& b = second.settings[i];
        if (!(a == b))
            std::fprintf(stderr, "setting %zu: %d \"%s\" then %d \"%s\"\n", i, a.number, qPrintable(a.text),
                         b.number, qPrintable(b.text));
    }
    if (first.dependentEntries != second.dependentEntries) std::fprintf(stderr, "skin lists differ\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir input;
    static QTemporaryDir output;
    if (!input.isValid() || !output.isValid()) std::abort();

    if (size == 0) return 0;
    const Game game = kAllGames[data[0] % kGameCount];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray numeric = split < 0 ? bytes : bytes.left(split);
    const QByteArray alias = split < 0 ? QByteArray() : bytes.mid(split + 1);

    {
        WriteFile(Folder(input) + NumericFileName(game), numeric);
        WriteFile(Folder(input) + AliasFileName(game), alias);
        GamePages loaded;
        ApplyInitialSelections(loaded);
        GameSettings& page = loaded.page(game);
        LoadGameDefaults(page, Folder(input));

        // A text may hold what the writers replace (a line break becomes a blank, an empty box its
        // stand-in such as "(none)"), so the first page is compared by the defaults it writes.
        // Lone line feeds become CR LF: an Alias file near the loader's limit may grow past it, and
        // is then refused rather than saved.
        const FileResult saved = SaveNumericDefaults(page, Folder(output));
        if (!saved.ok && AliasFileText(page).size() > 1024 * 1024) return 0;
        Check(saved.ok, "the loaded page cannot be saved", game);
        GamePages reloaded;
        ApplyInitialSelections(reloaded);
        GameSettings& again = reloaded.page(game);
        const LoadReport report = LoadGameDefaults(again, Folder(output));
        Check(report.numericFound && report.problems.isEmpty(), "the written defaults do not load cleanly",
              game);
        Check(NumericFileText(again) == NumericFileText(page), "the Numeric bytes differ", game);
        Check(AliasFileText(again) == AliasFileText(page), "the Alias bytes differ", game);

        Check(SaveNumericDefaults(again, Folder(output)).ok, "the reloaded page cannot be saved", game);
        GamePages third;
        ApplyInitialSelections(third);
        GameSettings& last = third.page(game);
        LoadGameDefaults(last, Folder(output));
        if (!(last.values() == again.values())) ReportDifference(again.values(), last.values());
        Check(last.values() == again.values(), "the page the program wrote loads back differently", game);
        Check(GameConfigText(last) == GameConfigText(again), "the config bytes differ", game);
    }
    return 0;
}
