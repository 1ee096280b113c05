// The five small dialogs: their windows, opening steps and buttons.

#include "commands.h"
#include "defaults.h"
#include "harness.h"
#include "paths.h"
#include "writer.h"
#include "pagerules.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace vr;

namespace {

// Looks up a descendant of the given type by object name. A null dialog yields nullptr rather than
// a call on it, and findChild also yields nullptr when no match exists.
template <class T>
T* Child(QWidget* dialog, const QString& name) {
    return dialog ? dialog->findChild<T*>(name) : nullptr;
}

void Open(Commands& commands, const QString& command) {
    // invokeMethod finds the member of Commands by its name at run time and returns false when
    // none matches, so a misspelled command string from a data row fails here.
    QVERIFY(QMetaObject::invokeMethod(&commands, qPrintable(command)));
}

// The widgets that Tab visits, in order, starting at `first`.
QStringList FocusChain(QWidget* dialog, QWidget* first) {
    // Tab-stop object names, in the order visited.
    QStringList names;
    QWidget* w = first;
    // A do-while loop, so the starting widget is always looked at even though the loop stops when
    // the chain wraps back to it.
    do {
        // The dialog itself is in its own focus chain but is not a stop the user tabs to, so it is
        // skipped, as is any widget without TabFocus.
        if (w->focusPolicy() & Qt::TabFocus && w != dialog) names << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first && names.size() < 20);
    return names;
}

// A page as a fresh window shows it before any defaults are loaded.
PageValues InitialPage(Game game) {
    // A separate GamePages gives the expected values without touching the harness pages that the
    // test has changed.
    GamePages fresh;
    ApplyInitialSelections(fresh);
    return fresh.page(game).values();
}

// Non-numbers where the Numeric file wants numbers.
QByteArray BrokenNumeric() { return QByteArray("x\r\n").repeated(60); }

} // namespace

// Each private slot is one test function. A slot ending in _data supplies the rows for the slot of
// the same name without that suffix, which then runs once per row.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void openingPreselectsCurrentGame();
    void resetButton();
    void applyButtonRules_data();
    void applyButtonRules();
    void applyCopiesOntoTarget();
    void saveAsDefault();
    void saveAsDefaultReportsFailures_data();
    void saveAsDefaultReportsFailures();
    void saveAsDefaultMakesTheDataFolder();
    void savedGamesOffered_data();
    void savedGamesOffered();
    void loadTickedGames();
    void loadReportsProblemsInGameOrder();
    void removeDeletesAndResets();
    void saveAsDefaultNamesWhatWasSaved();
    void saveAsDefaultInAReadOnlyFolder();
    void removeKeepsThePageWhileItsFilesStay();
};

void DialogsTest::windows_data() {
    // The command is a Commands member name passed to Open, and id is the index of the dialog in
    // h.context.dialogs.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("caption");
    // Sizes are in twips and are divided by 15 in windows(). For example, 4095 x 1425 gives 273 x
    // 95 pixels.
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QStringList>("focusOrder");
    // The object name of the button that Esc must trigger.
    QTest::addColumn<QString>("cancel");

    QTest::newRow("Reset") << "openReset" << int(DlgReset) << "Reset Settings" << QSize(4095, 1425)
                           << QStringList{"Combo_Reset", "Cmd_reset(0)", "Cmd_reset(1)"} << "Cmd_reset(1)";
    // Apply's focus order visits the target list first and the source list last. The buttons lie
    // between the two lists.
    QTest::newRow("Apply") << "openApply" << int(DlgApply) << "Apply to all" << QSize(3480, 1785)
                           << QStringList{"Combo_Apply(0)", "Cmd_Apply(0)", "Cmd_Apply(1)", "Combo_Apply(1)"}
                           << "Cmd_Apply(1)";
    QTest::newRow("Default") << "openSaveAsDefault" << int(DlgDefault) << "Save as Default" << QSize(3990, 1440)
                             << QStringList{"Cmd_Default(0)", "Cmd_Default(1)", "Combo_Default"} << "Cmd_Default(1)";
    // Load and Remove build the same widgets under the same names, so both rows share this focus
    // order and the Cancel button.
    const QStringList shared{"Check_Remove(0)", "Check_Remove(1)", "Check_Remove(2)",
                             "Cmd_Remove(0)",   "Cmd_Remove(1)",   "Check_Remove(3)"};
    QTest::newRow("Load") << "openLoad" << int(DlgLoad) << "Load Default Settings" << QSize(3225, 2370) << shared
                          << "Cmd_Remove(1)";
    QTest::newRow("Remove") << "openRemove" << int(DlgRemove) << "Remove Default Settings" << QSize(3225, 2370)
                            << shared << "Cmd_Remove(1)";
}

