#include "snippets.h"

#include "textfile.h"

#include <QStringList>

#include <algorithm>

namespace vr {

namespace {

// Keys are written as the config writer writes them. A toggle swaps an alias between two states
// instead of rebinding its key, so that no quote has to stand inside another. The source ports'
// own zoom_in/zoom_out aliases keep their names free.

constexpr const char* kFovZoom[] = {
    R"(alias zoom_on "fov 40; alias zoom_toggle zoom_off")",
    R"(alias zoom_off "fov 90; alias zoom_toggle zoom_on")",
    R"(alias zoom_toggle "zoom_on")",
    R"(bind "z" "zoom_toggle")",
};
constexpr const char* kCrosshairToggle[] = {
    R"(alias cross_on "crosshair 1; alias cross_toggle cross_off")",
    R"(alias cross_off "crosshair 0; alias cross_toggle cross_on")",
    R"(alias cross_toggle "cross_on")",
    R"(bind "c" "cross_toggle")",
};
constexpr const char* kSayF7F8[] = {
    R"(bind "F7" "say Good game!")",
    R"(bind "F8" "say_team Need backup!")",
};
// A look-down key pressed from a script counts as held for the whole frame: with the pitch speed
// raised, the shot in the same frame goes at the floor.
constexpr const char* kQuakeRocketJump[] = {
    R"(alias +rocketjump "cl_pitchspeed 99999; +lookdown; +jump; +attack")",
    R"(alias -rocketjump "-attack; -jump; -lookdown; cl_pitchspeed 150; centerview")",
    R"(bind "r" "+rocketjump")",
};

// Quake II and Half-Life: record needs a name and works in a level only. It refuses outside one,
// so a toggle would flip anyway and get out of step: one key starts, another stops.
constexpr const char* kNamedDemo[] = {
    R"(bind "F11" "record mydemo")",
    R"(bind "F12" "stop")",
};

constexpr const char* kSayF8F9[] = {
    R"(bind "F8" "say Good game!")",
    R"(bind "F9" "say_team Need backup!")",
};
constexpr const char* kHalfLifeDuckJump[] = {
    R"(alias +duckjump "+jump; +duck")",
    R"(alias -duckjump "-jump; -duck")",
    R"(bind "x" "+duckjump")",
};

// Quake III Arena has no alias command: scripts are variables run with vstr, and a key runs one
// only when pressed, so the rocket jump lets go of its buttons itself after a few frames.
constexpr const char* kQuake3Zoom[] = {
    R"(set zoom_on "+zoom; set zoom_toggle vstr zoom_off")",
    R"(set zoom_off "-zoom; set zoom_toggle vstr zoom_on")",
    R"(set zoom_toggle "vstr zoom_on")",
    R"(bind "z" "vstr zoom_toggle")",
};
constexpr const char* kQuake3Crosshair[] = {
    R"(set cross_on "cg_drawCrosshair 1; set cross_toggle vstr cross_off")",
    R"(set cross_off "cg_drawCrosshair 0; set cross_toggle vstr cross_on")",
    R"(set cross_toggle "vstr cross_on")",
    R"(bind "c" "vstr cross_toggle")",
};
// Without a name, record takes the next free demo0000, demo0001 ...; outside a level it refuses.
constexpr const char* kQuake3Demo[] = {
    R"(bind "F9" "record")",
    R"(bind "F10" "stoprecord")",
};
constexpr const char* kQuake3RocketJump[] = {
    R"(set rocketjump "cl_pitchspeed 99999; +lookdown; +moveup; +attack; wait 5; -attack; -moveup; -lookdown; cl_pitchspeed 140; centerview")",
    R"(bind "r" "vstr rocketjump")",
};

constexpr Snippet kQuake[] = {
    {QT_TRANSLATE_NOOP("Snippets", "Zoom toggle on Z (field of view 40, back to 90)"), kFovZoom},
    {QT_TRANSLATE_NOOP("Snippets", "Crosshair on and off with C"), kCrosshairToggle},
    {QT_TRANSLATE_NOOP("Snippets", "Quick say: F7 to everyone, F8 to your team"), kSayF7F8},
    {QT_TRANSLATE_NOOP("Snippets", "Rocket jump while R is held (rocket launcher in hand)"), kQuakeRocketJump},
};
constexpr Snippet kQuake2[] = {
    {QT_TRANSLATE_NOOP("Snippets", "Zoom toggle on Z (field of view 40, back to 90)"), kFovZoom},
    {QT_TRANSLATE_NOOP("Snippets", "Crosshair on and off with C"), kCrosshairToggle},
    {QT_TRANSLATE_NOOP("Snippets", "Quick say: F7 to everyone, F8 to your team"), kSayF7F8},
    {QT_TRANSLATE_NOOP("Snippets", "Demo recording: F11 starts (demos/mydemo.dm2), F12 stops"), kNamedDemo},
};
constexpr Snippet kHalfLife[] = {
    {QT_TRANSLATE_NOOP("Snippets", "Crosshair on and off with C"), kCrosshairToggle},
    {QT_TRANSLATE_NOOP("Snippets", "Quick say: F8 to everyone, F9 to your team"), kSayF8F9},
    {QT_TRANSLATE_NOOP("Snippets", "Demo recording: F11 starts (mydemo.dem), F12 stops"), kNamedDemo},
    {QT_TRANSLATE_NOOP("Snippets", "Duck jump while X is held"), kHalfLifeDuckJump},
};
constexpr Snippet kQuake3[] = {
    {QT_TRANSLATE_NOOP("Snippets", "Zoom toggle on Z"), kQuake3Zoom},
    {QT_TRANSLATE_NOOP("Snippets", "Crosshair on and off with C"), kQuake3Crosshair},
    {QT_TRANSLATE_NOOP("Snippets", "Quick say: F7 to everyone, F8 to your team"), kSayF7F8},
    {QT_TRANSLATE_NOOP("Snippets", "Demo recording: F9 starts (demo0000, demo0001 ...), F10 stops"), kQuake3Demo},
    {QT_TRANSLATE_NOOP("Snippets", "Rocket jump on R: look down, jump and fire (rocket launcher in hand)"), kQuake3RocketJump},
};

const PerGame<std::span<const Snippet>> kSnippets = {{{kQuake, kQuake2, kHalfLife, kQuake3}}};

bool IsLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

std::span<const Snippet> SnippetsOf(Game game) {
    return kSnippets[game];
}

QString SnippetText(const Snippet& snippet) {
    QStringList lines;
    for (const char* line : snippet.lines)
        lines << QLatin1String(line);
    return lines.join(QLatin1Char('\n'));
}

SnippetInsertion SnippetInsertionAt(const QString& text, int caret, const Snippet& snippet) {
    const int size = static_cast<int>(text.size());
    SnippetInsertion insertion;
    insertion.position = std::clamp(caret, 0, size);
    if (insertion.position > 0 && !IsLineEnd(text[insertion.position - 1])) {
        // A line cut in two would no longer be the command it was.
        while (insertion.position < size && !IsLineEnd(text[insertion.position]))
            ++insertion.position;
        insertion.text += QLatin1Char('\n');
    }
    insertion.text += SnippetText(snippet);
    insertion.cursor = insertion.position + static_cast<int>(insertion.text.size());
    if (insertion.position < size && !IsLineEnd(text[insertion.position]))
        insertion.text += QLatin1Char('\n');
    return insertion;
}

QByteArray SnippetsConfigText(Game game) {
    QString out;
    for (const Snippet& snippet : SnippetsOf(game)) {
        out += QLatin1String("// ") + QLatin1String(snippet.description) + kCrLf;
        for (const char* line : snippet.lines)
            out += QLatin1String(line) + kCrLf;
        out += kCrLf;
    }
    return EncodeWindows1252(out);
}

} // namespace vr
