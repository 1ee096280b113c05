#pragma once

// The config line tables of the four games, shared by the writer and the importer (which reads
// them backwards). Internal to the core.

#include "pages.h"

#include <QString>

#include <span>

namespace vr::lines {

// Where the text of one value comes from.
enum class From {
    Literal,            // the piece's `off` text
    Text,               // a text box
    Check,              // "0" or "1"
    CheckChoice,        // `off` unchecked, `on` checked
    ListPosition,       // "-1" with nothing selected
    ListPositionOrZero, // "0" with nothing selected
    ListText,           // the entry shown, empty with nothing selected
    Slider,             // the trimmed label or the position, as the slider's table says
    ModelToken,         // ModelToken of the list position
};

struct Piece {
    From from = From::Literal;
    int setting = -1;
    const char* off = "";
    const char* on = "";
    Game game = Game::Quake; // whose names `setting` was given in
};

enum class LineKind { Binds, Value, Bare };

struct ConfigLine {
    LineKind kind;
    const char* text; // a value line's prefix
    int slot = -1;    // bind lines: the first and last slot, each binding its slot's command
    int lastSlot = -1;
    Piece value = {};
    const char* joint = nullptr; // a second value follows, joined by this text
    Piece second = {};
    Game game = Game::Quake; // bind lines: whose names the slots were given in
};

struct Section {
    std::span<const ConfigLine> lines;
    const char* separator; // commented out: a bare row of hyphens is an unknown command
    int alias;
    std::span<const char* const> closing; // lines after the alias text
};

const Section& SectionOf(Game game);

// The three lines every config starts with, without their line ends.
QString HeaderLine(int index);
inline constexpr int kHeaderLineCount = 3;

// The text a piece of a line takes from the page, before quotes and line breaks are replaced.
QString PieceText(const GameSettings& page, const Piece& piece);

} // namespace vr::lines
