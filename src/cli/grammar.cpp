#include "grammar.h"

#include "pageschema.h"

#include <algorithm>
#include <cstring>

namespace vr::cli {

namespace {

constexpr CommandDef kCommands[] = {
    {"config", "GAME [--game-settings] [--standard-keys] [--leave-out] [--data DIR] [--output FILE]",
     "writes GAME's config file, byte for byte as Save As writes it, for the page that\n"
     "start-up builds: the initial selections, then the defaults saved in the data folder."},
    {"import", "GAME FILE [--data DIR] [--force]",
     "reads the config FILE as GAME's console reads it into a page set to the game's own\n"
     "settings with no keys, and saves that page as GAME's defaults, as Save as Default does;\n"
     "what the page cannot hold goes into its alias text. A summary goes to standard error."},
    {"snippets", "GAME [--output FILE]",
     "writes GAME's alias snippets, each as a comment line with its description, its\n"
     "lines and a blank line: itself a config the game can execute."},
    {"install", "GAME [--folder DIR] [--game-settings] [--leave-out] [--data DIR]",
     "writes the config that \"config\" writes as autoexec.cfg, the file the game runs\n"
     "at every start, into DIR or the game folder the desktop program saved into last (else the\n"
     "first one found that holds the game's files); an old autoexec.cfg is kept beside it as\n"
     "autoexec.cfg.YYYYMMDD-HHMMSS.bak, the ten newest of those are kept."},
    {"folders", "[GAME]",
     "lists the game folders found (per-user folders of the engines, Steam libraries,\n"
     "GOG), one a line: GAME, engine or store, \"game files\" or \"settings only\", the folder."},
};

constexpr OptionDef kOptions[] = {
    {"--game-settings", nullptr,
     "then set every setting to the game's own value, as Edit > Use Game's\n"
     "Own Settings does; the keys stay"},
    {"--standard-keys", nullptr,
     "then bind the keys of the standard layout, as Edit > Use Standard\n"
     "Keys does (W/A/S/D, mouse, Space, Ctrl, Shift, 1-0, Tab, T, Y ...)"},
    {"--leave-out", nullptr,
     "leave out lines whose value is the game's own and bind lines of\n"
     "slots without a key, as Edit > Leave Out the Game's Own Values does"},
    {"--folder", "DIR", "the game folder to install into"},
    {"--data", "DIR",
     "folder of the Numeric and Alias files (default: the data folder\n"
     "that the desktop program installed beside this one uses)"},
    {"--output", "FILE",
     "file to write; standard output when absent or \"-\"; a device or\n"
     "FIFO is written to, never replaced"},
    {"--force", nullptr,
     "import FILE even when most of its lines are no command GAME knows\n"
     "(otherwise such a file is refused: it may be no config at all)"},
};

constexpr OptionDef kGeneralOptions[] = {
    {"--help", nullptr, "show this text"},
    {"--version", nullptr, "show the version"},
};

constexpr ValueDef kValues[] = {
    {"GAME", Completion::Words, "quake, quake2, halflife or quake3 (also 0-3, q_1, q_2, h_l, q_3)"},
    {"FILE", Completion::File, nullptr},
    {"DIR", Completion::Folder, nullptr},
};

constexpr const char* kExitStatus =
    "Exit status: 0 written, 1 the output could not be written (import: FILE could not be read\n"
    "or was refused, or the defaults could not be saved; install: or no game folder was found),\n"
    "2 wrong usage.\n"
    "Defaults that cannot be read or applied are reported and the config is still written.";

constexpr int kOptionColumn = 17;

QString L(const char* text) {
    return QString::fromLatin1(text);
}

QStringList Words(const CommandDef& command) {
    return L(command.synopsis).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString OptionLabel(const OptionDef& option) {
    return option.value ? L(option.name) + QLatin1Char(' ') + L(option.value) : L(option.name);
}

// "  NAME  first line" and the further lines under the first.
QString Row(const QString& label, const char* help) {
    const QStringList lines = L(help).split(QLatin1Char('\n'));
    QString text = QStringLiteral("  ") + label.leftJustified(kOptionColumn - 1) + QLatin1Char(' ') + lines.first() +
                   QLatin1Char('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        text += QString(kOptionColumn + 2, QLatin1Char(' ')) + lines[i] + QLatin1Char('\n');
    return text;
}

// Text for roff: hyphens as minus signs, backslashes escaped, no line read as a request.
QString Roff(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    out.replace(QLatin1Char('-'), QLatin1String("\\-"));
    QStringList lines = out.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\''))) line.prepend(QLatin1String("\\&"));
    }
    return lines.join(QLatin1Char('\n'));
}

