// "Press a Key...": the prompt, the events it takes, and the duplicate-key rule after it.

#include "fakeprompter.h"
#include "harness.h"
#include "gamepage.h"
#include "keycapture.h"
#include "mainwindow.h"
#include "quakeids.h"
#include "quake2ids.h"
#include "halflifeids.h"
#include "quake3ids.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace vr;

namespace {

// Looks up the list index whose text equals the given name. A name not in the list gives -2, which
// lies outside 0..kKeyCount-1, so EntryText shows it as "<-2>" and a misspelt name fails its
// comparison visibly instead of matching a real key.
int Entry(const QString& text) {
    for (int i = 0; i < kKeyCount; ++i)
        if (QLatin1String(KeyList()[i]) == text) return i;
    return -2;
}

// Turns a stored binding back into its list text so comparisons read as key names. Any index
// outside the list, kNoSelection included, comes out as "<n>". An expectation such as "(none)"
// therefore passes only when the binding is a list index whose text is "(none)".
QString EntryText(int key) {
    return key >= 0 && key < kKeyCount ? QString::fromLatin1(KeyList()[key])
                                       : QStringLiteral("<%1>").arg(key);
}

// Returns the prompt that is open, or null when no modal widget is up or the modal widget is
// something else, since qobject_cast yields null on a mismatch.
KeyCapturePrompt* OpenPrompt() {
    return qobject_cast<KeyCapturePrompt*>(QApplication::activeModalWidget());
}

// Which kind of event a data row of eachInputPathBindsItsEntry sends to the prompt.
enum class Input { Key, Mouse, Wheel };

// QTest's key helpers take no scan code, so the layout tests build the event themselves. The
// native virtual key and native modifiers are left at 0, which means only the Qt key and the scan
// code can decide the entry. sendEvent delivers the event synchronously, so the binding can be
// checked on the next line.
void SendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Needed so that Input can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Input)

class KeyCaptureTest : public QObject {
    Q_OBJECT

private:
    // Records the messages the window would show; the tests check it stays empty to prove no
    // message box took the place of the prompt.
    FakePrompter m_prompter;
    // Owns the window under test. cleanup resets it, so each test opens its own.
    std::unique_ptr<MainWindow> m_window;
    const Game m_quake = Game::Quake;
    // Slot indices into the Quake page, used with setBinding, binding and slotBox.
    const int m_attack = IndexOf(q1::Slot::Attack);
    const int m_run = IndexOf(q1::Slot::Run);

    // Clears the recorded messages before opening, so a test only sees messages raised by itself.
    MainWindow* openShown() {
        m_prompter = FakePrompter();
        return test::OpenShownMainWindow(m_window, m_prompter);
    }
    GameSettings& quake() { return m_window->pages().page(m_quake); }
    // Finds a slot's combo box by its object name, which is the game's bindingArray followed by
    // "(slot)". Combo_Q1Control(3), used by the wheel test, is one such name.
    QComboBox* slotBox(Game game, int slot) {
        return m_window->findChild<QComboBox*>(QString::fromLatin1(GameDefOf(game).bindingArray) +
                                               QStringLiteral("(%1)").arg(slot));
    }

private slots:
    // A prompt left open by a failed check is deleted before the window goes, so the next test
    // does not start under a stale modal widget.
    void cleanup() {
        if (QWidget* prompt = QApplication::activeModalWidget()) delete prompt;
        m_window.reset();
    }

