#pragma once

#include "pages.h"
#include "textfile.h"

#include <QByteArray>
#include <QString>

namespace vr {

// Header line 2 names the program's home page.
inline constexpr const char* WebAddress = "https://vevaruza-rore.example.org/";

// The model token written for a Quake III Arena model list position: "ERROR 1" below 0,
// "ERROR 2" above 88.
QString Quake3ModelName(int position);

struct ConfigOptions {
    // Lines whose value is the game's own (gameown.h) and bind lines of slots without a key are
    // not written; the header, the separator, the alias text and the lines after it are.
    bool leaveOutGameValues = false;
};

// The game's config text for a page, as the bytes of the file.
QByteArray GameConfigText(const GameSettings& page, ConfigOptions options = {});

// Writes the page's config to `path` in one step.
FileResult WriteGameConfig(const QString& path, const GameSettings& page, ConfigOptions options = {});

} // namespace vr
