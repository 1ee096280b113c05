#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace vr {

// Everything the windows ask the user through a modal box or the file dialog goes through here,
// so that tests can answer instead of a person.
class Prompter {
public:
    virtual ~Prompter() = default;

    enum class Icon { None, Information, Warning };

    // A message box with an OK button.
    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::None) = 0;

    // A message box with OK (the default) and Cancel; true for OK.
    virtual bool okCancel(QWidget* parent, const QString& title, const QString& text) = 0;

    // A question with its own buttons: the first is the default, the last is what Esc and the
    // close box choose. Returns the position of the button chosen.
    virtual int choose(QWidget* parent, const QString& title, const QString& text,
                       const QStringList& buttons) {
        return okCancel(parent, title, text) ? 0 : static_cast<int>(buttons.size()) - 1;
    }

    // The file dialog, titled "Save Config as...", with an empty folder and name each time and the
    // config-file filter. An empty path means the user cancelled.
    struct FileChoice {
        QString path;  // the full path, exactly as chosen
        QString title; // the file name without its folder
    };
    virtual FileChoice openFile(QWidget* parent) = 0;
    virtual FileChoice saveFile(QWidget* parent) = 0;

    // The same dialogs for a game's config (Import Config, Save As): the side bar also lists the
    // games' config folders found on this machine. Save As starts in the folder of `suggested`
    // with its file name filled in (a bare name: in the dialog's own folder).
    virtual FileChoice openConfig(QWidget* parent) { return openFile(parent); }
    virtual FileChoice saveConfig(QWidget* parent, const QString& suggested) {
        Q_UNUSED(suggested);
        return saveFile(parent);
    }
    // The file dialog for a PNG picture, offering `suggestedName`; the chosen path, empty when
    // cancelled (as here: only the real prompter asks).
    virtual QString savePicture(QWidget* parent, const QString& suggestedName) {
        (void)parent;
        (void)suggestedName;
        return {};
    }
    // A folder chosen in the folder dialog, starting at `start`; empty when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& start) {
        Q_UNUSED(parent) Q_UNUSED(start) return {};
    }
};

// The real boxes and the real file dialog.
class WidgetPrompter : public Prompter {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::None) override;
    bool okCancel(QWidget* parent, const QString& title, const QString& text) override;
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QStringList& buttons) override;
    FileChoice openFile(QWidget* parent) override;
    FileChoice saveFile(QWidget* parent) override;
    FileChoice openConfig(QWidget* parent) override;
    FileChoice saveConfig(QWidget* parent, const QString& suggested) override;
    QString savePicture(QWidget* parent, const QString& suggestedName) override;
    QString chooseFolder(QWidget* parent, const QString& start) override;
};

inline constexpr const char* FileDialogTitle = QT_TRANSLATE_NOOP("FileDialog", "Save Config as...");
inline constexpr const char* ConfigFilter = QT_TRANSLATE_NOOP("FileDialog", "Config file (*.CFG)");
inline constexpr const char* AllFilesFilter = QT_TRANSLATE_NOOP("FileDialog", "All Files (*.*)");
inline constexpr const char* ImportDialogTitle = QT_TRANSLATE_NOOP("FileDialog", "Import Config");

enum class FileDialogMode { Open, Save };

// Sets up a fresh file dialog the way every file command shows it: the title, no folder or name
// chosen, the two filters, no overwrite question of its own. The config filter matches names
// regardless of case (x.cfg, X.CFG) and "All Files" lists every file, with or without a dot.
void PrepareFileDialog(QFileDialog& dialog, FileDialogMode mode);

// Adds the games' config folders that exist under `home` (and in the usual Steam libraries) to
// the dialog's side bar, after its own entries.
void AddGameFolders(QFileDialog& dialog, const QString& home);

} // namespace vr
