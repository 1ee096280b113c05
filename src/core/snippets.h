#pragma once

// Ready-made lines for a game's alias box, each written in that game's console language.

#include "game.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace vr {

struct Snippet {
    const char* description; // one line: the menu entry and the comment above it
    std::span<const char* const> lines;
};

std::span<const Snippet> SnippetsOf(Game game);

// The snippet's lines joined by line feeds, without a final one.
QString SnippetText(const Snippet& snippet);

// What goes into alias text at `position` so that the snippet stands on whole lines of its own:
// a line end before it where the position is inside a line, one after it where the rest of a line
// follows. `cursor` is where the caret goes afterwards, from `position`: the end of its last line.
struct SnippetInsertion {
    QString text;
    int cursor = 0;
};
SnippetInsertion SnippetInsertionAt(const QString& text, int position, const Snippet& snippet);

// Every snippet of `game` as a config: "// <description>", its lines and a blank line each, in
// windows-1252 with CR LF.
QByteArray SnippetsConfigText(Game game);

} // namespace vr