    // One row per way a key reaches the prompt; KeyListEntry's own tests go through every key.
    void eachInputPathBindsItsEntry_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<int>("code"); // Qt key, mouse button or wheel turn
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("entry");
        QTest::newRow("key") << Input::Key << int(Qt::Key_A) << 0 << "A";
        // The keypad modifier turns a 5 into the keypad entry rather than the digit.
        QTest::newRow("keypad key") << Input::Key << int(Qt::Key_5) << int(Qt::KeypadModifier) << "Num. 5";
        QTest::newRow("mouse button") << Input::Mouse << int(Qt::RightButton) << 0 << "Mouse2";
        // One notch of the wheel is 120 in angle delta; a negative y is a turn towards the user,
        // which the list calls mwheelDown.
        QTest::newRow("wheel") << Input::Wheel << -120 << 0 << "[mwheelDown]";
    }
    void eachInputPathBindsItsEntry() {
        QFETCH(Input, input);
        QFETCH(int, code);
        QFETCH(int, modifiers);
        QFETCH(QString, entry);
        // Only opens a window when none is left from an earlier row.
        if (!m_window) openShown();
        // Cleared first so the entry checked afterwards can only come from the row's input.
        quake().setBinding(m_attack, kNoSelection);
        KeyCapturePrompt* prompt = m_window->gamePage(m_quake)->captureKey(m_attack);
        QSignalSpy chosen(prompt, &KeyCapturePrompt::keyChosen);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        switch (input) {
        case Input::Key:
            // A plain key gets both press and release, the way a user sends it.
            QTest::keyPress(prompt, Qt::Key(code), mods);
            QTest::keyRelease(prompt, Qt::Key(code), mods);
            break;
        case Input::Mouse:
            QTest::mousePress(prompt, Qt::MouseButton(code), {}, QPoint(10, 10));
            break;
        case Input::Wheel: {
            // A vertical turn at a point inside the prompt, with no buttons or modifiers held and
            // no scroll phase.
            QWheelEvent wheel(QPointF(10, 10), prompt->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, code),
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(prompt, &wheel);
            break;
        }
        }
        // One input must do all of this: store the entry, show it in the slot's box, emit
        // keyChosen exactly once, close the prompt and raise no message.
        QCOMPARE(EntryText(quake().binding(m_attack)), entry);
        QCOMPARE(slotBox(m_quake, m_attack)->currentText(), entry);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(!prompt->isVisible());
        QVERIFY(m_prompter.messages.empty());
    }

    void promptAsksForTheSlot() {
        openShown();
        const Game halfLife = Game::HalfLife;
        const int strafe = IndexOf(hl::Slot::MoveRight);
        KeyCapturePrompt* prompt = m_window->gamePage(halfLife)->captureKey(strafe);
        // The prompt names the slot by its caption with a trailing colon removed, which is how
        // "Move right (strafe)" appears here.
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Press a Key"));
        QCOMPARE(prompt->promptText(),
                 QStringLiteral("Press the key or mouse button for Move right (strafe). Esc cancels."));
        // Parented to the main window and application modal, so no other window takes input while
        // it is open.
        QCOMPARE(prompt->parentWidget(), m_window.get());
        QVERIFY(prompt->isModal());
        QCOMPARE(prompt->windowModality(), Qt::ApplicationModal);
        // Polled because activation of a shown window comes back from the window system later.
        QTRY_COMPARE(QApplication::activeWindow(), prompt);
        // Nothing cut off: the question and the widest note fit their lines.
        auto* question = prompt->findChild<QLabel*>(QStringLiteral("Lbl_PressAKey"));
        auto* note = prompt->findChild<QLabel*>(QStringLiteral("Lbl_PressAKeyNote"));
        QVERIFY(question->fontMetrics().horizontalAdvance(question->text()) <= question->width());
        // Print Screen is the key whose refusal note is the longest, so fitting it proves every
        // note fits. The prompt stays open afterwards and Esc closes it.
        QTest::keyClick(prompt, Qt::Key_Print); // the widest note
        QCOMPARE(note->text(), QStringLiteral("\"Print Screen\" cannot be bound in Half-Life."));
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->width());
        QVERIFY(prompt->rect().contains(note->geometry()));
        QTest::keyClick(prompt, Qt::Key_Escape);

        // A caption without its colon is named as it is.
        prompt = m_window->gamePage(m_quake)->captureKey(IndexOf(q1::Slot::StepRight));
        QCOMPARE(prompt->promptText(),
                 QStringLiteral("Press the key or mouse button for Step Right. Esc cancels."));
    }

    void modifiersCountWhenPressedAlone() {
        openShown();
        GamePage* page = m_window->gamePage(m_quake);

        // Shift+A is "A"; Shift let go afterwards changes nothing more.
        KeyCapturePrompt* prompt = page->captureKey(m_attack);
        // A modifier press alone must not close the prompt; the key pressed while it is held
        // decides the entry.
        QTest::keyPress(prompt, Qt::Key_Shift);
        QVERIFY(prompt->isVisible());
        QTest::keyPress(prompt, Qt::Key_A, Qt::ShiftModifier);
        QTest::keyRelease(prompt, Qt::Key_A, Qt::ShiftModifier);
        QTest::keyRelease(prompt, Qt::Key_Shift);
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("A"));

        // Ctrl held from Ctrl+K: letting it go is not an answer; Ctrl+E is "E", not Exit.
        QSignalSpy exit(m_window->findChild<QAction*>(QStringLiteral("mnu_file_exit")), &QAction::triggered);
        prompt = page->captureKey(m_attack);
        // A release with no matching press stands for the Ctrl still held from the Ctrl+K that
        // opened the prompt. It must not be taken as the answer.
        QTest::keyRelease(prompt, Qt::Key_Control);
        QVERIFY(prompt->isVisible());
        QTest::keyClick(prompt, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("E"));
        QCOMPARE(exit.size(), 0);

        // A modifier alone counts when let go; auto-repeat while it is held is no answer.
        prompt = page->captureKey(m_attack);
        QTest::keyPress(prompt, Qt::Key_Alt);
        // The last constructor argument marks the press as auto-repeat; a repeated modifier press
        // must leave the prompt open.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, QString(), true);
        QApplication::sendEvent(prompt, &repeat);
        QVERIFY(prompt->isVisible());
        // The modifier counts only on its release, and only when no other key came in between.
        QTest::keyRelease(prompt, Qt::Key_Alt);
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("Alt"));

        // Left and right keys by their scan codes, right Alt called AltGr by the layout.
        const std::pair<quint32, const char*> places[] = {{50, "Shift"}, {62, "Shift"}, {37, "Ctrl"},
                                                          {105, "Ctrl"}, {64, "Alt"},   {108, "Alt"}};
        for (const auto& [scanCode, entry] : places) {
            prompt = page->captureKey(m_attack);
            // Each pass opens a fresh prompt, since an answered prompt closes; the scan codes are
            // read as XKB codes.
            prompt->setScanCodes(ScanCodeSet::Xkb);
            // Every scan code but 108 goes with an unknown Qt key, so only the scan code can name
            // the entry. 108 comes with AltGr, as a layout that calls right Alt AltGr sends it,
            // and must still be taken as Alt.
            const int key = scanCode == 108 ? Qt::Key_AltGr : Qt::Key_unknown;
            SendKey(prompt, QEvent::KeyPress, key, Qt::NoModifier, scanCode);
            SendKey(prompt, QEvent::KeyRelease, key, Qt::NoModifier, scanCode);
            QCOMPARE(EntryText(quake().binding(m_attack)), QLatin1String(entry));
        }
    }

    void keysGoByTheirPlaceOnOtherLayouts() {
        openShown();
        GamePage* page = m_window->gamePage(m_quake);
        struct Row {
            int key;
            quint32 scanCode;
            Qt::KeyboardModifiers modifiers;
            const char* entry;
        };
        // German: Z where US has Y, O umlaut on ";"; French: "&" on "1"; the keypad stays the keypad.
        const Row rows[] = {{Qt::Key_Z, 29, Qt::NoModifier, "Y"},
                            {Qt::Key_Odiaeresis, 47, Qt::NoModifier, ";"},
                            {Qt::Key_Ampersand, 10, Qt::NoModifier, "1"},
                            {Qt::Key_Percent, 14, Qt::ShiftModifier, "5"},
                            {Qt::Key_End, 87, Qt::KeypadModifier, "Num. 1"}};
        for (const Row& row : rows) {
            // Only a press is sent, so a key that is not a modifier must answer on its press.
            KeyCapturePrompt* prompt = page->captureKey(m_attack);
            prompt->setScanCodes(ScanCodeSet::Xkb);
            // The Qt key is the character the foreign layout produced, while the expected entry is
            // the US key at the same scan code; the keypad row must stay a keypad entry.
            SendKey(prompt, QEvent::KeyPress, row.key, row.modifiers, row.scanCode);
            QCOMPARE(EntryText(quake().binding(m_attack)), QLatin1String(row.entry));
        }
    }

    void aKeyOutsideTheListLeavesThePromptOpen() {
        openShown();
        // A key other than the ones tried below, so an unchanged binding shows that no refused
        // input got through.
        quake().setBinding(m_attack, Entry(QStringLiteral("Space")));
        KeyCapturePrompt* prompt = m_window->gamePage(m_quake)->captureKey(m_attack);
        QSignalSpy chosen(prompt, &KeyCapturePrompt::keyChosen);
        // A fresh prompt shows no note.
        QCOMPARE(prompt->note(), QString());

        // Each refused input replaces the note with its own text and leaves the prompt open.
        QTest::keyClick(prompt, Qt::Key_F13);
        QCOMPARE(prompt->note(), QStringLiteral("\"F13\" is not in the key list."));
        QTest::mouseClick(prompt, Qt::ExtraButton3, {}, QPoint(5, 5));
        QCOMPARE(prompt->note(), QStringLiteral("That mouse button is not in the key list."));
        // A horizontal turn: x holds the 120 and y is zero.
        QWheelEvent sideways(QPointF(5, 5), prompt->mapToGlobal(QPointF(5, 5)), {}, QPoint(120, 0),
                             Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(prompt, &sideways);
        QCOMPARE(prompt->note(), QStringLiteral("A sideways wheel turn is not in the key list."));
        // The key beside left Shift on a German keyboard: "<", which the list has not.
        prompt->setScanCodes(ScanCodeSet::Xkb);
        // Scan code 94 with Key_Less stands for the key beside left Shift on a German keyboard;
        // the note names it by its character.
        SendKey(prompt, QEvent::KeyPress, Qt::Key_Less, Qt::NoModifier, 94);
        QCOMPARE(prompt->note(), QStringLiteral("\"<\" is not in the key list."));
        QVERIFY(prompt->isVisible());
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("Space"));

        // A listed key after the notes is still taken, so a note does not block the prompt.
        QTest::keyClick(prompt, Qt::Key_F5);
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("F5"));
    }

    // The keys after the first 97: taken where the slot's game can bind them, a note where not.
    void addedKeysOnlyWhereTheGameBindsThem() {
        openShown();
        const int attack = IndexOf(q2::Slot::Attack);
        KeyCapturePrompt* prompt = m_window->gamePage(Game::Quake2)->captureKey(attack);
        QSignalSpy chosen(prompt, &KeyCapturePrompt::keyChosen);
        // Quake II refuses Scroll Lock with a note naming the game, and the prompt waits for
        // another key.
        QTest::keyClick(prompt, Qt::Key_ScrollLock);
        QCOMPARE(prompt->note(), QStringLiteral("\"Scroll Lock\" cannot be bound in Quake II."));
        QVERIFY(prompt->isVisible());
        QCOMPARE(chosen.size(), 0);
        // Caps Lock, which Quake II can bind, is taken and shown in the slot's box.
        QTest::keyClick(prompt, Qt::Key_CapsLock);
        QCOMPARE(EntryText(m_window->pages().page(Game::Quake2).binding(attack)),
                 QStringLiteral("Caps Lock"));
        QCOMPARE(slotBox(Game::Quake2, attack)->currentText(), QStringLiteral("Caps Lock"));

        // Home, End and the side buttons of the mouse, in every game.
        const std::pair<std::function<void(QWidget*)>, const char*> presses[] = {
            {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Home); }, "Home"},
            {[](QWidget* w) { QTest::keyClick(w, Qt::Key_End); }, "End"},
            {[](QWidget* w) { QTest::mouseClick(w, Qt::BackButton, {}, QPoint(5, 5)); }, "Mouse4"},
            {[](QWidget* w) { QTest::mouseClick(w, Qt::ForwardButton, {}, QPoint(5, 5)); }, "Mouse5"},
        };
        for (const auto& [press, entry] : presses) {
            prompt = m_window->gamePage(m_quake)->captureKey(m_attack);
            press(prompt);
            QCOMPARE(EntryText(quake().binding(m_attack)), QLatin1String(entry));
            QCOMPARE(slotBox(m_quake, m_attack)->currentText(), QLatin1String(entry));
        }
    }

    void escCancels() {
        openShown();
        // A duplicate left by loaded defaults: cancelling must not run the rule either.
        quake().setBinding(m_attack, Entry(QStringLiteral("Mouse1")));
        quake().setBinding(m_run, Entry(QStringLiteral("Mouse1")));
        auto* run = slotBox(m_quake, m_run);
        run->setFocus();
        // The prompt is opened the way a user does, by Ctrl+K on the focused slot, so that focus
        // can be checked on its return.
        QTest::keyClick(run, Qt::Key_K, Qt::ControlModifier);
        KeyCapturePrompt* prompt = OpenPrompt();
        QVERIFY(prompt);
        QSignalSpy chosen(prompt, &KeyCapturePrompt::keyChosen);
        QSignalSpy destroyed(prompt, &QObject::destroyed);
        // A refused key first, so that the cancel follows a note.
        QTest::keyClick(prompt, Qt::Key_F13); // a note first changes nothing either
        QTest::keyClick(prompt, Qt::Key_Escape);
        QVERIFY(!prompt->isVisible());
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(EntryText(quake().binding(m_run)), QStringLiteral("Mouse1"));
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("Mouse1"));
        QVERIFY(m_prompter.messages.empty());
        // Polled because the prompt is destroyed after the event that closed it, not inside it.
        QTRY_COMPARE(destroyed.size(), 1);
        // Focus must come back to the box that opened the prompt.
        QTRY_COMPARE(QApplication::focusWidget(), run);
    }

    // Run presses Mouse1, which Attack holds (and, in one row, Team message too).
    void aHeldKeyAsksSwapReplaceOrCancel_data() {
        // The buttons are Cmd_PressAKey(0) for Swap, (1) for Replace and (2) for Cancel, as the
        // row names pair them.
        QTest::addColumn<QString>("answer"); // a button's name, or "Esc"
        QTest::addColumn<bool>("twoHolders");
        QTest::addColumn<QString>("run"); // what each slot holds afterwards
        QTest::addColumn<QString>("attack");
        QTest::addColumn<QString>("team");
        // Swap: Run takes Mouse1 and Attack takes Shift, Run's old key. Replace: Attack gets
        // (none). Cancel and Esc: nothing moves.
        QTest::newRow("Swap") << "Cmd_PressAKey(0)" << false << "Mouse1"
                              << "Shift"
                              << "T";
        QTest::newRow("Replace") << "Cmd_PressAKey(1)" << false << "Mouse1"
                                 << "(none)"
                                 << "T";
        QTest::newRow("Cancel") << "Cmd_PressAKey(2)" << false << "Shift"
                                << "Mouse1"
                                << "T";
        QTest::newRow("Esc") << "Esc" << false << "Shift"
                             << "Mouse1"
                             << "T";
        // With Team message also holding Mouse1, Swap gives Shift to Attack only and (none) to
        // Team message, while Replace clears both holders.
        QTest::newRow("Swap, two holders") << "Cmd_PressAKey(0)" << true << "Mouse1"
                                           << "Shift"
                                           << "(none)";
        QTest::newRow("Replace, two holders") << "Cmd_PressAKey(1)" << true << "Mouse1"
                                              << "(none)"
                                              << "(none)";
    }
    void aHeldKeyAsksSwapReplaceOrCancel() {
        QFETCH(QString, answer);
        QFETCH(bool, twoHolders);
        QFETCH(QString, run);
        QFETCH(QString, attack);
        QFETCH(QString, team);
        openShown();
        const int teamMessage = IndexOf(q1::Slot::TeamMessage); // the last slot, on another pane
        quake().setBinding(m_attack, Entry(QStringLiteral("Mouse1")));
        quake().setBinding(m_run, Entry(QStringLiteral("Shift")));
        // Team message holds Mouse1 only in the two-holder rows; otherwise T, which no answer may
        // touch.
        quake().setBinding(teamMessage, Entry(twoHolders ? QStringLiteral("Mouse1") : QStringLiteral("T")));

        KeyCapturePrompt* prompt = m_window->gamePage(m_quake)->captureKey(m_run);
        QSignalSpy destroyed(prompt, &QObject::destroyed);
        // A left click is Mouse1, the key Attack holds.
        QTest::mouseClick(prompt, Qt::LeftButton, {}, QPoint(10, 10));
        // Still open, naming who holds the key; nothing changed yet.
        QVERIFY(prompt->isVisible());
        // The question names every holder and spells out what Swap and Replace would do; its
        // wording differs for one holder and for more.
        auto* question = prompt->findChild<QLabel*>(QStringLiteral("Lbl_PressAKeyHeld"));
        QVERIFY(question && question->isVisible());
        QCOMPARE(question->text(),
                 twoHolders
                     ? QStringLiteral("\"Mouse1\" is already bound to Attack and Team message.\n"
                                      "Swap: Attack gets Shift, the key Run has now; the others get (none).\n"
                                      "Replace: Attack and Team message get (none).")
                     : QStringLiteral("\"Mouse1\" is already bound to Attack.\n"
                                      "Swap: Attack gets Shift, the key Run has now.\n"
                                      "Replace: Attack gets (none)."));
        QVERIFY(prompt->rect().contains(question->geometry()));
        // Until an answer, Run keeps Shift.
        QCOMPARE(EntryText(quake().binding(m_run)), QStringLiteral("Shift"));
        // Another press is no answer now.
        QTest::keyClick(prompt, Qt::Key_F5);
        QVERIFY(prompt->isVisible());

        if (answer == QLatin1String("Esc")) {
            QTest::keyClick(prompt, Qt::Key_Escape);
        } else {
            auto* button = prompt->findChild<QPushButton*>(answer);
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // The prompt goes away after any answer, Esc included; the bindings are read once it has.
        QTRY_COMPARE(destroyed.size(), 1);
        QCOMPARE(EntryText(quake().binding(m_run)), run);
        QCOMPARE(EntryText(quake().binding(m_attack)), attack);
        QCOMPARE(EntryText(quake().binding(teamMessage)), team);
        // The Attack box must show the new binding, not only the stored value.
        QCOMPARE(slotBox(m_quake, m_attack)->currentText(), attack);
        QVERIFY(m_prompter.messages.empty()); // no "You can't use the same key twice"
    }

    // Enter takes the default answer, Swap; the buttons show whole.
    void swapIsTheDefaultAnswer() {
        openShown();
        // Space is held by Attack, so pressing Space for Run raises the question.
        quake().setBinding(m_attack, Entry(QStringLiteral("Space")));
        quake().setBinding(m_run, Entry(QStringLiteral("Shift")));
        KeyCapturePrompt* prompt = m_window->gamePage(m_quake)->captureKey(m_run);
        QTest::keyClick(prompt, Qt::Key_Space);
        // Each of the three answer buttons must lie inside the prompt and be wider than its text.
        for (int i = 0; i < 3; ++i) {
            auto* button = prompt->findChild<QPushButton*>(QStringLiteral("Cmd_PressAKey(%1)").arg(i));
            QVERIFY(prompt->rect().contains(button->mapTo(prompt, button->rect().bottomRight())));
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
        }
        // Return presses the default button; the swap leaves Run with Space and Attack with Shift.
        QTest::keyClick(prompt, Qt::Key_Return);
        QCOMPARE(EntryText(quake().binding(m_run)), QStringLiteral("Space"));
        QCOMPARE(EntryText(quake().binding(m_attack)), QStringLiteral("Shift"));
    }

    // A turn of the wheel over a list or slider that has no focus changes nothing.
    void wheelChangesOnlyAFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pane");
        QTest::newRow("binding slot") << "Combo_Q1Control(3)" << int(Pane::Controls);
        QTest::newRow("list") << "Combo_Q1Color(0)" << int(Pane::Multiplayer);
        QTest::newRow("slider") << "Slider_Q1ScreenSize" << int(Pane::Options);
    }
    void wheelChangesOnlyAFocusedControl() {
        QFETCH(QString, control);
        QFETCH(int, pane);
        openShown();
        m_window->gamePage(m_quake)->showPane(static_cast<Pane>(pane));
        auto* widget = m_window->findChild<QWidget*>(control);
        QVERIFY(widget && widget->isVisible());
        // A value of 60 leaves room, so whichever way the turn moves the slider, the values
        // change.
        quake().setSlider(IndexOf(q1::ScreenSize), 60); // room to move either way
        // The page's values before any turn, compared with == after each one.
        const PageValues before = quake().values();
        const auto turn = [widget] {
            const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
            QWheelEvent wheel(at, widget->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        };
        // The tab strip takes the focus, so the control under the wheel has none.
        m_window->findChild<QWidget*>(QStringLiteral("Tabstrip_Game"))->setFocus();
        turn();
        // The wheel must neither change the value nor give the control focus.
        QVERIFY(!widget->hasFocus());
        QVERIFY(quake().values() == before);
        // Once focused, the same turn must change a value.
        widget->setFocus();
        turn();
        QVERIFY(quake().values() != before);
    }

    void everySlotOffersTheCommand() {
        openShown();
        for (const Game g : kAllGames) {
            // Every slot of every game: its tooltip names Ctrl+K, Ctrl+K opens a prompt naming its
            // caption, and Esc closes it again.
            for (int slot = 0; slot < static_cast<int>(GameDefOf(g).slotDefs.size()); ++slot) {
                QComboBox* box = slotBox(g, slot);
                QVERIFY(box);
                QVERIFY2(box->toolTip().contains(QStringLiteral("Ctrl+K")), qPrintable(box->objectName()));
                QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
                KeyCapturePrompt* prompt = OpenPrompt();
                QVERIFY2(prompt, qPrintable(box->objectName()));
                QString label = QString::fromLatin1(GameDefOf(g).slotDefs[slot].label);
                // Captions may end with a colon, which the prompt leaves out, so it is chopped
                // before the search.
                if (label.endsWith(QLatin1Char(':'))) label.chop(1);
                // The spaces and the full stop around the caption keep it from matching inside a
                // longer caption.
                QVERIFY2(prompt->promptText().contains(QStringLiteral(" for %1. ").arg(label)),
                         qPrintable(prompt->promptText()));
                QTest::keyClick(prompt, Qt::Key_Escape);
                QVERIFY(!OpenPrompt());
            }
        }
        // Ctrl+Shift+K and a plain K are no command.
        QComboBox* box = slotBox(m_quake, m_attack);
        // Only Ctrl with K, with no other modifier, opens the prompt.
        QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_K);
        QVERIFY(!OpenPrompt());
    }

    void ctrlKOnAFocusedSlot() {
        openShown();
        const Game quake3 = Game::Quake3;
        // Quake III's tab is made current first so that its slot is visible and can take focus.
        m_window->findChild<QTabWidget*>(QStringLiteral("Tabstrip_Game"))->setCurrentIndex(GameIndex(quake3));
        const int slot = IndexOf(q3::Slot::Attack);
        QComboBox* box = slotBox(quake3, slot);
        box->setFocus();
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
        KeyCapturePrompt* prompt = OpenPrompt();
        QVERIFY(prompt);
        QCOMPARE(prompt->promptText(),
                 QStringLiteral("Press the key or mouse button for Attack. Esc cancels."));
        QTest::keyClick(prompt, Qt::Key_Space);
        QCOMPARE(EntryText(m_window->pages().page(quake3).binding(slot)), QStringLiteral("Space"));
        QCOMPARE(box->currentText(), QStringLiteral("Space"));

        // Only the slot with the focus: Ctrl+K elsewhere opens nothing.
        auto* name = m_window->findChild<QWidget*>(QStringLiteral("Txt_Q3Menu(0)"));
        QVERIFY(name);
        m_window->gamePage(quake3)->showPane(Pane::Multiplayer);
        name->setFocus();
        QTest::keyClick(name, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(!OpenPrompt());
    }

    void contextMenuOfASlot() {
        openShown();
        QComboBox* box = slotBox(m_quake, m_run);
        QString offered;
        // Queued before the context menu event is sent, so it runs only after sendEvent has
        // started an event loop, the menu's own when the menu is shown with exec. It lists the
        // actions it finds and triggers the first; with no popup up it does nothing and offered
        // stays empty.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions())
                offered += action->text() + QLatin1Char('|');
            menu->setActiveAction(menu->actions().value(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QCOMPARE(offered, QStringLiteral("Press a Key...|"));
        KeyCapturePrompt* prompt = OpenPrompt();
        QVERIFY(prompt);
        QCOMPARE(prompt->promptText(), QStringLiteral("Press the key or mouse button for Run. Esc cancels."));
        // A right click on the prompt is its answer, Mouse2, not another context menu.
        QTest::mouseClick(prompt, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(EntryText(quake().binding(m_run)), QStringLiteral("Mouse2"));
    }
};

QTEST_MAIN(KeyCaptureTest)
#include "keycapture_test.moc"
