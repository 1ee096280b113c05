// No lost work: Exit, the close box and Import ask before they drop pages changed since they were
// last saved or loaded, and the editor before it drops edited text.

#include "configeditor.h"
#include "defaults.h"
#include "fakeprompter.h"
#include "gamepage.h"
#include "mainwindow.h"
#include "harness.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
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

// Save is 0, Discard 1 and Cancel 2, the same positions these buttons have in the lists below.
enum Answer { Save, Discard, Cancel };

// The buttons offered when changed pages would be dropped.
const QStringList kPageButtons = {"Save as Default", "Discard", "Cancel"};
// The buttons offered when the editor's text would be dropped.
const QStringList kEditorButtons = {"Save", "Discard", "Cancel"};

} // namespace

class UnsavedTest : public QObject {
    Q_OBJECT

private:
    FakePrompter m_prompter;
    // openShown replaces this, and the old QTemporaryDir deletes its folder when destroyed. Each
    // test therefore starts with an empty folder and no saved defaults.
    std::unique_ptr<QTemporaryDir> m_appFolder;
    std::unique_ptr<MainWindow> m_window;

    // realQuestionBox passes a WidgetPrompter here, which shows real boxes. Every other test uses
    // the fake one.
    MainWindow* openShown(Prompter& prompter) {
        m_appFolder = std::make_unique<QTemporaryDir>();
        return test::OpenShownMainWindow(m_window, prompter, m_appFolder->path());
    }
    MainWindow* openShown() { return openShown(m_prompter); }
    GameSettings& page(Game game) { return m_window->pages().page(game); }
    template <Game G> Page<G>& page() { return m_window->pages().page<G>(); }
    // The name is appended to the data folder path as it stands, with no separator added.
    QString dataFile(const QString& name) const { return m_window->context().dataFolder + name; }
    void trigger(const char* action) { m_window->findChild<QAction*>(QLatin1String(action))->trigger(); }
    void selectTab(Game game) {
        m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(game));
    }
    // The user types a name into Quake's name box.
    void typeQuakeName(const QString& name) {
        m_window->gamePage(Game::Quake)->showPane(Pane::Multiplayer);
        auto* box = m_window->findChild<QLineEdit*>(QStringLiteral("Txt_Q1Menu(1)"));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, name);
    }
    // The editor open on a file, with text typed into it.
    ConfigEditor* editWithTypedText() {
        auto* editor = m_window->findChild<ConfigEditor*>();
        const QString path = QDir(m_appFolder->path()).filePath(QStringLiteral("notes.cfg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return nullptr;
        file.write("echo hi\r\n");
        file.close();
        m_prompter.fileAnswers.push_back({path, QStringLiteral("notes.cfg")});
        trigger("mnu_file_open");
        auto* text = editor->findChild<QPlainTextEdit*>(QStringLiteral("RichTextBox_Editor"));
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("bind"));
        return editor;
    }

private slots:
    // The prompter is reset here because openShown(Prompter&) does not reset it.
    void cleanup() {
        m_window.reset();
        m_prompter = FakePrompter();
    }

    // The close-box rows have no Discard case.
    void exitAsksNamingTheChangedGames_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("Exit, Save as Default") << int(Save) << false;
        QTest::newRow("Exit, Discard") << int(Discard) << false;
        QTest::newRow("Exit, Cancel") << int(Cancel) << false;
        QTest::newRow("close box, Save as Default") << int(Save) << true;
        QTest::newRow("close box, Cancel") << int(Cancel) << true;
    }
    // The two changed pages are one typed into Quake's box and one Half-Life binding set straight
    // on the page. The question must name both games in a single message.
    void exitAsksNamingTheChangedGames() {
        QFETCH(int, answer);
        QFETCH(bool, byCloseBox);
        openShown();
        typeQuakeName(QStringLiteral("Ranger"));
        page<Game::HalfLife>().setBinding(hl::Slot::Jump, KeyIndex("Space"));
        const PageValues quake = page(Game::Quake).values();
        m_prompter.chooseAnswers = {answer};

        // close() returns false when Cancel keeps the window open.
        if (byCloseBox)
            QCOMPARE(m_window->close(), answer != Cancel);
        else
            trigger("mnu_file_exit");

        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QCOMPARE(m_prompter.messages[0].title, QStringLiteral("Vevaruza Rore"));
        QCOMPARE(
            m_prompter.messages[0].text,
            QStringLiteral("The settings of Quake and Half-Life have changed since they were last saved.\n\n"
                           "Save them as default before you exit?"));
        QCOMPARE(m_prompter.choices[0], kPageButtons);
        QCOMPARE(m_window->isVisible(), answer == Cancel);
        // No answer alters the Quake page's values. Save writes them and Discard leaves them.
        QVERIFY(page(Game::Quake).values() == quake);
        const QStringList saved =
            QDir(m_window->context().dataFolder).entryList({QStringLiteral("Default.*")});
        // Save writes one default file for each changed game and nothing for the rest. Discard and
        // Cancel write none.
        QCOMPARE(saved, answer == Save ? QStringList({"Default.h_l", "Default.q_1"}) : QStringList());
        if (answer == Save) {
            // The saved Quake defaults are loaded into a separate set of pages, which proves the
            // file holds the typed name.
            GamePages loaded;
            LoadGameDefaults(loaded.page(Game::Quake), m_window->context().dataFolder);
            QCOMPARE(loaded.page<Game::Quake>().text(q1::PlayerName), QStringLiteral("Ranger"));
        }
    }

    // Saved, loaded or undone back: Exit asks nothing about that page.
    void savedPagesAreNotAskedAbout_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Save As") << "save as";
        QTest::newRow("Save as Default") << "save as default";
        QTest::newRow("Load default settings") << "load";
        QTest::newRow("undone") << "undo";
        QTest::newRow("a setting changed back") << "back";
    }
    // Each row changes Quake and then brings it back to a saved or original state. Exit must then
    // ask only about the Quake III change made afterwards.
    void savedPagesAreNotAskedAbout() {
        QFETCH(QString, how);
        openShown();
        // The defaults are saved while the page still holds its initial values, so loading them
        // later brings back "(none)".
        if (how == QLatin1String("load"))
            QVERIFY(SaveGameDefaults(page(Game::Quake), m_window->context().dataFolder));
        typeQuakeName(QStringLiteral("Ranger"));
        if (how == QLatin1String("save as")) {
            const QString path = QDir(m_appFolder->path()).filePath(QStringLiteral("q1.cfg"));
            m_prompter.fileAnswers.push_back({path, QStringLiteral("q1.cfg")});
            trigger("mnu_file_save_as");
            QVERIFY(QFile::exists(path));
        } else if (how == QLatin1String("save as default")) {
            trigger("mnu_file_save_default");
            QApplication::activeWindow()->findChild<QPushButton*>(QStringLiteral("Cmd_Default(0)"))->click();
        } else if (how == QLatin1String("load")) {
            trigger("mnu_edit_load");
            QWidget* dialog = QApplication::activeWindow();
            dialog->findChild<QAbstractButton*>(QStringLiteral("Check_Remove(0)"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Remove(0)"))->click();
            QCOMPARE(page<Game::Quake>().text(q1::PlayerName), QStringLiteral("(none)"));
        } else if (how == QLatin1String("undo")) {
            // The name box still has the focus, so the Undo keys reach the window from there.
            QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
        } else {
            // Typing the original text back counts as unchanged, not as a new change.
            typeQuakeName(QStringLiteral("(none)"));
        }
        for (const QPointer<QWidget>& dialog : m_window->context().dialogs)
            if (dialog) dialog->close();
        QCOMPARE(m_prompter.messages.size(), size_t(0));

        // Another game's change is still asked about, and only it.
        page<Game::Quake3>().setText(q3::PlayerName, QStringLiteral("Sarge"));
        // No answer is queued for this Exit, and the window stays open.
        trigger("mnu_file_exit");
        QCOMPARE(m_prompter.messages.size(), size_t(1));
        QVERIFY2(m_prompter.messages[0].text.startsWith(
                     QStringLiteral("The settings of Quake III Arena have changed")),
                 qPrintable(m_prompter.messages[0].text));
        QVERIFY(m_window->isVisible()); // Cancel
        // Discard lets the second Exit go on and close the window.
        m_prompter.chooseAnswers = {Discard};
        trigger("mnu_file_exit");
        QVERIFY(!m_window->isVisible());
    }

    void importIntoAChangedPageAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("changed");
        // -1 means no question is expected and no answer is queued.
        QTest::newRow("unchanged page: no question") << -1 << false;
        QTest::newRow("Save as Default") << int(Save) << true;
        QTest::newRow("Discard") << int(Discard) << true;
        QTest::newRow("Cancel") << int(Cancel) << true;
    }
    void importIntoAChangedPageAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, changed);
        openShown();
        // Import acts on the selected tab, so Quake II is the page it may drop.
        selectTab(Game::Quake2);
        // Another page's change is not this import's business.
        page<Game::Quake>().setText(q1::PlayerName, QStringLiteral("Ranger"));
        if (changed) page<Game::Quake2>().setText(q2::PlayerName, QStringLiteral("Grunt"));
        const PageValues before = page(Game::Quake2).values();
        const QString path = QDir(m_appFolder->path()).filePath(QStringLiteral("in.cfg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("name \"Imported\"\r\n");
        file.close();
        m_prompter.fileAnswers.push_back({path, QStringLiteral("in.cfg")});
        if (answer >= 0) m_prompter.chooseAnswers = {answer};

        trigger("mnu_file_import");

        if (answer >= 0) {
            QVERIFY(!m_prompter.messages.empty());
            QCOMPARE(m_prompter.messages[0].text,
                     QStringLiteral("The settings of Quake II have changed since they were last saved.\n\n"
                                    "Save them as default before the import?"));
        }
        // Cancel stops the import before its file dialog opens. Every other answer reaches that
        // one dialog.
        QCOMPARE(m_prompter.fileDialogs, answer == Cancel ? 0 : 1);
        if (answer == Cancel)
            QVERIFY(page(Game::Quake2).values() == before);
        else
            QCOMPARE(page<Game::Quake2>().text(q2::PlayerName), QStringLiteral("Imported"));
        // Only Save writes Quake II's default file. Quake's change is never saved by this import.
        QCOMPARE(QFile::exists(dataFile(QStringLiteral("Default.q_2"))), answer == Save);
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("Default.q_1"))));
    }

    // Close and Open of the editor, and Exit, ask before edited text goes; the file opened or
    // saved is no edit.
    void editedTextIsAskedAbout_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveCancelled");
        // Each action gets all three answers. The extra row answers Save with no file answer
        // queued, so the save does not happen.
        for (const char* action : {"Close", "Open", "Exit"}) {
            QTest::addRow("%s, Save", action) << action << int(Save) << false;
            QTest::addRow("%s, Discard", action) << action << int(Discard) << false;
            QTest::addRow("%s, Cancel", action) << action << int(Cancel) << false;
        }
        QTest::addRow("Close, Save, no name given") << "Close" << int(Save) << true;
    }
    void editedTextIsAskedAbout() {
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(bool, saveCancelled);
        openShown();
        ConfigEditor* editor = editWithTypedText();
        QVERIFY(editor && editor->isVisible() && editor->isModified());
        m_prompter.chooseAnswers = {answer};
        const QString savedPath = QDir(m_appFolder->path()).filePath(QStringLiteral("saved.cfg"));
        if (answer == Save && !saveCancelled)
            m_prompter.fileAnswers.push_back({savedPath, QStringLiteral("saved.cfg")});
        // editWithTypedText already opened one file dialog, so only the dialogs opened after this
        // point are counted.
        const int dialogsBefore = m_prompter.fileDialogs;

        // Cmd_Editor(1) is the editor's Close and Cmd_Editor(0) its Open.
        if (action == QLatin1String("Close"))
            editor->findChild<QPushButton*>(QStringLiteral("Cmd_Editor(1)"))->click();
        else if (action == QLatin1String("Open"))
            editor->findChild<QPushButton*>(QStringLiteral("Cmd_Editor(0)"))->click();
        else
            trigger("mnu_file_exit");

        QCOMPARE(m_prompter.messages.size(), size_t(1));
        const QString verb = action == QLatin1String("Close")  ? QStringLiteral("you close it")
                             : action == QLatin1String("Open") ? QStringLiteral("you open another file")
                                                               : QStringLiteral("you exit");
        QCOMPARE(m_prompter.messages[0].text,
                 QStringLiteral("The text of \"Notes.cfg\" has changed.\n\nSave it before %1?").arg(verb));
        QCOMPARE(m_prompter.choices[0], kEditorButtons);
        // The action goes on after Discard, or after a Save that really wrote the file.
        const bool goesOn = answer == Discard || (answer == Save && !saveCancelled);
        if (answer == Save) QCOMPARE(QFile::exists(savedPath), !saveCancelled);
        if (answer == Save && !saveCancelled) {
            QFile saved(savedPath);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The typed "bind" sits in front of the text the file was opened with, and the line
            // ending is kept.
            QCOMPARE(saved.readAll(), QByteArray("bindecho hi\r\n"));
        }
        if (action == QLatin1String("Close")) QCOMPARE(editor->isVisible(), !goesOn);
        if (action == QLatin1String("Open"))
            QCOMPARE(m_prompter.fileDialogs - dialogsBefore, (answer == Save ? 1 : 0) + (goesOn ? 1 : 0));
        if (action == QLatin1String("Exit")) QCOMPARE(m_window->isVisible(), !goesOn);
        // When the action stops, the text stays marked as edited.
        if (!goesOn) QVERIFY(editor->isModified());
    }

    // The real box, once: its text, buttons and the default; Esc cancels, Discard goes on.
    void realQuestionBox() {
        WidgetPrompter prompter;
        openShown(prompter);
        page<Game::Quake3>().setText(q3::PlayerName, QStringLiteral("Sarge"));
        QStringList shown;
        QString text, defaultButton;
        // trigger blocks inside the modal box, so the answer is queued beforehand on a zero timer.
        // The timer runs once the box's event loop is spinning. It records the box's text, buttons
        // and default button into the captured locals, then presses Escape for an empty name or
        // clicks the named button.
        const auto answerWith = [&](const QString& button) {
            QTimer::singleShot(0, this, [&, button] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                text = box->text();
                shown.clear();
                for (QAbstractButton* b : box->buttons())
                    shown << b->text();
                defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
                if (button.isEmpty()) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == button) b->click();
            });
        };
        answerWith(QString());
        trigger("mnu_file_exit");
        QCOMPARE(text,
                 QStringLiteral("The settings of Quake III Arena have changed since they were last saved.\n\n"
                                "Save them as default before you exit?"));
        // QMessageBox orders its buttons by role in a way that differs between platforms, so the
        // list is sorted before comparison.
        shown.sort();
        QCOMPARE(shown, (QStringList{"Cancel", "Discard", "Save as Default"}));
        QCOMPARE(defaultButton, QStringLiteral("Save as Default"));
        QVERIFY(m_window->isVisible());

        answerWith(QStringLiteral("Discard"));
        trigger("mnu_file_exit");
        QVERIFY(!m_window->isVisible());
        // Discard closes the window without writing Quake III's default file.
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("Default.q_3"))));
    }
};

QTEST_MAIN(UnsavedTest)
#include "unsaved_test.moc"
