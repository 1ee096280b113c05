#include "startup.h"

#include "firststart.h"
#include "look.h"
#include "mainwindow.h"
#include "splash.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace vr {

namespace {

QString UserTag() {
#ifdef Q_OS_UNIX
    return QString::number(getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

QString InstanceLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("vevaruza-rore-%1.lock").arg(UserTag()));
}

InstanceLock TakeInstanceLock() {
    InstanceLock taken;
#ifdef Q_OS_WIN
    // A named mutex ends with its process: a lock file left by a crash could name a process id
    // that Windows has given to this very program by the next start.
    const QString name = QStringLiteral("Local\\vevaruza-rore-%1").arg(UserTag());
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    const DWORD error = GetLastError();
    if (!mutex) {
        taken.problem =
            QStringLiteral("the mutex %1 could not be created (%2)").arg(name, qt_error_string(int(error)));
    } else if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        taken.otherCopy = true;
    } else {
        taken.mutex.reset(mutex, [](void* handle) { CloseHandle(handle); });
    }
    return taken;
#else
    const QString path = InstanceLockPath();
    auto lock = std::make_unique<QLockFile>(path);
    // A lock left by a copy that died is taken over; a live copy's lock is never stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        taken.lock = std::move(lock);
        return taken;
    }
    // Only an ordinary file that cannot be locked is another copy's lock.
    const QFileInfo info(path);
    if (lock->error() == QLockFile::LockFailedError && info.isFile()) {
        taken.otherCopy = true;
        return taken;
    }
    const QString where = QDir::toNativeSeparators(path);
    if (lock->error() == QLockFile::LockFailedError)
        taken.problem = QStringLiteral("%1 is not a file").arg(where);
    else if (lock->error() == QLockFile::PermissionError)
        taken.problem = QStringLiteral("%1 may not be created").arg(where);
    else
        taken.problem = QStringLiteral("%1 could not be created").arg(where);
    return taken;
#endif
}

Startup::Startup(Prompter& prompter, QString appFolder, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_appFolder(std::move(appFolder)) {}

Startup::~Startup() = default;

bool Startup::begin() {
    m_splash = std::make_unique<SplashWindow>();
    InstanceLock taken = TakeInstanceLock();
    if (taken.otherCopy) {
        m_prompter.message(nullptr, QString::fromLatin1(AlreadyRunningTitle),
                           QCoreApplication::translate("Startup", AlreadyRunningMessage), Prompter::Icon::Information);
        m_splash.reset();
        return false;
    }
    if (!taken.lock && !taken.mutex) qWarning("The single-copy guard is off: %s.", qPrintable(taken.problem));
    m_lock = std::move(taken.lock);
    m_mutex = std::move(taken.mutex);
    connect(m_splash->timer(), &QTimer::timeout, this, &Startup::firstTick);
    m_splash->showCentred();
    m_splash->timer()->start();
    return true;
}

void Startup::firstTick() {
    if (m_ticked) return;
    m_ticked = true;
    QProgressBar* progress = m_splash->progressBar();
    progress->setRange(0, 200);
    progress->setValue(progress->minimum());
    m_splash->setTip(QCoreApplication::translate("Startup", "Loading Controls and Images..."));
    // Each step would otherwise be painted on its own; the bar is drawn once, full.
    progress->setUpdatesEnabled(false);
    for (int position = 0; position <= 200; ++position)
        progress->setValue(position);
    progress->setUpdatesEnabled(true);
    progress->repaint();

    m_main = std::make_unique<MainWindow>(m_prompter);
    m_main->load(m_appFolder, m_splash.get());
    m_main->showCentred();
    ApplyFirstStartChoice(m_main->context());
    // Drawn once the window is up, so that it does not delay it; the dialogs take it too.
    QApplication::setWindowIcon(ProgramIcon());
    emit mainWindowShown();
}

} // namespace vr
