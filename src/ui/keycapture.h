#pragma once

#include "keyassign.h"
#include "keymap.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vr {

inline constexpr const char* PressAKeyCaption = QT_TRANSLATE_NOOP("KeyCapture", "Press a Key...");
inline constexpr const char* PressAKeyTitle = QT_TRANSLATE_NOOP("KeyCapture", "Press a Key");

inline constexpr const char* KeyCaptureToolTip = QT_TRANSLATE_NOOP("KeyCapture", "Ctrl+K or right-click, Press a Key...: bind the key or button you press");

// Gives a binding slot "Press a Key..." in its context menu and on Ctrl+K while it has the focus.
void AddKeyCapture(QComboBox* slot, std::function<void()> capture);

// The kind of scan code this platform's key events carry.
ScanCodeSet PlatformScanCodes();

// "Press a Key": a modal prompt that takes the next key press, mouse button or wheel turn as a
// KeyList entry. A key the list lacks, or the slot's game cannot bind, leaves it open with a note;
// Esc or its close box cancels. A key that other actions hold is named with them, and the prompt
// asks: Swap, Replace or Cancel.
class KeyCapturePrompt : public QDialog {
    Q_OBJECT
public:
    // `label` is the slot's caption, "Attack:"; the prompt names it without the colon.
    KeyCapturePrompt(const QString& label, QWidget* owner);

    void setScanCodes(ScanCodeSet codes) { m_codes = codes; }
    // The game of the slot: a key it cannot bind is refused with a note.
    void setGame(Game game) { m_game = game; }
    QString promptText() const;
    QString note() const;

    // Who holds a key already: the names of the other actions bound to it, none when it is free.
    // `ownKey` is the slot's key now, which Swap hands to the first of them.
    void setHolders(std::function<QStringList(int key)> holders, int ownKey);
    // How the key was taken: Swap or Replace after the question, Cancel when nobody held it.
    KeyConflict conflictChoice() const { return m_choice; }

    // Shows it over its owner, modal for the whole program, with the keyboard.
    void present();

signals:
    void keyChosen(int key); // sent once, after the prompt has gone

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void keyPressed(const QKeyEvent& event);
    void keyReleased(const QKeyEvent& event);
    void resolve(const PressedKey& press, const QString& name);
    void take(int key);
    void finish(int key);
    void ask(int key, const QStringList& holders);
    void choose(KeyConflict choice);
    void showNote(const QString& what);
    void setNote(const QString& text);

    ScanCodeSet m_codes;
    std::optional<Game> m_game;
    QLabel* m_prompt;
    QLabel* m_note;
    // A modifier counts when it is let go with no other key pressed meanwhile: Shift+A gives "A".
    std::optional<PressedKey> m_heldModifier;
    QString m_heldName;
    bool m_taken = false;
    QString m_name; // the action's name, "Attack"
    std::function<QStringList(int key)> m_holders;
    int m_ownKey = kNoSelection;
    // The question about a held key, hidden until asked.
    QWidget* m_question = nullptr;
    QLabel* m_questionText = nullptr;
    int m_askedKey = kNoSelection;
    KeyConflict m_choice = KeyConflict::Cancel;
};

} // namespace vr
