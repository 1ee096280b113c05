#pragma once

// The command line of both programs, declared once: the parser, --help, the bash completion and the
// man page's synopsis all read these tables. A new command or option is one row.

#include <QString>
#include <QStringList>

#include <span>

namespace vr::cli {

inline constexpr const char* kCliProgram = "vevaruza-rore-cli";
inline constexpr const char* kDesktopProgram = "vevaruza-rore";

// How a value is completed: by the names in `words`, as a file, or as a folder.
enum class Completion { Words, File, Folder };

// A word standing for a value in a synopsis: GAME, FILE, DIR.
struct ValueDef {
    const char* name;
    Completion completion;
    const char* help; // a line of --help for it; nullptr where the command's text says enough
};

struct OptionDef {
    const char* name;  // "--data"
    const char* value; // "DIR"; nullptr for a switch
    const char* help;  // lines of --help, "\n" between them
};

struct CommandDef {
    const char* name;     // "config"
    const char* synopsis; // what follows the name: "GAME [--data DIR]"; a value in brackets is optional
    const char* help;     // what it does, lines of --help
};

std::span<const CommandDef> Commands();
std::span<const OptionDef> Options();              // of the commands, each named in their synopses
std::span<const OptionDef> GeneralOptions();       // --help and --version, of both programs
std::span<const ValueDef> Values();
const char* ExitStatusHelp();

const CommandDef* FindCommand(const QString& name);
const OptionDef* FindOption(const QString& name); // a command's option or a general one
const ValueDef* FindValue(const QString& name);

// A command's options and its values (operands), in synopsis order.
QStringList OptionsOf(const CommandDef& command);
struct Operand {
    QString name;
    bool optional;
};
QList<Operand> OperandsOf(const CommandDef& command);

// The words a value completes to (GAME: the games' command-line names).
QStringList CompletionWords(const ValueDef& value);

QString CliHelpText();
QString DesktopHelpText();

// Generated at build time into the build tree.
QString CompletionScript();
// The man page's SYNOPSIS section, and its COMMANDS and OPTIONS sections (roff).
QString ManSynopsis();
QString ManCommandsAndOptions();

} // namespace vr::cli
