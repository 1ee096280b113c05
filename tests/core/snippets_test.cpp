#include "defaults.h"
#include "layouts.h"
#include "snippets.h"
#include "writer.h"

#include "format_helpers.h"
#include "pagerules.h"

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

using namespace vr;
using namespace vr::test;

namespace {

// The console commands and variables the snippets may use, per game, each checked against the
// engine's sources (Quake III Arena has no alias: scripts are variables run with vstr, and its demo
// recording stops with stoprecord).
const PerGame<QSet<QString>> kConsoleWords = {{{
    {"alias", "bind", "fov", "crosshair", "say", "say_team", "cl_pitchspeed", "centerview", "+lookdown",
     "-lookdown", "+jump", "-jump", "+attack", "-attack"},
    {"alias", "bind", "fov", "crosshair", "say", "say_team", "record", "stop"},
    {"alias", "bind", "crosshair", "say", "say_team", "record", "stop", "+jump", "-jump", "+duck", "-duck"},
    {"set", "vstr", "bind", "wait", "+zoom", "-zoom", "cg_drawCrosshair", "say", "say_team", "record",
     "stoprecord", "cl_pitchspeed", "centerview", "+lookdown", "-lookdown", "+moveup", "-moveup", "+attack",
     "-attack"},
}}};

// Commands that refuse in some state of the game (record outside a level): a script that also
// switches a toggle would flip it even when they did nothing.
const QSet<QString> kMayRefuse = {"record"};

// Console text split into commands at ";" and line ends outside quotes.
QStringList SplitCommands(const QString& text) {
    QStringList commands;
    QString current;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) quoted = !quoted;
        if (!quoted && (c == QLatin1Char(';') || c == QLatin1Char('\n'))) {
            commands << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    commands << current.trimmed();
    commands.removeAll(QString());
    return commands;
}

// A command's words, quotes taken off.
QStringList Words(const QString& command) {
    QStringList words;
    QString current;
    bool quoted = false, inWord = false;
    for (const QChar c : command) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord) words << current;
            current.clear();
            inWord = false;
        } else {
            current += c;
            inWord = true;
        }
    }
    if (inWord) words << current;
    return words;
}

// Walks one snippet as the game's console would read it and collects what is wrong.
class SnippetCheck {
public:
    SnippetCheck(Game game, const Snippet& snippet) : m_game(game) {
        for (const char* line : snippet.lines) {
            const QStringList words = Words(QLatin1String(line));
            if (words.size() >= 2 && (words[0] == QLatin1String("alias") || words[0] == QLatin1String("set")))
                m_defined << words[1];
        }
        for (const char* line : snippet.lines) {
            const QString text = QLatin1String(line);
            if (text.count(QLatin1Char('"')) % 2 != 0) fail(QStringLiteral("unbalanced quotes: ") + text);
            for (const QString& command : SplitCommands(text))
                checkCommand(command, Context::Line);
        }
        for (const QString& name : m_defined) {
            if (name.startsWith(QLatin1Char('+')) && !m_defined.contains(QLatin1Char('-') + name.mid(1)))
                fail(QStringLiteral("alias %1 without its - half").arg(name));
            if (name.startsWith(QLatin1Char('-')) && !m_defined.contains(QLatin1Char('+') + name.mid(1)))
                fail(QStringLiteral("alias %1 without its + half").arg(name));
        }
        for (const QString& pressed : m_pressedInScripts) {
            if (!m_releasedInScripts.contains(pressed))
                fail(QStringLiteral("+%1 in a script is never let go").arg(pressed));
        }
    }
    QStringList problems;
    QList<int> boundKeys;

private:
    enum class Context { Line, Script, BindTarget };

    void fail(const QString& problem) { problems << problem; }

    void checkScript(const QString& script, Context context) {
        const QStringList commands = SplitCommands(script);
        if (context == Context::BindTarget && commands.size() == 1) {
            checkCommand(commands[0], Context::BindTarget);
            return;
        }
        bool refusable = false, switches = false;
        for (const QString& command : commands) {
            const QStringList words = Words(command);
            if (words.isEmpty()) continue;
            refusable = refusable || kMayRefuse.contains(words[0]);
            switches = switches || words[0] == QLatin1String("alias") || words[0] == QLatin1String("set");
        }
        if (refusable && switches) fail(QStringLiteral("a toggle flips even when its command refuses: ") + script);
        for (const QString& command : commands)
            checkCommand(command, Context::Script);
    }

