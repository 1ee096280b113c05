#include "saveas.h"

#include "dialogs.h"
#include "gamefolders.h"
#include "paths.h"
#include "undo.h"
#include "writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vr {

namespace {

constexpr const char* kFirstName = "autoexec.cfg";

QString SettingKey(Game game) {
    return QStringLiteral("SaveAs/") + QString::fromLatin1(GameDefOf(game).word);
}

QSettings ProgramSettings() {
    return QSettings(QLatin1String(ApplicationName), QLatin1String(ApplicationName));
}

} // namespace

QString SuggestedConfigPath(Game game) {
    const QString last = ProgramSettings().value(SettingKey(game)).toString();
    if (!last.isEmpty() && QFileInfo(last).isAbsolute() && FolderExists(QFileInfo(last).absolutePath()))
        return last;
    for (const GameFolder& folder : FindGameFolders(CurrentFolderPlaces(), game))
        return QDir(folder.path).filePath(QLatin1String(kFirstName));
    return QLatin1String(kFirstName);
}

void RememberConfigPath(Game game, const QString& path) {
    ProgramSettings().setValue(SettingKey(game), QFileInfo(path).absoluteFilePath());
}

QString WithConfigSuffix(const QString& path) {
    const QFileInfo file(path);
    if (!file.suffix().isEmpty() || FileExists(path)) return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("cfg") : path + QStringLiteral(".cfg");
}

void SaveGameConfigAs(AppContext& context) {
    QWidget* parent = context.mainWindow;
    const Game game = context.currentGame ? context.currentGame() : Game::Quake;
    const QString chosen = context.prompter.saveConfig(parent, SuggestedConfigPath(game)).path;
    if (chosen.isEmpty()) return;
    const QString path = WithConfigSuffix(chosen);
    if (FileExists(path) &&
        !context.prompter.okCancel(
            parent, QCoreApplication::translate("Dialogs", "Overwrite File."),
            QCoreApplication::translate("SaveAs", "The file \"%1\" already exists.\nDo you wish to overwrite the file?")
                .arg(QDir::toNativeSeparators(path))))
        return;
    if (const FileResult written = WriteGameConfig(path, context.pages.page(game), {context.leaveOutGameValues});
        !written) {
        WarnAboutFile(context, parent, FileProblemText(path, QCoreApplication::translate("FileProblem", "saved"), written.reason));
        return;
    }
    RememberConfigPath(game, path);
    MarkPageSaved(context, game);
}

} // namespace vr
