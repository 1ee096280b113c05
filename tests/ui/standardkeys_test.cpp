// Edit > Use Standard Keys and the alias snippets, through the real main window.

#include "fakeprompter.h"
#include "harness.h"
#include "gamepage.h"
#include "layouts.h"
#include "mainwindow.h"
#include "snippets.h"
#include "quake2ids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vr;

namespace {

// Returns the index of the first setting of the given kind in the page definition, or -1 when the
// page has none.
int SettingOfKind(const GameSettings& page, Kind kind) {
    const auto& settings = page.def().settings;
    for (int s = 0; s < static_cast<int>(settings.size()); ++s)
        if (settings[s].kind == kind) return s;
    return -1;
}

// Every slot bound (some keys twice, as loaded defaults may leave them), a name, a list choice and
// alias text: values the layout must leave alone.
void Scribble(GameSettings& page) {
    // With 22 + slot % 30, slots 1 and 31 both get 23, so a page with more than 30 slots ends up
    // with some keys bound twice.
    for (int slot = 0; slot < page.slotCount(); ++slot)
        page.setBinding(slot, 22 + slot % 30);
    page.setText(SettingOfKind(page, Kind::Text), QStringLiteral("Ranger"));
    page.setListPosition(SettingOfKind(page, Kind::List), 1);
    page.setText(SettingOfKind(page, Kind::Alias), QStringLiteral("alias x \"fov 90\""));
}

QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    return texts;
}

QStringList Descriptions(Game game) {
    QStringList texts;
    for (const Snippet& snippet : SnippetsOf(game))
        texts << QLatin1String(snippet.description);
    return texts;
}

// Answers the next modal message box by pressing `button`, noting its title and text.
struct BoxAnswer {
    QString title, text;
    QMessageBox::StandardButtons buttons;
    void arm(QMessageBox::StandardButton button) {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [this, timer, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            timer->deleteLater();
            box->button(button)->click();
        });
        timer->start();
    }
};

} // namespace

class StandardKeysTest : public QObject {
    Q_OBJECT

private:
    // Reused by every test and replaced in cleanup().
    FakePrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    // Stores the window in m_window; openShown also shows it.
    MainWindow* open(Prompter& prompter) { return test::OpenMainWindow(m_window, prompter); }
    MainWindow* openShown(Prompter& prompter) { return test::OpenShownMainWindow(m_window, prompter); }
    QMenu* editMenu() { return m_window->findChild<QMenu*>(QStringLiteral("mnu_edit")); }
    QMenu* snippetMenu() { return m_window->findChild<QMenu*>(QStringLiteral("mnu_edit_snippets")); }
    void selectTab(Game game) {
        m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(game));
    }
    // What the Edit menu shows when it opens.
    void openEditMenu() { QMetaObject::invokeMethod(editMenu(), "aboutToShow"); }
    // Finds the text box whose object name is the name of the page's alias setting.
    QPlainTextEdit* aliasBox(Game game) {
        const GameSettings& page = m_window->pages().page(game);
        return m_window->findChild<QPlainTextEdit*>(
            QLatin1String(page.def().settings[SettingOfKind(page, Kind::Alias)].name));
    }

