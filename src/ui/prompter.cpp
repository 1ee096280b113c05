#include "prompter.h"

#include "gamefolders.h"
#include "placement.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>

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

Prompter::FileChoice AskForFile(QWidget* parent, FileDialogMode mode, bool gameFolders = false,
                                const QString& suggested = {}, const char* title = nullptr) {
    QFileDialog dialog(parent);
    PrepareFileDialog(dialog, mode);
    if (title) dialog.setWindowTitle(QCoreApplication::translate("FileDialog", title));
    // No larger than the screen has room for (its own size is made for a large one).
    if (const QRect available = AvailableArea(parent); !available.isEmpty())
        dialog.resize(dialog.sizeHint().boundedTo(available.size() * 9 / 10));
    if (gameFolders) AddGameFolders(dialog, QDir::homePath());
    if (!suggested.isEmpty()) {
        const QFileInfo file(suggested);
        if (file.isAbsolute()) dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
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
    dialog.setWindowTitle(QCoreApplication::translate("FileDialog", FileDialogTitle));
    const bool open = mode == FileDialogMode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString());
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters({QCoreApplication::translate("FileDialog", ConfigFilter), QCoreApplication::translate("FileDialog", AllFilesFilter)});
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

int WidgetPrompter::choose(QWidget* parent, const QString& title, const QString& text,
                           const QStringList& buttons) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> added;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QMessageBox::ButtonRole role = i == 0                    ? QMessageBox::AcceptRole
                                             : i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                                       : QMessageBox::DestructiveRole;
        added << box.addButton(buttons[i], role);
    }
    if (added.isEmpty()) return -1;
    box.setDefaultButton(qobject_cast<QPushButton*>(added.constFirst()));
    box.setEscapeButton(added.constLast());
    box.exec();
    const qsizetype chosen = added.indexOf(box.clickedButton());
    return static_cast<int>(chosen < 0 ? added.size() - 1 : chosen);
}

Prompter::FileChoice WidgetPrompter::openFile(QWidget* parent) { return AskForFile(parent, FileDialogMode::Open); }

Prompter::FileChoice WidgetPrompter::saveFile(QWidget* parent) { return AskForFile(parent, FileDialogMode::Save); }

Prompter::FileChoice WidgetPrompter::openConfig(QWidget* parent) {
    return AskForFile(parent, FileDialogMode::Open, true, {}, ImportDialogTitle);
}

Prompter::FileChoice WidgetPrompter::saveConfig(QWidget* parent, const QString& suggested) {
    return AskForFile(parent, FileDialogMode::Save, true, suggested);
}

QString WidgetPrompter::savePicture(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialog", "Save Picture"));
#ifndef Q_OS_WIN
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("FileDialog", "PNG picture (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetPrompter::chooseFolder(QWidget* parent, const QString& start) {
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialog", "Choose a Game Folder"), start);
#ifndef Q_OS_WIN
    // Qt's own dialog shows the game folders beside the tree; Windows users get the dialog they know.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    AddGameFolders(dialog, QDir::homePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace vr
