#include "savetogame.h"

#include "backups.h"
#include "dialogs.h"
#include "look.h"
#include "writer.h"
#include "programtitle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vr {

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";

QString GameName(Game game) {
    return Latin(GameDefOf(game).name);
}

QString FolderLabel(const GameFolder& folder) {
    return QStringLiteral("%1: %2%3")
        .arg(folder.owner, QDir::toNativeSeparators(folder.path),
             folder.hasGameFiles ? QCoreApplication::translate("SaveToGame", "  (game files)") : QString());
}

struct FolderEntry {
    QString path;
    QString label;
    bool hasGameFiles = false;
};

// The game's folders found, then the one saved into before when it is not among them.
QList<FolderEntry> FolderEntries(Game game, const QList<GameFolder>& found) {
    QList<FolderEntry> entries;
    for (const GameFolder& folder : found) {
        if (folder.game == game) entries.append({folder.path, FolderLabel(folder), folder.hasGameFiles});
    }
    const QString remembered = RememberedGameFolder(game);
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const FolderEntry& entry) {
        return QDir(entry.path) == QDir(remembered);
    });
    if (!remembered.isEmpty() && !listed && QFileInfo(remembered).isDir())
        entries.prepend(
            {remembered, QCoreApplication::translate("SaveToGame", "Saved into before: %1").arg(QDir::toNativeSeparators(remembered))});
    return entries;
}

// The folder saved into before; else the first that holds the game's files, as the command line takes.
int PreselectedIndex(Game game, const QList<FolderEntry>& entries) {
    const QString remembered = RememberedGameFolder(game);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!remembered.isEmpty() && QDir(entries[i].path) == QDir(remembered)) return int(i);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].hasGameFiles) return int(i);
    }
    return entries.isEmpty() ? -1 : 0;
}

// A bare file name the game's exec command can take.
bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char('"') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString KeptText(const InstallResult& result) {
    QString text;
    if (!result.backup.isEmpty())
        text += QCoreApplication::translate("SaveToGame", "\n\nThe file it replaced was kept as:\n%1")
                    .arg(QFileInfo(result.backup).fileName());
    if (!result.removed.isEmpty()) {
        QStringList names;
        for (const QString& path : result.removed)
            names << QFileInfo(path).fileName();
        text += QCoreApplication::translate("SaveToGame", "\n\nOlder backups deleted (the %1 newest are kept):\n%2")
                    .arg(kBackupsKept)
                    .arg(names.join(QLatin1Char('\n')));
    }
    return text;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// ---- SaveToGameDialog -------------------------------------------------------------------------

SaveToGameDialog::SaveToGameDialog(AppContext& context, Game game, const QList<GameFolder>& found,
                                   QWidget* parent)
    : QDialog(parent), m_context(context), m_game(game) {
    setObjectName(QStringLiteral("Frm_SaveToGame"));
    setWindowTitle(QCoreApplication::translate("SaveToGame", "Save to Game"));
    auto* layout = new QVBoxLayout(this);

    auto* foldersLabel =
        new QLabel(QCoreApplication::translate("SaveToGame", "Folders of %1 found on this computer:").arg(GameName(game)), this);
    foldersLabel->setObjectName(QStringLiteral("Lbl_SaveToGameFolders"));
    layout->addWidget(foldersLabel);
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("List_SaveToGameFolders"));
    foldersLabel->setBuddy(m_folders);
    layout->addWidget(m_folders);
    const auto entries = FolderEntries(game, found);
    for (const FolderEntry& entry : entries)
        addFolder(entry.path, entry.label);
    m_folders->setCurrentRow(PreselectedIndex(game, entries));
    auto* otherRow = new QHBoxLayout;
    auto* none = new QLabel(this);
    none->setObjectName(QStringLiteral("Lbl_SaveToGameNone"));
    if (entries.isEmpty())
        none->setText(QCoreApplication::translate("SaveToGame", "No folder of %1 was found: choose one.").arg(GameName(game)));
    otherRow->addWidget(none, 1);
    QPushButton* other = Button(this, "Cmd_SaveToGameOther", QCoreApplication::translate("SaveToGame", "&Other Folder..."));
    otherRow->addWidget(other);
    layout->addLayout(otherRow);

    const QString remembered = RememberedGameFile(game);
    const bool autoexec = remembered == QLatin1String(kAutoexecName);
    m_autoexec = new QRadioButton(
        QCoreApplication::translate("SaveToGame", "&%1, the file the game runs by itself at start").arg(QLatin1String(kAutoexecName)),
        this);
    m_autoexec->setObjectName(QStringLiteral("Opt_SaveToGameAutoexec"));
    m_autoexec->setChecked(autoexec);
    layout->addWidget(m_autoexec);
    auto* start = new QLabel(QCoreApplication::translate("SaveToGame", GameStartNote(game).toLatin1().constData()), this);
    start->setObjectName(QStringLiteral("Lbl_SaveToGameStart"));
    start->setWordWrap(true);
    start->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(start);
    auto* nameRow = new QHBoxLayout;
    m_other = new QRadioButton(QCoreApplication::translate("SaveToGame", "A&nother name:"), this);
    m_other->setObjectName(QStringLiteral("Opt_SaveToGameOther"));
    m_other->setChecked(!autoexec);
    nameRow->addWidget(m_other);
    m_name = new QLineEdit(autoexec ? QString() : remembered, this);
    m_name->setObjectName(QStringLiteral("Txt_SaveToGameName"));
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);
    m_exec = new QLabel(this);
    m_exec->setObjectName(QStringLiteral("Lbl_SaveToGameExec"));
    m_exec->setWordWrap(true);
    m_exec->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_exec->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(m_exec);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_save = Button(this, "Cmd_SaveToGameSave", QCoreApplication::translate("SaveToGame", "&Save"));
    m_save->setDefault(true);
    QPushButton* cancel = Button(this, "Cmd_SaveToGameCancel", QCoreApplication::translate("SaveToGame", "Cancel"));
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(other, &QPushButton::clicked, this, &SaveToGameDialog::chooseOtherFolder);
    connect(m_save, &QPushButton::clicked, this, &SaveToGameDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_folders, &QListWidget::currentRowChanged, this, &SaveToGameDialog::update);
    connect(m_autoexec, &QRadioButton::toggled, this, &SaveToGameDialog::update);
    connect(m_name, &QLineEdit::textEdited, this, [this] { m_other->setChecked(true); });
    connect(m_name, &QLineEdit::textChanged, this, &SaveToGameDialog::update);
    update();
    resize(sizeHint().expandedTo(QSize(620, 0)));
}

