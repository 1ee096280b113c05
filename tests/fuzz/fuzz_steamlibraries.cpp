// Steam's libraryfolders.vdf on any bytes: every library named is a non-empty path, named once.

#include "gamefolders.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList libraries = ParseSteamLibraryFolders(bytes);
    QSet<QString> seen;
    for (const QString& library : libraries) {
        if (library.isEmpty() || seen.contains(library)) {
            std::fprintf(stderr, "fuzz_steamlibraries: an empty or repeated library\n");
            std::abort();
        }
        seen.insert(library);
    }
    return 0;
}
