// Undo and Redo on the game pages: every kind of change is one step, undone and redone by the
// platform's keys on the page of the selected tab.

#include "defaults.h"
#include "fakeprompter.h"
#include "gamepage.h"
#include "keycapture.h"
#include "mainwindow.h"
#include "undo.h"
#include "harness.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace vr;

namespace {

// Each value is one kind of user change that everyKindOfChangeIsOneStep sets up with prepare and
// then makes with make. Its data rows pair each value with the Undo item text expected after the
// change.
enum class Change {
    Slot,
    Text,
    List,
    FollowingList,
    Check,
    Slider,
    Alias,
    DuplicateRule,
    HeldKeySwapped,
    Reset,
    Load,
    Import,
    StandardKeys,
    ApplyToAll,
};

// A shorthand used wherever a binding or a slot box's entry is given by a key's name. It returns
// whatever KeyIndex gives for that name.
int Entry(const char* text) {
    return KeyIndex(text);
}

} // namespace

// The data rows carry a Change through QTest::addColumn and QFETCH, and both need the enum
// registered as a metatype.
Q_DECLARE_METATYPE(Change)

class UndoTest : public QObject {
    Q_OBJECT

private:
    // openShown replaces this with a fresh FakePrompter. Recorded messages and queued file answers
    // from one test or data row therefore never reach the next.
    FakePrompter m_prompter;
    // One folder serves the whole test object. cleanup empties it and makes it again after every
    // test function, so each window starts with no saved defaults.
    QTemporaryDir m_appFolder;
    std::unique_ptr<MainWindow> m_window;

    // Each call builds a new shown window over the same app folder with a fresh prompter.
    MainWindow* openShown() {
        m_prompter = FakePrompter();
        return test::OpenShownMainWindow(m_window, m_prompter, m_appFolder.path());
    }
    GameSettings& page(Game game) { return m_window->pages().page(game); }
    template <Game G> Page<G>& page() { return m_window->pages().page<G>(); }
    // When no child has that name, this logs the name and returns null. Callers use the result
    // directly.
    template <class W> W* find(const QString& name) {
        W* widget = m_window->findChild<W*>(name);
        if (!widget) qWarning("no %s", qPrintable(name));
        return widget;
    }
    // Finds a setting's widget by the name its page definition gives it.
    template <class W> W* control(Game game, int setting) {
        return find<W>(QLatin1String(page(game).def().settings[setting].name));
    }
    // The slot box's object name is the game's binding array name followed by the slot in
    // parentheses. For slot 3, that is the array name plus "(3)".
    QComboBox* slotBox(Game game, int slot) {
        return find<QComboBox>(QString::fromLatin1(GameDefOf(game).bindingArray) +
                               QStringLiteral("(%1)").arg(slot));
    }
    // Undo acts on the page of the selected tab, so tests select the tab before pressing the keys.
    void selectTab(Game game) {
        find<QTabWidget>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(game));
    }
    void trigger(const char* action) { find<QAction>(QLatin1String(action))->trigger(); }
    // This searches only the active window, so the dialog must be active when it is called.
    // QVERIFY2 returns from this helper only, not from the calling test.
    void clickInDialog(const char* button) {
        auto* widget = qobject_cast<QPushButton*>(
            QApplication::activeWindow()->findChild<QPushButton*>(QLatin1String(button)));
        QVERIFY2(widget, button);
        widget->click();
    }
    // The dialog list holds QPointers, so dialogs already deleted show up as null and are skipped.
    void closeDialogs() {
        for (const QPointer<QWidget>& dialog : m_window->context().dialogs)
            if (dialog) dialog->close();
    }
    // The platform's keys, pressed where the keyboard is in the main window.
    void press(QKeySequence::StandardKey keys) {
        // The shortcuts only reach the main window's actions while it is active. The wait fails
        // the test if activation never comes.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QWidget* target = QApplication::focusWidget();
        // If the focus is outside the main window, or nowhere, the keys go to the window itself.
        if (!target || target->window() != m_window.get()) target = m_window.get();
        QTest::keySequence(target, QKeySequence(keys));
    }

    // Sets the stage for a change, then makes it as the user would.
    void prepare(Change change);
    void make(Change change);