// Caption, fixed client size, a title bar with no boxes, owned by the main window, modeless,
// centred on it, the focus order, and Esc as Cancel.
void DialogsTest::windows() {
    QFETCH(QString, command);
    QFETCH(int, id);
    QFETCH(QString, caption);
    QFETCH(QSize, twips);
    QFETCH(QStringList, focusOrder);
    QFETCH(QString, cancel);

    // The harness provides the main window, the shared context with its dialog registry, the page
    // set and a fake prompter that records messages.
    Harness h;
    Commands commands(h.context);
    Open(commands, command);
    // A QPointer clears itself when the widget is deleted, so the end of the test can see deferred
    // deletion.
    QPointer<QWidget> dialog = h.context.dialogs[id];
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), caption);
    // QSize divided by a number rounds each side. The Load row's 3225 x 2370 twips become 215 x
    // 158 pixels.
    QCOMPARE(dialog->size(), twips / 15);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    for (const Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint})
        QVERIFY(!(flags & hint));
    QCOMPARE(dialog->parentWidget(), &h.main);
    QVERIFY(!dialog->isModal());
    // Allows two pixels of rounding between the two centres, summed over x and y.
    QVERIFY((dialog->geometry().center() - h.main.geometry().center()).manhattanLength() <= 2);

    // Starting at the first expected name, the walk must give exactly the listed names. An extra
    // tab stop or a wrong order makes the lists differ.
    QCOMPARE(FocusChain(dialog, Child<QWidget>(dialog, focusOrder.first())), focusOrder);
    QVERIFY(Child<QPushButton>(dialog, cancel));

    QTest::keyClick(dialog, Qt::Key_Escape);
    // The registry slot is cleared at once when the dialog closes.
    QVERIFY(!h.context.dialogs[id]);
    // Deletion itself is deferred, so QTRY_VERIFY keeps processing events until the pointer goes
    // null.
    QTRY_VERIFY(dialog.isNull());
}

// Every opening starts afresh from the selected tab; the command replaces an open instance.
void DialogsTest::openingPreselectsCurrentGame() {
    Harness h;
    Commands commands(h.context);
    // The second pass opens all three dialogs while the first pass's instances are still open. The
    // checks show that reopening rebuilds each one for the new current game.
    for (const Game current : {Game::HalfLife, Game::Quake3}) {
        h.current = current;
        commands.openReset();
        commands.openSaveAsDefault();
        commands.openApply();
        QCOMPARE(Child<QComboBox>(h.context.dialogs[DlgReset], "Combo_Reset")->currentIndex(),
                 GameIndex(current));
        QCOMPARE(Child<QComboBox>(h.context.dialogs[DlgDefault], "Combo_Default")->currentIndex(),
                 GameIndex(current));
        QWidget* apply = h.context.dialogs[DlgApply];
        QCOMPARE(Child<QComboBox>(apply, "Combo_Apply(1)")->currentIndex(), GameIndex(current));
        // The target list (index 0 of Apply) starts with no selection. With no target the Apply
        // button is disabled, and focus goes to that list.
        QCOMPARE(Child<QComboBox>(apply, "Combo_Apply(0)")->currentIndex(), -1);
        QVERIFY(!Child<QPushButton>(apply, "Cmd_Apply(0)")->isEnabled());
        QCOMPARE(apply->focusWidget(), Child<QWidget>(apply, "Combo_Apply(0)"));
    }
    // Flushes pending deleteLater calls so the three replaced dialogs are really gone before
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(h.main.findChildren<QDialog*>().count(), 3); // the first three were closed and deleted
}

