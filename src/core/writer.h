#pragma once

#include "pages.h"
#include "textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace vr {

// Header line 2 names the program's home page.
inline constexpr const char* WebAddress = "https://vevaruza-rore.example.org/";

// The model token written for a position of a model list ("Model -Skin" entries): "ERROR 1" below
// 0, "ERROR 2" past its last entry.
QString ModelToken(const SettingDef& list, int position);

struct ConfigOptions {
    // Lines whose value is the game's own (gameown.h) and bind lines of slots without a key are
    // not written; the header, the separator, the alias text and the lines after it are.
    bool leaveOutGameValues = false;
};

// The game's config text for a page, as the bytes of the file.
QByteArray GameConfigText(const GameSettings& page, ConfigOptions options = {});

// Writes the page's config to `path` in one step.
FileResult WriteGameConfig(const QString& path, const GameSettings& page, ConfigOptions options = {});

// A slot whose bind line this program wrote commented out, being bound to no key.
struct UnboundSlot {
    int slot;
    int key; // kNoSelection or kKeyNoneEntry
};

// What a config this program wrote holds besides its commands, found by its header and its
// separator line: the alias text as the page held it, and the slots bound to no key.
struct OwnConfig {
    qsizetype pageEnd = 0; // where the separator line starts
    QString alias;
    std::vector<UnboundSlot> unboundSlots;
};
std::optional<OwnConfig> ReadOwnConfig(Game game, QStringView text);

} // namespace vr