private slots:
    // A modal dialog left open would become the next test's active window, so it is deleted first.
    // The window is destroyed before its data folder is wiped.
    void cleanup() {
        if (QWidget* modal = QApplication::activeModalWidget()) delete modal;
        m_window.reset();
        QDir(m_appFolder.path()).removeRecursively();
        QDir().mkpath(m_appFolder.path());
    }

    void everyKindOfChangeIsOneStep_data();
    void everyKindOfChangeIsOneStep();
    void editsEndWhenTheControlLosesTheFocus();
    void undoFollowsTheSelectedTab();
    void aCommandOnSeveralPagesIsAStepOnEach();
    void menuItemsAndKeys();
};

// Every case writes straight to the pages, not through widgets. This happens before the test
// records the page's values, so none of it belongs to the step being checked. Changes with no case
// need no setup.
void UndoTest::prepare(Change change) {
    auto& quake = page<Game::Quake>();
    switch (change) {
    case Change::DuplicateRule:
    case Change::HeldKeySwapped:
        // Attack holds Mouse1, so Run choosing Mouse1 in make breaks the duplicate rule. Run holds
        // Shift, so the capture swap can hand Shift to Attack.
        quake.setBinding(q1::Slot::Attack, Entry("Mouse1"));
        quake.setBinding(q1::Slot::Run, Entry("Shift"));
        break;
    case Change::Reset:
    case Change::StandardKeys:
        // The page needs values other than the defaults and standard keys, or Reset and Use
        // Standard Keys would change nothing.
        quake.setBinding(q1::Slot::Jump, Entry("J"));
        quake.setText(q1::PlayerName, QStringLiteral("Ranger"));
        break;
    case Change::Load:
        quake.setText(q1::PlayerName, QStringLiteral("Saved"));
        quake.setBinding(q1::Slot::Forward, Entry("W"));
        // The defaults are saved with "Saved" and W, and the page is then edited away from them.
        // Loading the defaults must bring those values back.
        QVERIFY(SaveGameDefaults(quake, m_window->context().dataFolder));
        quake.setText(q1::PlayerName, QStringLiteral("Edited"));
        quake.setBinding(q1::Slot::Forward, Entry("UpArrow"));
        break;
    case Change::Import: {
        // Import opens a file dialog, and the fake prompter answers it with this queued path and
        // name.
        const QString path = QDir(m_appFolder.path()).filePath(QStringLiteral("in.cfg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name \"Imported\"\nbind w +forward\n");
        m_prompter.fileAnswers.push_back({path, QStringLiteral("in.cfg")});
        break;
    }
    case Change::ApplyToAll:
        // Quake II gets values that Apply to All will copy onto Quake.
        page<Game::Quake2>().setText(q2::PlayerName, QStringLiteral("Across"));
        page<Game::Quake2>().setBinding(q2::Slot::Attack, Entry("Mouse1"));
        break;
    case Change::FollowingList:
        // The Undo keys act on the selected tab, so Quake II must be selected before they are
        // pressed. Skin 4 makes the refill to position 0 a visible change.
        selectTab(Game::Quake2);
        page<Game::Quake2>().setListPosition(q2::Model, 0);
        page<Game::Quake2>().setListPosition(q2::Skin, 4);
        break;
    default:
        break;
    }
}

void UndoTest::make(Change change) {
    // Every case acts through widgets or menu actions, as the user would.
    GamePage* quakePage = m_window->gamePage(Game::Quake);
    switch (change) {
    case Change::Slot:
        test::ChooseEntry(slotBox(Game::Quake, IndexOf(q1::Slot::Forward)), Entry("W"));
        break;
    case Change::Text: {
        // selectAll makes the typing replace the whole name. The whole stretch of keystrokes is
        // expected to be a single step.
        quakePage->showPane(Pane::Multiplayer);
        auto* name = control<QLineEdit>(Game::Quake, IndexOf(q1::PlayerName));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Ranger"));
        break;
    }
    case Change::List:
        quakePage->showPane(Pane::Multiplayer);
        test::ChooseEntry(control<QComboBox>(Game::Quake, IndexOf(q1::ShirtColor)), 5);
        break;
    case Change::FollowingList: {
        // The model's choice refills the skins and selects the first.
        m_window->gamePage(Game::Quake2)->showPane(Pane::Multiplayer);
        // The skin moving to 0 must belong to the same step as the model. The Undo text names only
        // Model, and one Undo must restore both.
        test::ChooseEntry(control<QComboBox>(Game::Quake2, IndexOf(q2::Model)), 2);
        QCOMPARE(page<Game::Quake2>().listPosition(q2::Skin), 0);
        break;
    }
    case Change::Check:
        quakePage->showPane(Pane::Options);
        // The click lands at (5, 5), near the widget's top-left corner, where it toggles the box.
        QTest::mouseClick(control<QCheckBox>(Game::Quake, IndexOf(q1::AllwaysRun)), Qt::LeftButton, {}, QPoint(5, 5));
        break;
    case Change::Slider: {
        quakePage->showPane(Pane::Options);
        auto* slider = control<QSlider>(Game::Quake, IndexOf(q1::Volume));
        slider->setFocus();
        // Three separate key presses still have to merge into one "Sound volume" step.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        break;
    }
    case Change::Alias: {
        quakePage->showPane(Pane::Alias);
        auto* alias = control<QPlainTextEdit>(Game::Quake, IndexOf(q1::Alias));
        alias->setFocus();
        // The new line goes after the existing alias text.
        alias->moveCursor(QTextCursor::End);
        QTest::keyClick(alias, Qt::Key_Return);
        QTest::keyClicks(alias, QStringLiteral("bind x \"say hi\""));
        break;
    }
    case Change::DuplicateRule: {
        // Run takes Attack's key from its list; leaving the slot sends it to "(none)".
        QComboBox* run = slotBox(Game::Quake, IndexOf(q1::Slot::Run));
        test::ChooseEntry(run, Entry("Mouse1"));
        // Leaving the box with Tab is what applies the rule. The prompter records exactly one
        // message, and Run ends on kKeyNoneEntry.
        QTest::keyClick(run, Qt::Key_Tab);
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(page<Game::Quake>().binding(q1::Slot::Run), kKeyNoneEntry);
        break;
    }
    case Change::HeldKeySwapped: {
        KeyCapturePrompt* prompt = quakePage->captureKey(IndexOf(q1::Slot::Run));
        // The left click on the prompt is the captured key. Attack held Mouse1, so it takes Run's
        // Shift, as the comparison below checks.
        QTest::mouseClick(prompt, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("Cmd_PressAKey(0)")),
                          Qt::LeftButton);
        QCOMPARE(page<Game::Quake>().binding(q1::Slot::Attack), Entry("Shift"));
        break;
    }
    case Change::Reset:
        trigger("mnu_edit_Reset");
        clickInDialog("Cmd_reset(0)");
        break;
    case Change::Load: {
        trigger("mnu_edit_load");
        // The box for Quake must be enabled because prepare saved Quake's defaults.
        auto* quake = QApplication::activeWindow()->findChild<QCheckBox*>(QStringLiteral("Check_Remove(0)"));
        QVERIFY(quake && quake->isEnabled());
        quake->setChecked(true);
        clickInDialog("Cmd_Remove(0)");
        break;
    }
    case Change::Import:
        trigger("mnu_file_import");
        break;
    case Change::StandardKeys:
        trigger("mnu_edit_standard_keys");
        break;
    case Change::ApplyToAll: {
        // Combo_Apply(1) is set to Quake II and Combo_Apply(0) to Quake. The test then expects
        // Quake changed and Quake II untouched.
        trigger("mnu_edit_Apply_to_all");
        QWidget* dialog = QApplication::activeWindow();
        dialog->findChild<QComboBox*>(QStringLiteral("Combo_Apply(1)"))
            ->setCurrentIndex(GameIndex(Game::Quake2));
        dialog->findChild<QComboBox*>(QStringLiteral("Combo_Apply(0)"))
            ->setCurrentIndex(GameIndex(Game::Quake));
        clickInDialog("Cmd_Apply(0)");
        break;
    }
    }
    // Dialogs left open by the menu commands are closed before the Undo and Redo keys are pressed.
    closeDialogs();
}

