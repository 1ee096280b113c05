// Importing configs: pages back from their own files, players' files onto pages, damaged input.

#include "gameown.h"
#include "importer.h"
#include "workflow.h"
#include "writer.h"

#include "format_helpers.h"
#include "pagerules.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>
#include <map>

#ifdef Q_OS_UNIX
#include <QElapsedTimer>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#endif

using namespace vr;
using namespace vr::test;

namespace {

// ---- a console, as far as the comparison needs one -------------------------------------------

// What executing a config leaves behind: every key's binding, every variable's value, and the
// other commands in the order they ran. Written from the engines' command buffers and tokenizers,
// apart from the importer.
struct ConsoleState {
    // Keys are stored as KeyName gives them; commands are stored lower-cased, with their words
    // joined by single blanks.
    std::map<QString, QString> binds; // key, as the engine looks it up: its command's words
    std::map<QString, QString> vars;  // variable (lower case): value
    // Each command that neither binds nor sets a variable, as its words joined by a blank, in the
    // order the config ran them.
    QStringList others;
};

// A one-character key is lower-cased ("W" gives "w"), a doubled backslash means a single
// backslash, SEMICOLON and SPACE stand for their characters, and any other name is upper-cased
// ("kp_enter" gives "KP_ENTER"). This way the two spellings of a key compare equal.
QString KeyName(const QString& token) {
    if (token.size() == 1) return token.toLower();
    if (token == QLatin1String("\\\\")) return QStringLiteral("\\");
    const QString upper = token.toUpper();
    if (upper == QLatin1String("SEMICOLON")) return QStringLiteral(";");
    if (upper == QLatin1String("SPACE")) return QStringLiteral(" ");
    return upper;
}

// The variables each game's console knows without "set"; anything else unknown is a command.
const QStringList& KnownVariables(Game game) {
    // One list per game, indexed through PerGame; a listed name followed by a value sets that
    // variable.
    static const PerGame<QStringList> known = {{{
        {"hostname", "viewsize", "gamma", "sensitivity", "bgmvolume", "volume", "cl_forwardspeed",
         "cl_backspeed", "m_yaw", "m_pitch", "lookspring", "lookstrafe", "crosshair", "_cl_name", "_cl_color",
         "fov", "r_shadows"},
        {"hostname", "name",        "gender",    "skin",    "hand",       "adr0",       "adr1",
         "adr2",     "adr3",        "adr4",      "adr5",    "adr6",       "adr7",       "adr8",
         "s_volume", "sensitivity", "crosshair", "cl_run",  "lookspring", "lookstrafe", "cd_nocd",
         "m_pitch",  "in_joystick", "vid_gamma", "freelook"},
        {"name", "mp_decals", "model", "crosshair", "m_pitch", "lookspring", "lookstrafe", "m_filter",
         "joystick", "sv_aim", "sensitivity", "cl_bob", "fps_max"},
        {"name", "sv_hostname", "model", "headmodel", "handicap", "cl_run", "m_filter", "m_pitch", "m_yaw",
         "in_joystick", "cg_autoswitch", "sensitivity", "joy_threshold", "cg_drawcrosshair"},
    }}};
    return known[game];
}

// From `state`: the engine as it was before the config ran.
ConsoleState Execute(Game game, const QByteArray& bytes, ConsoleState state = {}) {
    // Kept so that cvar_restart can put the variables back to what they were when this config
    // began.
    const std::map<QString, QString> startVars = state.vars;
    // The config's bytes are read as Windows-1252.
    QString text = DecodeWindows1252(bytes);
    const bool q1 = game == Game::Quake;
    const bool q3 = game == Game::Quake3;
    if (q3) {
        // Comments go before anything is split.
        QString out;
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A line end closes an open quote, so an unmatched quote cannot hide the comments on
            // the lines after it.
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) quoted = false;
            if (c == QLatin1Char('"')) quoted = !quoted;
            // The skip stops on the line end, and --i undoes the loop's ++i, so the line end
            // itself is copied and still ends the command.
            if (!quoted && text.mid(i, 2) == QLatin1String("//")) {
                while (i < text.size() && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
                    ++i;
                --i;
                continue;
            }
            if (!quoted && text.mid(i, 2) == QLatin1String("/*")) {
                const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
                i = end < 0 ? text.size() : end + 1;
                out += QLatin1Char(' ');
                continue;
            }
            out += c;
        }
        text = out;
    }
    // Quake III's buffer ends a command at a lone CR too; the others take it for a blank.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (q3) text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Applies one tokenized command to the console state.
    const auto run = [&](QStringList argv) {
        if (argv.isEmpty()) return;
        // Inside quotes a CR stays part of the string; a page's line-based text holds it as a blank.
        for (QString& word : argv)
            word.replace(QLatin1Char('\r'), QLatin1Char(' '));
        // Command names compare without case, so "BIND" and "SETA" act like "bind" and "seta".
        const QString name = argv[0].toLower();
        const QStringList known = KnownVariables(game);
        if (name == QLatin1String("bind") && argv.size() >= 3) {
            // Quake ignores a bind whose command is more than one word, which is why "a bind of
            // more words" must stay as text.
            if (q1 && argv.size() > 3) return;
            // For example, bind W "+Forward  now" stores "w" -> "+forward now".
            state.binds[KeyName(argv[1])] = argv.mid(2).join(QLatin1Char(' ')).simplified().toLower();
        } else if (name == QLatin1String("unbind") && argv.size() >= 2) {
            state.binds.erase(KeyName(argv[1]));
        } else if (name == QLatin1String("unbindall")) {
            state.binds.clear();
        } else if (name == QLatin1String("cvar_restart")) {
            state.vars = startVars;
        } else if ((name == QLatin1String("set") || (q3 && name == QLatin1String("seta"))) &&
                   argv.size() >= 3 && !q1 && game != Game::HalfLife) {
            // Reached only in Quake II and Quake III, and through seta only in Quake III;
            // Half-Life's set falls through to the other commands.
            state.vars[argv[1].toLower()] = argv[2];
        } else if (q1 && name == QLatin1String("color") && argv.size() >= 2) {
            const int top = argv[1].toInt();
            const int bottom = argv.size() > 2 ? argv[2].toInt() : top;
            // The low four bits of each colour are packed into one value: "color 4 14" gives 4 ×
            // 16 + 14 = 78, and "color 4" gives 68.
            state.vars[QStringLiteral("_cl_color")] = QString::number((top & 15) * 16 + (bottom & 15));
        } else if (q1 && name == QLatin1String("name") && argv.size() == 2) {
            // Only a name with exactly one word sets Quake's player name; any other form is kept
            // as a command.
            state.vars[QStringLiteral("_cl_name")] = argv[1];
        } else if (name == QLatin1String("+mlook") || name == QLatin1String("-mlook") ||
                   name == QLatin1String("+jlook") || name == QLatin1String("-jlook")) {
            // Both signs store under the "+" name, "1" for plus and "0" for minus, so a later
            // -mlook undoes an earlier +mlook.
            state.vars[QLatin1Char('+') + name.mid(1)] = name.startsWith(QLatin1Char('+')) ? "1" : "0";
        } else if (known.contains(name) && argv.size() >= 2) {
            // A known variable needs a value; a bare known name falls through and is kept as a
            // command.
            state.vars[name] = argv[1];
        } else {
            state.others << argv.join(QLatin1Char(' '));
        }
    };
    // Each line is cut into commands at ';' outside quotes, and each command is tokenized and run
    // in turn.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString command;
        // Declared inside the line loop, so a quote never stays open into the next line.
        bool quoted = false;
        const auto flush = [&] {
            // Tokenize one command.
            QStringList argv;
            qsizetype i = 0;
            while (i < command.size()) {
                // Every character at or below a blank, control characters included, separates
                // words.
                if (command[i].unicode() <= ' ') {
                    ++i;
                    continue;
                }
                // A "//" at the start of a word ends only this command. In Quake and Quake II the
                // ';' that split the line has already ended the comment, so the next command on
                // the line still runs.
                if (command.mid(i, 2) == QLatin1String("//")) break;
                // Quoted text is one word without its quotes; an unmatched quote takes the rest of
                // the command.
                if (command[i] == QLatin1Char('"')) {
                    const qsizetype end = command.indexOf(QLatin1Char('"'), i + 1);
                    argv << command.mid(i + 1, end < 0 ? -1 : end - i - 1);
                    i = end < 0 ? command.size() : end + 1;
                    continue;
                }
                // Quake makes each of these characters a word of its own, so "bind ' messagemode2"
                // gives "'" as the key.
                if (q1 && QStringLiteral("{})(':").contains(command[i])) {
                    argv << QString(command[i++]);
                    continue;
                }
                const qsizetype start = i;
                // In Quake III a quote ends a bare word, so bind w"+forward" gives the words w and
                // +forward.
                while (i < command.size() && command[i].unicode() > ' ' &&
                       !(q3 && command[i] == QLatin1Char('"')) &&
                       !(q1 && QStringLiteral("{})(':").contains(command[i])))
                    ++i;
                argv << command.mid(start, i - start);
            }
            run(argv);
            command.clear();
        };
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == QLatin1Char('"')) quoted = !quoted;
            if (!quoted && c == QLatin1Char(';')) {
                flush();
                continue;
            }
            // Half-Life's "//" at the start of a line or after a blank ends the whole line, later
            // ';' included.
            if (!quoted && game == Game::HalfLife && line.mid(i, 2) == QLatin1String("//") &&
                (i == 0 || line[i - 1].unicode() <= ' '))
                break;
            command += c;
        }
        // Runs whatever follows the last ';' on the line.
        flush();
    }
    return state;
}

