#include "configeditor.h"

namespace vr {

ConfigEditor::ConfigEditor(AppContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral(" Config-Editor: "), parent), m_context(context) {
    setObjectName(QStringLiteral("Frame_Editor"));
}

// To be written with the editor.
void ConfigEditor::openFile() {}

} // namespace vr
