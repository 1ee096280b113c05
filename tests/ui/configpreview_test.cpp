// View > Config Preview: the text Save As would write, as the pages change.

#include "configpreview.h"
#include "fakeprompter.h"
#include "harness.h"
#include "gamepage.h"
#include "keycapture.h"
#include "onewidth.h"
#include "mainwindow.h"
#include "textfile.h"
#include "writer.h"
#include "pagerules.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vr;
using vr::test::ChooseEntry;

namespace {

// Typing, also characters no US keyboard has.
void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(target, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The bytes a preview's text stands for.
QByteArray Bytes(const QString& shown) {
    return EncodeWindows1252(WithCrLf(shown));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}


} // namespace

class ConfigPreviewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_files;
    FakePrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* openShown() {
        m_prompter = FakePrompter();
        return test::OpenShownMainWindow(m_window, m_prompter);
    }
    ConfigPreview* preview() const { return m_window->findChild<ConfigPreview*>(); }
    QTabWidget* tabs() const { return m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game")); }
    GameSettings& page(Game game) { return m_window->pages().page(game); }
    template <typename W> W* find(const char* name) {
        W* widget = m_window->findChild<W*>(QString::fromLatin1(name));
        if (!widget) qWarning("no widget named %s", name);
        return widget;
    }
    // Ctrl+P from a control of the page, as a user would.
    ConfigPreview* pressCtrlP() {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
        return preview();
    }

private slots:
    void cleanup() { m_window.reset(); }

    void viewMenuFollowsEdit() {
        openShown();
        QStringList menus;
        for (QAction* action : m_window->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View"}));
        auto* item = m_window->findChild<QAction*>(QStringLiteral("mnu_view_preview"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Config &Preview"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(m_window->findChild<QMenu*>(QStringLiteral("mnu_view"))->actions().value(0), item);

        // Ctrl+P from a text box and the alias box too.
        for (const auto& [name, pane] : {std::pair{"Txt_Q1Menu(1)", Pane::Multiplayer}, std::pair{"Txt_Q1Alias", Pane::Alias}}) {
            auto* box = find<QWidget>(name);
            m_window->gamePage(Game::Quake)->showPane(pane);
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
            box->setFocus();
            QVERIFY2(box->hasFocus(), name);
            QSignalSpy triggered(item, &QAction::triggered);
            QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(triggered.size(), 1);
        }
    }

    void ctrlPOpensTheWindow() {
        openShown();
        find<QComboBox>("Combo_Q1Control(3)")->setFocus();
        ConfigPreview* p = pressCtrlP();
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("Config Preview"));
        QCOMPARE(p->parentWidget(), m_window.get());
        QVERIFY(p->isVisible());
        QVERIFY(!p->isModal());
        QTRY_COMPARE(QApplication::activeWindow(), p);
        auto* view = p->findChild<QPlainTextEdit*>(QStringLiteral("Txt_Preview"));
        QVERIFY(view->isReadOnly());
        QCOMPARE(vr::test::UnequalAdvances(view), QString());
        QCOMPARE(view->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), p->text());
        QCOMPARE(Bytes(p->text()), GameConfigText(page(m_window->currentGame())));
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("Lbl_PreviewGame"))->text(), QStringLiteral("Quake"));
        // Every line whole: the box is wide enough for the longest generated line.
        int widest = 0;
        for (const QString& line : p->text().split(QLatin1Char('\n')))
            widest = std::max(widest, view->fontMetrics().horizontalAdvance(line));
        QVERIFY2(widest <= view->viewport()->width(), qPrintable(QString::number(widest)));

        // Again while open: the same window comes forward.
        m_window->activateWindow();
        QCOMPARE(pressCtrlP(), p);
        QCOMPARE(m_window->findChildren<ConfigPreview*>().size(), 1);
    }