void UndoTest::everyKindOfChangeIsOneStep_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("step"); // the Undo item's text after it
    QTest::newRow("binding slot") << Change::Slot << "&Undo Walk forward";
    QTest::newRow("text, typed") << Change::Text << "&Undo Your Name";
    QTest::newRow("list") << Change::List << "&Undo Shirt Color";
    QTest::newRow("list another follows") << Change::FollowingList << "&Undo Model";
    QTest::newRow("check box") << Change::Check << "&Undo Allways run";
    QTest::newRow("slider, three steps") << Change::Slider << "&Undo Sound volume";
    QTest::newRow("alias text, typed") << Change::Alias << "&Undo Alias";
    QTest::newRow("duplicate rule after a choice") << Change::DuplicateRule << "&Undo Run";
    QTest::newRow("held key swapped") << Change::HeldKeySwapped << "&Undo Run";
    QTest::newRow("Reset Settings") << Change::Reset << "&Undo Reset Settings";
    QTest::newRow("Load default settings") << Change::Load << "&Undo Load default settings";
    QTest::newRow("Import Config") << Change::Import << "&Undo Import Config";
    QTest::newRow("Use Standard Keys") << Change::StandardKeys << "&Undo Use Standard Keys";
    QTest::newRow("Apply to All") << Change::ApplyToAll << "&Undo Apply to All";
}