QString SaveToGameDialog::folder() const {
    const QListWidgetItem* item = m_folders->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString SaveToGameDialog::fileName() const {
    return m_autoexec->isChecked() ? QLatin1String(kAutoexecName) : m_name->text().trimmed();
}

void SaveToGameDialog::addFolder(const QString& path, const QString& label) {
    auto* item = new QListWidgetItem(label, m_folders);
    item->setData(Qt::UserRole, path);
    item->setToolTip(QDir::toNativeSeparators(path));
}

void SaveToGameDialog::update() {
    const QString name = fileName();
    if (m_autoexec->isChecked() || name.isEmpty())
        m_exec->clear();
    else
        m_exec->setText(
            QCoreApplication::translate("SaveToGame", "The game does not run %1 by itself. Add this line to %2, or type it in "
                           "the game's console: %3")
                .arg(name, QLatin1String(kAutoexecName), ExecLine(name)));
    m_save->setEnabled(!folder().isEmpty() && !name.isEmpty());
}

void SaveToGameDialog::chooseOtherFolder() {
    const QString chosen =
        m_context.prompter.chooseFolder(this, folder().isEmpty() ? QDir::homePath() : folder());
    if (chosen.isEmpty()) return;
    for (int row = 0; row < m_folders->count(); ++row) {
        if (QDir(m_folders->item(row)->data(Qt::UserRole).toString()) == QDir(chosen)) {
            m_folders->setCurrentRow(row);
            return;
        }
    }
    addFolder(chosen, QCoreApplication::translate("SaveToGame", "Chosen: %1").arg(QDir::toNativeSeparators(chosen)));
    m_folders->setCurrentRow(m_folders->count() - 1);
}

void SaveToGameDialog::save() {
    const QString folder = this->folder();
    const QString name = fileName();
    if (folder.isEmpty()) return;
    if (!IsPlainFileName(name)) {
        m_context.prompter.message(
            this, Latin(ProgramTitle),
            QCoreApplication::translate("SaveToGame", "\"%1\" is not a file name: type a name without a folder, colon "
                           "or quotes.")
                .arg(name),
            Prompter::Icon::Warning);
        return;
    }
    if (name.compare(GameOwnConfigName(m_game), Qt::CaseInsensitive) == 0 &&
        !m_context.prompter.okCancel(
            this, Latin(ProgramTitle),
            QCoreApplication::translate("SaveToGame", "%1 writes %2 itself when it quits, over what is saved here. "
                           "Save anyway?")
                .arg(GameName(m_game), GameOwnConfigName(m_game))))
        return;

    const InstallResult result = InstallConfig(folder, name, GameConfigText(m_context.pages.page(m_game)));
    if (!result) {
        WarnAboutFile(m_context, this,
                      FileProblemText(result.path, QCoreApplication::translate("FileProblem", "saved"), result.reason) +
                          QCoreApplication::translate("SaveToGame", "\nNothing in the folder was changed."));
        return;
    }
    RememberGameFolder(m_game, folder, name);
    QString text = QCoreApplication::translate("SaveToGame", "The %1 config was saved as:\n%2")
                       .arg(GameName(m_game), QDir::toNativeSeparators(result.path));
    text += KeptText(result);
    if (name != QLatin1String(kAutoexecName))
        text += QCoreApplication::translate("SaveToGame", "\n\nAdd this line to %1, or type it in the game's console:\n%2")
                    .arg(QLatin1String(kAutoexecName), ExecLine(name));
    m_context.prompter.message(this, Latin(ProgramTitle), text, Prompter::Icon::Information);
    accept();
}

// ---- RestoreBackupDialog ----------------------------------------------------------------------

RestoreBackupDialog::RestoreBackupDialog(AppContext& context, Game game, const QList<GameFolder>& found,
                                         QWidget* parent)
    : QDialog(parent), m_context(context), m_game(game) {
    setObjectName(QStringLiteral("Frm_RestoreBackup"));
    setWindowTitle(QCoreApplication::translate("SaveToGame", "Restore Backup"));
    auto* layout = new QVBoxLayout(this);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(QCoreApplication::translate("SaveToGame", "&Folder:"), this);
    folderRow->addWidget(folderLabel);
    m_folders = new QComboBox(this);
    m_folders->setObjectName(QStringLiteral("Combo_RestoreFolder"));
    m_folders->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_folders->setMinimumContentsLength(40);
    folderLabel->setBuddy(m_folders);
    const auto entries = FolderEntries(game, found);
    for (const FolderEntry& entry : entries)
        m_folders->addItem(entry.label, entry.path);
    m_folders->setCurrentIndex(PreselectedIndex(game, entries));
    folderRow->addWidget(m_folders, 1);
    QPushButton* other = Button(this, "Cmd_RestoreOther", QCoreApplication::translate("SaveToGame", "&Other Folder..."));
    folderRow->addWidget(other);
    layout->addLayout(folderRow);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QCoreApplication::translate("SaveToGame", "F&ile:"), this);
    nameRow->addWidget(nameLabel);
    m_name = new QLineEdit(RememberedGameFile(game), this);
    m_name->setObjectName(QStringLiteral("Txt_RestoreName"));
    nameLabel->setBuddy(m_name);
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);

    m_backups = new QTreeWidget(this);
    m_backups->setObjectName(QStringLiteral("List_RestoreBackups"));
    m_backups->setHeaderLabels({QCoreApplication::translate("SaveToGame", "Saved"), QCoreApplication::translate("SaveToGame", "Size")});
    m_backups->setRootIsDecorated(false);
    m_backups->setMaximumHeight(160);
    m_backups->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_backups->header()->setStretchLastSection(false);
    m_backups->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(m_backups);
    m_empty = new QLabel(this);
    m_empty->setObjectName(QStringLiteral("Lbl_RestoreNone"));
    layout->addWidget(m_empty);
    m_preview = new QPlainTextEdit(this);
    m_preview->setObjectName(QStringLiteral("Txt_RestorePreview"));
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_preview, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_restore = Button(this, "Cmd_RestoreRestore", QCoreApplication::translate("SaveToGame", "&Restore"));
    QPushButton* close = Button(this, "Cmd_RestoreClose", QCoreApplication::translate("SaveToGame", "Close"));
    buttons->addWidget(m_restore);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(other, &QPushButton::clicked, this, &RestoreBackupDialog::chooseOtherFolder);
    connect(m_folders, &QComboBox::currentIndexChanged, this, &RestoreBackupDialog::refresh);
    connect(m_name, &QLineEdit::editingFinished, this, &RestoreBackupDialog::refresh);
    connect(m_backups, &QTreeWidget::currentItemChanged, this, &RestoreBackupDialog::showPreview);
    connect(m_restore, &QPushButton::clicked, this, &RestoreBackupDialog::restore);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    refresh();
    resize(QSize(640, 480).expandedTo(sizeHint()));
}

