#pragma once

// Importing an existing config into a game's page: the file is read as the game's console reads
// it, what the page can hold goes onto the page, and everything else goes into the alias text, so
// that the config the page writes leaves the game as the file left it.

#include "pages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace vr {

// A larger file is refused whole.
inline constexpr qint64 kImportSizeLimit = 1024 * 1024;
// The longest command the consoles read in full.
inline constexpr int kImportCommandLimit = 1023;

// One command of the file, as the console splits and tokenizes it. Its text and words are views
// into its ParsedConfig's source text.
struct ImportCommand {
    QStringView text;        // as written, without its comment, for the alias text
    qsizetype firstWord = 0; // the console's words, quotes taken off, in ParsedConfig::words
    qsizetype wordCount = 0;
    bool plain = true; // every engine of the game reads the words alike (no macro, no unquoted
                       // upper-half character, quotes matched where a game needs it)
};

// A config read and split into commands; nothing of a page is touched yet.
struct ParsedConfig {
    Game game = Game::Quake;
    QString source; // what the commands' views point into; never changed after parsing
    std::vector<QStringView> words;
    std::vector<ImportCommand> commands;
    bool ownFile = false; // written by this program: header, lines, separator, alias text
    QString ownAlias;     // the alias text of such a file, as the page held it
    struct UnboundSlot {
        int slot;
        int key; // kNoSelection or kKeyNoneEntry, from the file's commented bind line
    };
    std::vector<UnboundSlot> unboundSlots;
    bool utf16 = false;         // read as UTF-16 text, found by its byte order mark
    qsizetype unknownCount = 0; // commands whose name no console of the game knows

    // Most of its commands are none the game knows: perhaps not a config at all.
    bool mostlyUnknown() const { return unknownCount * 2 > static_cast<qsizetype>(commands.size()); }

    std::span<const QStringView> wordsOf(const ImportCommand& command) const {
        return {words.data() + command.firstWord, static_cast<size_t>(command.wordCount)};
    }
};

struct ParseResult {
    bool ok = false;
    QString problem; // why nothing can be imported
    ParsedConfig config;
    explicit operator bool() const { return ok; }
};

// Reads config bytes for `game`: windows-1252 (UTF-16 after its byte order mark), at most
// kImportSizeLimit bytes, no NUL character, no command longer than kImportCommandLimit.
ParseResult ParseConfigText(Game game, const QByteArray& bytes);

// Reads an ordinary file (not a folder, FIFO or device) and parses it.
ParseResult ReadConfigFile(Game game, const QString& path);

struct ImportSummary {
    int settings = 0;   // settings of the page taken from the file
    int keys = 0;       // binding slots taken from the file
    int aliasLines = 0; // lines added to the alias text
    int commented = 0;  // of them, commands kept as comments since they would undo a line of the page
    bool ownFile = false;
    bool clearBindsFirst = false; // an "unbindall" before the file's binds, kept as the page's own
    bool utf16 = false;
};

// Applies a parsed config to the page: settings and slots it can hold, the rest at the end of the
// page's alias text (a file this program wrote brings back its own alias text instead). An
// "unbindall" that only variables precede becomes the page's "clear the game's binds first".
ImportSummary ApplyImport(GameSettings& page, const ParsedConfig& config);

// Import as File > Import Config does it: the game's page is reset to the game's own settings
// with no keys, then the config is applied with the duplicate-key rule quiet. What the file does
// not mention keeps the game's own value.
ImportSummary ImportOntoFreshPage(GamePages& pages, Game game, const ParsedConfig& config);

// What an import did, for a box or standard error.
QString ImportSummaryText(const ImportSummary& summary, const QString& fileName, Game game);

// The key list position a console key name stands for in `game` (any case, SEMICOLON, the bare
// or doubled backslash ...); kNoSelection for a key outside the list. "(none)" is never given.
int KeyFromToken(Game game, const QString& token);

} // namespace vr
