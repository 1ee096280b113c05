#include "keycapture.h"

#include "pageschema.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace vr {

namespace {

// A KeyList entry as the lists show it; "(none)" for no key at all.
QString EntryText(int key) {
    return QCoreApplication::translate("Lists", KeyList()[key >= 0 && key < kKeyCount ? key : kKeyNoneEntry]);
}

// The widest notes: the prompt keeps its size when one appears.
constexpr const char* kWidestKey = "\"Scroll Lock\"";
constexpr const char* kNotInList = QT_TRANSLATE_NOOP("KeyCapture", "%1 is not in the key list.");
constexpr const char* kCannotBind = QT_TRANSLATE_NOOP("KeyCapture", "\"%1\" cannot be bound in %2.");

QString KeyName(const QKeyEvent& event) {
    QString name = QKeySequence(event.key()).toString(QKeySequence::NativeText);
    if (name.isEmpty() || event.key() == Qt::Key_unknown) name = event.text().trimmed();
    return name.isEmpty() || !name.at(0).isPrint() ? QCoreApplication::translate("KeyCapture", "That key")
                                                   : QLatin1Char('"') + name + QLatin1Char('"');
}

// The slot's own handler: one small object per slot, where a QAction with a shortcut would cost
// a shortcut-map entry each, 120 of them at start-up.
class CaptureHook : public QObject {
public:
    CaptureHook(QComboBox* slot, std::function<void()> capture) : QObject(slot), m_capture(std::move(capture)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_K || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) break;
            // Claimed before any shortcut of the window could take it.
            event->accept();
            if (event->type() == QEvent::KeyPress) m_capture();
            return true;
        }
        case QEvent::ContextMenu: {
            QMenu menu;
            QAction* action = menu.addAction(QCoreApplication::translate("KeyCapture", PressAKeyCaption));
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
            action->setShortcutContext(Qt::WidgetShortcut); // shown only: the slot handles the keys
            if (menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos()) == action) m_capture();
            return true;
        }
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_capture;
};

} // namespace

void AddKeyCapture(QComboBox* slot, std::function<void()> capture) {
    slot->installEventFilter(new CaptureHook(slot, std::move(capture)));
    slot->setToolTip(QCoreApplication::translate("KeyCapture", KeyCaptureToolTip));
}

ScanCodeSet PlatformScanCodes() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return ScanCodeSet::Xkb;
    if (platform == QLatin1String("windows")) return ScanCodeSet::Pc;
    return ScanCodeSet::None;
}

