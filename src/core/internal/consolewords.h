#pragma once

// How the consoles of the four games read a config: their dialects, and how they compare names
// and keys. Shared by the console reader and the page mapping; internal to the core.

#include "configlines.h"
#include "game.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <span>
#include <unordered_map>

namespace vr::console {

enum class Comment {
    AtWord,     // "//" where a word would start; the buffer has already split at ";", so the
                // comment ends there (Quake's and Quake II's COM_Parse)
    AfterBlank, // "//" outside quotes at the line's start or after a blank, to the line's end (Xash3D)
    Anywhere,   // "//" outside quotes to the line's end, and "/* */" (ioquake3's command buffer)
};

struct Dialect {
    bool crEndsCommand; // a lone CR ends a command; else it is a blank, inside quotes part of the string
    Comment comment;
    const char* singleChars;                  // characters that are a word of their own
    bool quoteEndsWord;                       // a quote inside a word starts a new word
    bool macros;                              // "$name" outside quotes stands for a variable's value
    bool dropsUnmatchedQuote;                 // a command with an unmatched quote is not run at all
    std::span<const char* const> setCommands; // "set name value" and the like
};

inline constexpr const char* kQuake2Set[] = {"set"};
inline constexpr const char* kQuake3Set[] = {"set", "seta"};

// Where a command ends: Quake's Cbuf_Execute (WinQuake/cmd.c) and Quake II's (qcommon/cmd.c) stop
// at '\n' or an unquoted ';' only, and their tokenizers take a CR for a blank; Half-Life's engine
// keeps Quake's buffer. Quake III's Cbuf_Execute (code/qcommon/cmd.c, ioquake3 alike) also stops
// at '\r'.
inline const PerGame<Dialect> kDialects = {{{
    {false, Comment::AtWord, "{})(':", false, false, false, {}},
    {false, Comment::AtWord, "", false, true, true, kQuake2Set},
    {false, Comment::AfterBlank, "", false, false, false, {}},
    {true, Comment::Anywhere, "", true, false, false, kQuake3Set},
}}};

// Commands that set a variable named by their first word, in some engine of every game; those that
// undo every line of the page; and those that change a variable by its value.
inline constexpr const char* kSetLike[] = {"set", "seta", "sets", "setu"};
inline constexpr const char* kResetsAll[] = {"unbindall", "cvar_restart", "resetall", "resetcfg"};
inline constexpr const char* kChangesByValue[] = {"toggle", "cycle", "inc"};

inline bool IsBlank(QChar c) {
    return c.unicode() <= ' ';
}
inline bool IsBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
inline bool At(QStringView text, qsizetype i, char a, char b) {
    return i + 1 < text.size() && text[i] == QLatin1Char(a) && text[i + 1] == QLatin1Char(b);
}

inline char16_t Fold(QChar c) {
    const char16_t u = c.unicode();
    return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
}

// Names the consoles compare without case, found without a lower-case copy.
struct NoCase {
    using is_transparent = void;
    size_t operator()(QStringView name) const noexcept {
        size_t hash = 14695981039346656037ull;
        for (const QChar c : name)
            hash = (hash ^ Fold(c)) * 1099511628211ull;
        return hash;
    }
    bool operator()(QStringView a, QStringView b) const noexcept {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (Fold(a[i]) != Fold(b[i])) return false;
        }
        return true;
    }
};
template <typename T> using NameMap = std::unordered_map<QString, T, NoCase, NoCase>;

template <typename T> inline T Find(const NameMap<T>& map, QStringView name, T otherwise) {
    const auto found = map.find(name);
    return found == map.end() ? otherwise : found->second;
}

inline bool Is(QStringView word, const char* name) {
    const qsizetype length = static_cast<qsizetype>(std::strlen(name));
    if (word.size() != length) return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (Fold(word[i]) != static_cast<char16_t>(name[i])) return false;
    }
    return true;
}
template <typename Words> inline bool OneOf(const Words& words, QStringView word) {
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return Is(word, w); });
}

// A key as the engines look it up: its name or character without case, the named characters as
// themselves, the doubled backslash earlier versions wrote as one.
inline QStringView KeyName(QStringView token) {
    if (token == u"\\\\") return u"\\";
    struct Named {
        const char* name;
        const char16_t* character;
    };
    static constexpr Named kNamed[] = {{"semicolon", u";"}, {"space", u" "},     {"tab", u"\t"},
                                       {"enter", u"\r"},    {"escape", u"\x1b"}, {"backspace", u"\x7f"}};
    for (const Named& named : kNamed) {
        if (Is(token, named.name)) return named.character;
    }
    return token;
}

// Quake keeps the player's name and colours in variables of its own as well.
struct Synonym {
    Game game;
    const char* name;
    const char* target;
};
inline constexpr Synonym kSynonyms[] = {{Game::Quake, "_cl_name", "name"}, {Game::Quake, "_cl_color", "color"}};

// The variable or switch a value or bare line of the page sets ("name", "+mlook"), in lower case;
// empty for bind lines.
inline QString SetName(const lines::ConfigLine& line) {
    if (line.kind == lines::LineKind::Value)
        return QString::fromLatin1(line.text).split(QLatin1Char(' '), Qt::SkipEmptyParts).constLast().toLower();
    if (line.kind == lines::LineKind::Bare) return QString::fromLatin1(line.value.on).toLower();
    return {};
}

} // namespace vr::console
