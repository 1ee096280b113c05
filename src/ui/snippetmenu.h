#pragma once

#include "game.h"

#include <functional>

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace vr {

struct Snippet;

inline constexpr const char* SnippetMenuCaption = QT_TRANSLATE_NOOP("Snippets", "Insert Snippet");

// Puts the snippet into the box at its caret, on whole lines of its own; one step of the box's undo.
void InsertSnippet(QPlainTextEdit* box, const Snippet& snippet);

// Fills `menu` with one entry per snippet of `game`, each inserting into the box `target` gives
// when it is chosen.
void FillSnippetMenu(QMenu* menu, Game game, std::function<QPlainTextEdit*()> target);

// The alias box's context menu: its standard entries, then "Insert Snippet" with `game`'s snippets.
QMenu* NewAliasContextMenu(QPlainTextEdit* box, Game game);

// Makes the box show that context menu.
void UseAliasContextMenu(QPlainTextEdit* box, Game game);

} // namespace vr
