// The path file on any bytes: its first field holds no line break, and the folder it names is
// either absent or an existing folder ending in the platform's separator.

#include "paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vr;

namespace {

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz_pathfile: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir folder;
    if (!folder.isValid()) std::abort();

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<QString> field = PathFileFirstField(bytes))
        Check(!field->contains(QLatin1Char('\n')), "the first field runs past its line");

    QFile file(folder.filePath(QLatin1String(PathFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    if (const std::optional<QString> named = NamedDataFolder(folder.path())) {
        Check(named->endsWith(QDir::separator()), "the named folder lacks its separator");
        Check(FolderExists(*named), "the named folder does not exist");
    }
    return 0;
}