    void followsEveryEditOfThePage() {
        openShown();
        const Game quake2 = Game::Quake2;
        tabs()->setCurrentIndex(GameIndex(quake2));
        ConfigPreview* p = pressCtrlP();
        GameSettings& q2 = page(quake2);
        const auto same = [&] { return Bytes(p->text()) == GameConfigText(q2); };

        // A setting: the player name, typed, with a character windows-1252 has not.
        m_window->gamePage(quake2)->showPane(Pane::Multiplayer);
        auto* name = find<QLineEdit>("Txt_Q2Menu(1)");
        name->selectAll();
        Type(name, QString::fromUtf8("Str\u00f8gg\u03a9"));
        QCOMPARE(q2.text(IndexOf(q2::PlayerName)), QString::fromUtf8("Str\u00f8gg\u03a9"));
        QVERIFY(same());
        QVERIFY2(p->text().contains(QString::fromUtf8("Str\u00f8gg?")), qPrintable(p->text()));

        // A list whose choice refills another: model, then skin.
        ChooseEntry(find<QComboBox>("Combo_Q2Model"), 2);
        QVERIFY(same());
        QVERIFY(p->text().contains(QStringLiteral("Cyborg/"), Qt::CaseInsensitive));

        // A binding, chosen in its list.
        m_window->gamePage(quake2)->showPane(Pane::Controls);
        ChooseEntry(find<QComboBox>("Combo_Q2Control(0)"), 22); // "A"
        QVERIFY(same());
        QVERIFY(p->text().contains(QStringLiteral("bind \"a\" \"+attack\"")));

        // A binding by Press a Key..., a check box, a slider.
        QTest::keyClick(m_window->gamePage(quake2)->captureKey(IndexOf(q2::Slot::NextWeapon)), Qt::Key_Space);
        QVERIFY(same());
        m_window->gamePage(quake2)->showPane(Pane::Options);
        find<QCheckBox>("Check_Q2AllwaysRun")->click();
        QVERIFY(same());
        QTest::keyClick(find<QSlider>("Slider_Q2MouseSpeed"), Qt::Key_End);
        QVERIFY(same());

        // The alias text, typed over several lines.
        m_window->gamePage(quake2)->showPane(Pane::Alias);
        auto* alias = find<QPlainTextEdit>("Txt_Q2Alias");
        alias->setFocus();
        alias->moveCursor(QTextCursor::End);
        Type(alias, QString::fromUtf8("\nalias +zoom \"fov 30\"\nbind z +zoom // \u20ac \u2603"));
        QVERIFY(same());
        QVERIFY(p->text().endsWith(QString::fromUtf8("bind z +zoom // \u20ac ?\n")));

        // Changes made by the program, not the user, too: reset.
        ResetGameSettings(m_window->pages(), quake2);
        QVERIFY(same());
    }

    void followsTheSelectedTab() {
        openShown();
        ConfigPreview* p = pressCtrlP();
        for (const Game game : {Game::HalfLife, Game::Quake3, Game::Quake}) {
            const char* name = GameDefOf(game).name;
            tabs()->setCurrentIndex(GameIndex(game));
            QCOMPARE(p->game(), game);
            QCOMPARE(Bytes(p->text()), GameConfigText(page(game)));
            QCOMPARE(p->findChild<QLabel*>(QStringLiteral("Lbl_PreviewGame"))->text(), QLatin1String(name));
        }
        // A game behind another tab changes without touching the preview.
        const QString shown = p->text();
        page(Game::Quake2).setText(IndexOf(q2::PlayerName), QStringLiteral("elsewhere"));
        QCOMPARE(p->text(), shown);
        tabs()->setCurrentIndex(GameIndex(Game::Quake2));
        QVERIFY(p->text().contains(QStringLiteral("elsewhere")));
    }

