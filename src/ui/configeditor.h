#pragma once

#include "appcontext.h"

#include <QGroupBox>

#include <memory>

class QFile;
class QLabel;
class QPlainTextEdit;
class QTimer;

namespace vr {

// The text beside "Filename:" for a file title: the first character upper-cased, the rest
// lower-cased, each part without leading and trailing blanks (AUTOEXEC.CFG -> Autoexec.cfg).
QString FileTitleCaption(const QString& title);

// Configs are a few kilobytes; a larger file than this is refused, which keeps the memory a file
// takes under four times its size.
inline constexpr qint64 kEditorSizeLimit = 16 * 1024 * 1024;

// Frame_Editor: a plain-text editor shown in place of the game tabs. It starts hidden, shows
// itself when a file is opened and hides itself on Close; the main window follows its signals.
class ConfigEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit ConfigEditor(AppContext& context, QWidget* parent = nullptr);
    ~ConfigEditor() override;

    // Shows the file, read as windows-1252 text; false (and nothing changed) when it cannot be read
    // or is larger than kEditorSizeLimit. A large file shows its beginning at once and the rest
    // follows in slices while the window stays usable; Save waits for the rest, Close drops it.
    bool openInEditor(const QString& path, const QString& title);
    bool isFilling() const { return m_source != nullptr; }

    // The text was edited since it was opened or saved.
    bool isModified() const;
    // Before `action` ("you exit") drops an edited text: asks Save / Discard / Cancel. True when
    // the action may go on.
    bool mayDropText(const QString& action);

public slots:
    void openFile();    // File > Open File (Ctrl+O) and the editor's own Open button
    void closeEditor(); // Cmd_Editor(1): asks first when the text was edited
    bool saveFile();    // Cmd_Editor(2): always asks for a name; true when saved

signals:
    void editorOpened(); // the main window hides the tabs and disables the page commands
    void editorClosed(); // ... and undoes that

private:
    void fillSlice();
    bool insertSlice(QFile& file);
    void completeFill();
    void stopFill();

    AppContext& m_context;
    QPlainTextEdit* m_text;
    QLabel* m_title;
    QTimer* m_fill;
    std::unique_ptr<QFile> m_source; // the file still being filled in, read a slice at a time
    qint64 m_read = 0;
};

} // namespace vr
