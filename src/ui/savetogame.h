#pragma once

// File > Save to Game... and File > Restore Backup...: the config written straight into a game
// folder, the file it replaces kept as a dated backup, and a backup put back.

#include "appcontext.h"
#include "gamefolders.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vr {

// Frm_SaveToGame: the game's folders found (the one saved into last selected), the file to
// write, and Save.
class SaveToGameDialog : public QDialog {
    Q_OBJECT
public:
    SaveToGameDialog(AppContext& context, Game game, const QList<GameFolder>& found,
                     QWidget* parent = nullptr);

    QString folder() const;   // the selected folder; empty when none
    QString fileName() const; // autoexec.cfg or the name typed

public slots:
    void save();
    void chooseOtherFolder();

private:
    void addFolder(const QString& path, const QString& label);
    void update();

    AppContext& m_context;
    Game m_game;
    QListWidget* m_folders;
    QRadioButton* m_autoexec;
    QRadioButton* m_other;
    QLineEdit* m_name;
    QLabel* m_exec;
    QPushButton* m_save;
};

// Frm_RestoreBackup: the backups of the game's file in a folder, newest first, with their dates,
// sizes and text; Restore puts one back.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    RestoreBackupDialog(AppContext& context, Game game, const QList<GameFolder>& found,
                        QWidget* parent = nullptr);

public slots:
    void restore();
    void chooseOtherFolder();
    void refresh();

private:
    void showPreview();
    QString folder() const;

    AppContext& m_context;
    Game m_game;
    QComboBox* m_folders;
    QLineEdit* m_name;
    QTreeWidget* m_backups;
    QPlainTextEdit* m_preview;
    QLabel* m_empty;
    QPushButton* m_restore;
};

// The dialogs for the selected tab's game, over the main window, with this machine's folders.
void OpenSaveToGame(AppContext& context);
void OpenRestoreBackup(AppContext& context);

} // namespace vr