void DialogsTest::resetButton() {
    Harness h;
    h.current = Game::Quake2;
    auto& quake2 = h.pages.page<Game::Quake2>();
    // The edits cover the three kinds of value a page holds (binding, text and list position), so
    // the reset must restore each kind.
    quake2.setBinding(q2::Slot::Attack, 5);
    quake2.setText(q2::PlayerName, QStringLiteral("Player"));
    quake2.setListPosition(q2::Model, 2);
    h.pages.page<Game::Quake>().setBinding(q1::Slot::Forward, 7);
    h.pages.page<Game::Quake3>().setBinding(q3::Slot::Gauntlet, 0); // a weapon key taken off

    Commands commands(h.context);
    commands.openReset();
    QWidget* dialog = h.context.dialogs[DlgReset];
    auto* reset = Child<QPushButton>(dialog, "Cmd_reset(0)");
    reset->click();
    QVERIFY(quake2.values() == InitialPage(Game::Quake2));
    // Quake3 was not the game reset, yet its binding set to 0 comes back as 49. The initial
    // selections are reapplied to every page after a reset.
    QCOMPARE(h.pages.page<Game::Quake3>().binding(q3::Slot::Gauntlet),
             49); // the initial selections act on every page
    // A plain binding on an unselected page is not among the initial selections, so it keeps the
    // value 7.
    QCOMPARE(h.pages.page<Game::Quake>().binding(q1::Slot::Forward), 7);
    QVERIFY(h.prompter.messages.empty());
    QCOMPARE(h.context.dialogs[DlgReset], dialog); // stays open

    // Another game chosen in the list is reset, not the one on screen.
    Child<QComboBox>(dialog, "Combo_Reset")->setCurrentIndex(0);
    reset->click();
    // Index 0 of the combo is the Quake page, so the list choice decides which page is reset, and
    // h.current does not.
    QVERIFY(h.pages.page(Game::Quake).values() == InitialPage(Game::Quake));

    // The second button is Cancel. It closes the dialog without a reset.
    Child<QPushButton>(dialog, "Cmd_reset(1)")->click();
    QVERIFY(!h.context.dialogs[DlgReset]);
}

void DialogsTest::applyButtonRules_data() {
    // Indexes into the two game lists. Minus one means no selection.
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("enabled");
    // The button is enabled only when both lists have a selection and they name different games.
    QTest::newRow("no target") << 0 << -1 << false;
    QTest::newRow("same game") << 2 << 2 << false;
    QTest::newRow("different games") << 0 << 3 << true;
    QTest::newRow("no source") << -1 << 1 << false;
    QTest::newRow("different games, other way") << 3 << 0 << true;
}

void DialogsTest::applyButtonRules() {
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(bool, enabled);
    Harness h;
    Commands commands(h.context);
    commands.openApply();
    QWidget* dialog = h.context.dialogs[DlgApply];
    // Set in both orders: the rule follows either list's change.
    Child<QComboBox>(dialog, "Combo_Apply(0)")->setCurrentIndex(target);
    Child<QComboBox>(dialog, "Combo_Apply(1)")->setCurrentIndex(source);
    QCOMPARE(Child<QPushButton>(dialog, "Cmd_Apply(0)")->isEnabled(), enabled);
    // Clearing and then re-setting the target makes the target list the last one changed. The
    // first check had the source list changed last.
    Child<QComboBox>(dialog, "Combo_Apply(0)")->setCurrentIndex(-1);
    Child<QComboBox>(dialog, "Combo_Apply(0)")->setCurrentIndex(target);
    QCOMPARE(Child<QPushButton>(dialog, "Cmd_Apply(0)")->isEnabled(), enabled);
}

