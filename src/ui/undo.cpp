#include "undo.h"

#include "appcontext.h"

#include <QCoreApplication>
#include <QUndoGroup>
#include <QUndoStack>

#include <utility>

namespace vr {

namespace {

// A step's key names what it edits, so that a run of edits of one box can become one step.
constexpr int kWholePage = -1;
constexpr int kSettingKeys = 1000; // a slot's key is its number, a setting's this plus its number

enum StepFlag { OneControl = 1 };

QString Plain(const char* caption) {
    QString text = QCoreApplication::translate("Page", caption).trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.remove(QLatin1Char('&')).trimmed();
}

} // namespace

// One step on a page: the page before and after it.
class PageStep : public QUndoCommand {
public:
    PageStep(UndoHistory& history, Game game, const QString& text, int key, int flags, int stretch,
             PageValues before, PageValues after)
        : m_history(history), m_game(game), m_key(key), m_flags(flags), m_stretch(stretch),
          m_before(std::move(before)), m_after(std::move(after)) {
        // A menu shows the step's name; "&" would mark an access key.
        setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }

    int id() const override { return 1; }
    void undo() override { m_history.show(m_game, m_before); }
    void redo() override { m_history.show(m_game, m_after); }

    bool mergeWith(const QUndoCommand* command) override {
        const auto* next = static_cast<const PageStep*>(command);
        // Typing, dragging, stepping through a list and the duplicate rule after a slot's choice
        // are each one step.
        if (m_key == kWholePage || next->m_key != m_key || next->m_stretch != m_stretch ||
            !(m_flags & next->m_flags & OneControl))
            return false;
        m_after = next->m_after;
        setObsolete(m_before == m_after);
        return true;
    }

private:
    UndoHistory& m_history;
    Game m_game;
    int m_key;
    int m_flags;
    int m_stretch;
    PageValues m_before;
    PageValues m_after;
};

UndoHistory::UndoHistory(GamePages& pages, QObject* parent) : QObject(parent), m_group(new QUndoGroup(this)) {
    for (const Game g : kAllGames) {
        Page& page = m_pages[g];
        page.settings = &pages.page(g);
        page.stack = new QUndoStack(m_group);
        page.stack->setObjectName(QStringLiteral("UndoStack(%1)").arg(GameIndex(g)));
        page.known = page.saved = page.settings->values();
        connect(page.settings, &GameSettings::bindingChanged, this, [this, g](int slot) { edited(g, slot); });
        connect(page.settings, &GameSettings::settingChanged, this,
                [this, g](int s) { edited(g, kSettingKeys + s); });
    }
}

void UndoHistory::follow(std::optional<Game> game) {
    m_group->setActiveStack(game ? m_pages[*game].stack : nullptr);
}

QString UndoHistory::editName(Game game, int key) const {
    const GameDef& def = m_pages[game].settings->def();
    if (key < kSettingKeys) return Plain(def.slotDefs[key].label);
    const SettingDef& setting = def.settings[key - kSettingKeys];
    if (setting.kind == Kind::Alias) return QCoreApplication::translate("Undo", "Alias");
    if (setting.caption) return Plain(setting.caption);
    return QCoreApplication::translate("Undo", "Server");
}

void UndoHistory::edited(Game game, int key) {
    if (m_quiet > 0) return;
    push(game, editName(game, key), key, OneControl);
}

void UndoHistory::push(Game game, const QString& text, int key, int flags) {
    Page& page = m_pages[game];
    // A list that another follows changes both with one choice: the first signal sees the whole change.
    if (page.settings->values() == page.known) return;
    PageValues before = std::exchange(page.known, page.settings->values());
    ++m_quiet;
    page.stack->push(new PageStep(*this, game, text, key, flags, m_stretch, std::move(before), page.known));
    --m_quiet;
}

void UndoHistory::show(Game game, const PageValues& values) {
    Page& page = m_pages[game];
    ++m_quiet;
    page.settings->setValues(values);
    --m_quiet;
    page.known = page.settings->values();
}

void UndoHistory::endEdits() {
    ++m_stretch;
}

void UndoHistory::run(const QString& text, const std::function<void()>& change) {
    ++m_quiet;
    change();
    --m_quiet;
    if (m_quiet > 0) return; // the outer command makes the step
    for (const Game g : kAllGames)
        push(g, text, kWholePage, 0);
}

void UndoHistory::joinSlotStep(Game game, int slot, const std::function<void()>& change) {
    ++m_quiet;
    change();
    --m_quiet;
    if (m_quiet == 0) push(game, editName(game, slot), slot, OneControl);
}

void UndoHistory::restart(const std::function<void()>& change) {
    ++m_quiet;
    if (change) change();
    --m_quiet;
    for (const Game g : kAllGames) {
        Page& page = m_pages[g];
        page.stack->clear();
        page.known = page.saved = page.settings->values();
    }
}

bool UndoHistory::isChanged(Game game) const {
    const Page& page = m_pages[game];
    return page.settings->values() != page.saved;
}

std::vector<Game> UndoHistory::changedGames() const {
    std::vector<Game> games;
    for (const Game g : kAllGames)
        if (isChanged(g)) games.push_back(g);
    return games;
}

void UndoHistory::markSaved(Game game) {
    m_pages[game].saved = m_pages[game].settings->values();
}

void RunPageCommand(AppContext& context, const QString& text, const std::function<void()>& change) {
    if (context.history)
        context.history->run(text, change);
    else
        change();
}

void MarkPageSaved(AppContext& context, Game game) {
    if (context.history) context.history->markSaved(game);
}

} // namespace vr
