/*
 * Holds one game's page state as PageValues and reports each change through Qt signals. Setters
 * compare with the stored value and emit only on a real change. The exception is a list that
 * another follows: setListPosition always refills the follower's entries and signals both lists.
 * clear and setValues replace the state wholesale, and GamePages builds each page as the Page of
 * its game so that the templated page<G>() casts hold.
 */
#include "pages.h"

#include "halflifeids.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

#include <utility>

namespace vr {

GameSettings::GameSettings(Game game, QObject* parent) : QObject(parent), m_game(game) {
    clear();
}

void GameSettings::clear() {
    const GameDef& g = def();
    // Every slot starts unbound, and this vector's size is the slot count that slotCount() reports
    // and setValues requires.
    m_values.bindings.assign(g.slotDefs.size(), kNoSelection);
    m_values.settings.clear();
    m_values.settings.reserve(g.settings.size());
    for (const SettingDef& s : g.settings) {
        SettingValue v;
        switch (s.kind) {
        case Kind::Text:
        case Kind::Alias:
            v.text = QString::fromLatin1(s.initialText);
            break;
        case Kind::List:
            // -1 is no selection, which ApplyInitialSelections later moves off for lists with an
            // initialSelection.
            v.number = -1;
            break;
        case Kind::Check:
            v.number = 0;
            break;
        case Kind::Slider:
            v.number = s.slider.initial;
            // Where the rule has no text for the initial position, the label starts empty.
            v.text = SliderLabelText(s.slider.rule, s.slider.initial).value_or(QString());
            break;
        }
        m_values.settings.push_back(v);
    }
    m_values.dependentEntries.clear();
    m_values.clearBindsFirst = false;
    for (int slot = 0; slot < slotCount(); ++slot)
        emit bindingChanged(slot);
    for (int s = 0; s < static_cast<int>(g.settings.size()); ++s)
        emit settingChanged(s);
    emit clearBindsFirstChanged();
}

void GameSettings::setValues(const PageValues& values) {
    // Values whose sizes differ, as another game's would, are dropped whole with no signal.
    if (values.bindings.size() != m_values.bindings.size() ||
        values.settings.size() != m_values.settings.size())
        return;
    const PageValues old = std::exchange(m_values, values);
    for (int slot = 0; slot < slotCount(); ++slot)
        if (old.bindings[slot] != m_values.bindings[slot]) emit bindingChanged(slot);
    const bool entriesChanged = old.dependentEntries != m_values.dependentEntries;
    for (int s = 0; s < static_cast<int>(m_values.settings.size()); ++s)
        if (old.settings[s] != m_values.settings[s] || (entriesChanged && setting(s).followsAnother()))
            emit settingChanged(s);
}

void GameSettings::setBinding(int slot, int key) {
    // Out-of-range slots and keys the game cannot bind are dropped silently; kNoSelection always
    // passes the key check.
    if (slot < 0 || slot >= slotCount() || (key != kNoSelection && !GameCanBind(m_game, key))) return;
    if (m_values.bindings[slot] == key) return;
    m_values.bindings[slot] = key;
    emit bindingChanged(slot);
}

void GameSettings::setNumber(int s, int number) {
    // No range check here: the only callers pass a validated list position or 0 and 1 for a check
    // box.
    if (m_values.settings[s].number == number) return;
    m_values.settings[s].number = number;
    emit settingChanged(s);
}

void GameSettings::setText(int s, const QString& text) {
    if (m_values.settings[s].text == text) return;
    m_values.settings[s].text = text;
    emit settingChanged(s);
}

int GameSettings::follower(int s) const {
    const auto& settings = def().settings;
    for (int f = 0; f < static_cast<int>(settings.size()); ++f) {
        if (settings[f].follows == s) return f;
    }
    return -1;
}

QStringList GameSettings::listEntries(int s) const {
    if (setting(s).followsAnother()) return m_values.dependentEntries;
    QStringList list;
    for (const char* e : setting(s).entries)
        list << QString::fromLatin1(e);
    return list;
}

QString GameSettings::listText(int s) const {
    const int pos = listPosition(s);
    if (pos < 0) return {};
    if (setting(s).followsAnother()) return m_values.dependentEntries.value(pos);
    const auto entries = setting(s).entries;
    return pos < static_cast<int>(entries.size()) ? QString::fromLatin1(entries[pos]) : QString();
}

bool GameSettings::setListPosition(int s, int position) {
    // A following list counts its current dependent entries and a fixed list its table entries; -1
    // always passes as the clearing position.
    const int count = setting(s).followsAnother() ? static_cast<int>(m_values.dependentEntries.size())
                                            : static_cast<int>(setting(s).entries.size());
    if (position < -1 || position >= count) return false;
    if (const int f = follower(s); f >= 0) {
        // Like the user's choice: the following list is refilled and starts on its first entry.
        m_values.settings[s].number = position;
        m_values.dependentEntries = setting(f).entriesFor(position);
        m_values.settings[f].number = m_values.dependentEntries.isEmpty() ? -1 : 0;
        emit settingChanged(s);
        // Both lists are signalled even when position is unchanged, because the follower's entries
        // and selection have been replaced.
        emit settingChanged(f);
        return true;
    }
    setNumber(s, position);
    return true;
}

void GameSettings::setChecked(int s, bool checked) {
    setNumber(s, checked ? 1 : 0);
}

bool GameSettings::setSlider(int s, int position) {
    const SliderDef& sd = setting(s).slider;
    if (position < sd.minimum || position > sd.maximum) return false;
    SettingValue& v = m_values.settings[s];
    // A rule without text for this position leaves the label as it was.
    const QString label = SliderLabelText(sd.rule, position).value_or(v.text);
    // An in-range position returns true even when nothing changed, so false means only out of
    // range.
    if (v.number == position && v.text == label) return true;
    v.number = position;
    v.text = label;
    emit settingChanged(s);
    return true;
}

void GameSettings::setSliderLabel(int s, const QString& text) {
    setText(s, text);
}

void GameSettings::setClearBindsFirst(bool clear) {
    if (m_values.clearBindsFirst == clear) return;
    m_values.clearBindsFirst = clear;
    emit clearBindsFirstChanged();
}

GamePages::GamePages() {
    // Each page is built as the Page of its own game, which the static_casts in page<G>() rely on.
    m_pages[Game::Quake] = std::make_unique<Page<Game::Quake>>();
    m_pages[Game::Quake2] = std::make_unique<Page<Game::Quake2>>();
    m_pages[Game::HalfLife] = std::make_unique<Page<Game::HalfLife>>();
    m_pages[Game::Quake3] = std::make_unique<Page<Game::Quake3>>();
}

} // namespace vr