    void closeAndReopen() {
        openShown();
        ConfigPreview* p = pressCtrlP();
        QSignalSpy destroyed(p, &QObject::destroyed);
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_COMPARE(destroyed.size(), 1);
        QVERIFY(!preview());

        const Game halfLife = Game::HalfLife;
        tabs()->setCurrentIndex(GameIndex(halfLife));
        page(halfLife).setText(IndexOf(hl::PlayerName), QStringLiteral("Gordon"));
        m_window->findChild<QAction*>(QStringLiteral("mnu_view_preview"))->trigger();
        p = preview();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->game(), halfLife);
        QCOMPARE(Bytes(p->text()), GameConfigText(page(halfLife)));
        QVERIFY(p->text().contains(QStringLiteral("Gordon")));

        // Closed by its close box, and open again.
        QVERIFY(p->close());
        QTRY_VERIFY(!preview());
        QVERIFY(pressCtrlP());
    }

    void saveAsWritesWhatIsShown_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("answer"); // to the overwrite question
        QTest::newRow("new file") << false << true;
        QTest::newRow("existing file, OK") << true << true;
        QTest::newRow("existing file, Cancel") << true << false;
    }
    void saveAsWritesWhatIsShown() {
        QFETCH(bool, existing);
        QFETCH(bool, answer);
        openShown();
        const Game quake3 = Game::Quake3;
        tabs()->setCurrentIndex(GameIndex(quake3));
        page(quake3).setText(IndexOf(q3::PlayerName), QString::fromUtf8("Sarge\u00e9\u0416"));
        ConfigPreview* p = pressCtrlP();
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("q3.cfg"));
        QFile::remove(path);
        if (existing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        m_prompter.fileAnswers.push_back({path, QStringLiteral("q3.cfg")});
        m_prompter.okCancelAnswers.push_back(answer);

        auto* button = p->findChild<QPushButton*>(QStringLiteral("Cmd_PreviewSaveAs"));
        QCOMPARE(button->text(), QStringLiteral("Save As..."));
        button->click();

        QCOMPARE(m_prompter.fileDialogs, 1);
        QCOMPARE(m_prompter.messages.size(), size_t(existing ? 1 : 0));
        if (existing)
            QCOMPARE(m_prompter.messages[0].text,
                     QStringLiteral("The file \"%1\" already exists.\nDo you wish to overwrite the file?")
                         .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(ReadFile(path), answer ? Bytes(p->text()) : QByteArray("old"));
    }

    void saveAsFollowsTheMenuItem() {
        openShown();
        ConfigPreview* p = pressCtrlP();
        auto* button = p->findChild<QPushButton*>(QStringLiteral("Cmd_PreviewSaveAs"));
        QVERIFY(button->isEnabled());
        // The config editor disables Save As; the preview's button goes with it.
        auto* editor = find<QWidget>("Frame_Editor");
        QMetaObject::invokeMethod(editor, "editorOpened");
        QVERIFY(!button->isEnabled());
        button->click();
        QCOMPARE(m_prompter.fileDialogs, 0);
        QMetaObject::invokeMethod(editor, "editorClosed");
        QVERIFY(button->isEnabled());
        // F12 in the preview is File > Save As..., as in the main window.
        p->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), p);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QCOMPARE(m_prompter.fileDialogs, 1);
    }

    void shutDownClosesIt_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("File > Exit") << false;
        QTest::newRow("close box") << true;
    }
    void shutDownClosesIt() {
        QFETCH(bool, byCloseBox);
        openShown();
        ConfigPreview* p = pressCtrlP();
        QSignalSpy destroyed(p, &QObject::destroyed);
        if (byCloseBox)
            QVERIFY(m_window->close());
        else
            m_window->findChild<QAction*>(QStringLiteral("mnu_file_exit"))->trigger();
        QVERIFY(destroyed.size() == 1 || !p->isVisible());
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_prompter.messages.empty());
    }

    void theMainWindowKeepsTheKeyboard() {
        // The preview is watched while the page is edited: activating the main window leaves it there.
        openShown();
        ConfigPreview* p = pressCtrlP();
        QTRY_COMPARE(QApplication::activeWindow(), p);
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), m_window.get());
        QVERIFY(p->isVisible());
    }
};

QTEST_MAIN(ConfigPreviewTest)
#include "configpreview_test.moc"