void DialogsTest::applyCopiesOntoTarget() {
    Harness h;
    auto& quake = h.pages.page<Game::Quake>();
    auto& quake3 = h.pages.page<Game::Quake3>();
    quake.setText(q1::PlayerName, QStringLiteral("Ranger"));
    quake.setBinding(q1::Slot::Attack, 5);
    quake3.setChecked(q3::Autoswitch, true);
    // A snapshot of the source, to prove the copy leaves the source page unchanged.
    const PageValues source = quake.values();

    Commands commands(h.context);
    commands.openApply();
    QWidget* dialog = h.context.dialogs[DlgApply];
    // Only the target is chosen. The source list is preselected to the current game, which here is
    // Quake, as the final check shows at index 0.
    Child<QComboBox>(dialog, "Combo_Apply(0)")->setCurrentIndex(3);
    Child<QPushButton>(dialog, "Cmd_Apply(0)")->click();

    // The Quake text and binding appear on Quake3 under its own identifiers, so the copy maps each
    // field to its counterpart in the other game.
    QCOMPARE(quake3.text(q3::PlayerName), QStringLiteral("Ranger"));
    QCOMPARE(quake3.binding(q3::Slot::Attack), 5);
    QVERIFY(quake3.checked(q3::Autoswitch)); // no counterpart: untouched
    QVERIFY(quake.values() == source);
    // Applying turns on the page set's duplicate rule flag.
    QVERIFY(h.pages.duplicateRuleActive);
    QVERIFY(h.prompter.messages.empty());
    // The dialog stays open with both selections kept, so the same apply can be repeated.
    QCOMPARE(h.context.dialogs[DlgApply], dialog);
    QCOMPARE(Child<QComboBox>(dialog, "Combo_Apply(0)")->currentIndex(), 3);
    QCOMPARE(Child<QComboBox>(dialog, "Combo_Apply(1)")->currentIndex(), 0);
}

// Three files written; the question is about the Default file only, asked once per click.
void DialogsTest::saveAsDefault() {
    Harness h;
    h.current = Game::Quake2;
    auto& page = h.pages.page<Game::Quake2>();
    page.setText(q2::PlayerName, QStringLiteral("Strogg"));
    const QString defaultPath = h.path(DefaultFileName(Game::Quake2));
    const QString numericPath = h.path(NumericFileName(Game::Quake2));
    const QString aliasPath = h.path(AliasFileName(Game::Quake2));
    // A Numeric file already exists before the first click. No question is asked about it, and it
    // is overwritten without one.
    Harness::write(numericPath, "stale");

    Commands commands(h.context);
    commands.openSaveAsDefault();
    QWidget* dialog = h.context.dialogs[DlgDefault];
    auto* save = Child<QPushButton>(dialog, "Cmd_Default(0)");
    save->click();
    QVERIFY(h.prompter.messages.empty());
    QCOMPARE(Harness::read(defaultPath), GameConfigText(page));
    QCOMPARE(Harness::read(numericPath), NumericFileText(page));
    QCOMPARE(Harness::read(aliasPath), AliasFileText(page));
    QCOMPARE(h.context.dialogs[DlgDefault], dialog);

    // With all three files present, the single question decides for all of them. Cancel (false)
    // leaves every file as "old", and OK (true) rewrites every file.
    for (const bool ok : {false, true}) {
        for (const QString& path : {defaultPath, numericPath, aliasPath}) Harness::write(path, "old");
        h.prompter.messages.clear();
        // The fake prompter answers the next OK/Cancel question from this list, one answer per
        // question.
        h.prompter.okCancelAnswers = {ok};
        save->click();
        QCOMPARE(h.prompter.messages.size(), size_t(1));
        QCOMPARE(h.prompter.messages[0].title, QStringLiteral("Overwrite File."));
        QCOMPARE(h.prompter.messages[0].text, QStringLiteral("Do you wish to overwrite the file?"));
        QCOMPARE(Harness::read(defaultPath), ok ? GameConfigText(page) : QByteArray("old"));
        QCOMPARE(Harness::read(numericPath), ok ? NumericFileText(page) : QByteArray("old"));
        QCOMPARE(Harness::read(aliasPath), ok ? AliasFileText(page) : QByteArray("old"));
        QCOMPARE(h.context.dialogs[DlgDefault], dialog);
    }
}

