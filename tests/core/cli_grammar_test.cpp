// The command table against what reads it: the program's parser, the generated bash completion,
// --help and the man page; and the desktop program's --help and --version without a display.

#include "grammar.h"

#include "format_helpers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace vr;
using namespace vr::test;

namespace {

struct Ran {
    int exitCode = -1;
    QString out;
    QString err;
};

Ran RunProgram(const QString& program, const QStringList& args, const QProcessEnvironment& environment = {}) {
    QProcess process;
    if (!environment.isEmpty()) process.setProcessEnvironment(environment);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    Ran ran;
    ran.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = QString::fromLocal8Bit(ConsoleText(process.readAllStandardOutput()));
    ran.err = QString::fromLocal8Bit(ConsoleText(process.readAllStandardError()));
    return ran;
}

class Grammar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("savedir")));
        WriteAll(Path(QStringLiteral("autoexec.cfg")), "bind w +forward\n");
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // What bash offers for the last word, through the generated completion as a shell loads it.
    QStringList Complete(const QStringList& words) {
        QStringList quoted;
        for (const QString& word : words)
            quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
        const QString script =
            QStringLiteral("source '%1' && complete -p %2 >/dev/null && COMP_WORDS=(%2 %3) && "
                           "COMP_CWORD=%4 && _vevaruza_rore_cli && printf '%s\\n' \"${COMPREPLY[@]}\"")
                .arg(QStringLiteral(VR_CLI_COMPLETION), QLatin1String(cli::kCliProgram), quoted.join(QLatin1Char(' ')))
                .arg(words.size());
        const Ran ran = RunProgram(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        return ran.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A value for a word of a synopsis.
    QString Sample(const QString& value) const {
        if (value == QLatin1String("GAME")) return QStringLiteral("quake2");
        if (value == QLatin1String("DIR")) return Path(QStringLiteral("savedir"));
        if (value == QLatin1String("FILE")) return Path(QStringLiteral("autoexec.cfg"));
        ADD_FAILURE() << "no sample for " << value.toStdString();
        return {};
    }

    QTemporaryDir dir;
};

std::string Joined(const QStringList& words) {
    return words.join(QLatin1Char(' ')).toStdString();
}

#if defined(VR_CLI_COMPLETION) && !defined(Q_OS_WIN) // bash runs the completion
TEST_F(Grammar, TheCompletionOffersEveryCommandOptionAndValue) {
    QStringList commands;
    for (const cli::CommandDef& command : cli::Commands()) {
        const QString name = QLatin1String(command.name);
        commands << name;
        EXPECT_TRUE(Complete({name.left(2)}).contains(name)) << command.name;
        // Its own options and the general ones, no other command's.
        const QStringList options = cli::OptionsOf(command);
        EXPECT_EQ(Complete({name, QStringLiteral("quake"), QStringLiteral("--")}),
                  options + QStringList({"--help", "--version"}));
        for (const QString& option : options) {
            const QStringList offered = Complete({name, QStringLiteral("quake"), option.left(4)});
            EXPECT_TRUE(offered.contains(option)) << command.name << " " << Joined(offered);
            if (const cli::OptionDef* def = cli::FindOption(option); def && def->value) {
                const QStringList values = Complete({name, option, dir.path() + QStringLiteral("/sa")});
                EXPECT_TRUE(values.contains(Path(QStringLiteral("savedir")))) << Joined(values);
            }
        }
        for (const QString& general : {QStringLiteral("--help"), QStringLiteral("--version")})
            EXPECT_TRUE(Complete({name, general.left(4)}).contains(general)) << command.name;
        // Its operands in order, also after an option and its value.
        QStringList before{name};
        for (const cli::Operand& operand : cli::OperandsOf(command)) {
            QStringList expected;
            QString prefix;
            if (operand.name == QLatin1String("GAME")) {
                expected = QStringList{"quake", "quake2", "quake3"};
                prefix = QStringLiteral("qu");
            } else {
                expected = QStringList{Path(QStringLiteral("autoexec.cfg"))};
                prefix = Path(QStringLiteral("auto"));
            }
            EXPECT_EQ(Complete(before + QStringList{prefix}), expected) << Joined(before);
            if (!options.isEmpty()) {
                const cli::OptionDef* first = cli::FindOption(options.first());
                QStringList withOption = before;
                withOption.insert(1, options.first());
                if (first->value) withOption.insert(2, Sample(QLatin1String(first->value)));
                EXPECT_EQ(Complete(withOption + QStringList{prefix}), expected) << Joined(withOption);
            }
            before << Sample(operand.name);
        }
    }
    // The first word: every command, in the table's order.
    EXPECT_EQ(Complete({QString()}), commands);
}

#endif

TEST_F(Grammar, TheProgramTakesWhatTheTableSaysAndNothingElse) {
    for (const cli::CommandDef& command : cli::Commands()) {
        QStringList args{QLatin1String(command.name)};
        for (const cli::Operand& operand : cli::OperandsOf(command))
            args << Sample(operand.name);
        const QStringList options = cli::OptionsOf(command);
        for (const QString& option : options) {
            args << option;
            if (const char* value = cli::FindOption(option)->value)
                args << (QLatin1String(value) == QLatin1String("FILE") ? Path(QStringLiteral("out.cfg"))
                                                                       : Sample(QLatin1String(value)));
        }
        Ran ran = RunProgram(QStringLiteral(VR_CLI), args);
        EXPECT_NE(ran.exitCode, 2) << Joined(args) << ": " << ran.err.toStdString();
        for (const cli::OptionDef& other : cli::Options()) {
            if (options.contains(QLatin1String(other.name))) continue;
            QStringList wrong = args;
            wrong << QLatin1String(other.name);
            if (other.value) wrong << Sample(QLatin1String(other.value));
            ran = RunProgram(QStringLiteral(VR_CLI), wrong);
            EXPECT_EQ(ran.exitCode, 2) << Joined(wrong);
            EXPECT_TRUE(ran.err.contains(QLatin1String(other.name))) << ran.err.toStdString();
        }
    }
}

TEST_F(Grammar, HelpAndManPageShowEveryCommandAndOption) {
    const Ran help = RunProgram(QStringLiteral(VR_CLI), {QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    QStringList usages;
    QStringList options;
    for (const cli::CommandDef& command : cli::Commands())
        usages << QStringLiteral("%1 %2 %3\n").arg(QLatin1String(cli::kCliProgram), QLatin1String(command.name),
                                                  QLatin1String(command.synopsis));
    for (const auto table : {cli::Options(), cli::GeneralOptions()})
        for (const cli::OptionDef& option : table)
            options << QLatin1String(option.name);
    for (const QString& usage : usages)
        EXPECT_TRUE(help.out.contains(usage)) << usage.toStdString();
    for (const QString& option : options)
        EXPECT_TRUE(help.out.contains(QStringLiteral("  ") + option)) << option.toStdString();

#ifdef VR_CLI_MAN_PAGE
    const QString man = QString::fromUtf8(ReadAll(QStringLiteral(VR_CLI_MAN_PAGE)));
    EXPECT_FALSE(man.contains(QLatin1Char('@'))) << "a placeholder is left";
    EXPECT_TRUE(man.contains(QLatin1String("Vevaruza Rore " VR_PROJECT_VERSION)));
    const auto roff = [](QString text) { return text.replace(QLatin1Char('-'), QLatin1String("\\-")); };
    for (const cli::CommandDef& command : cli::Commands())
        EXPECT_TRUE(man.contains(QStringLiteral(".B %1 %2\n").arg(roff(QLatin1String(cli::kCliProgram)),
                                                                  QLatin1String(command.name))))
            << command.name;
    for (const QString& option : options)
        EXPECT_TRUE(man.contains(roff(option))) << option.toStdString();
#endif
}

#if defined(VR_DESKTOP) && !defined(Q_OS_WIN) // an X display; a Windows program with windows prints nothing
// No display and no platform named: the desktop program still answers --help and --version.
TEST(DesktopProgram, HelpAndVersionNeedNoDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Ran help = RunProgram(QStringLiteral(VR_DESKTOP), {QStringLiteral("--help")}, environment);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: vevaruza-rore "))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QLatin1String("--version")));
    const Ran version = RunProgram(QStringLiteral(VR_DESKTOP), {QStringLiteral("--version")}, environment);
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, QStringLiteral("vevaruza-rore " VR_PROJECT_VERSION "\n"));
}
#endif

} // namespace