// Each row makes one change, then undoes it, redoes it and undoes it again with the platform's
// keys. Every undo must restore the exact values from before, and the redo the exact values from
// after.
void UndoTest::everyKindOfChangeIsOneStep() {
    QFETCH(Change, change);
    QFETCH(QString, step);
    openShown();
    prepare(change);
    // Only the following-list change acts on Quake II. Every other change acts on Quake.
    const Game game = change == Change::FollowingList ? Game::Quake2 : Game::Quake;
    const PageValues before = page(game).values();
    // The snapshot of the other page shows that the undo and redo touched nothing there.
    const PageValues other = page(game == Game::Quake ? Game::Quake2 : Game::Quake).values();
    make(change);
    const PageValues after = page(game).values();
    // A make that changed nothing would let every later comparison pass trivially.
    QVERIFY(after != before);
    auto* undo = find<QAction>(QStringLiteral("mnu_edit_undo"));
    // The Undo item reads "&Undo" followed by the step's name.
    QCOMPARE(undo->text(), step);

    press(QKeySequence::Undo);
    QVERIFY(page(game).values() == before);
    press(QKeySequence::Redo);
    QVERIFY(page(game).values() == after);
    press(QKeySequence::Undo);
    QVERIFY(page(game).values() == before);
    // The other page is no part of it.
    QVERIFY(page(game == Game::Quake ? Game::Quake2 : Game::Quake).values() == other);

    // The widgets show the page as it is again.
    switch (change) {
    case Change::Text:
        QCOMPARE(control<QLineEdit>(Game::Quake, IndexOf(q1::PlayerName))->text(), page(game).text(IndexOf(q1::PlayerName)));
        break;
    case Change::Alias:
        QCOMPARE(control<QPlainTextEdit>(Game::Quake, IndexOf(q1::Alias))->toPlainText(), page(game).text(IndexOf(q1::Alias)));
        break;
    case Change::Slider:
        QCOMPARE(control<QSlider>(Game::Quake, IndexOf(q1::Volume))->value(), page(game).sliderPosition(IndexOf(q1::Volume)));
        QCOMPARE(find<QLineEdit>(QStringLiteral("Lbl_Q1Volume"))->text(), page(game).sliderLabel(IndexOf(q1::Volume)));
        break;
    case Change::FollowingList:
        QCOMPARE(control<QComboBox>(Game::Quake2, IndexOf(q2::Skin))->currentText(), page(game).listText(IndexOf(q2::Skin)));
        QCOMPARE(control<QComboBox>(Game::Quake2, IndexOf(q2::Skin))->count(),
                 page(game).listEntries(IndexOf(q2::Skin)).size());
        break;
    default:
        // The remaining rows change bindings or whole pages, so the Run and Forward boxes must
        // show the same index as the page's binding.
        QCOMPARE(slotBox(Game::Quake, IndexOf(q1::Slot::Run))->currentIndex(), page(game).binding(IndexOf(q1::Slot::Run)));
        QCOMPARE(slotBox(Game::Quake, IndexOf(q1::Slot::Forward))->currentIndex(),
                 page(game).binding(IndexOf(q1::Slot::Forward)));
        break;
    }
}

// Typing into a box, leaving it and typing there again are two steps; one box's stretch of typing is one.
void UndoTest::editsEndWhenTheControlLosesTheFocus() {
    // A step ends when focus moves away, so the loop makes two stretches of typing. For example,
    // "(none)" becomes "(none)Ran" and then "(none)Ranger".
    openShown();
    m_window->gamePage(Game::Quake)->showPane(Pane::Multiplayer);
    auto* name = control<QLineEdit>(Game::Quake, IndexOf(q1::PlayerName));
    auto* host = control<QLineEdit>(Game::Quake, IndexOf(q1::HostName));
    for (const char* text : {"Ran", "ger"}) {
        name->setFocus();
        // end(false) moves the cursor to the end without selecting, so each stretch appends.
        name->end(false);
        QTest::keyClicks(name, QLatin1String(text));
        host->setFocus();
    }
    QCOMPARE(page<Game::Quake>().text(q1::PlayerName), QStringLiteral("(none)Ranger"));
    press(QKeySequence::Undo);
    // One Undo removes only the second stretch, "ger".
    QCOMPARE(page<Game::Quake>().text(q1::PlayerName), QStringLiteral("(none)Ran"));
    press(QKeySequence::Undo);
    QCOMPARE(page<Game::Quake>().text(q1::PlayerName), QStringLiteral("(none)"));
}