KeyCapturePrompt::KeyCapturePrompt(const QString& label, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_codes(PlatformScanCodes()) {
    setObjectName(QStringLiteral("Frm_PressAKey"));
    setWindowTitle(QCoreApplication::translate("KeyCapture", PressAKeyTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_WindowPropagation);
    setFocusPolicy(Qt::StrongFocus);

    QString name = label.trimmed();
    while (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    m_name = name.trimmed();
    m_prompt = new QLabel(
        QCoreApplication::translate("KeyCapture", "Press the key or mouse button for %1. Esc cancels.").arg(m_name), this);
    m_prompt->setObjectName(QStringLiteral("Lbl_PressAKey"));
    m_prompt->setTextFormat(Qt::PlainText);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("Lbl_PressAKeyNote"));
    m_note->setTextFormat(Qt::PlainText);
    for (QLabel* text : {m_prompt, m_note})
        text->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_question = new QWidget(this);
    m_question->setObjectName(QStringLiteral("Frame_PressAKeyHeld"));
    m_questionText = new QLabel(m_question);
    m_questionText->setObjectName(QStringLiteral("Lbl_PressAKeyHeld"));
    m_questionText->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    struct Answer {
        const char* caption;
        std::optional<KeyConflict> choice; // none: Cancel, nothing changes
    };
    const Answer answers[] = {
        {QT_TRANSLATE_NOOP("KeyCapture", "&Swap"), KeyConflict::Swap},
        {QT_TRANSLATE_NOOP("KeyCapture", "&Replace"), KeyConflict::Replace},
        {QT_TRANSLATE_NOOP("KeyCapture", "Cancel"), {}}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QCoreApplication::translate("KeyCapture", answers[i].caption), m_question);
        button->setObjectName(QStringLiteral("Cmd_PressAKey(%1)").arg(i));
        buttons->addWidget(button);
        const std::optional<KeyConflict> choice = answers[i].choice;
        connect(button, &QPushButton::clicked, this, [this, choice] {
            if (choice)
                choose(*choice);
            else
                close();
        });
    }
    auto* questionLayout = new QVBoxLayout(m_question);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    questionLayout->addWidget(m_questionText);
    questionLayout->addLayout(buttons);
    m_question->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_note);
    layout->addWidget(m_question);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void KeyCapturePrompt::setHolders(std::function<QStringList(int key)> holders, int ownKey) {
    m_holders = std::move(holders);
    m_ownKey = ownKey;
}

QString KeyCapturePrompt::promptText() const {
    return m_prompt->text();
}

QString KeyCapturePrompt::note() const {
    return m_note->text();
}

void KeyCapturePrompt::present() {
    // The owner's font is known only now; the note line is sized for the widest note.
    ensurePolished();
    const QFontMetrics metrics = m_note->fontMetrics();
    int width = m_prompt->sizeHint().width();
    width = std::max(width, metrics.horizontalAdvance(
                                QCoreApplication::translate("KeyCapture", kNotInList).arg(QLatin1String(kWidestKey))));
    width = std::max(width, metrics.horizontalAdvance(QCoreApplication::translate("KeyCapture", kCannotBind)
                                                          .arg(QStringLiteral("Print Screen"), QStringLiteral("Half-Life"))));
    m_note->setFixedSize(width, metrics.height());
    setWindowModality(Qt::ApplicationModal);
    show(); // a dialog with an owner centres itself on it
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    // A screen reader reads the question out as the prompt comes up.
    setAccessibleDescription(m_prompt->text());
    QAccessibleEvent announce(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
}

bool KeyCapturePrompt::event(QEvent* event) {
    if (m_askedKey != kNoSelection) {
        // The question is answered with its buttons; Esc is Cancel.
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            close();
            return true;
        }
        return QDialog::event(event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the user's answer, Tab and the program's shortcuts included.
        event->accept();
        return true;
    case QEvent::KeyPress:
        keyPressed(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
        keyReleased(*static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QDialog::event(event);
    }
}

void KeyCapturePrompt::keyPressed(const QKeyEvent& event) {
    if (event.isAutoRepeat() || m_taken) return;
    if (event.key() == Qt::Key_Escape) {
        close(); // rejects, then deletes it
        return;
    }
    const PressedKey press{event.key(), event.modifiers().testFlag(Qt::KeypadModifier),
                           event.nativeScanCode()};
    if (IsModifierKey(event.key())) {
        m_heldModifier = press;
        m_heldName = KeyName(event);
        return;
    }
    m_heldModifier.reset();
    resolve(press, KeyName(event));
}

void KeyCapturePrompt::keyReleased(const QKeyEvent& event) {
    // A modifier still held from the key that opened the prompt was not pressed here.
    if (event.isAutoRepeat() || m_taken || !IsModifierKey(event.key()) || !m_heldModifier) return;
    const PressedKey press = *m_heldModifier;
    m_heldModifier.reset();
    resolve(press, m_heldName);
}

void KeyCapturePrompt::resolve(const PressedKey& press, const QString& name) {
    const int key = KeyListEntry(press, m_codes);
    if (key != kNoSelection)
        take(key);
    else
        showNote(name);
}

void KeyCapturePrompt::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (m_taken) return;
    const int key = KeyListEntryForButton(event->button());
    if (key != kNoSelection)
        take(key);
    else
        showNote(QCoreApplication::translate("KeyCapture", "That mouse button"));
}

void KeyCapturePrompt::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void KeyCapturePrompt::wheelEvent(QWheelEvent* event) {
    event->accept();
    QPoint delta = event->angleDelta();
    // Some platforms turn Alt+wheel into a sideways turn.
    if (event->modifiers().testFlag(Qt::AltModifier) && delta.y() == 0) delta = delta.transposed();
    if (m_taken || delta.isNull()) return; // the end of a touchpad's scroll
    const int key = KeyListEntryForWheel(delta.y());
    if (key != kNoSelection)
        take(key);
    else
        showNote(QCoreApplication::translate("KeyCapture", "A sideways wheel turn"));
}

void KeyCapturePrompt::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Back to the slot, also where no window manager hands the keyboard back to the owner.
    if (QWidget* owner = parentWidget()) owner->activateWindow();
}

void KeyCapturePrompt::take(int key) {
    if (m_game && !GameCanBind(*m_game, key)) {
        setNote(QCoreApplication::translate("KeyCapture", kCannotBind)
                    .arg(QCoreApplication::translate("Lists", KeyList()[key]), QLatin1String(GameDefOf(*m_game).name)));
        return;
    }
    m_taken = true;
    const QStringList holders = m_holders ? m_holders(key) : QStringList();
    if (holders.isEmpty())
        finish(key);
    else
        ask(key, holders);
}

void KeyCapturePrompt::ask(int key, const QStringList& holders) {
    m_askedKey = key;
    const QString names = holders.size() == 1
                              ? holders.constFirst()
                              : holders.mid(0, holders.size() - 1).join(QStringLiteral(", ")) +
                                    QCoreApplication::translate("KeyCapture", " and ") + holders.constLast();
    QString text = QCoreApplication::translate("KeyCapture", "\"%1\" is already bound to %2.\n").arg(EntryText(key), names);
    const bool ownKey = m_ownKey != kNoSelection && m_ownKey != kKeyNoneEntry;
    text +=
        ownKey
            ? QCoreApplication::translate("KeyCapture", "Swap: %1 gets %2, the key %3 has now")
                  .arg(holders.constFirst(), EntryText(m_ownKey), m_name)
            : QCoreApplication::translate("KeyCapture", "Swap: %1 gets (none), as %2 has no key now").arg(holders.constFirst(), m_name);
    text += holders.size() == 1 ? QCoreApplication::translate("KeyCapture", ".\n") : QCoreApplication::translate("KeyCapture", "; the others get (none).\n");
    text += QCoreApplication::translate("KeyCapture", "Replace: %1 %2 (none).")
                .arg(names, holders.size() == 1 ? QCoreApplication::translate("KeyCapture", "gets") : QCoreApplication::translate("KeyCapture", "get"));
    m_questionText->setText(text);
    m_prompt->hide();
    m_note->hide();
    m_question->show();
    auto* swap = m_question->findChild<QPushButton*>(QStringLiteral("Cmd_PressAKey(0)"));
    swap->setDefault(true);
    swap->setFocus(Qt::OtherFocusReason);
}

void KeyCapturePrompt::choose(KeyConflict choice) {
    m_choice = choice;
    finish(m_askedKey);
}

void KeyCapturePrompt::finish(int key) {
    const QPointer<KeyCapturePrompt> guard(this);
    hide();
    emit keyChosen(key);
    if (guard) close();
}

void KeyCapturePrompt::showNote(const QString& what) {
    setNote(QCoreApplication::translate("KeyCapture", kNotInList).arg(what));
}

void KeyCapturePrompt::setNote(const QString& text) {
    m_note->setText(m_note->fontMetrics().elidedText(text, Qt::ElideMiddle, m_note->width()));
}

} // namespace vr