void DialogsTest::saveAsDefaultReportsFailures_data() {
    // A file named plain is written in every row. "plain/" is then a data folder that is really a
    // file, and "plain/sub/" cannot be made beneath it.
    QTest::addColumn<QString>("folder");  // the data folder, relative to the scratch folder
    QTest::addColumn<QString>("blocker"); // a folder in the way of one file
    QTest::addColumn<QString>("named");   // what the message must name
    QTest::addColumn<bool>("defaultWritten");
    QTest::newRow("data folder is a file") << "plain/" << "" << "Default.q_1" << false;
    QTest::newRow("data folder cannot be made") << "plain/sub/" << "" << "Default.q_1" << false;
    // An empty folder means the scratch folder itself. A directory created under the Numeric
    // file's name stops that file from being written.
    QTest::newRow("Numeric file blocked") << "" << "Numeric.q_1" << "Numeric.q_1" << false;
}

void DialogsTest::saveAsDefaultReportsFailures() {
    QFETCH(QString, folder);
    QFETCH(QString, blocker);
    QFETCH(QString, named);
    QFETCH(bool, defaultWritten);
    Harness h;
    Harness::write(h.path(QStringLiteral("plain")), "not a folder");
    // The relative folder is appended to the scratch folder with native separators.
    h.context.dataFolder = h.folder() + QDir::toNativeSeparators(folder);
    if (!blocker.isEmpty()) QVERIFY(QDir(h.dir.path()).mkdir(blocker));

    Commands commands(h.context);
    commands.openSaveAsDefault();
    Child<QPushButton>(h.context.dialogs[DlgDefault], "Cmd_Default(0)")->click();

    QCOMPARE(h.prompter.messages.size(), size_t(1));
    const FakePrompter::Shown& shown = h.prompter.messages[0];
    // Failures are reported as a warning under the application's title.
    QCOMPARE(shown.title, QStringLiteral("Vevaruza Rore"));
    QCOMPARE(shown.icon, Prompter::Icon::Warning);
    QVERIFY2(shown.text.contains(named), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QStringLiteral("No file was changed.")), qPrintable(shown.text));
    // In every row the Default file is absent afterwards, and the Alias file is absent too. The
    // failure leaves none of the three files behind.
    QCOMPARE(FileExists(h.context.dataFolder + DefaultFileName(Game::Quake)), defaultWritten);
    QVERIFY(!FileExists(h.context.dataFolder + AliasFileName(Game::Quake)));
}

// An installed copy's per-user data folder does not exist before its first save.
void DialogsTest::saveAsDefaultMakesTheDataFolder() {
    Harness h;
    // The data folder lies two levels below the scratch folder, and neither level exists. A save
    // must create the whole path before writing.
    h.context.dataFolder = h.folder() + QDir::toNativeSeparators(QStringLiteral("share/vevaruza-rore/"));
    Commands commands(h.context);
    commands.openSaveAsDefault();
    Child<QPushButton>(h.context.dialogs[DlgDefault], "Cmd_Default(0)")->click();

    QVERIFY(h.prompter.messages.empty());
    const auto& page = h.pages.page<Game::Quake>();
    QCOMPARE(Harness::read(h.context.dataFolder + DefaultFileName(Game::Quake)), GameConfigText(page));
    QCOMPARE(Harness::read(h.context.dataFolder + NumericFileName(Game::Quake)), NumericFileText(page));
    QCOMPARE(Harness::read(h.context.dataFolder + AliasFileName(Game::Quake)), AliasFileText(page));
}