QString RestoreBackupDialog::folder() const {
    return m_folders->currentData().toString();
}

void RestoreBackupDialog::refresh() {
    m_backups->clear();
    const QString name = m_name->text().trimmed();
    const QString folder = this->folder();
    if (!folder.isEmpty() && IsPlainFileName(name)) {
        for (const Backup& backup : ListBackups(folder, name)) {
            auto* item = new QTreeWidgetItem(m_backups, {backup.time.toString(QLatin1String(kDateFormat)),
                                                         QCoreApplication::translate("SaveToGame", "%1 bytes").arg(backup.size)});
            item->setData(0, Qt::UserRole, backup.path);
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (folder.isEmpty())
        m_empty->setText(QCoreApplication::translate("SaveToGame", "No folder of %1 was found: choose one.").arg(GameName(m_game)));
    else if (m_backups->topLevelItemCount() == 0)
        m_empty->setText(QCoreApplication::translate("SaveToGame", "No backups of %1 in this folder.").arg(name));
    else
        m_empty->setText(QCoreApplication::translate("SaveToGame", "The text of the backup selected:"));
    m_backups->setCurrentItem(m_backups->topLevelItem(0));
    showPreview();
}

void RestoreBackupDialog::showPreview() {
    const QTreeWidgetItem* item = m_backups->currentItem();
    m_preview->setPlainText(item ? PreviewText(item->data(0, Qt::UserRole).toString()) : QString());
    m_restore->setEnabled(item != nullptr);
}

void RestoreBackupDialog::chooseOtherFolder() {
    const QString chosen =
        m_context.prompter.chooseFolder(this, folder().isEmpty() ? QDir::homePath() : folder());
    if (chosen.isEmpty()) return;
    for (int i = 0; i < m_folders->count(); ++i) {
        if (QDir(m_folders->itemData(i).toString()) == QDir(chosen)) {
            m_folders->setCurrentIndex(i);
            return;
        }
    }
    m_folders->addItem(QCoreApplication::translate("SaveToGame", "Chosen: %1").arg(QDir::toNativeSeparators(chosen)), chosen);
    m_folders->setCurrentIndex(m_folders->count() - 1);
}

void RestoreBackupDialog::restore() {
    const QTreeWidgetItem* item = m_backups->currentItem();
    if (!item) return;
    const QString folder = this->folder();
    const QString name = m_name->text().trimmed();
    const QString saved = item->text(0);
    if (!m_context.prompter.okCancel(
            this, windowTitle(),
            QCoreApplication::translate("SaveToGame", "Put the backup of %1 back as %2?\nThe current %2 is kept as a "
                           "backup first.")
                .arg(saved, name)))
        return;
    const InstallResult result = RestoreBackup(folder, name, item->data(0, Qt::UserRole).toString());
    if (!result) {
        WarnAboutFile(m_context, this,
                      FileProblemText(result.path, QCoreApplication::translate("FileProblem", "restored"), result.reason) +
                          QCoreApplication::translate("SaveToGame", "\nNothing in the folder was changed."));
        refresh();
        return;
    }
    RememberGameFolder(m_game, folder, name);
    m_context.prompter.message(this, Latin(ProgramTitle),
                               QCoreApplication::translate("SaveToGame", "%1 was restored from the backup of %2.")
                                       .arg(QDir::toNativeSeparators(result.path), saved) +
                                   KeptText(result),
                               Prompter::Icon::Information);
    refresh();
}

// ---- Commands ---------------------------------------------------------------------------------

namespace {

template <class Dialog> void OpenForCurrentGame(AppContext& context) {
    const Game game = context.currentGame ? context.currentGame() : Game::Quake;
    auto* dialog =
        new Dialog(context, game, FindGameFolders(CurrentFolderPlaces(), game), context.mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace

void OpenSaveToGame(AppContext& context) {
    OpenForCurrentGame<SaveToGameDialog>(context);
}

void OpenRestoreBackup(AppContext& context) {
    OpenForCurrentGame<RestoreBackupDialog>(context);
}

} // namespace vr