// Two texts that both read as numbers compare by value ("50" and "50.0" match); otherwise they
// must be equal character for character.
bool SameNumberOrText(const QString& a, const QString& b) {
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    return okA && okB ? x == y : a == b;
}

// The rule every import keeps: the new config leaves each key the file bound bound the same way,
// each variable it set at the same value, and runs its other commands in their order.
::testing::AssertionResult Lossless(Game game, const QByteArray& original, const QByteArray& imported) {
    // Only what the original left behind is checked, so the imported config may bind, set or run
    // more than the original did.
    const ConsoleState before = Execute(game, original);
    const ConsoleState after = Execute(game, imported);
    for (const auto& [key, command] : before.binds) {
        const auto found = after.binds.find(key);
        if (found == after.binds.end() || found->second != command)
            return ::testing::AssertionFailure()
                   << "key [" << key.toStdString() << "] lost \"" << command.toStdString() << "\"";
    }
    for (const auto& [name, value] : before.vars) {
        const auto found = after.vars.find(name);
        if (found == after.vars.end() || !SameNumberOrText(found->second, value))
            return ::testing::AssertionFailure()
                   << "variable " << name.toStdString() << " lost \"" << value.toStdString() << "\"";
    }
    // The original's other commands must appear in the imported config's list in the same order;
    // each search starts after the last match, so a repeated command needs a match of its own.
    qsizetype next = 0;
    for (const QString& command : before.others) {
        next = after.others.indexOf(command, next);
        if (next < 0) return ::testing::AssertionFailure() << "command lost: " << command.toStdString();
        ++next;
    }
    return ::testing::AssertionSuccess();
}

// ---- pages ------------------------------------------------------------------------------------

// A page as File > Import Config makes it: the game's own settings, no keys, then the file.
struct Imported {
    // Holds the pages, the import's summary, and the parse problem, which is empty when the text
    // was read.
    GamePages pages;
    ImportSummary summary;
    QString problem;
    GameSettings& page(Game game) { return pages.page(game); }
};

std::unique_ptr<Imported> Import(Game game, const QByteArray& bytes) {
    auto result = std::make_unique<Imported>();
    // The initial selections come first; a failed parse returns the pages exactly like this, which
    // the damaged-input test compares against a fresh page.
    ApplyInitialSelections(result->pages);
    const ParseResult parsed = ParseConfigText(game, bytes);
    if (!parsed) {
        result->problem = parsed.problem;
        return result;
    }
    // The parsed config is laid onto the pages and counted into the summary.
    result->summary = ImportOntoFreshPage(result->pages, game, parsed.config);
    return result;
}