// The Alias file is a FIFO nobody reads, the Default file a device: what went to the device stays
// sent, the Numeric file is not replaced.
void DialogsTest::saveAsDefaultNamesWhatWasSaved() {
#ifdef Q_OS_UNIX
    Harness h;
    // Creates a FIFO under the Alias file's name.
    QVERIFY(::mkfifo(QFile::encodeName(h.path(AliasFileName(Game::Quake))).constData(), 0666) == 0);
    // Creates a symbolic link to /dev/null under the Default file's name. Writing through the link
    // succeeds, but nothing is kept.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), h.path(DefaultFileName(Game::Quake))));
    Commands commands(h.context);
    commands.openSaveAsDefault();
    Child<QPushButton>(h.context.dialogs[DlgDefault], "Cmd_Default(0)")->click();
    QCOMPARE(h.prompter.messages.size(), size_t(1));
    // The report ends by listing the saved file, then the unsaved ones in Numeric and Alias order.
    QVERIFY2(h.prompter.messages[0].text.endsWith(
                 QStringLiteral("Saved: Default.q_1. Not saved: Numeric.q_1, Alias.q_1.")),
             qPrintable(h.prompter.messages[0].text));
    // No Numeric file was created, so a failure of one file does not leave that file half written.
    QVERIFY(!QFileInfo::exists(h.path(NumericFileName(Game::Quake))));
#else
    QSKIP("FIFOs are a Unix thing");
#endif
}

// A data folder that takes no new file, with the three files the user may write.
void DialogsTest::saveAsDefaultInAReadOnlyFolder() {
#ifdef Q_OS_LINUX
    QString why;
    const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
    // These checks need a user without privileges. Without one, the reason from UnprivilegedUser
    // becomes the skip message.
    if (!user) QSKIP(qPrintable(why));
    Harness h;
    const QStringList names{DefaultFileName(Game::Quake3), NumericFileName(Game::Quake3), AliasFileName(Game::Quake3)};
    for (const QString& name : names)
        Harness::write(h.path(name), "old");
    // The lock is given the three file names, which the user may still write, while the folder
    // itself takes no new file.
    h.lockFor(*user, names);
    const test::FileAccessAs asUser(*user);
    auto& page = h.pages.page<Game::Quake3>();
    page.setText(q3::PlayerName, QStringLiteral("Visor"));
    h.current = Game::Quake3;
    Commands commands(h.context);
    commands.openSaveAsDefault();
    Child<QPushButton>(h.context.dialogs[DlgDefault], "Cmd_Default(0)")->click();
    // The files exist, so the overwrite question is the one message. No failure report follows, so
    // all three files are rewritten in place.
    QCOMPARE(h.prompter.messages.size(), size_t(1)); // the question only
    QCOMPARE(Harness::read(h.path(names[0])), GameConfigText(page));
    QCOMPARE(Harness::read(h.path(names[1])), NumericFileText(page));
    QCOMPARE(Harness::read(h.path(names[2])), AliasFileText(page));
#else
    QSKIP("permission tests run on Linux only");
#endif
}

void DialogsTest::savedGamesOffered_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<bool>>("offered");
    QTest::addColumn<bool>("action");
    const QStringList some{"Default.q_1", "Default.h_l", "Numeric.q_2", "Alias.q_3"};
    const QList<bool> none{false, false, false, false};
    // Only a Numeric file for Quake exists. That is not enough to offer Quake, so every box stays
    // disabled and the action is disabled too.
    QTest::newRow("Load, none saved") << "openLoad" << QStringList{"Numeric.q_1"} << none << false;
    // Only the two Default files count. Quake is at index 0 and Half-Life at index 2, so the
    // Numeric and Alias files enable nothing.
    QTest::newRow("Load, some saved") << "openLoad" << some << QList<bool>{true, false, true, false} << true;
    QTest::newRow("Remove, none saved") << "openRemove" << QStringList{} << none << false;
    QTest::newRow("Remove, some saved") << "openRemove" << some << QList<bool>{true, false, true, false} << true;
}

