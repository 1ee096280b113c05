#include "commands.h"

namespace vr {

Commands::Commands(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}

// To be written with the dialogs.
void Commands::saveAs() {}
void Commands::openSaveAsDefault() {}
void Commands::openApply() {}
void Commands::openReset() {}
void Commands::openLoad() {}
void Commands::openRemove() {}

} // namespace vr
