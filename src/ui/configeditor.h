#pragma once

#include "appcontext.h"

#include <QGroupBox>

namespace vr {

// Frame_Editor: a plain-text editor shown in place of the game tabs.
class ConfigEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit ConfigEditor(AppContext& context, QWidget* parent = nullptr);

public slots:
    void openFile(); // File > Open File (Ctrl+O) and the editor's own Open button

signals:
    void editorOpened(); // the main window hides the tabs and disables the page commands
    void editorClosed(); // ... and undoes that

private:
    AppContext& m_context;
};

} // namespace vr
