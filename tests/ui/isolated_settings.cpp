// Every GUI test program keeps the desktop program's settings in a folder of its own, with the
// first-start question answered "Empty Pages": no test sees the user's settings or leaves its own
// behind, and a start-up asks nothing unless a test wants it to.

#include "preferences.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

struct IsolatedSettings {
    QTemporaryDir folder;
    IsolatedSettings() {
        // Readable by the unprivileged user some tests switch to.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        vr::StoreFirstStartChoice(vr::FirstStartChoice::Empty);
    }
};

const IsolatedSettings kIsolated;

} // namespace
