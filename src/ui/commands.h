#pragma once

#include "appcontext.h"

#include <QObject>

namespace vr {

// The menu commands that act on game pages: Save As, the five modeless dialogs and the standard keys.
class Commands : public QObject {
    Q_OBJECT
public:
    explicit Commands(AppContext& context, QObject* parent = nullptr);

public slots:
    void saveAs();            // File > Save As... (F12)
    void importConfig();      // File > Import Config... (Ctrl+I)
    void openSaveAsDefault(); // File > Save as Default (Ctrl+S): Frm_Default
    void openApply();         // Edit > Apply to All: Frm_Apply
    void openReset();         // Edit > Reset Settings: Frm_Reset
    void openLoad();          // Edit > Load default settings: Frm_Load
    void openRemove();        // Edit > Remove default config: Frm_Remove
    void useStandardKeys();   // Edit > Use Standard Keys, for the selected tab's game
    void useGameOwnSettings(); // Edit > Use Game's Own Settings, for the selected tab's game

private:
    AppContext& m_context;
};

} // namespace vr
