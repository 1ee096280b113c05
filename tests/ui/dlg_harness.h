#pragma once

// A main window, four pages, a scripted prompter and a scratch data folder for the command tests.

#include "appcontext.h"
#include "fakeprompter.h"
#include "unprivileged.h"
#include "pagerules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace vr {

struct Harness {
    QTemporaryDir dir;
    QWidget main;
    GamePages pages;
    FakePrompter prompter;
    Game current = Game::Quake;
    AppContext context{pages, folder(), prompter, &main, [this] { return current; }};

    Harness() {
        ApplyInitialSelections(pages);
        pages.duplicateRuleActive = true;
        main.setGeometry(200, 150, 499, 402);
        main.show();
    }
    ~Harness() {
        for (auto& dialog : context.dialogs) delete dialog;
        if (locked) QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

#ifdef Q_OS_LINUX
    // The scratch folder as an administrator's game folder: the user may read it and write the
    // files given to them, but add or delete none.
    void lockFor(const test::TestUser& user, const QStringList& userFiles) {
        for (const QString& name : userFiles)
            QVERIFY(test::GiveTo(user, path(name)));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        locked = true;
    }
#endif
    bool locked = false;

    QString folder() const { return QDir::toNativeSeparators(dir.path()) + QDir::separator(); }
    QString path(const QString& name) const { return folder() + name; }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

} // namespace vr
