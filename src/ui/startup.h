#pragma once

#include "prompter.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace vr {

class MainWindow;
class SplashWindow;

// Where the per-user lock of a running copy lives (Windows takes a named mutex instead).
QString InstanceLockPath();

// The lock held for the life of a running copy.
struct InstanceLock {
    std::unique_ptr<QLockFile> lock; // null when not taken
    std::shared_ptr<void> mutex;     // Windows: the named mutex held instead
    bool otherCopy = false;          // another copy holds it
    QString problem;                 // why it could not be taken otherwise
};
InstanceLock TakeInstanceLock();

inline constexpr const char* AlreadyRunningMessage = QT_TRANSLATE_NOOP("Startup", "Vevaruza is allready running");
inline constexpr const char* AlreadyRunningTitle = "Duvododoza";

// Start-up in its order: the splash, the second-copy check, then on the splash's first tick the
// progress, the main window's load step and the main window.
class Startup : public QObject {
    Q_OBJECT
public:
    Startup(Prompter& prompter, QString appFolder, QObject* parent = nullptr);
    ~Startup() override;

    // False when another copy runs: the user has been told and nothing else may start. A lock that
    // cannot be taken for another reason is noted on stderr and the program starts unguarded.
    bool begin();

    SplashWindow* splash() const { return m_splash.get(); }
    MainWindow* mainWindow() const { return m_main.get(); }

signals:
    void mainWindowShown();

private:
    void firstTick();

    Prompter& m_prompter;
    QString m_appFolder;
    std::unique_ptr<QLockFile> m_lock;
    std::shared_ptr<void> m_mutex;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
    bool m_ticked = false;
};

} // namespace vr
