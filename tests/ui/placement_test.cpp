// Windows open inside the screen's available area, the preview beside the main window where there
// is room, and pictures are drawn for the screen's pixel ratio. Run on the default offscreen
// screen and, by CTest, on a 1024x768 screen and on a 1280x1024 screen at scale 2.

#include "configpreview.h"
#include "fakeprompter.h"
#include "look.h"
#include "placement.h"
#include "splash.h"
#include "harness.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace vr;

namespace {

QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private:
    FakePrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    void verifyInside(const QWidget* window) {
        const QRect frame = window->frameGeometry();
        QVERIFY2(available().contains(frame), qPrintable(window->objectName() + QLatin1Char(' ') + Text(frame) +
                                                         QStringLiteral(" in ") + Text(available())));
    }

private slots:
    void initTestCase() {
        qInfo("screen %s, scale %g", qPrintable(Text(QGuiApplication::primaryScreen()->geometry())),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }
    void cleanup() { m_window.reset(); }

    void placingBeside_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("ownerAfter");
        QTest::addColumn<QRect>("placed");
        const QSize preview(350, 500);
        QTest::newRow("right") << QRect(10, 50, 500, 420) << preview << QRect(10, 50, 500, 420)
                               << QRect(518, 50, 350, 500);
        QTest::newRow("left") << QRect(500, 50, 500, 420) << preview << QRect(500, 50, 500, 420)
                              << QRect(142, 50, 350, 500);
        QTest::newRow("centred owner moves over") << QRect(262, 174, 500, 420) << preview
                                                  << QRect(166, 174, 500, 420) << QRect(674, 174, 350, 500);
        QTest::newRow("too tall: as tall as the screen, moved up")
            << QRect(10, 300, 500, 420) << QSize(350, 900) << QRect(10, 300, 500, 420) << QRect(518, 0, 350, 768);
        QTest::newRow("owner moved right: more room left")
            << QRect(300, 50, 500, 420) << preview << QRect(358, 50, 500, 420) << QRect(0, 50, 350, 500);
        QTest::newRow("no room at all: inside, at the right")
            << QRect(100, 50, 900, 420) << QSize(300, 400) << QRect(100, 50, 900, 420) << QRect(724, 50, 300, 400);
    }
    void placingBeside() {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QRect, ownerAfter);
        QFETCH(QRect, placed);
        const Beside beside = PlaceBeside(owner, size, QRect(0, 0, 1024, 768), 8);
        QCOMPARE(beside.owner, ownerAfter);
        QCOMPARE(beside.window, placed);
        QVERIFY(QRect(0, 0, 1024, 768).contains(beside.window));
    }

    void keptInside() {
        const QRect area(0, 30, 800, 570);
        QCOMPARE(KeptInside(QRect(700, 500, 200, 200), area), QRect(600, 400, 200, 200));
        QCOMPARE(KeptInside(QRect(-50, 0, 200, 200), area), QRect(0, 30, 200, 200));
        QCOMPARE(KeptInside(QRect(100, 100, 900, 700), area).topLeft(), QPoint(0, 30)); // larger: its corner in
    }

    // The real windows on this screen.
    void everyWindowOpensInsideTheScreen() {
        MainWindow* w = test::OpenShownMainWindow(m_window, m_prompter);
        verifyInside(w);

        w->findChild<QAction*>(QStringLiteral("mnu_view_preview"))->trigger();
        auto* preview = w->findChild<ConfigPreview*>();
        QVERIFY(preview && preview->isVisible());
        verifyInside(preview);
        verifyInside(w); // also where it had to move over
        // Beside it wherever the two fit side by side.
        if (w->frameGeometry().width() + 8 + preview->frameGeometry().width() <= available().width())
            QVERIFY2(!preview->frameGeometry().intersects(w->frameGeometry()),
                     qPrintable(Text(preview->frameGeometry()) + QStringLiteral(" over ") + Text(w->frameGeometry())));
        auto* saveAs = preview->findChild<QWidget*>(QStringLiteral("Cmd_PreviewSaveAs"));
        QVERIFY(available().contains(QRect(saveAs->mapToGlobal(QPoint()), saveAs->size())));
        preview->close();

        for (const char* item : {"mnu_file_save_default", "mnu_edit_Apply_to_all", "mnu_edit_Reset", "mnu_edit_load",
                                 "mnu_file_clear"}) {
            w->findChild<QAction*>(QLatin1String(item))->trigger();
            QWidget* dialog = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window != w) dialog = window;
            QVERIFY2(dialog, item);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            verifyInside(dialog);
            dialog->close();
        }
    }

    void splashOpensInsideTheScreen() {
        SplashWindow splash;
        splash.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        verifyInside(&splash);
    }

    // Pictures are as sharp as the screen: drawn at its pixel ratio.
    void picturesAreDrawnAtThePixelRatio() {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        SplashWindow splash;
        splash.showCentred();
        MainWindow* w = test::OpenShownMainWindow(m_window, m_prompter);
        for (const QLabel* label : {splash.findChild<QLabel*>(QStringLiteral("imgLogo")),
                                    w->findChild<QLabel*>(QStringLiteral("Picture1(0)"))}) {
            QVERIFY(label);
            const QPixmap pixmap = label->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), ratio);
            QCOMPARE(pixmap.size(), (QSizeF(label->size()) * ratio).toSize());
        }
        const QSize title(32, 32);
        QCOMPARE(ProgramIcon().pixmap(title, ratio).size(), (QSizeF(title) * ratio).toSize());
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
