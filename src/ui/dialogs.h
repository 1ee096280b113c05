#pragma once

#include "appcontext.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vr {

// "The file "…" could not be saved." and the like, with the system's reason, in one warning box.
void WarnAboutFile(AppContext& context, QWidget* parent, const QString& text);
QString FileProblemText(const QString& path, const QString& verb, const QString& reason);
// What loading the saved defaults could not read, in one box (the first lines of a long list).
void WarnAboutLoadProblems(AppContext& context, QWidget* parent, QStringList problems);

// "Do you wish to overwrite the file?": true for OK.
bool AskOverwrite(AppContext& context, QWidget* parent);

// A small fixed-size tool window of the main window: no close, minimise or maximise box, not in
// the task bar, modeless, deleted when it closes. Esc presses its Cancel button.
class SmallDialog : public QDialog {
    Q_OBJECT
public:
    SmallDialog(AppContext& context, DialogId id, const QString& caption, int clientWidth, int clientHeight);

    // Registers the dialog and shows it centred on the main window, modeless.
    void present();

public slots:
    void reject() override; // Esc: the same as Cancel

protected:
    QLabel* addLabel(const QString& name, const QString& text, Place place);
    QComboBox* addGameList(const QString& name, Place place);
    QPushButton* addButton(const QString& name, const QString& text, Place place);
    void setCancelButton(QPushButton* button);

    // Hands the focus back to the main window and closes.
    void finish();
    Game currentGame() const;

    void closeEvent(QCloseEvent* event) override;

    AppContext& m_context;

private:
    void unregister();
    DialogId m_id;
    QPushButton* m_cancel = nullptr;
};

// Frm_Reset: puts one game's page back to its built-in values.
class ResetDialog : public SmallDialog {
    Q_OBJECT
public:
    explicit ResetDialog(AppContext& context);

private:
    void reset();
    QComboBox* m_games;
};

// Frm_Apply: copies the shared settings of one game onto another.
class ApplyDialog : public SmallDialog {
    Q_OBJECT
public:
    explicit ApplyDialog(AppContext& context);

private:
    void updateApplyButton();
    void apply();
    QComboBox* m_target; // Combo_Apply(0)
    QComboBox* m_source; // Combo_Apply(1)
    QPushButton* m_apply;
};

// Frm_Default: saves one game's page as its Default, Numeric and Alias files.
class DefaultDialog : public SmallDialog {
    Q_OBJECT
public:
    explicit DefaultDialog(AppContext& context);

private:
    void save();
    QComboBox* m_games;
};

// Frm_Load and Frm_Remove: one check box per game whose Default file exists.
class DefaultFilesDialog : public SmallDialog {
    Q_OBJECT
public:
    enum class Action { Load, Remove };
    DefaultFilesDialog(AppContext& context, Action action);

private:
    void run();
    void load();
    void remove();
    Action m_action;
    PerGame<QCheckBox*> m_games{};
    QPushButton* m_run;
};

} // namespace vr