// Only a Default file counts; boxes start unticked; no box enabled disables the action button.
void DialogsTest::savedGamesOffered() {
    QFETCH(QString, command);
    QFETCH(QStringList, files);
    QFETCH(QList<bool>, offered);
    QFETCH(bool, action);
    Harness h;
    for (const QString& name : files) Harness::write(h.path(name), "");
    Commands commands(h.context);
    Open(commands, command);
    // Load and Remove are registered under different ids but build the same widgets.
    QWidget* dialog = h.context.dialogs[command == "openLoad" ? DlgLoad : DlgRemove];
    for (const Game g : kAllGames) {
        auto* box = Child<QCheckBox>(dialog, QStringLiteral("Check_Remove(%1)").arg(GameIndex(g)));
        // Each box is labelled with the game's name from its definition and indexed by GameIndex.
        QCOMPARE(box->text(), QString::fromLatin1(GameDefOf(g).name));
        QCOMPARE(box->isEnabled(), offered[GameIndex(g)]);
        QVERIFY(!box->isChecked());
    }
    QCOMPARE(Child<QPushButton>(dialog, "Cmd_Remove(0)")->isEnabled(), action);
}

void DialogsTest::loadTickedGames() {
    Harness h;
    for (const Game g : {Game::Quake, Game::HalfLife}) {
        // Each page is written with a marked player name, then reset. Only the saved files hold
        // the mark.
        GameSettings& page = h.pages.page(g);
        page.setText(g == Game::Quake ? int(q1::PlayerName) : int(hl::PlayerName),
                     QStringLiteral("Saved %1").arg(GameIndex(g)));
        QVERIFY(WriteGameConfig(h.path(DefaultFileName(g)), page));
        QVERIFY(SaveNumericDefaults(page, h.folder()));
        ResetGameSettings(h.pages, g);
    }
    // After this the pages look like a fresh window, so the load shows its effect.
    ApplyInitialSelections(h.pages);

    Commands commands(h.context);
    commands.openLoad();
    QPointer<QWidget> dialog = h.context.dialogs[DlgLoad];
    Child<QCheckBox>(dialog, "Check_Remove(0)")->setChecked(true);
    Child<QPushButton>(dialog, "Cmd_Remove(0)")->click();

    // "Saved 0" is the mark written for GameIndex(Quake), which is 0.
    QCOMPARE(h.pages.page<Game::Quake>().text(q1::PlayerName), QStringLiteral("Saved 0"));
    QVERIFY(h.pages.page(Game::HalfLife).values() == InitialPage(Game::HalfLife)); // not ticked
    QVERIFY(h.prompter.messages.empty());
    // A load closes its dialog. The deletion is deferred, as in windows().
    QVERIFY(!h.context.dialogs[DlgLoad]);
    QTRY_VERIFY(dialog.isNull());
}

void DialogsTest::loadReportsProblemsInGameOrder() {
    Harness h;
    // Both games get an empty Default file and an unreadable Numeric file.
    for (const Game g : {Game::HalfLife, Game::Quake}) {
        Harness::write(h.path(DefaultFileName(g)), "");
        Harness::write(h.path(NumericFileName(g)), BrokenNumeric());
    }
    Commands commands(h.context);
    commands.openLoad();
    QWidget* dialog = h.context.dialogs[DlgLoad];
    // Half-Life is ticked before Quake. The report still names Quake's file first, so problems
    // follow game order and not the order of ticking.
    Child<QCheckBox>(dialog, "Check_Remove(2)")->setChecked(true);
    Child<QCheckBox>(dialog, "Check_Remove(0)")->setChecked(true);
    Child<QPushButton>(dialog, "Cmd_Remove(0)")->click();

    // Problems from both games are gathered into one warning, and the dialog still closes.
    QCOMPARE(h.prompter.messages.size(), size_t(1));
    const FakePrompter::Shown& shown = h.prompter.messages[0];
    QCOMPARE(shown.title, QStringLiteral("Vevaruza Rore"));
    QCOMPARE(shown.icon, Prompter::Icon::Warning);
    const qsizetype quake = shown.text.indexOf(NumericFileName(Game::Quake));
    const qsizetype halfLife = shown.text.indexOf(NumericFileName(Game::HalfLife));
    QVERIFY2(quake >= 0 && halfLife > quake, qPrintable(shown.text));
    QVERIFY(!h.context.dialogs[DlgLoad]);
}