    void checkCommand(const QString& command, Context context) {
        const QStringList words = Words(command);
        if (words.isEmpty()) return;
        const QString& verb = words[0];
        if (verb == QLatin1String("alias") || verb == QLatin1String("set")) {
            if (!kConsoleWords[m_game].contains(verb))
                return fail(verb + QStringLiteral(" is no command here"));
            if (verb == QLatin1String("alias") && words.size() != 3)
                return fail(QStringLiteral("alias needs a name and one value: ") + command);
            if (words.size() < 3) return fail(QStringLiteral("set needs a name and a value: ") + command);
            return checkScript(words.mid(2).join(QLatin1Char(' ')), Context::Script);
        }
        if (verb == QLatin1String("bind")) {
            if (words.size() != 3) return fail(QStringLiteral("bind needs a key and one value: ") + command);
            checkKey(words[1]);
            return checkScript(words[2], Context::BindTarget);
        }
        if (verb == QLatin1String("vstr")) {
            if (words.size() != 2 || !m_defined.contains(words[1]))
                fail(QStringLiteral("vstr of no variable set here: ") + command);
            return;
        }
        const bool isButton = verb.startsWith(QLatin1Char('+')) || verb.startsWith(QLatin1Char('-'));
        if (isButton && context == Context::Script) {
            (verb.startsWith(QLatin1Char('+')) ? m_pressedInScripts : m_releasedInScripts) << verb.mid(1);
        }
        if (isButton && context == Context::Line)
            fail(QStringLiteral("a button pressed by the config: ") + verb);
        if (!kConsoleWords[m_game].contains(verb) && !m_defined.contains(verb))
            fail(QStringLiteral("unknown command or variable: ") + verb);
    }

    void checkKey(const QString& token) {
        for (int key = 1; key < kKeyCount; ++key) {
            if (EngineKeyName(m_game, key) != token) continue;
            if (key == KeyIndex("\\")) fail(QStringLiteral("the backslash key"));
            boundKeys << key;
            return;
        }
        fail(QStringLiteral("no key of the list is written ") + token);
    }

    Game m_game;
    QSet<QString> m_defined, m_pressedInScripts, m_releasedInScripts;
};

TEST(Snippets, EveryOneIsWrittenInItsGamesConsoleLanguage) {
    for (const Game game : kAllGames) {
        ASSERT_GE(SnippetsOf(game).size(), 4u) << game;
        for (const Snippet& snippet : SnippetsOf(game)) {
            SCOPED_TRACE(testing::Message() << game << ": " << snippet.description);
            const QString description = QLatin1String(snippet.description);
            EXPECT_FALSE(description.isEmpty());
            EXPECT_FALSE(description.contains(QLatin1Char('\n')) || description.contains(QLatin1Char('\r')));
            EXPECT_FALSE(snippet.lines.empty());
            const SnippetCheck check(game, snippet);
            EXPECT_TRUE(check.problems.isEmpty()) << check.problems.join(QStringLiteral("\n")).toStdString();
            // A snippet must not take a key the standard layout gives to an action.
            for (const int key : check.boundKeys)
                EXPECT_EQ(std::count_if(StandardLayout(game).begin(), StandardLayout(game).end(),
                                        [key](const StandardKey& k) { return k.key == key; }),
                          0)
                    << KeyList()[key];
        }
    }
}

