#pragma once

#include "appcontext.h"

#include <QGroupBox>

class QLabel;
class QPlainTextEdit;

namespace vr {

// The text beside "Filename:" for a file title: the first character upper-cased, the rest
// lower-cased, each part without leading and trailing blanks (AUTOEXEC.CFG -> Autoexec.cfg).
QString FileTitleCaption(const QString& title);

// Frame_Editor: a plain-text editor shown in place of the game tabs. It starts hidden, shows
// itself when a file is opened and hides itself on Close; the main window follows its signals.
class ConfigEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit ConfigEditor(AppContext& context, QWidget* parent = nullptr);

    // Shows the file, read as windows-1252 text; false (and nothing changed) when it cannot be read.
    bool openInEditor(const QString& path, const QString& title);

public slots:
    void openFile();    // File > Open File (Ctrl+O) and the editor's own Open button
    void closeEditor(); // Cmd_Editor(1): drops the text unsaved
    void saveFile();    // Cmd_Editor(2): always asks for a name

signals:
    void editorOpened(); // the main window hides the tabs and disables the page commands
    void editorClosed(); // ... and undoes that

private:
    AppContext& m_context;
    QPlainTextEdit* m_text;
    QLabel* m_title;
};

} // namespace vr
