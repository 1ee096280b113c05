#include "programtitle.h"
#include "grammar.h"
#include "program.h"
#include "prompter.h"

#include <cstdio>
#include <cstring>

namespace {

void Print(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is needed, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Print(vr::cli::DesktopHelpText());
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            Print(QStringLiteral("%1 %2\n").arg(QLatin1String(vr::cli::kDesktopProgram), vr::VersionText()));
            return 0;
        }
    }
    vr::WidgetPrompter prompter;
    return vr::RunDesktopProgram(argc, argv, prompter);
}
