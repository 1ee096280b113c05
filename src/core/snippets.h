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

// Where and what goes into alias text for a caret at `caret`, so that the snippet stands on whole
// lines of its own and no line of the text is split: at the start of a line it goes before that
// line; inside a line it goes after the line's end, a line end before it. `cursor` is where the
// caret goes afterwards: the end of the snippet's last line.
struct SnippetInsertion {
    int position = 0;
    QString text;
    int cursor = 0;
};
SnippetInsertion SnippetInsertionAt(const QString& text, int caret, const Snippet& snippet);

// Every snippet of `game` as a config: "// <description>", its lines and a blank line each, in
// windows-1252 with CR LF.
QByteArray SnippetsConfigText(Game game);

} // namespace vr
