#include "preferences.h"

#include "paths.h"

#include <QSettings>

namespace vr {

namespace {

// Plain literals: the settings may be read before any static object of this file is made.
constexpr QLatin1String kFirstStart("FirstStart/Pages");
constexpr QLatin1String kLeaveOut("Config/LeaveOutGameValues");

QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(ApplicationName),
                     QLatin1String(ApplicationName));
}

} // namespace

FirstStartChoice StoredFirstStartChoice() {
    const QString value = Store().value(kFirstStart).toString();
    if (value == QLatin1String("game-settings")) return FirstStartChoice::GameSettings;
    if (value == QLatin1String("empty")) return FirstStartChoice::Empty;
    return FirstStartChoice::Unanswered;
}

void StoreFirstStartChoice(FirstStartChoice choice) {
    QSettings store = Store();
    if (choice == FirstStartChoice::Unanswered)
        store.remove(kFirstStart);
    else
        store.setValue(kFirstStart,
                       QLatin1String(choice == FirstStartChoice::GameSettings ? "game-settings" : "empty"));
}

bool StoredLeaveOutGameValues() {
    return Store().value(kLeaveOut, false).toBool();
}

void StoreLeaveOutGameValues(bool leaveOut) {
    Store().setValue(kLeaveOut, leaveOut);
}

} // namespace vr