void UndoTest::undoFollowsTheSelectedTab() {
    openShown();
    auto* undo = find<QAction>(QStringLiteral("mnu_edit_undo"));
    // A fresh window has nothing to undo.
    QVERIFY(!undo->isEnabled());
    // A change made straight on the page also records a step.
    page<Game::Quake>().setText(q1::HostName, QStringLiteral("lan"));
    QVERIFY(undo->isEnabled());

    // Quake III's tab has its own empty history. Undo there is disabled, and pressing its keys
    // leaves Quake's host name as it is.
    selectTab(Game::Quake3);
    QVERIFY(!undo->isEnabled());
    press(QKeySequence::Undo);
    QCOMPARE(page<Game::Quake>().text(q1::HostName), QStringLiteral("lan"));

    selectTab(Game::Quake);
    press(QKeySequence::Undo);
    QCOMPARE(page<Game::Quake>().text(q1::HostName), QStringLiteral("(none)"));
    QVERIFY(!undo->isEnabled());
    // After the only step is undone, Redo is enabled and Undo is not.
    QVERIFY(find<QAction>(QStringLiteral("mnu_edit_redo"))->isEnabled());

    // While the editor takes the tabs' place, its own text has the keys.
    QMetaObject::invokeMethod(find<QWidget>(QStringLiteral("Frame_Editor")), "editorOpened");
    QVERIFY(!find<QAction>(QStringLiteral("mnu_edit_redo"))->isEnabled());
    QMetaObject::invokeMethod(find<QWidget>(QStringLiteral("Frame_Editor")), "editorClosed");
    QVERIFY(find<QAction>(QStringLiteral("mnu_edit_redo"))->isEnabled());
}

// Reset acts on one game and gives every page its initial selections: each page it changed has
// the step, and undoing it on one leaves the other as it is.
void UndoTest::aCommandOnSeveralPagesIsAStepOnEach() {
    openShown();
    page<Game::Quake>().setText(q1::PlayerName, QStringLiteral("Ranger"));
    // Quake III gets a non-initial binding so that Reset changes it too.
    page<Game::Quake3>().setBinding(q3::Slot::Gauntlet, kKeyNoneEntry);
    const PageValues quake3Before = page(Game::Quake3).values();
    UndoHistory& history = m_window->history();
    // The count taken before Reset shows that Reset adds exactly one step to Quake III.
    const int quake3Steps = history.stack(Game::Quake3)->count();

    trigger("mnu_edit_Reset");
    clickInDialog("Cmd_reset(0)");
    closeDialogs();
    QCOMPARE(page<Game::Quake>().text(q1::PlayerName), QStringLiteral("(none)"));
    QVERIFY(page(Game::Quake3).values() != quake3Before);
    QCOMPARE(history.stack(Game::Quake3)->count(), quake3Steps + 1);
    QCOMPARE(history.stack(Game::Quake3)->undoText(), QStringLiteral("Reset Settings"));

    selectTab(Game::Quake3);
    // Undo on Quake III restores only that page. Quake keeps its reset name.
    press(QKeySequence::Undo);
    QVERIFY(page(Game::Quake3).values() == quake3Before);
    QCOMPARE(page<Game::Quake>().text(q1::PlayerName), QStringLiteral("(none)"));
}

void UndoTest::menuItemsAndKeys() {
    openShown();
    auto* undo = find<QAction>(QStringLiteral("mnu_edit_undo"));
    auto* redo = find<QAction>(QStringLiteral("mnu_edit_redo"));
    // Both shortcut lists must equal the platform's standard bindings. Qt maps Ctrl to Command on
    // macOS, so the Ctrl+Z check holds there as well.
    QCOMPARE(undo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    QCOMPARE(redo->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
    QVERIFY(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    const QList<QAction*> items = find<QMenu>(QStringLiteral("mnu_edit"))->actions();
    // Undo and Redo are the last two items of the Edit menu, in that order.
    QCOMPARE(items.mid(items.size() - 2), (QList<QAction*>{undo, redo}));
    // With nothing to undo, the item's text names no step.
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
}

// The test object is a Q_OBJECT declared in this file, so the moc output must be included here.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