private slots:
    void cleanup() {
        // The window, which was opened with m_prompter, is destroyed before the prompter is
        // replaced.
        m_window.reset();
        m_prompter = FakePrompter();
    }

    void editMenuKeepsItsItemsThenTheNewOnes() {
        open(m_prompter);
        QStringList names;
        for (QAction* action : editMenu()->actions())
            names << (action->menu() ? action->menu()->objectName() : action->objectName());
        QCOMPARE(names, QStringList({"mnu_edit_Apply_to_all", "mnu_edit_Reset", "mnu_blank2", "mnu_edit_load",
                                     "mnu_file_clear", "mnu_blank3", "mnu_edit_standard_keys",
                                     "mnu_edit_game_settings", "mnu_edit_snippets", "mnu_blank4",
                                     "mnu_edit_leave_out", "mnu_blank_undo", "mnu_edit_undo", "mnu_edit_redo"}));
        // Index 5 is mnu_blank3.
        QVERIFY(editMenu()->actions()[5]->isSeparator());
        QCOMPARE(m_window->findChild<QAction*>(QStringLiteral("mnu_edit_standard_keys"))->text(),
                 QStringLiteral("Use &Standard Keys"));
        QCOMPARE(snippetMenu()->title(), QStringLiteral("Insert Snippet"));
    }

    void standardKeysAskFirst_data() {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("name");
        QTest::newRow("Quake") << Game::Quake << "Quake";
        QTest::newRow("Quake II") << Game::Quake2 << "Quake II";
        QTest::newRow("Half-Life") << Game::HalfLife << "Half-Life";
        QTest::newRow("Quake III Arena") << Game::Quake3 << "Quake III Arena";
    }
    void standardKeysAskFirst() {
        QFETCH(Game, game);
        QFETCH(QString, name);
        MainWindow* w = openShown(m_prompter);
        selectTab(game);
        GamePages& pages = w->pages();
        PerGame<PageValues> before;
        // Every page is filled and recorded, so any change to a game other than the selected one
        // shows up.
        for (const Game g : kAllGames) {
            Scribble(pages.page(g));
            before[g] = pages.page(g).values();
        }
        // A slot with the focus: leaving it afterwards runs the duplicate-key rule on its new key.
        const QString array = QLatin1String(pages.page(game).def().bindingArray);
        auto* first = w->findChild<QComboBox*>(array + QStringLiteral("(0)"));
        first->setFocus();
        auto* action = w->findChild<QAction*>(QStringLiteral("mnu_edit_standard_keys"));

        // Cancelled: the question is asked, but no page changes.
        m_prompter.okCancelAnswers = {false};
        action->trigger();
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(m_prompter.messages[0].title, QStringLiteral("Vevaruza Rore"));
        QCOMPARE(m_prompter.messages[0].text,
                 QStringLiteral("Replace the keys of %1 with the standard layout?").arg(name));
        for (const Game g : kAllGames)
            QVERIFY(pages.page(g).values() == before[g]);

        m_prompter.okCancelAnswers = {true};
        action->trigger();
        QCOMPARE(m_prompter.messages.size(), size_t(2));
        QCOMPARE(m_prompter.messages[1].text, m_prompter.messages[0].text);
        for (const Game g : kAllGames) {
            const PageValues& after = pages.page(g).values();
            // Only the selected game's bindings change; its settings, dependent entries and the
            // other games stay as they were.
            QVERIFY(after.settings == before[g].settings);
            QCOMPARE(after.dependentEntries, before[g].dependentEntries);
            if (g != game) QCOMPARE(after.bindings, before[g].bindings);
        }
        const GameSettings& page = pages.page(game);
        for (int slot = 0; slot < page.slotCount(); ++slot) {
            // Both the stored binding and the slot's combo box show the standard key.
            QCOMPARE(page.binding(slot), StandardKeyFor(game, slot));
            auto* box = w->findChild<QComboBox*>(array + QStringLiteral("(%1)").arg(slot));
            QCOMPARE(box->currentIndex(), StandardKeyFor(game, slot));
        }
        QVERIFY(pages.duplicateRuleActive);

        // Leaving slots now finds no key twice.
        w->findChild<QComboBox*>(array + QStringLiteral("(1)"))->setFocus();
        w->findChild<QComboBox*>(array + QStringLiteral("(2)"))->setFocus();
        QCOMPARE(m_prompter.messages.size(), size_t(2));
    }

    void standardKeysThroughTheRealQuestion() {
        WidgetPrompter prompter;
        MainWindow* w = openShown(prompter);
        selectTab(Game::Quake2);
        auto& page = w->pages().page<Game::Quake2>();
        const PageValues before = page.values();
        auto* action = w->findChild<QAction*>(QStringLiteral("mnu_edit_standard_keys"));

        BoxAnswer cancel;
        // Armed before trigger(), because trigger() blocks in the box.
        cancel.arm(QMessageBox::Cancel);
        action->trigger();
        QCOMPARE(cancel.title, QStringLiteral("Vevaruza Rore"));
        QCOMPARE(cancel.text, QStringLiteral("Replace the keys of Quake II with the standard layout?"));
        QCOMPARE(cancel.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(page.values() == before);

        BoxAnswer ok;
        ok.arm(QMessageBox::Ok);
        action->trigger();
        QCOMPARE(page.binding(IndexOf(q2::Slot::Forward)), StandardKeyFor(Game::Quake2, IndexOf(q2::Slot::Forward)));
        // The combo box Combo_Q2Control(2) shows the text "W".
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("Combo_Q2Control(2)"))->currentText(),
                 QStringLiteral("W"));
    }

    void editMenuSnippetsFollowTheAliasPane() {
        MainWindow* w = open(m_prompter);
        // The snippet menu is updated in aboutToShow, so that signal is invoked before each check.
        openEditMenu();
        // Disabled while the alias pane is not showing.
        QVERIFY(!snippetMenu()->isEnabled());

        w->gamePage(Game::Quake)->showPane(Pane::Alias);
        openEditMenu();
        QVERIFY(snippetMenu()->isEnabled());
        QCOMPARE(Texts(snippetMenu()->actions()), Descriptions(Game::Quake));

        selectTab(Game::Quake3);
        openEditMenu();
        QVERIFY(!snippetMenu()->isEnabled());
        w->gamePage(Game::Quake3)->showPane(Pane::Alias);
        openEditMenu();
        QVERIFY(snippetMenu()->isEnabled());
        QCOMPARE(Texts(snippetMenu()->actions()), Descriptions(Game::Quake3));

        // Inside a line: the snippet goes on lines of its own after it.
        QPlainTextEdit* box = aliasBox(Game::Quake3);
        QTextCursor cursor = box->textCursor();
        // Position 2 is inside the first line, "//Alias".
        cursor.setPosition(2);
        box->setTextCursor(cursor);
        snippetMenu()->actions()[1]->trigger();
        const QString snippet = SnippetText(SnippetsOf(Game::Quake3)[1]);
        const QString expected = QStringLiteral("//Alias\n") + snippet;
        QCOMPARE(box->toPlainText(), expected);
        QCOMPARE(w->pages().page<Game::Quake3>().text(q3::Alias), expected);
        // 8 is the length of "//Alias\n", so the cursor ends right after the inserted snippet.
        QCOMPARE(box->textCursor().position(), 8 + static_cast<int>(snippet.size()));
        // One undo removes the whole insertion.
        box->undo();
        QCOMPARE(w->pages().page<Game::Quake3>().text(q3::Alias), QStringLiteral("//Alias"));

        // Leaving the alias pane disables the menu again.
        w->gamePage(Game::Quake3)->showPane(Pane::Options);
        openEditMenu();
        QVERIFY(!snippetMenu()->isEnabled());
    }

    void aliasContextMenuOffersTheSnippets() {
        MainWindow* w = openShown(m_prompter);
        selectTab(Game::Quake2);
        w->gamePage(Game::Quake2)->showPane(Pane::Alias);
        QPlainTextEdit* box = aliasBox(Game::Quake2);
        QVERIFY(box->isVisible());
        box->setFocus();
        box->moveCursor(QTextCursor::End);

        const QPoint at(10, 10);
        // Sends the event a right click would send to the box's viewport.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &event);
        // QTRY waits until the popup is shown.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->objectName(), QStringLiteral("mnu_alias_context"));
        // The box's own entries stay.
        for (const char* name : {"edit-undo", "edit-cut", "edit-copy", "edit-paste", "select-all"})
            QVERIFY2(menu->findChild<QAction*>(QLatin1String(name)), name);
        auto* snippets = menu->findChild<QMenu*>(QStringLiteral("mnu_alias_snippets"));
        QVERIFY(snippets);
        QCOMPARE(snippets->title(), QStringLiteral("Insert Snippet"));
        // The snippet submenu is the last entry, after the box's own entries.
        QCOMPARE(menu->actions().last(), snippets->menuAction());
        QCOMPARE(Texts(snippets->actions()), Descriptions(Game::Quake2));

        // With the cursor at the end, the last snippet goes on its own line after "//Alias".
        snippets->actions().last()->trigger();
        menu->close();
        const Snippet& demo = SnippetsOf(Game::Quake2).back();
        QCOMPARE(w->pages().page<Game::Quake2>().text(q2::Alias),
                 QStringLiteral("//Alias\n") + SnippetText(demo));
        // Closing the menu leaves no popup open once events are processed.
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(StandardKeysTest)
#include "standardkeys_test.moc"
