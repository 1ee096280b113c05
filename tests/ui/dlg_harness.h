#pragma once

// A main window, four pages, a scripted prompter and a scratch data folder for the command tests.

#include "appcontext.h"
#include "fakeprompter.h"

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
    }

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
