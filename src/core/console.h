#pragma once

// A config read as the game's console reads it: split into commands and words as each game's
// command buffer and tokenizer do, with nothing of a page touched yet.

#include "game.h"
#include "writer.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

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
    std::vector<UnboundSlot> unboundSlots; // from the file's commented bind lines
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

} // namespace vr
