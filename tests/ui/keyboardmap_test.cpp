// View > Keyboard Map: the map of the selected tab's game, binding by a click, following the pages.

#include "configpreview.h"
#include "fakeprompter.h"
#include "keyboardmap.h"
#include "mainwindow.h"
#include "harness.h"
#include "pagerules.h"
#include "quakeids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace vr;

namespace {

int PlaceOf(const char* entry) {
    const auto places = KeyPlaces();
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i].entry && !places[i].twin && QLatin1String(places[i].entry) == QLatin1String(entry))
            return static_cast<int>(i);
    qWarning("no place for %s", entry);
    return -1;
}

// Paint events a widget has had.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// What the next menu that opens offered, and a click on the entry `choice` in it (none: Esc).
struct MenuAnswer {
    QStringList entries;
    QStringList headers; // the entries that cannot be chosen
    bool opened = false;
};

std::shared_ptr<MenuAnswer> AnswerNextMenu(const QString& choice) {
    auto answer = std::make_shared<MenuAnswer>();
    auto poll = std::make_shared<std::function<void(int)>>();
    // Only the pending timer holds the poll, so it goes when polling ends.
    const std::weak_ptr<std::function<void(int)>> self = poll;
    *poll = [answer, choice, self](int triesLeft) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) {
            if (const auto again = self.lock(); again && triesLeft > 0)
                QTimer::singleShot(10, [again, triesLeft] { (*again)(triesLeft - 1); });
            return;
        }
        answer->opened = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            answer->entries << action->text();
            if (!action->isEnabled()) answer->headers << action->text();
            if (action->text() == choice && action->isEnabled()) chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            QTest::keyClick(menu, Qt::Key_Escape);
    };
    QTimer::singleShot(0, [poll] { (*poll)(100); });
    return answer;
}

} // namespace

class KeyboardMapTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_files;
    FakePrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* openShown() {
        m_prompter = FakePrompter();
        return test::OpenShownMainWindow(m_window, m_prompter);
    }
    KeyboardMap* openMap() {
        m_window->findChild<QAction*>(QStringLiteral("mnu_view_keyboard_map"))->trigger();
        auto* map = m_window->findChild<KeyboardMap*>();
        if (map) {
            map->resize(1280, 520);
            if (!QTest::qWaitForWindowExposed(map)) qWarning("map not shown");
        }
        return map;
    }
    QTabWidget* tabs() const { return m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game")); }
    GameSettings& page(Game game) { return m_window->pages().page(game); }
    template <Game G> Page<G>& page() { return m_window->pages().page<G>(); }
    QComboBox* slotBox(Game game, int slot) {
        return m_window->findChild<QComboBox*>(QString::fromLatin1(GameDefOf(game).bindingArray) +
                                               QStringLiteral("(%1)").arg(slot));
    }
    // A click on a key of the map, and the menu answered with `choice`.
    std::shared_ptr<MenuAnswer> clickKey(KeyboardMap* map, const char* entry, const QString& choice) {
        auto answer = AnswerNextMenu(choice);
        const QPoint at = map->view()->placeRect(PlaceOf(entry)).center().toPoint();
        QTest::mouseClick(map->view(), Qt::LeftButton, {}, at);
        QTest::qWait(20);
        return answer;
    }
    // The colour of a cap beside its text.
    static QColor capColour(const QImage& image, KeyboardMapView* view, const char* entry) {
        const QRectF r = view->placeRect(PlaceOf(entry));
        return image.pixelColor(QPointF(r.left() + 3, r.center().y()).toPoint());
    }

private slots:
    void cleanup() { m_window.reset(); }

    void opensFromTheViewMenuAndFollowsTheTab() {
        openShown();
        QAction* action = m_window->findChild<QAction*>(QStringLiteral("mnu_view_keyboard_map"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Keyboard &Map"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        tabs()->setCurrentIndex(GameIndex(Game::HalfLife));
        QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier);
        auto* map = m_window->findChild<KeyboardMap*>();
        QVERIFY(map);
        QTRY_VERIFY(map->isVisible());
        QCOMPARE(map->windowTitle(), QStringLiteral("Keyboard Map"));
        QCOMPARE(map->parentWidget(), m_window.get());
        QVERIFY(!map->isModal());
        QCOMPARE(map->game(), Game::HalfLife);

        tabs()->setCurrentIndex(GameIndex(Game::Quake2));
        QCOMPARE(map->game(), Game::Quake2);
        action->trigger(); // one map
        QCOMPARE(m_window->findChildren<KeyboardMap*>().size(), 1);

        // The main window keeps working while it is open, and closing the program closes it.
        QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(m_window->findChild<ConfigPreview*>());
        const QPointer<KeyboardMap> guard(map);
        m_window->shutDown();
        QTRY_VERIFY(!guard);
    }

    // A real click on a key and on an entry of its menu binds the key; the pages, the preview
    // and the map agree right away.
    void clickingAKeyBindsIt() {
        openShown();
        m_window->openPreview();
        KeyboardMap* map = openMap();
        const auto answer = clickKey(map, "Caps Lock", QStringLiteral("Jump/Swim up"));
        QVERIFY(answer->opened);
        QCOMPARE(page<Game::Quake>().binding(q1::Slot::Jump), KeyIndex("Caps Lock"));
        QCOMPARE(slotBox(Game::Quake, IndexOf(q1::Slot::Jump))->currentText(), QStringLiteral("Caps Lock"));
        QVERIFY(m_window->findChild<ConfigPreview*>()->text().contains(
            QStringLiteral("bind \"CAPSLOCK\" \"+jump\"")));
        QVERIFY(m_prompter.messages.empty());

        // The menu: "(none)" and the game's actions under their panes' names.
        QCOMPARE(answer->entries.value(0), QStringLiteral("Caps Lock binds:"));
        QCOMPARE(answer->entries.value(1), QStringLiteral("(none)"));
        QCOMPARE(answer->headers, (QStringList{"Caps Lock binds:", "Controls", "Multiplay"}));
        QCOMPARE(answer->entries.size(), 2 + 2 + IndexOf(q1::Slot::Count));
        QVERIFY(answer->entries.indexOf(QStringLiteral("Multiplay")) <
                answer->entries.indexOf(QStringLiteral("Show scores")));

        // Half-Life lists its two controls pages, second after first.
        tabs()->setCurrentIndex(GameIndex(Game::HalfLife));
        const auto hl = clickKey(map, "Mouse5", QStringLiteral("Flashlight"));
        QCOMPARE(hl->headers, (QStringList{"Mouse5 binds:", "Controls 1", "Controls 2"}));
        QCOMPARE(page<Game::HalfLife>().binding(hl::Slot::Flashlight), KeyIndex("Mouse5"));
        QVERIFY(m_window->findChild<ConfigPreview*>()->text().contains(
            QStringLiteral("bind \"MOUSE5\" \"impulse 100\"")));
    }

    // The map binds through the duplicate-key rule, as "Press a Key" does.
    // A key another action holds: Swap, Replace or Cancel, as the key prompt asks.
    void aKeyTakenElsewhereAsksSwapReplaceOrCancel() {
        openShown();
        KeyboardMap* map = openMap();
        auto& quake = page<Game::Quake>();
        const int mouse1 = KeyIndex("Mouse1"), space = KeyIndex("Space");
        const auto start = [&] {
            quake.setBinding(q1::Slot::Attack, mouse1);
            quake.setBinding(q1::Slot::Jump, space);
            m_prompter.choices.clear();
        };
        struct Case {
            int answer;
            int attack, jump;
        } cases[] = {{2, mouse1, space}, {0, space, mouse1}, {1, kKeyNoneEntry, mouse1}};
        for (const Case& c : cases) {
            start();
            m_prompter.chooseAnswers = {c.answer};
            clickKey(map, "Mouse1", QStringLiteral("Jump/Swim up"));
            QCOMPARE(m_prompter.choices.size(), size_t(1));
            QCOMPARE(m_prompter.choices[0].size(), 3);
            QCOMPARE(quake.binding(q1::Slot::Attack), c.attack);
            QCOMPARE(quake.binding(q1::Slot::Jump), c.jump);
        }
        QVERIFY(m_prompter.messages.back().text.startsWith(QStringLiteral("\"Mouse1\" is already bound to Attack.")));

        // The slot that holds it already: nothing to change, nothing to ask.
        start();
        clickKey(map, "Mouse1", QStringLiteral("Attack"));
        QCOMPARE(quake.binding(q1::Slot::Attack), mouse1);
        QVERIFY(m_prompter.choices.empty());
    }

    void noneUnbindsAndGreyedKeysOpenNoMenu() {
        openShown();
        KeyboardMap* map = openMap();
        page<Game::Quake>().setBinding(q1::Slot::Attack, KeyIndex("End"));
        clickKey(map, "End", QStringLiteral("(none)"));
        QCOMPARE(page<Game::Quake>().binding(q1::Slot::Attack), kKeyNoneEntry);

        // Esc cancels the menu.
        page<Game::Quake>().setBinding(q1::Slot::Run, KeyIndex("End"));
        const auto cancelled = clickKey(map, "End", QString());
        QVERIFY(cancelled->opened);
        QCOMPARE(page<Game::Quake>().binding(q1::Slot::Run), KeyIndex("End"));

        // Quake II has no Scroll Lock.
        tabs()->setCurrentIndex(GameIndex(Game::Quake2));
        const PageValues values = page(Game::Quake2).values();
        const auto greyed = clickKey(map, "Scroll Lock", QStringLiteral("Attack"));
        QTest::qWait(100);
        QVERIFY(!greyed->opened);
        QCOMPARE(page(Game::Quake2).values(), values);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // Every change of the page is drawn: an edit in a slot, a reset, another tab.
    void followsEditsResetsAndTabs() {
        openShown();
        KeyboardMap* map = openMap();
        KeyboardMapView* view = map->view();
        PaintCounter paints(view);
        const QImage blank = view->grab().toImage();
        const QColor free = capColour(blank, view, "W");
        const QColor greyed = capColour(blank, view, "Print Screen"); // Quake has none
        QVERIFY(free != greyed);

        test::ChooseEntry(slotBox(Game::Quake, IndexOf(q1::Slot::Forward)), KeyIndex("W"));
        QTRY_VERIFY(paints.count > 0);
        QImage image = view->grab().toImage();
        const QColor controls = capColour(image, view, "W");
        QVERIFY(controls != free && controls != greyed);
        QVERIFY(view->toolTipText(PlaceOf("W")).contains(QStringLiteral("Walk forward: +forward")));

        page<Game::Quake>().setBinding(q1::Slot::ShowScores, KeyIndex("TAB"));
        image = view->grab().toImage();
        QVERIFY(capColour(image, view, "TAB") != controls); // another pane, another colour
        QVERIFY(capColour(image, view, "TAB") != free);

        paints.count = 0;
        ResetGameSettings(m_window->pages(), Game::Quake);
        QTRY_VERIFY(paints.count > 0);
        image = view->grab().toImage();
        QCOMPARE(capColour(image, view, "W"), free);
        QCOMPARE(capColour(image, view, "TAB"), free);

        page<Game::Quake3>().setBinding(q3::Slot::Attack, KeyIndex("Print Screen"));
        paints.count = 0;
        tabs()->setCurrentIndex(GameIndex(Game::Quake3));
        QTRY_VERIFY(paints.count > 0);
        image = view->grab().toImage();
        QCOMPARE(capColour(image, view, "Print Screen"), controls);

        // A key bound twice is marked: its edge is drawn in another colour.
        page<Game::Quake3>().setBinding(q3::Slot::Zoom, KeyIndex("Print Screen"));
        image = view->grab().toImage();
        const QRectF cap = view->placeRect(PlaceOf("Print Screen"));
        const QRectF single = view->placeRect(PlaceOf("Mouse1"));
        QVERIFY(image.pixelColor(QPointF(cap.center().x(), cap.bottom() - 0.5).toPoint()) !=
                image.pixelColor(QPointF(single.center().x(), single.bottom() - 0.5).toPoint()));
        QVERIFY(view->toolTipText(PlaceOf("Print Screen")).contains(QStringLiteral("Bound twice")));
    }

    void hoveringShowsTheActionsAndTheirCommands() {
        openShown();
        KeyboardMap* map = openMap();
        KeyboardMapView* view = map->view();
        page<Game::Quake>().setBinding(q1::Slot::Attack, KeyIndex("Mouse1"));
        const QRectF mouse1 = view->placeRect(PlaceOf("Mouse1"));
        QHelpEvent hover(QEvent::ToolTip, mouse1.center().toPoint(),
                         view->mapToGlobal(mouse1.center().toPoint()));
        QApplication::sendEvent(view, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Mouse1 (MOUSE1)\nAttack: +attack"));
        QToolTip::hideText();

        QCOMPARE(view->toolTipText(PlaceOf("Mouse4")), QStringLiteral("Mouse4 (MOUSE4)\nNot bound"));
        tabs()->setCurrentIndex(GameIndex(Game::HalfLife));
        QCOMPARE(view->toolTipText(PlaceOf("Num Lock")),
                 QStringLiteral("Num Lock\nHalf-Life cannot bind this key."));
        QCOMPARE(view->toolTipText(0), QStringLiteral("Esc\nNo game binds this key."));
    }

    void savePictureWritesAPngNamedAfterTheGame() {
        openShown();
        tabs()->setCurrentIndex(GameIndex(Game::Quake2));
        KeyboardMap* map = openMap();
        const QString path = m_files.filePath(QStringLiteral("map.png"));
        m_prompter.fileAnswers.push_back({path, QStringLiteral("map.png")});
        map->findChild<QPushButton*>(QStringLiteral("Cmd_KeyboardMapSave"))->click();
        QCOMPARE(m_prompter.pictureName, QStringLiteral("Quake II keyboard map.png"));
        QImage saved;
        QVERIFY(saved.load(path, "PNG"));
        QCOMPARE(saved.size(), map->view()->size() * map->view()->devicePixelRatioF());
        QVERIFY(m_prompter.messages.empty());

        // Cancelled: nothing written, nothing said; a folder that is not there: said.
        map->savePicture();
        QVERIFY(m_prompter.messages.empty());
        m_prompter.fileAnswers.push_back({m_files.filePath(QStringLiteral("no/such/map.png")), {}});
        map->savePicture();
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(m_prompter.messages[0].icon, Prompter::Icon::Warning);
        QVERIFY(m_prompter.messages[0].text.contains(QStringLiteral("could not be saved")));
    }

    // Caps scale with the view and stay inside it; a picture at twice the pixels is the same map.
    void scalesWithTheWindowAndThePixelRatio() {
        openShown();
        KeyboardMap* map = openMap();
        KeyboardMapView* view = map->view();
        const int space = PlaceOf("Space");
        view->resize(1280, 480);
        const QRectF large = view->placeRect(space);
        view->resize(640, 240);
        const QRectF small = view->placeRect(space);
        QVERIFY(qAbs(large.width() / small.width() - 2.0) < 0.05);
        for (const QSize size : {QSize(1280, 480), QSize(700, 500), QSize(1600, 300)}) {
            view->resize(size);
            for (int place = 0; place < static_cast<int>(KeyPlaces().size()); ++place)
                QVERIFY(view->rect().contains(view->placeRect(place).toAlignedRect()));
        }
        view->resize(640, 240);
        page<Game::Quake>().setBinding(q1::Slot::Attack, KeyIndex("Space"));
        const QImage one = view->picture(QSize(640, 240), 1);
        const QImage two = view->picture(QSize(640, 240), 2);
        QCOMPARE(two.size(), QSize(1280, 480));
        const QPointF at(view->placeRect(space).left() + 3,
                         view->placeRect(space).center().y());
        QCOMPARE(two.pixelColor((at * 2).toPoint()), one.pixelColor(at.toPoint()));
    }
};

QTEST_MAIN(KeyboardMapTest)
#include "keyboardmap_test.moc"