void DialogsTest::removeDeletesAndResets() {
    Harness h;
    // Half-Life's three files and Quake2's Numeric file must survive. Only the ticked game's files
    // are deleted.
    const QStringList kept{"Default.h_l", "Numeric.h_l", "Alias.h_l", "Numeric.q_2"};
    for (const QString& name : kept + QStringList{"Default.q_1", "Numeric.q_1"})
        Harness::write(h.path(name), "x");
    h.pages.page<Game::Quake>().setBinding(q1::Slot::Attack, 5);
    h.pages.page<Game::Quake>().setText(q1::Alias, QStringLiteral("bind x y"));
    h.pages.page<Game::Quake2>().setListPosition(q2::Model, 2);
    h.pages.page<Game::HalfLife>().setBinding(hl::Slot::Forward, 6);
    h.pages.page<Game::Quake3>().setBinding(q3::Slot::Gauntlet, 0);

    Commands commands(h.context);
    commands.openRemove();
    QWidget* dialog = h.context.dialogs[DlgRemove];
    // Half-Life's box is enabled because its Default file exists, yet it is left unticked.
    QVERIFY(Child<QCheckBox>(dialog, "Check_Remove(2)")->isEnabled());
    Child<QCheckBox>(dialog, "Check_Remove(0)")->setChecked(true);
    Child<QPushButton>(dialog, "Cmd_Remove(0)")->click();

    // Files are sorted before comparing because the directory listing order is not fixed.
    QStringList left = QDir(h.dir.path()).entryList(QDir::Files);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QVERIFY(h.pages.page(Game::Quake).values() == InitialPage(Game::Quake));
    // Quake2 was not ticked, yet its list position returns to 0. The initial selections are
    // reapplied to every page after a removal.
    QCOMPARE(h.pages.page<Game::Quake2>().listPosition(q2::Model),
             0); // initial selections again, on every page
    QCOMPARE(h.pages.page<Game::Quake3>().binding(q3::Slot::Gauntlet), 49);
    // A plain binding on an unticked page keeps its value 6.
    QCOMPARE(h.pages.page<Game::HalfLife>().binding(hl::Slot::Forward), 6); // not ticked: kept
    QVERIFY(h.prompter.messages.empty());
    QVERIFY(!h.context.dialogs[DlgRemove]);
}

// Files that cannot be deleted (a data folder the user may not change): the page keeps its edits.
void DialogsTest::removeKeepsThePageWhileItsFilesStay() {
#ifdef Q_OS_LINUX
    QString why;
    const std::optional<test::TestUser> user = test::UnprivilegedUser(&why);
    if (!user) QSKIP(qPrintable(why));
    Harness h;
    for (const QString& name : {DefaultFileName(Game::Quake), NumericFileName(Game::Quake)})
        Harness::write(h.path(name), "x");
    // An empty list leaves the user no writable file, and the folder cannot be changed, so neither
    // Quake file can be deleted.
    h.lockFor(*user, {});
    const test::FileAccessAs asUser(*user);
    h.pages.page<Game::Quake>().setBinding(q1::Slot::Attack, 5);
    h.pages.page<Game::Quake2>().setListPosition(q2::Model, 2);

    Commands commands(h.context);
    commands.openRemove();
    QWidget* dialog = h.context.dialogs[DlgRemove];
    Child<QCheckBox>(dialog, "Check_Remove(0)")->setChecked(true);
    Child<QPushButton>(dialog, "Cmd_Remove(0)")->click();

    QCOMPARE(h.prompter.messages.size(), size_t(1));
    QCOMPARE(h.prompter.messages[0].icon, Prompter::Icon::Warning);
    QVERIFY(h.prompter.messages[0].text.contains(NumericFileName(Game::Quake))); // the first one deleted
    // The Default file is still there after the failure.
    QVERIFY(FileExists(h.path(DefaultFileName(Game::Quake))));
    // When the files stay, the ticked page keeps its edit and the initial selections are not
    // reapplied. Quake2's list position remains 2.
    QCOMPARE(h.pages.page<Game::Quake>().binding(q1::Slot::Attack), 5);
    QCOMPARE(h.pages.page<Game::Quake2>().listPosition(q2::Model), 2);
#else
    QSKIP("permission tests run on Linux only");
#endif
}

// Creates the application object and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
