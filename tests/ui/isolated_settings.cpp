// Every GUI test program keeps the desktop program's settings in a folder of its own, with the
// first-start question answered "Empty Pages": no test sees the user's settings or leaves its own
// behind, and a start-up asks nothing unless a test wants it to.

#include "preferences.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

struct IsolatedSettings {
    QTemporaryDir folder;
    IsolatedSettings() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        vr::StoreFirstStartChoice(vr::FirstStartChoice::Empty);
    }
};

const IsolatedSettings kIsolated;

} // namespace
