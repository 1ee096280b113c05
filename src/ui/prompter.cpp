#include "prompter.h"

#include "gamefolders.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>

namespace vr {

namespace {

QMessageBox::Icon ToBoxIcon(Prompter::Icon icon) {
    switch (icon) {
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    case Prompter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Prompter::FileChoice AskForFile(QWidget* parent, FileDialogMode mode, bool gameFolders = false) {
    QFileDialog dialog(parent);
    PrepareFileDialog(dialog, mode);
    if (gameFolders) AddGameFolders(dialog, QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    return {path, QFileInfo(path).fileName()};
}

} // namespace

void PrepareFileDialog(QFileDialog& dialog, FileDialogMode mode) {
#ifndef Q_OS_WIN
    // Qt's own dialog: the desktops' dialogs differ in whether "*.CFG" finds x.cfg. Windows' own
    // finds it, and is the one users there know.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setWindowTitle(QString::fromLatin1(FileDialogTitle));
    const bool open = mode == FileDialogMode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString());
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters({QString::fromLatin1(ConfigFilter), QString::fromLatin1(AllFilesFilter)});
    dialog.selectFile(QString());

    // Qt reads "*.*" literally (names without a dot would be hidden) and, when saving, rewrites
    // the typed name's extension on a change of filter; the file types list is handled here.
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!model || !types) return;
    QObject::disconnect(types, &QComboBox::activated, &dialog, nullptr);
    QObject::connect(types, &QComboBox::activated, &dialog, [model](int index) {
        model->setNameFilters({index == 0 ? QStringLiteral("*.CFG") : QStringLiteral("*")});
    });
}

void AddGameFolders(QFileDialog& dialog, const QString& home) {
    QList<QUrl> urls = dialog.sidebarUrls();
    for (const QString& folder : ExistingGameConfigFolders(home)) {
        const QUrl url = QUrl::fromLocalFile(folder);
        if (!urls.contains(url)) urls << url;
    }
    dialog.setSidebarUrls(urls);
}

void WidgetPrompter::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool WidgetPrompter::okCancel(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

Prompter::FileChoice WidgetPrompter::openFile(QWidget* parent) { return AskForFile(parent, FileDialogMode::Open); }

Prompter::FileChoice WidgetPrompter::saveFile(QWidget* parent) { return AskForFile(parent, FileDialogMode::Save); }

Prompter::FileChoice WidgetPrompter::openConfig(QWidget* parent) {
    return AskForFile(parent, FileDialogMode::Open, true);
}

Prompter::FileChoice WidgetPrompter::saveConfig(QWidget* parent) {
    return AskForFile(parent, FileDialogMode::Save, true);
}

} // namespace vr
