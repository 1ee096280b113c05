// The config editor with a text file as large as it opens: opening it up to the first picture of
// the window, then closing it, for short and long lines. The counters give the memory the process
// holds (resident set) once the file is open and after Close, against the start, and the highest it
// rose to while the file came in, as a multiple of the file's size.

#include "appcontext.h"
#include "configeditor.h"
#include "look.h"

#include "silent_prompter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

namespace {

using vr::bench::SilentPrompter;

constexpr qint64 kFileSize = vr::kEditorSizeLimit;

// A file of config-like lines of about `lineLength` bytes on average; QTextDocument's cost is by line.
QString LargeFile(const QTemporaryDir& dir, int lineLength) {
    const QString path = dir.filePath(QStringLiteral("large.cfg"));
    static const char* const words[] = {"bind",        "alias",         "\"+attack\"", "+forward",
                                        "echo",        "wait;",         "say",         "\"caf\xe9 au lait\"",
                                        "sensitivity", "cl_pitchspeed", "//",          "name"};
    QByteArray text;
    text.reserve(kFileSize + 256);
    quint32 seed = 1;
    const auto next = [&seed](quint32 bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    while (text.size() < kFileSize) {
        const qsizetype end = text.size() + lineLength / 2 + next(lineLength);
        text += words[next(std::size(words))];
        while (text.size() < end) {
            text += ' ';
            text += words[next(std::size(words))];
        }
        text += "\r\n";
    }
    text.truncate(kFileSize);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

double StatusMegabytes(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

// The highest resident set since the last reset.
double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}
void ResetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

void BM_EditorOpenAndCloseAtTheLimit(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = LargeFile(dir, static_cast<int>(state.range(0)));
    SilentPrompter prompter;
    vr::GamePages pages;
    QWidget window;
    window.resize(499, 402);
    vr::AppContext context{pages, QString(), prompter, &window, [] { return vr::Game::Quake; }};
    vr::ConfigEditor editor(context, &window);
    window.show();
    // Fonts and the like are loaded once, by a small file; the start is measured after that.
    const QString small = dir.filePath(QStringLiteral("small.cfg"));
    QFile(path).copy(small);
    QFile::resize(small, 4096);
    editor.openInEditor(small, QStringLiteral("small.cfg"));
    benchmark::DoNotOptimize(window.grab());
    editor.closeEditor();
    QCoreApplication::processEvents();
    const double start = ResidentMegabytes();

    double open = 0, closed = 0, closeSeconds = 0, filledSeconds = 0, peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeak();
        const double before = ResidentMegabytes();
        state.ResumeTiming();
        if (!editor.openInEditor(path, QStringLiteral("large.cfg")))
            state.SkipWithError("cannot open the file");
        benchmark::DoNotOptimize(window.grab()); // up to the first picture of the text
        state.PauseTiming();
        QElapsedTimer timer;
        timer.start();
        while (editor.isFilling())
            QCoreApplication::processEvents();
        filledSeconds = timer.elapsed() / 1000.0; // the rest of the file, while the window answers
        open = ResidentMegabytes();
        peak = std::max(peak, PeakMegabytes() - before);
        timer.start();
        editor.closeEditor();
        QCoreApplication::processEvents();
        closeSeconds = timer.elapsed() / 1000.0;
        closed = ResidentMegabytes();
        state.ResumeTiming();
    }
    state.counters["start_MB"] = start;
    state.counters["open_MB"] = open;
    state.counters["closed_MB"] = closed;
    state.counters["closed_over_start_MB"] = closed - start;
    state.counters["close_s"] = closeSeconds;
    state.counters["filled_after_s"] = filledSeconds;
    state.counters["peak_over_file"] = peak / (double(kFileSize) / (1024 * 1024));
}
BENCHMARK(BM_EditorOpenAndCloseAtTheLimit)
    ->ArgName("line_bytes")
    ->Arg(40)
    ->Arg(120)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(vr::ProgramFont());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