// A page as its own config shows it: what the writer changes in texts, and keys by their token.
PageValues AsWritten(const GameSettings& page) {
    // Normalises both pages for comparison: differences that the writer itself makes are removed,
    // so only what the file can carry is compared.
    PageValues values = AsStored(page.values());
    for (int& key : values.bindings) {
        // Each key is mapped to its engine name and back, so two list entries that the game names
        // alike compare as the one entry KeyFromToken gives; (none) and no selection stay as they
        // are.
        if (key > kKeyNoneEntry) key = KeyFromToken(page.game(), EngineKeyName(page.game(), key));
    }
    for (int s = 0; s < static_cast<int>(values.settings.size()); ++s) {
        QString& text = values.settings[s].text;
        // A text setting loses double quotes (they become ') and line ends (they become blanks) on
        // the way into the config; alias text keeps its lines, with every line end made LF.
        if (page.setting(s).kind == Kind::Text) {
            text.replace(QLatin1Char('"'), QLatin1Char('\''));
            text.replace(QLatin1Char('\r'), QLatin1Char(' '));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        } else if (page.setting(s).kind == Kind::Alias) {
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
    }
    return values;
}

using PageChange = std::function<void(GameSettings&)>;

// A named change laid over a filled page; the name becomes the trace of a failing round trip.
struct OddPage {
    const char* name;
    PageChange change;
};

// Calls f with the index of each setting of the given kind, in table order.
void ForEachSetting(GameSettings& page, Kind kind, const std::function<void(int)>& f) {
    for (int s = 0; s < static_cast<int>(page.def().settings.size()); ++s)
        if (page.setting(s).kind == kind) f(s);
}

// Each entry pushes the writer and the importer toward an edge: empty or extreme values, text that
// looks like config syntax, rare keys, and keys held by several slots.
const OddPage kOddPages[] = {
    {"every slot (none), no alias text",
     [](GameSettings& page) {
         // Every slot holds the (none) entry, so the config has no key for any slot.
         for (int slot = 0; slot < page.slotCount(); ++slot)
             page.setBinding(slot, kKeyNoneEntry);
         ForEachSetting(page, Kind::Alias, [&](int s) { page.setText(s, QString()); });
     }},
    {"empty texts, no list choice, sliders at their least",
     [](GameSettings& page) {
         ForEachSetting(page, Kind::Text, [&](int s) { page.setText(s, QString()); });
         ForEachSetting(page, Kind::List, [&](int s) {
             // Quake II's crosshair is written as 0 without a choice.
             if (page.setting(s).name != QLatin1String("Combo_Q2Crosshair")) page.setListPosition(s, -1);
         });
         ForEachSetting(page, Kind::Slider,
                        [&](int s) { page.setSlider(s, page.setting(s).slider.minimum); });
     }},
    {"sliders at their most, every box checked, an alias text like a config of its own",
     [](GameSettings& page) {
         ForEachSetting(page, Kind::Slider,
                        [&](int s) { page.setSlider(s, page.setting(s).slider.maximum); });
         // Every check box is ticked, so each boolean is written at its set value.
         ForEachSetting(page, Kind::Check, [&](int s) { page.setChecked(s, true); });
         ForEachSetting(page, Kind::Alias, [&](int s) {
             // The alias text holds an unbindall, comment and separator lines, blank-only lines,
             // and a quoted ';', all of which must come back as written.
             page.setText(s, QStringLiteral("unbindall\n//-----------------------\n-----------------------\n"
                                            "//---------------------------\n \n \nbind w \"say ; hi\"\n\n"));
         });
     }},
    {"texts that look like commands and comments",
     [](GameSettings& page) {
         const QString texts[] = {QStringLiteral(" a;b // c "), QStringLiteral("$hostname /* x */"),
                                  QStringLiteral("\u0081\u00ff\u20ac'"), QStringLiteral("unbindall")};
         int i = 0;
         ForEachSetting(page, Kind::Text, [&](int s) { page.setText(s, texts[i++ % 4]); });
         // An alias text made only of an unmatched double quote.
         ForEachSetting(page, Kind::Alias, [&](int s) { page.setText(s, QStringLiteral("\"")); });
     }},
    {"the keys after the first 97",
     [](GameSettings& page) {
         // Binds the keys offered beyond the first kFirstKeysCount, one per slot; the slots left
         // over get no selection.
         const auto keys = OfferedKeys(page.game()).subspan(kFirstKeysCount);
         for (int slot = 0; slot < page.slotCount(); ++slot)
             page.setBinding(slot, slot < static_cast<int>(keys.size()) ? keys[slot] : kNoSelection);
     }},
    {"one key in two slots and another in three, also as two entries the game names alike",
     [](GameSettings& page) {
         const int last = page.slotCount() - 1;
         // The comma operator runs both calls: W goes to the first and the last slot.
         page.setBinding(0, KeyIndex("W")), page.setBinding(last, KeyIndex("W"));
         for (int slot : {1, last / 2, last - 1})
             page.setBinding(slot, KeyIndex("Mouse1"));
         // Searches for the first pair of list entries with the same engine name and binds the
         // later one to slot 2 and the earlier one to slot 3. It stops after the first pair; a
         // game with no such pair keeps only the W and Mouse1 bindings.
         for (int a = kKeyNoneEntry + 1; a < kKeyCount; ++a) {
             for (int b = a + 1; b < kKeyCount; ++b) {
                 if (EngineKeyName(page.game(), a) != EngineKeyName(page.game(), b)) continue;
                 page.setBinding(2, b), page.setBinding(3, a);
                 return;
             }
         }
     }},
    {"every slot a key from a few, as generated defaults hold them",
     [](GameSettings& page) {
         // The fixed seed gives the same keys on every run; bounded(lo, hi) excludes hi, so the
         // keys range over the (none) entry and the eleven entries after it.
         QRandomGenerator random(16);
         for (int slot = 0; slot < page.slotCount(); ++slot)
             page.setBinding(slot, random.bounded(kKeyNoneEntry, kKeyNoneEntry + 12));
     }},
    {"a key in two slots that the alias text binds again",
     [](GameSettings& page) {
         // W is held by slots 0 and 4 while the alias text binds w again.
         page.setBinding(0, KeyIndex("W")), page.setBinding(4, KeyIndex("W"));
         ForEachSetting(page, Kind::Alias, [&](int s) { page.setText(s, QStringLiteral("bind w \"say hi\"")); });
     }},
    {"keys at both ends of the list and the odd characters",
     [](GameSettings& page) {
         // Eight keys from both ends of the list and the characters that need quoting or a name;
         // slots from 8 on get no selection.
         const char* keys[] = {"Mouse1", "Num. Enter", "\\", ";", "'", "Space", "~", "[mwheelDown]"};
         for (int slot = 0; slot < page.slotCount(); ++slot)
             page.setBinding(slot, slot < 8 ? KeyIndex(keys[slot]) : kNoSelection);
     }},
};

// Runs once for each game, named after GameWord.
class RoundTrip : public ::testing::TestWithParam<Game> {};

// Page -> config -> import into a reset page -> the same page -> the same bytes.
void ExpectRoundTrip(const GameSettings& page, const char* what) {
    SCOPED_TRACE(what);
    const Game game = page.game();
    // Written, imported into fresh pages, and written again.
    const QByteArray config = GameConfigText(page);
    const auto imported = Import(game, config);
    ASSERT_TRUE(imported->problem.isEmpty()) << imported->problem.toStdString();
    // The writer's own output must be recognised as its own file, with no line moved into the
    // alias text.
    EXPECT_TRUE(imported->summary.ownFile);
    EXPECT_EQ(imported->summary.aliasLines, 0);
    // The imported page must match the original, after both are normalised by AsWritten.
    EXPECT_EQ(AsWritten(imported->page(game)), AsWritten(page));
    // Writing the imported page again must give the same bytes as the first config.
    EXPECT_TRUE(SameBytes(config, GameConfigText(imported->page(game))));
}

// Each odd page starts from a fresh, filled GamePages, so the changes of one entry never reach the
// next.
TEST_P(RoundTrip, DefaultFullAndOddPagesComeBack) {
    const Game game = GetParam();
    {
        GamePages pages;
        ApplyInitialSelections(pages);
        ExpectRoundTrip(pages.page(game), "default");
        FillPage(pages.page(game));
        ExpectRoundTrip(pages.page(game), "full");
    }
    for (const OddPage& odd : kOddPages) {
        GamePages pages;
        ApplyInitialSelections(pages);
        FillPage(pages.page(game));
        odd.change(pages.page(game));
        ExpectRoundTrip(pages.page(game), odd.name);
    }
}

// Each golden config is imported and written again, and the bytes must be the same; both a default
// and a full file are read for each game.
TEST_P(RoundTrip, GoldenFilesComeBackByteForByte) {
    const Game game = GetParam();
    for (const char* kind : {"default", "full"}) {
        const QByteArray golden = ReadFixture(
            QStringLiteral("golden/%1_%2.cfg").arg(QLatin1String(GameWord(game)), QLatin1String(kind)));
        const auto imported = Import(game, golden);
        EXPECT_TRUE(SameBytes(golden, GameConfigText(imported->page(game)))) << kind;
    }
}

// The suffix of each test name is the game's word, taken from the parameter.
INSTANTIATE_TEST_SUITE_P(EveryGame, RoundTrip, ::testing::ValuesIn(kAllGames),
                         [](const auto& info) { return std::string(GameWord(info.param)); });

// ---- players' files ---------------------------------------------------------------------------

struct Fixture {
    // The counts the import must report and, as a change to a reset page, what the page must hold
    // afterwards.
    Game game;
    ImportSummary summary;
    PageChange expected; // from a reset page to what the file gives
};

// Binds a slot by the text of its list entry.
void Bind(GameSettings& page, SlotRef slot, const char* entry) {
    page.setBinding(slot.index, KeyIndex(entry));
}

// One player's autoexec per game. The key counts match the Bind calls: Quake binds 10 slots, Quake
// II 15, Half-Life 25 and Quake III 20, which are the second numbers of the summaries.
const Fixture kFixtures[] = {
    {Game::Quake,
     {14, 10, 13, 2},
     [](GameSettings& p) {
         using S = q1::Slot;
         Bind(p, S::Forward, "W"), Bind(p, S::Back, "S"), Bind(p, S::StepLeft, "A"),
             Bind(p, S::StepRight, "D");
         Bind(p, S::Jump, "Space"), Bind(p, S::Attack, "Mouse1"), Bind(p, S::ChangeWeapon, "X");
         Bind(p, S::SendMessage, ";"), Bind(p, S::ShowScores, "TAB"), Bind(p, S::Sidestep, "Alt");
         p.setText(IndexOf(q1::PlayerName), QStringLiteral("Ranger"));
         p.setText(IndexOf(q1::HostName), QStringLiteral("my box"));
         p.setListPosition(IndexOf(q1::ShirtColor), 4), p.setListPosition(IndexOf(q1::PantsColor), 4);
         p.setSlider(IndexOf(q1::MouseSpeed), 5); // 5.5: the nearest position, the line kept
         p.setSlider(IndexOf(q1::ScreenSize), 100), p.setSlider(IndexOf(q1::Brightness), 4), p.setSlider(IndexOf(q1::Volume), 4);
         p.setSlider(IndexOf(q1::CdMusicVolume), 0);
         p.setChecked(IndexOf(q1::AllwaysRun), true), p.setChecked(IndexOf(q1::InvertMouse), true);
         p.setChecked(IndexOf(q1::Crosshair), true), p.setChecked(IndexOf(q1::MouseLook), true);
     }},
    {Game::Quake2,
     {13, 15, 10, 1},
     [](GameSettings& p) {
         using S = q2::Slot;
         Bind(p, S::Forward, "W"), Bind(p, S::Back, "S"), Bind(p, S::StepLeft, "A"),
             Bind(p, S::StepRight, "D");
         Bind(p, S::Attack, "Mouse1"), Bind(p, S::NextWeapon, "[mwheelUp]"), Bind(p, S::UpJump, "Space");
         Bind(p, S::DownCrouch, "C"), Bind(p, S::ShowScores, "TAB"), Bind(p, S::UseItem, "Num. Enter");
         Bind(p, S::Inventory, "TAB"); // its line comes before the scores' line, as in the file
         Bind(p, S::PreviousItem, "Q"), Bind(p, S::NextItem, "E"), Bind(p, S::SendMessage, "Y");
         Bind(p, S::TeamMessage, "U");
         p.setText(IndexOf(q2::PlayerName), QStringLiteral("Strogg"));
         p.setText(IndexOf(q2::HostName), QStringLiteral("frag den"));
         p.setListPosition(IndexOf(q2::Skin), 3); // male/grunt: Male and Grunt, the line kept for its case
         p.setListPosition(IndexOf(q2::Handness), 1);
         p.setSlider(IndexOf(q2::MouseSpeed), 3), p.setSlider(IndexOf(q2::EffectsVolume), 7);
         p.setListPosition(IndexOf(q2::Crosshair), 2);
         p.setChecked(IndexOf(q2::AllwaysRun), true), p.setChecked(IndexOf(q2::CdMusic), true),
             p.setChecked(IndexOf(q2::FreeLook), true);
         p.setText(IndexOf(q2::Server0), QStringLiteral("192.168.1.10"));
     }},
    {Game::HalfLife,
     {9, 25, 9, 1},
     [](GameSettings& p) {
         using S = hl::Slot;
         Bind(p, S::Forward, "W"), Bind(p, S::Back, "S"), Bind(p, S::MoveLeft, "A"),
             Bind(p, S::MoveRight, "D");
         Bind(p, S::Jump, "Space"), Bind(p, S::Duck, "Ctrl"), Bind(p, S::PrimaryAttack, "Mouse1");
         Bind(p, S::SecondaryAttack, "Mouse2"), Bind(p, S::Reload, "R"), Bind(p, S::UseItem, "E");
         Bind(p, S::Walk, "Shift"), Bind(p, S::Flashlight, "F"), Bind(p, S::SprayLogo, "T");
         Bind(p, S::WeaponCategory1, "1"), Bind(p, S::WeaponCategory2, "2"), Bind(p, S::WeaponCategory3, "3");
         Bind(p, S::PreviousWeapon, "[mwheelUp]"), Bind(p, S::NextWeapon, "[mwheelDown]");
         Bind(p, S::LastWeapon, "Q"), Bind(p, S::ShowScores, "TAB"), Bind(p, S::Chat, "Y");
         Bind(p, S::Screenshot, "F5"), Bind(p, S::QuickSave, "F6"), Bind(p, S::QuickLoad, "F7");
         Bind(p, S::Quit, "F10");
         p.setText(IndexOf(hl::PlayerName), QStringLiteral("Freeman"));
         p.setListPosition(IndexOf(hl::PlayerModel), 0); // gordon
         p.setText(IndexOf(hl::DecalLimit), QStringLiteral("500"));
         p.setSlider(IndexOf(hl::MouseSensitivity), 3);
         p.setChecked(IndexOf(hl::Crosshair), true), p.setChecked(IndexOf(hl::MouseFilter), true),
             p.setChecked(IndexOf(hl::MouseLook), true);
     }},
    {Game::Quake3,
     {10, 20, 9, 1},
     [](GameSettings& p) {
         using S = q3::Slot;
         Bind(p, S::Forward, "W"), Bind(p, S::Back, "S"), Bind(p, S::StepLeft, "A"),
             Bind(p, S::StepRight, "D");
         Bind(p, S::UpJump, "Space"), Bind(p, S::DownCrouch, "C"), Bind(p, S::Attack, "Mouse1");
         Bind(p, S::Zoom, "Mouse2"), Bind(p, S::RunWalk, "Shift"), Bind(p, S::ShowScores, "TAB");
         Bind(p, S::Chat, "T"), Bind(p, S::ChatTeam, "Y"), Bind(p, S::NextWeapon, "[mwheelUp]");
         Bind(p, S::PreviousWeapon, "[mwheelDown]");
         // The weapon keys the file binds; 4 is bound to a script, 5 to q (and r), the rest to none.
         Bind(p, S::Gauntlet, "1"), Bind(p, S::Machinegun, "2"), Bind(p, S::Shotgun, "3");
         Bind(p, S::RocketLauncher, "Q"), Bind(p, S::Railgun, "E"), Bind(p, S::PlasmaGun, "F");
         p.setText(IndexOf(q3::PlayerName), QStringLiteral("^1Doom^7Guy"));
         p.setText(IndexOf(q3::HostName), QStringLiteral("Arena"));
         p.setListPosition(IndexOf(q3::Model), 64); // Sarge -Krusade
         p.setSlider(IndexOf(q3::MouseSpeed), 5);   // 4.5
         p.setChecked(IndexOf(q3::AllwaysRun), true);
         p.setSlider(IndexOf(q3::Crosshair), 4);
         p.setChecked(IndexOf(q3::Autoswitch), false);
     }},
};

// Googletest finds this overload for the parameter, so a failing instance is named by its game
// rather than by its bytes.
void PrintTo(const Fixture& fixture, std::ostream* out) {
    *out << GameWord(fixture.game);
}

class PlayersFile : public ::testing::TestWithParam<Fixture> {};

// Imports a player's config and checks it against a page built by hand plus the alias text of a
// fixture file. It then checks the counts, that the written page loses nothing of the file, and
// that importing the page's own output gives the same values.
TEST_P(PlayersFile, GivesThePageAndAliasTextWrittenOutByHand) {
    const Fixture& fixture = GetParam();
    const Game game = fixture.game;
    const QString name = QLatin1String(GameWord(game)) + QLatin1String("_autoexec");
    const QByteArray file = ReadFixture(QStringLiteral("import/%1.cfg").arg(name));
    const auto imported = Import(game, file);
    ASSERT_TRUE(imported->problem.isEmpty()) << imported->problem.toStdString();

    GamePages expectedPages;
    // The expected page starts from the game's own settings, as an imported page does, before the
    // fixture's change is applied.
    ApplyGameOwnSettings(expectedPages, game);
    GameSettings& expected = expectedPages.page(game);
    fixture.expected(expected);
    QByteArray alias = ReadFixture(QStringLiteral("import/%1.alias").arg(name));
    // Drops the last byte of the .alias fixture before it becomes the expected alias text.
    alias.chop(1);
    expected.setText(kAliasSetting[game], DecodeWindows1252(alias));

    const GameSettings& page = imported->page(game);
    // Each slot is compared on its own, labelled by its slot label, so a failure names the
    // control.
    for (int slot = 0; slot < page.slotCount(); ++slot)
        EXPECT_EQ(page.binding(slot), expected.binding(slot)) << page.def().slotDefs[slot].label;
    for (int s = 0; s < static_cast<int>(page.def().settings.size()); ++s)
        EXPECT_EQ(page.values().settings[s], expected.values().settings[s]) << page.setting(s).name;

    const ImportSummary& got = imported->summary;
    EXPECT_EQ(got.settings, fixture.summary.settings);
    EXPECT_EQ(got.keys, fixture.summary.keys);
    EXPECT_EQ(got.aliasLines, fixture.summary.aliasLines);
    EXPECT_EQ(got.commented, fixture.summary.commented);
    EXPECT_FALSE(got.ownFile);
    // Each file starts with "unbindall": the page clears the game's binds first.
    EXPECT_TRUE(got.clearBindsFirst);
    EXPECT_TRUE(page.clearBindsFirst());

    // The page's config must keep every bind, variable and command of the player's file.
    const QByteArray written = GameConfigText(page);
    EXPECT_TRUE(Lossless(game, file, written));
    // The page's own file is a fixed point.
    const auto again = Import(game, written);
    EXPECT_EQ(again->page(game).values(), page.values());
}

// The engine as it starts: every variable of the page at the game's own value (a name for the
// one decided at run time), and binds from its own default config.
ConsoleState EngineStart(Game game) {
    // Keys are spelled as KeyName gives them, so they match the keys Execute stores.
    ConsoleState state;
    state.binds = {{QStringLiteral("w"), QStringLiteral("+forward")},
                   {QStringLiteral("UPARROW"), QStringLiteral("+forward")},
                   {QStringLiteral("F1"), QStringLiteral("help")},
                   {QStringLiteral("x"), QStringLiteral("+attack")}};
    // A row without an engine value stands for a value decided at run time; the engine is given
    // "Player" for it.
    for (const GameOwnValue& own : GameOwnValues(game))
        state.vars[QString(QLatin1String(own.variable)).toLower()] =
            own.engineValue ? QLatin1String(own.engineValue) : QStringLiteral("Player");
    // The variables the page writes beside its settings' own (the same sources).
    if (game == Game::Quake) {
        state.vars[QStringLiteral("cl_backspeed")] = QStringLiteral("200");
        state.vars[QStringLiteral("m_yaw")] = QStringLiteral("0.022");
    } else if (game == Game::Quake3) {
        state.vars[QStringLiteral("headmodel")] = QStringLiteral("sarge");
        state.vars[QStringLiteral("m_yaw")] = QStringLiteral("0.022");
    }
    return state;
}

// A value as the engine compares it: numbers by value, names without case; a Quake III model
// without a skin is its default skin.
bool SameEngineValue(const QString& variable, QString a, QString b) {
    a = a.toLower();
    b = b.toLower();
    if (variable == QLatin1String("model") || variable == QLatin1String("headmodel")) {
        if (!a.contains(QLatin1Char('/'))) a += QLatin1String("/default");
        if (!b.contains(QLatin1Char('/'))) b += QLatin1String("/default");
    }
    return SameNumberOrText(a, b);
}

// Every variable either state has, where the two differ: "name: before / after".
QStringList VariablesThatDiffer(const ConsoleState& before, const ConsoleState& after) {
    // Gathers the names from both states; a name missing on one side gets an empty value there, so
    // a variable set only on one side is reported, unless its value is empty.
    std::map<QString, std::pair<QString, QString>> all;
    for (const auto& [name, value] : before.vars)
        all[name].first = value;
    for (const auto& [name, value] : after.vars)
        all[name].second = value;
    QStringList differ;
    for (const auto& [name, values] : all) {
        // Each difference is listed as "name: before / after".
        if (!SameEngineValue(name, values.first, values.second))
            differ << name + QStringLiteral(": ") + values.first + QStringLiteral(" / ") + values.second;
    }
    return differ;
}

// The round trip through the engine: started as it starts, the written config (leaving out the
// game's own values) leaves every bind and variable as the player's file did; written whole, too.
TEST_P(PlayersFile, TheEngineEndsAsTheFileLeftIt) {
    // Runs the player's file and the page's config from the same engine start. The binds must be
    // equal, the differing variables must be none, and the other commands must be the same in the
    // same order; this is stricter than Lossless, which allows extra output.
    const Game game = GetParam().game;
    const QByteArray file =
        ReadFixture(QStringLiteral("import/%1_autoexec.cfg").arg(QLatin1String(GameWord(game))));
    const auto imported = Import(game, file);
    const ConsoleState start = EngineStart(game);
    const ConsoleState before = Execute(game, file, start);
    // The config is written twice: once leaving out the values that equal the game's own, and once
    // whole.
    for (const bool leaveOut : {true, false}) {
        SCOPED_TRACE(leaveOut ? "leaving out" : "whole");
        const ConsoleState after = Execute(game, GameConfigText(imported->page(game), {leaveOut}), start);
        EXPECT_EQ(after.binds, before.binds);
        EXPECT_EQ(VariablesThatDiffer(before, after).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(after.others.join(QStringLiteral("; ")).toStdString(),
                  before.others.join(QStringLiteral("; ")).toStdString());
    }
}

// ---- the game's own settings ------------------------------------------------------------------

// Each row's value, written by a page set to the game's own settings and run by the console, is
// the value the row says the engine starts with.
TEST(GameOwnValues, WrittenTheyAreTheEnginesStartValues) {
    // For each game, a page set to the game's own settings is written and run, and every variable
    // the row names must come out at the row's engine value.
    for (const Game game : kAllGames) {
        GamePages pages;
        ApplyGameOwnSettings(pages, game);
        const ConsoleState state = Execute(game, GameConfigText(pages.page(game)));
        for (const GameOwnValue& own : GameOwnValues(game)) {
            SCOPED_TRACE(testing::Message() << GameWord(game) << " " << own.variable);
            // A value decided at run time: the page leaves the box empty.
            if (!own.engineValue) {
                EXPECT_STREQ(own.value, "");
                continue;
            }
            const QString name = QString(QLatin1String(own.variable)).toLower();
            const auto found = state.vars.find(name);
            // A button nobody pressed is up.
            const QString written = found != state.vars.end() ? found->second
                                    : name.startsWith(QLatin1Char('+')) ? QStringLiteral("0")
                                                                        : QStringLiteral("(not written)");
            EXPECT_TRUE(SameEngineValue(name, written, QLatin1String(own.engineValue)))
                << written.toStdString() << " for " << own.engineValue;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, PlayersFile, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) { return std::string(GameWord(info.param.game)); });

// ---- reading rules ----------------------------------------------------------------------------

struct ReadingCase {
    // One reading rule: a config text, an optional slot with the key it must hold, and the alias
    // lines the import must produce.
    const char* what;
    Game game;
    const char* file;
    int slot;          // the slot to look at, or -1
    const char* key;   // the key it is to hold
    const char* alias; // the lines added after "//Alias", joined by "|"
};

// Each case pins how a console reads its config: where comments and commands end, how words split,
// and which lines the import keeps as alias text or turns into comments, because a later line
// would undo them.
const ReadingCase kReadingCases[] = {
    // Quake and Quake II split at ";" before they drop a comment; ioquake3 and Xash3D do not.
    {"Quake: a comment ends at ;", Game::Quake, "// note ; bind w +forward\n", IndexOf(q1::Slot::Forward), "W", ""},
    {"Quake II: a comment ends at ;", Game::Quake2, "bind x +back // note ; bind w +forward\n",
     IndexOf(q2::Slot::Forward), "W", ""},
    {"Quake III: a comment runs to the line's end", Game::Quake3, "// note ; bind w +forward\n",
     IndexOf(q3::Slot::Forward), "", ""},
    {"Half-Life: a comment after a blank runs to the line's end", Game::HalfLife,
     "bind s +back // x ; bind w +forward\n", IndexOf(hl::Slot::Forward), "", ""},
    {"Quake III: /* */ over lines", Game::Quake3, "/* a\nbind w +forward */ bind s +back\n", IndexOf(q3::Slot::Back),
     "S", ""},
    {"// inside quotes is no comment", Game::Quake3, "bind w \"say http://x; +forward\"\n", -1, "",
     "bind w \"say http://x; +forward\""},
    // Where a command ends: only at LF in Quake, Quake II and Half-Life, at a lone CR too in Quake III.
    {"Quake III: a lone CR ends a command", Game::Quake3, "bind w +forward\rbind s +back", IndexOf(q3::Slot::Back), "S",
     ""},
    {"Quake III: a lone CR ends a quoted string", Game::Quake3, "say \"a\rquit\n", -1, "", "say \"a|quit"},
    {"Quake: a lone CR is a blank, inside quotes too", Game::Quake, "say \"a\rquit\n", -1, "", "say \"a quit"},
    {"Quake II: a lone CR is a blank", Game::Quake2, "bind w\r+forward\rbind s +back\n", -1, "",
     "bind w +forward bind s +back"},
    {"Half-Life: a lone CR is a blank", Game::HalfLife, "say \"a\rquit\n", -1, "", "say \"a quit"},
    {"Quake: ' is a word of its own", Game::Quake, "bind ' messagemode2\n", IndexOf(q1::Slot::TeamMessage), "'", ""},
    {"Quake III: a quote starts a new word", Game::Quake3, "bind w\"+forward\"\n", IndexOf(q3::Slot::Forward), "W",
     ""},
    {"Quake II: a $ macro stays as written", Game::Quake2, "bind w $fwd\nset name $host\n", -1, "",
     "bind w $fwd|set name $host"},
    {"Quake II: an unmatched quote drops the command", Game::Quake2, "bind w \"+forward\n", IndexOf(q2::Slot::Forward),
     "", "bind w \"+forward"},
    {"an unquoted character of the upper half stays as written", Game::Quake, "name J\xf6rg\n", -1, "",
     "name J\xf6rg"},
    {"names without case", Game::Quake3, "SETA SENSITIVITY 7\nBIND W +FORWARD\n", IndexOf(q3::Slot::Forward), "W", ""},
    {"set where the game has no set", Game::HalfLife, "set sensitivity 7\n", -1, "", "set sensitivity 7"},
    {"a bind of more words", Game::Quake3, "bind w +forward now\n", IndexOf(q3::Slot::Forward), "",
     "bind w +forward now"},
    {"an earlier bind that would undo a later one", Game::Quake2, "bind w +back\nbind w +forward\n",
     IndexOf(q2::Slot::Back), "", "// bind w +back"},
    {"unbind of a key bound later", Game::Quake, "unbind w\nbind w +forward\n", IndexOf(q1::Slot::Forward), "W",
     "// unbind w"},
    {"unbind that stays", Game::Quake, "bind w +forward\nunbind w\n", IndexOf(q1::Slot::Forward), "",
     "// bind w +forward|unbind w"},
    {"a variable set twice", Game::Quake3, "seta sensitivity 3\nseta sensitivity 4\n", -1, "",
     "// seta sensitivity 3"},
    {"the same value twice", Game::Quake3, "seta sensitivity 4\nsensitivity 4\n", -1, "", ""},
    {"toggled: every line of it stays", Game::Quake3, "seta cl_run 1\ntoggle cl_run\n", -1, "",
     "seta cl_run 1|toggle cl_run"},
    {"a value the slider cannot take", Game::Quake3, "seta handicap 150\n", -1, "", "seta handicap 150"},
    {"a number is a number", Game::Quake3, "seta handicap 50.0\nseta cl_run +1\n", -1, "", ""},
    {"Quake's colour takes list positions only", Game::Quake, "color 4 14\n", -1, "", "color 4 14"},
    {"the name Quake keeps for itself", Game::Quake, "_cl_name Bob\nname Ann\n", -1, "", "// _cl_name Bob"},
    {"a key outside the list", Game::Quake3, "bind F13 +forward\nbind KP_STAR +back\n", -1, "",
     "bind F13 +forward|bind KP_STAR +back"},
    {"a key outside the list bound twice", Game::Quake3, "bind F13 +forward\nbind F13 +back\n", -1, "",
     "// bind F13 +forward|bind F13 +back"},
    {"a key the writer names otherwise in Quake", Game::Quake, "bind KP_UPARROW +forward\n",
     IndexOf(q1::Slot::Forward), "", "bind KP_UPARROW +forward"},
    {"the keypad in Quake II", Game::Quake2, "bind kp_uparrow +forward\n", IndexOf(q2::Slot::Forward), "Num. 8", ""},
    {"an imported page starts without the weapon keys", Game::Quake3, "bind 1 +attack\n", IndexOf(q3::Slot::Gauntlet),
     "", ""},
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.what;
}

class Reading : public ::testing::TestWithParam<ReadingCase> {};

// Imports one case's text and checks the slot, the alias text, and that the page's config loses
// nothing.
TEST_P(Reading, ReadsAsTheGamesConsole) {
    const ReadingCase& c = GetParam();
    const QByteArray file = QByteArray(c.file);
    const auto imported = Import(c.game, file);
    ASSERT_TRUE(imported->problem.isEmpty()) << imported->problem.toStdString();
    const GameSettings& page = imported->page(c.game);
    if (c.slot >= 0) {
        // A key with no characters means the slot must end unbound: either the (none) entry or no
        // selection.
        if (*c.key)
            EXPECT_EQ(page.binding(c.slot), KeyIndex(c.key)) << page.def().slotDefs[c.slot].label;
        else
            EXPECT_LE(page.binding(c.slot), kKeyNoneEntry) << page.def().slotDefs[c.slot].label;
    }
    // The alias text starts with its "//Alias" line; the case's lines follow, with '|' turned into
    // line ends and the bytes read as Windows-1252, like the file.
    QString expectedAlias = QStringLiteral("//Alias");
    if (*c.alias)
        expectedAlias +=
            QLatin1Char('\n') + DecodeWindows1252(c.alias).replace(QLatin1Char('|'), QLatin1Char('\n'));
    EXPECT_EQ(page.text(kAliasSetting[c.game]).toStdString(), expectedAlias.toStdString());
    EXPECT_TRUE(Lossless(c.game, file, GameConfigText(page)));
}

INSTANTIATE_TEST_SUITE_P(Rules, Reading, ::testing::ValuesIn(kReadingCases));

TEST(ImportKeys, EveryFormTheGameAcceptsGivesItsListEntry) {
    struct Case {
        Game game;
        const char* token;
        const char* entry; // nullptr: outside the list
    };
    // Each spelling a game accepts must give its list entry; nullptr means the game has no entry
    // for it. Where two entries share an engine name, the earlier one wins: Quake's "HOME" gives
    // "Num. 7".
    const Case cases[] = {
        {Game::Quake, "W", "W"},
        {Game::Quake, "w", "W"},
        {Game::Quake, "SEMICOLON", ";"},
        {Game::Quake2, "semicolon", ";"},
        {Game::Quake, "\\", "\\"},
        {Game::HalfLife, "\\\\", "\\"},
        {Game::Quake3, "space", "Space"},
        {Game::Quake3, " ", "Space"},
        {Game::Quake, "INS", "Insert"},
        {Game::Quake, "KP_INS", nullptr},
        {Game::Quake2, "KP_INS", "Num. 0"},
        {Game::HalfLife, "kp_enter", "Num. Enter"},
        {Game::Quake3, "mwheelup", "[mwheelUp]"},
        {Game::Quake, "MWHEELDOWN", "[mwheelDown]"},
        {Game::Quake3, "KP_STAR", nullptr},
        {Game::Quake3, "*", "Num. *"},
        {Game::Quake, "ESCAPE", nullptr},
        {Game::Quake, "", nullptr},
        // The keys after the first 97, only where the game has a name for them.
        {Game::Quake2, "mouse4", "Mouse4"},
        {Game::HalfLife, "CAPSLOCK", "Caps Lock"},
        {Game::Quake3, "KP_NUMLOCK", "Num Lock"},
        {Game::Quake, "NUMLOCK", "Num Lock"},
        {Game::Quake3, "PRINT", "Print Screen"},
        {Game::HalfLife, "PRINT", nullptr},
        {Game::Quake2, "SCROLLOCK", nullptr},
        {Game::Quake2, "HOME", "Home"},
        {Game::Quake, "HOME", "Num. 7"}, // Quake's keypad 7 is its Home: the earlier entry is taken
    };
    // A token outside the list must give kNoSelection.
    for (const Case& c : cases)
        EXPECT_EQ(KeyFromToken(c.game, QLatin1String(c.token)), c.entry ? KeyIndex(c.entry) : kNoSelection)
            << GameWord(c.game) << " [" << c.token << "]";
}

// Each added key a game can bind is written with the engine's name and bound by the console.
TEST(ImportKeys, AddedKeysAreWrittenAsTheEngineNamesThem) {
    // Per game, the engine name of each key after the first kFirstKeysCount, in the order
    // OfferedKeys gives them.
    const PerGame<QStringList> names = {{{
        {"MOUSE4", "MOUSE5", "HOME", "END", "CAPSLOCK", "SCROLLOCK", "NUMLOCK"},
        {"MOUSE4", "MOUSE5", "HOME", "END", "CAPSLOCK"},
        {"MOUSE4", "MOUSE5", "HOME", "END", "CAPSLOCK", "SCROLLOCK"},
        {"MOUSE4", "MOUSE5", "HOME", "END", "CAPSLOCK", "SCROLLOCK", "KP_NUMLOCK", "PRINT", "MENU"},
    }}};
    for (const Game game : kAllGames) {
        SCOPED_TRACE(GameWord(game));
        GamePages pages;
        GameSettings& page = pages.page(game);
        const auto added = OfferedKeys(game).subspan(kFirstKeysCount);
        // The counts must match, since the names are matched to the keys by position.
        ASSERT_EQ(static_cast<qsizetype>(added.size()), names[game].size());
        // Binds each added key to one slot, in order.
        for (int slot = 0; slot < static_cast<int>(added.size()); ++slot)
            page.setBinding(slot, added[static_cast<size_t>(slot)]);
        const ConsoleState console = Execute(game, GameConfigText(page));
        for (int slot = 0; slot < static_cast<int>(added.size()); ++slot) {
            const auto bound = console.binds.find(names[game][slot]);
            ASSERT_NE(bound, console.binds.end()) << names[game][slot].toStdString();
            // The console must find the key under its engine name, bound to that slot's command.
            EXPECT_EQ(bound->second, QLatin1String(page.def().slotDefs[slot].command));
        }
    }
}

TEST(ImportSummary, NamesTheCounts) {
    // The four counts are settings, keys, alias lines and lines kept as comments; the text must
    // name the file and the game as well.
    const QString text = ImportSummaryText({3, 4, 5, 2, false}, QStringLiteral("autoexec.cfg"), Game::Quake2);
    EXPECT_TRUE(text.contains(QLatin1String("autoexec.cfg"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Quake II"))) << text.toStdString();
    for (const char* part : {"Settings taken: 3", "Keys taken: 4", "alias text: 5",
                             "kept as comments, as they would undo the page: 2"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
}

// ---- damaged input ----------------------------------------------------------------------------

class DamagedInput : public ::testing::Test {
protected:
    // Every test needs the temporary folder; QTemporaryDir removes it when the fixture is
    // destroyed.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(DamagedInput, IsRefusedWithAReasonAndAppliesNothing) {
    // 64 KiB of seeded random bytes, so every run gets the same bytes.
    QByteArray random(64 * 1024, '\0');
    QRandomGenerator generator(11);
    for (char& byte : random)
        byte = static_cast<char>(generator.bounded(256));
    // One command one byte over the command limit, and a file one byte over the size limit.
    QByteArray endless(kImportCommandLimit + 1, 'x');
    QByteArray tooLarge(kImportSizeLimit + 1, '\n');
    // The UTF-16 cases: text with NUL bytes but no byte-order mark, an odd number of bytes after
    // the mark, and a NUL character after the mark.
    const std::pair<const char*, QByteArray> cases[] = {
        {"random bytes", random},
        {"an endless line", QByteArray("bind w +forward\n") + endless},
        {"too large", tooLarge},
        {"UTF-16 without its mark", QByteArray("b\0i\0n\0d\0", 8)},
        {"UTF-16 cut in a character", QByteArray("\xff\xfe" "b\0i\0n\0d", 7)},
        {"UTF-16 holding NUL", QByteArray("\xff\xfe" "b\0\0\0", 6)},
    };
    for (const auto& [what, bytes] : cases) {
        for (const Game game : kAllGames) {
            const auto imported = Import(game, bytes);
            EXPECT_FALSE(imported->problem.isEmpty()) << what;
            GamePages fresh;
            ApplyInitialSelections(fresh);
            // A refused import must leave the page exactly as the initial selections left it.
            EXPECT_EQ(imported->page(game).values(), fresh.page(game).values()) << what;
        }
    }
    // The console reads each command on its own: a long line of short ones is read.
    QByteArray many;
    for (int i = 0; i < 200; ++i)
        many += "bind w +forward;";
    // The line is 200 × 16 = 3200 bytes of commands, none of them long.
    EXPECT_TRUE(Import(Game::Quake, many)->problem.isEmpty());
    // A comment is no command: however long, it is not refused.
    for (const Game game : kAllGames) {
        // A comment longer than the command limit is accepted, whether it fills its own line or
        // follows a command.
        EXPECT_TRUE(Import(game, "// " + endless + "\nbind w +forward\n")->problem.isEmpty()) << GameWord(game);
        EXPECT_TRUE(Import(game, "bind w +forward // " + endless + "\n")->problem.isEmpty()) << GameWord(game);
    }
}

// Each path must be refused with a reason that contains its phrase, while an ordinary config is
// read.
TEST_F(DamagedInput, FilesThatAreNoConfigsAreRefusedBeforeReading) {
#ifdef Q_OS_UNIX
    // A 2 GB file of holes: refused on its size, never read.
    const QString sparse = Path(QStringLiteral("sparse.cfg"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize() makes the file 2 GiB long without writing its contents.
        ASSERT_TRUE(file.resize(qint64(2) * 1024 * 1024 * 1024));
    }
    const QString fifo = Path(QStringLiteral("fifo.cfg"));
    // A FIFO would block a read until something writes to it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = Path(QStringLiteral("loop.cfg"));
    // A symbolic link that points to itself, so opening it fails with the system's loop error.
    ASSERT_TRUE(QFile::link(loop, loop));
#endif
    WriteAll(Path(QStringLiteral("ok.cfg")), "bind w +forward\n");
    // Nothing to import would save a blank page over the user's defaults.
    WriteAll(Path(QStringLiteral("empty.cfg")), "");
    WriteAll(Path(QStringLiteral("comments.cfg")), "// only a note\r\n\r\n");
    const std::pair<QString, const char*> cases[] = {
#ifdef Q_OS_UNIX
        {sparse, "larger than"},
        {fifo, "not an ordinary file"},
        {loop, "Too many levels of symbolic links"},
#endif
        {Path(QStringLiteral("empty.cfg")), "nothing to import"},
        {Path(QStringLiteral("comments.cfg")), "nothing to import"},
        {dir.path(), "folder"},
        {Path(QStringLiteral("missing.cfg")), "does not exist"},
    };
    for (const auto& [path, reason] : cases) {
        // ok must be false, and the problem text must contain the expected phrase.
        const ParseResult read = ReadConfigFile(Game::Quake, path);
        EXPECT_FALSE(read.ok) << path.toStdString();
        EXPECT_TRUE(read.problem.contains(QLatin1String(reason))) << read.problem.toStdString();
    }
    EXPECT_TRUE(ReadConfigFile(Game::Quake, Path(QStringLiteral("ok.cfg"))).ok);
}

// Windows Notepad's "Unicode" and its big-endian kind: the same page as the code-page file.
TEST(Utf16, IsReadAsTextAfterItsMark) {
    // A player's file re-encoded as UTF-16 with its mark, little- and big-endian, must give the
    // same page as the plain file, set the utf16 flag, and be named as UTF-16 in the summary.
    for (const Game game : kAllGames) {
        const QByteArray file = ReadFixture(
            QStringLiteral("import/%1_autoexec.cfg").arg(QLatin1String(GameWord(game))));
        const auto plain = Import(game, file);
        const QString text = DecodeWindows1252(file);
        for (const auto encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
            // WriteBom puts the byte-order mark first, as the import expects.
            QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
            const QByteArray wide = encoder.encode(text);
            const auto imported = Import(game, wide);
            ASSERT_TRUE(imported->problem.isEmpty()) << imported->problem.toStdString();
            EXPECT_EQ(imported->page(game).values(), plain->page(game).values()) << GameWord(game);
            EXPECT_TRUE(imported->summary.utf16);
            EXPECT_TRUE(ImportSummaryText(imported->summary, QStringLiteral("a.cfg"), game).contains(QLatin1String("UTF-16")));
        }
        EXPECT_FALSE(plain->summary.utf16);
    }
}

// What the config's code page has no byte for reaches the page as the written file holds it, so
// that importing the page's own file gives the same page again.
TEST(Utf16, CharactersTheCodePageLacksArriveAsTheConfigWritesThem) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray wide =
        encoder.encode(QStringLiteral("bind w +forward\r\nsay \"\u041F\u0440\u0438 \U0001F600 caf\u00E9\"\r\n"));
    for (const Game game : kAllGames) {
        const auto imported = Import(game, wide);
        ASSERT_TRUE(imported->problem.isEmpty()) << imported->problem.toStdString();
        const QByteArray written = GameConfigText(imported->page(game));
        // Each character the code page lacks becomes one '?', even the one stored as two UTF-16
        // units, while é keeps its single byte E9.
        EXPECT_TRUE(written.contains("say \"??? ? caf\xE9\"")) << GameWord(game);
        // Importing the written file again must give the same values, '?' included.
        const auto again = Import(game, written);
        EXPECT_EQ(again->page(game).values(), imported->page(game).values()) << GameWord(game);
    }
}

// Text that is no config at all is told from configs, however odd they are.
TEST(NoConfig, IsToldByItsCommands) {
    // 300 KiB of seeded random bytes from 1 to 255, so no NUL ends the text early.
    QByteArray random;
    QRandomGenerator generator(16);
    for (int i = 0; i < 300 * 1024; ++i)
        random += static_cast<char>(generator.bounded(1, 256));
    const QByteArray prose("Read me first.\nThis program writes configs for four games;\n"
                           "copy the file into the game's folder and start the game.\n\nThanks!\n");
    for (const Game game : kAllGames) {
        for (const QByteArray& bytes : {random, prose}) {
            // Refused outright (a command line longer than the console takes) or told as no config.
            const ParseResult read = ParseConfigText(game, bytes);
            EXPECT_TRUE(!read.ok || read.config.mostlyUnknown()) << GameWord(game);
        }
        GamePages pages;
        ApplyInitialSelections(pages);
        FillPage(pages.page(game));
        // Real configs must never count as mostly unknown: the player's file, the golden full
        // file, the page's own output, an empty text, and a few commands that no page setting
        // covers.
        const QByteArray configs[] = {
            ReadFixture(QStringLiteral("import/%1_autoexec.cfg").arg(QLatin1String(GameWord(game)))),
            ReadFixture(QStringLiteral("golden/%1_full.cfg").arg(QLatin1String(GameWord(game)))),
            GameConfigText(pages.page(game)),
            "",
            "+mlook\nr_picmip 1\ncg_fov 110\nexec other.cfg\nsay hello there\n",
        };
        for (const QByteArray& bytes : configs)
            EXPECT_FALSE(ParseConfigText(game, bytes).config.mostlyUnknown()) << GameWord(game) << bytes.left(40).data();
    }
}

#ifdef Q_OS_UNIX
// The file is swapped for a FIFO between the look at its name and its opening: the open must not
// wait for a writer. Swapping stops after a second; then a writer releases any reader still waiting.
TEST_F(DamagedInput, AFileSwappedForAFifoDoesNotHang) {
    // Turns a file name into a local path in the temporary folder.
    const auto name = [&](const char* n) { return QFile::encodeName(Path(QLatin1String(n))); };
    const QByteArray cfg = name("swapped.cfg"), file = name("file"), next = name("next");
    // The ordinary config that alternates with the FIFOs under the watched name.
    WriteAll(QFile::decodeName(file), "bind w +forward\n");
    // The FIFOs keep a name of their own, so that a reader stuck on one can be released.
    std::vector<QByteArray> pipes;
    for (int i = 0; i < 8; ++i) {
        pipes.push_back(name("pipe") + QByteArray::number(i));
        ASSERT_EQ(::mkfifo(pipes.back().constData(), 0600), 0);
    }
    // Links the source under a spare name and renames it over the watched name, so that name
    // always points to a file or a FIFO and never goes missing.
    const auto put = [&](const QByteArray& from) {
        ::unlink(next.constData());
        // A swap that fails leaves the last file in place: the race goes on with it.
        if (::link(from.constData(), next.constData()) == 0) ::rename(next.constData(), cfg.constData());
    };
    put(file);
    std::atomic<bool> done = false;
    // For up to a second, this thread alternates the ordinary file with one FIFO after another
    // under the watched name. After that, until done is set, it opens each FIFO for writing
    // without blocking: this succeeds only while a reader has the FIFO open, and closing it at
    // once ends that reader's wait.
    std::thread swapper([&] {
        QElapsedTimer swapping;
        swapping.start();
        for (size_t i = 0; swapping.elapsed() < 1000 && !done; ++i) {
            put(file);
            put(pipes[i % pipes.size()]);
        }
        while (!done) {
            for (const QByteArray& pipe : pipes) {
                const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    qint64 longest = 0;
    QElapsedTimer total;
    total.start();
    // Reads the swapped name over and over for 900 ms and keeps the longest single read.
    while (total.elapsed() < 900) {
        QElapsedTimer one;
        one.start();
        ReadConfigFile(Game::Quake, QFile::decodeName(cfg));
        longest = std::max(longest, one.elapsed());
    }
    // Stops the swapper's release loop; join() waits for it to end before the test finishes.
    done = true;
    swapper.join();
    // A read that blocked on a FIFO would last until the release loop started, a second or more
    // after the race began.
    EXPECT_LT(longest, 300) << "a read waited for a writer";
}
#endif

// Every byte from 1 to 255 must survive decoding and re-encoding; NUL is left out.
TEST(Codec, EveryByteComesBack) {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(all)), all);
}

} // namespace