QString BashWords(const QStringList& words) {
    return QLatin1Char('\'') + words.join(QLatin1Char(' ')) + QLatin1Char('\'');
}

QString CompgenFor(const ValueDef& value) {
    switch (value.completion) {
    case Completion::Words:
        return QStringLiteral("COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(BashWords(CompletionWords(value)));
    case Completion::File:
        return QStringLiteral("compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\"))");
    case Completion::Folder:
        return QStringLiteral("compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- \"$cur\"))");
    }
    return {};
}

} // namespace

std::span<const CommandDef> Commands() { return kCommands; }
std::span<const OptionDef> Options() { return kOptions; }
std::span<const OptionDef> GeneralOptions() { return kGeneralOptions; }
std::span<const ValueDef> Values() { return kValues; }
const char* ExitStatusHelp() { return kExitStatus; }

const CommandDef* FindCommand(const QString& name) {
    for (const CommandDef& command : kCommands)
        if (name == QLatin1String(command.name)) return &command;
    return nullptr;
}

const OptionDef* FindOption(const QString& name) {
    for (const auto table : {Options(), GeneralOptions()})
        for (const OptionDef& option : table)
            if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

const ValueDef* FindValue(const QString& name) {
    for (const ValueDef& value : kValues)
        if (name == QLatin1String(value.name)) return &value;
    return nullptr;
}

QStringList OptionsOf(const CommandDef& command) {
    QStringList options;
    for (QString word : Words(command)) {
        word.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        if (word.startsWith(QLatin1String("--"))) options << word;
    }
    return options;
}

QList<Operand> OperandsOf(const CommandDef& command) {
    QList<Operand> operands;
    bool optionValue = false; // the word after an option with a value is that value
    for (const QString& raw : Words(command)) {
        QString word = raw;
        const bool optional = word.startsWith(QLatin1Char('['));
        word.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        if (word.startsWith(QLatin1String("--"))) {
            const OptionDef* option = FindOption(word);
            optionValue = option && option->value;
            continue;
        }
        if (!optionValue) operands.append({word, optional});
        optionValue = false;
    }
    return operands;
}

QStringList CompletionWords(const ValueDef& value) {
    if (value.completion != Completion::Words) return {};
    QStringList words;
    for (const Game game : kAllGames)
        words << L(GameDefOf(game).word);
    return words;
}

QString CliHelpText() {
    const QString program = L(kCliProgram);
    QString text;
    for (const CommandDef& command : kCommands) {
        text += (text.isEmpty() ? QStringLiteral("Usage: ") : QStringLiteral("       ")) + program +
                QLatin1Char(' ') + L(command.name) + QLatin1Char(' ') + L(command.synopsis) + QLatin1Char('\n');
    }
    text += QStringLiteral("       %1 --help | --version\n").arg(program);
    for (const CommandDef& command : kCommands)
        text += L(command.name) + QStringLiteral(": ") + L(command.help) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    for (const ValueDef& value : kValues)
        if (value.help) text += Row(L(value.name), value.help);
    for (const auto table : {Options(), GeneralOptions()})
        for (const OptionDef& option : table)
            text += Row(OptionLabel(option), option.help);
    text += QLatin1Char('\n') + L(kExitStatus) + QLatin1Char('\n');
    return text;
}

QString DesktopHelpText() {
    QString text = QStringLiteral("Usage: %1 [--help | --version]\n"
                                  "Starts the desktop program, which writes console config files for Quake,\n"
                                  "Quake II, Half-Life and Quake III Arena; %2 does it without a window.\n\n")
                       .arg(L(kDesktopProgram), L(kCliProgram));
    for (const OptionDef& option : kGeneralOptions)
        text += Row(OptionLabel(option), option.help);
    return text;
}

QString CompletionScript() {
    QStringList all;
    QStringList withValue;
    QString valueCases;
    for (const OptionDef& option : kOptions) {
        all << L(option.name);
        if (!option.value) continue;
        withValue << L(option.name);
        if (const ValueDef* value = FindValue(L(option.value)))
            valueCases += QStringLiteral("        %1)\n            %2\n            return\n            ;;\n")
                              .arg(L(option.name), CompgenFor(*value));
    }
    QStringList general;
    for (const OptionDef& option : kGeneralOptions)
        general << L(option.name);
    QStringList commands;
    QString optionCases;
    QString operandCases;
    for (const CommandDef& command : kCommands) {
        commands << L(command.name);
        optionCases += QStringLiteral("        %1) COMPREPLY=($(compgen -W %2 -- \"$cur\")) ;;\n")
                           .arg(L(command.name), BashWords(OptionsOf(command) + general));
        const QList<Operand> operands = OperandsOf(command);
        for (qsizetype i = 0; i < operands.size(); ++i) {
            if (const ValueDef* value = FindValue(operands[i].name))
                operandCases += QStringLiteral("        %1:%2) %3 ;;\n").arg(L(command.name)).arg(i).arg(CompgenFor(*value));
        }
    }

    QString script = QStringLiteral(
        "# bash completion for %1, generated from its command table\n"
        "\n"
        "_vevaruza_rore_cli() {\n"
        "    local cur prev\n"
        "    cur=${COMP_WORDS[COMP_CWORD]}\n"
        "    prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
        "\n"
        "    case $prev in\n"
        "%2"
        "    esac\n"
        "\n"
        "    # The command, and how many words after it are neither options nor their values.\n"
        "    local i word command= operands=0\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        word=${COMP_WORDS[i]}\n"
        "        case $word in\n"
        "            %3) ((i++)) ;;\n"
        "            -*) ;;\n"
        "            *) if [[ -z $command ]]; then command=$word; else ((operands++)); fi ;;\n"
        "        esac\n"
        "    done\n"
        "\n"
        "    if [[ $cur == -* ]]; then\n"
        "        case $command in\n"
        "%4"
        "        *) COMPREPLY=($(compgen -W %5 -- \"$cur\")) ;;\n"
        "        esac\n"
        "        return\n"
        "    fi\n"
        "    if [[ -z $command ]]; then\n"
        "        COMPREPLY=($(compgen -W %6 -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    case $command:$operands in\n"
        "%7"
        "    esac\n"
        "}\n"
        "\n"
        "complete -F _vevaruza_rore_cli %1\n");
    return script.arg(L(kCliProgram), valueCases, withValue.join(QStringLiteral(" | ")), optionCases,
                      BashWords(all + general), BashWords(commands), operandCases);
}

QString ManSynopsis() {
    QString roff = QStringLiteral(".SH SYNOPSIS\n");
    for (const CommandDef& command : kCommands) {
        roff += QStringLiteral(".B %1 %2\n").arg(Roff(L(kCliProgram)), Roff(L(command.name)));
        const QStringList words = Words(command);
        for (qsizetype i = 0; i < words.size(); ++i) {
            QString word = words[i];
            const bool open = word.startsWith(QLatin1Char('['));
            const bool close = word.endsWith(QLatin1Char(']'));
            word.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            if (word.startsWith(QLatin1String("--"))) {
                if (close || !open)
                    roff += open ? QStringLiteral(".RB [ %1 ]\n").arg(Roff(word)) : QStringLiteral(".B %1\n").arg(Roff(word));
                else
                    roff += QStringLiteral(".RB [ %1\n").arg(Roff(word));
            } else if (open && close) {
                roff += QStringLiteral(".RI [ %1 ]\n").arg(Roff(word));
            } else if (close) {
                roff += QStringLiteral(".IR %1 ]\n").arg(Roff(word));
            } else {
                roff += QStringLiteral(".I %1\n").arg(Roff(word));
            }
        }
        roff += QStringLiteral(".br\n");
    }
    roff += QStringLiteral(".B %1\n.BR \\-\\-help \" | \" \\-\\-version\n").arg(Roff(L(kCliProgram)));
    return roff;
}

QString ManCommandsAndOptions() {
    QString roff = QStringLiteral(".SH COMMANDS\n");
    for (const CommandDef& command : kCommands)
        roff += QStringLiteral(".TP\n.B %1\n%2\n").arg(Roff(L(command.name)), Roff(L(command.help)));

    roff += QStringLiteral(".SH OPTIONS\n");
    for (const ValueDef& value : kValues)
        if (value.help) roff += QStringLiteral(".TP\n.I %1\n%2\n").arg(Roff(L(value.name)), Roff(L(value.help)));
    for (const auto table : {Options(), GeneralOptions()}) {
        for (const OptionDef& option : table) {
            roff += option.value ? QStringLiteral(".TP\n.BI %1 \" %2\"\n").arg(Roff(L(option.name)), Roff(L(option.value)))
                                 : QStringLiteral(".TP\n.B %1\n").arg(Roff(L(option.name)));
            roff += Roff(L(option.help)) + QLatin1Char('\n');
        }
    }
    return roff;
}

} // namespace vr::cli