TEST(Snippets, CheckCatchesTheFaultsItLooksFor) {
    struct Case {
        Game game;
        std::vector<const char*> lines;
    };
    const Case faults[] = {
        {Game::Quake, {R"(bind "z" "say hi)"}},
        {Game::Quake, {R"(alias +zoom "fov 30")", R"(bind "z" "+zoom")"}},
        {Game::Quake, {R"(alias z "+attack; fov 30")", R"(bind "z" "z")"}},
        {Game::Quake3, {R"(alias z "fov 30")", R"(bind "z" "z")"}},
        {Game::Quake3, {R"(bind "F9" "stop")"}},
        {Game::Quake2, {R"(bind "Z" "stop")"}},
        {Game::Quake2, {R"(bind "\" "stop")"}},
        {Game::HalfLife, {R"(bind "x" "+jump; +duck")"}},
        {Game::Quake3,
         {R"(set demo_start "record; set demo_toggle vstr demo_stop")",
          R"(set demo_stop "stoprecord; set demo_toggle vstr demo_start")", R"(set demo_toggle "vstr demo_start")",
          R"(bind "F9" "vstr demo_toggle")"}},
        {Game::Quake2,
         {R"(alias demo_start "record mydemo; alias demo_toggle demo_stop")",
          R"(alias demo_stop "stop; alias demo_toggle demo_start")", R"(alias demo_toggle "demo_start")",
          R"(bind "F11" "demo_toggle")"}},
    };
    for (const Case& c : faults) {
        const Snippet snippet{"fault", c.lines};
        EXPECT_FALSE(SnippetCheck(c.game, snippet).problems.isEmpty()) << c.lines[0];
    }
}

TEST(Snippets, GoInAsWholeLinesAndSplitNoLine) {
    const Snippet& snippet = SnippetsOf(Game::Quake)[2];
    const QString s = SnippetText(snippet);
    ASSERT_EQ(s.count(QLatin1Char('\n')), 1);
    struct Case {
        const char* text;
        int caret;
        QString result;
        int cursor; // in the result: the end of the snippet's last line
    };
    const auto len = static_cast<int>(s.size());
    const Case cases[] = {
        {"", 0, s, len},
        {"//Alias", 7, "//Alias\n" + s, 8 + len},    // at the end of a line
        {"//Alias", 0, s + "\n//Alias", len},        // at the start of one
        {"//Alias", 2, "//Alias\n" + s, 8 + len},    // inside one: after it
        {"ab\ncd", 1, "ab\n" + s + "\ncd", 3 + len}, // inside a line followed by another
        {"a\nb", 1, "a\n" + s + "\nb", 2 + len},     // end of a line before another
        {"a\nb", 2, "a\n" + s + "\nb", 2 + len},     // start of the last line
        {"a\n\nb", 2, "a\n" + s + "\nb", 2 + len},   // an empty line is filled
        {"a\n", 2, "a\n" + s, 2 + len},              // after the last line end
        {"a", 99, "a\n" + s, 2 + len},               // beyond the end
        {"a\r\nb", 1, "a\n" + s + "\r\nb", 2 + len}, // a CR ends a line too
    };
    for (const Case& c : cases) {
        const QString text = QLatin1String(c.text);
        const SnippetInsertion insertion = SnippetInsertionAt(text, c.caret, snippet);
        EXPECT_EQ(text.left(insertion.position) + insertion.text + text.mid(insertion.position), c.result)
            << c.text << " @ " << c.caret;
        EXPECT_EQ(insertion.cursor, c.cursor) << c.text << " @ " << c.caret;
    }
}

TEST(Snippets, SurviveSaveAsDefaultAndLoadingBackLineForLine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    for (const Game game : kAllGames) {
        for (const Snippet& snippet : SnippetsOf(game)) {
            SCOPED_TRACE(testing::Message() << game << ": " << snippet.description);
            GamePages saved;
            ApplyInitialSelections(saved);
            GameSettings& page = saved.page(game);
            const int alias = kAliasSetting[game];
            const QString before = page.text(alias);
            page.setText(alias,
                         before + SnippetInsertionAt(before, static_cast<int>(before.size()), snippet).text);
            const auto lineCount = page.text(alias).split(QLatin1Char('\n')).size();
            EXPECT_EQ(lineCount, 1 + static_cast<qsizetype>(snippet.lines.size()));
            ASSERT_TRUE(SaveNumericDefaults(page, folder).ok);

            GamePages loaded;
            ApplyInitialSelections(loaded);
            EXPECT_TRUE(LoadGameDefaults(loaded.page(game), folder).problems.isEmpty());
            EXPECT_EQ(loaded.page(game).text(alias), page.text(alias));
            EXPECT_EQ(loaded.page(game).text(alias).split(QLatin1Char('\n')).size(), lineCount);

            // And the config carries the lines as they are, one after another.
            const QList<QByteArray> config = SplitCrLf(GameConfigText(loaded.page(game)));
            const qsizetype first = config.indexOf(QByteArray(snippet.lines[0]));
            ASSERT_GE(first, 0);
            for (size_t i = 0; i < snippet.lines.size(); ++i)
                EXPECT_EQ(config.value(first + static_cast<qsizetype>(i)), QByteArray(snippet.lines[i]));
        }
    }
}

TEST(Snippets, ConfigTextIsCommentLinesAndBlocks) {
    for (const Game game : kAllGames) {
        const QByteArray text = SnippetsConfigText(game);
        EXPECT_TRUE(text.endsWith("\r\n\r\n")) << game;
        EXPECT_EQ(text.count('\n'), text.count("\r\n")) << game;
        QList<QByteArray> expected;
        for (const Snippet& snippet : SnippetsOf(game)) {
            expected << QByteArray("// ") + snippet.description;
            for (const char* line : snippet.lines)
                expected << QByteArray(line);
            expected << QByteArray();
        }
        EXPECT_EQ(SplitCrLf(text), expected) << game;
    }
}

} // namespace
