#pragma once

// The page model: one game's page of settings as plain values, and the four pages of the window.

#include "pageschema.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vr {

// One setting's state: a list position, check state (0/1) or slider position in `number`; a text,
// alias text or slider label in `text`.
struct SettingValue {
    int number = -1;
    QString text;
    bool operator==(const SettingValue&) const = default;
};

// A page's whole state, copyable and comparable.
struct PageValues {
    std::vector<int> bindings;
    std::vector<SettingValue> settings;
    QStringList dependentEntries; // the entries of the list that follows another (Quake II's skins)
    bool clearBindsFirst = false; // the config starts with "unbindall": the game's own binds go
    bool operator==(const PageValues&) const = default;
};

// One game's page, its slots and settings by their rows in the game's tables (Page<G> takes the
// game's names). Setting a list position has the side effects of the user's choice (a list that
// another follows refills it and selects its first entry); setting a binding has none.
class GameSettings : public QObject {
    Q_OBJECT
public:
    explicit GameSettings(Game game, QObject* parent = nullptr);

    Game game() const { return m_game; }
    const GameDef& def() const { return GameDefOf(m_game); }
    const SettingDef& setting(int s) const { return def().settings[s]; }
    const PageValues& values() const { return m_values; }

    int slotCount() const { return static_cast<int>(m_values.bindings.size()); }
    int binding(int slot) const { return m_values.bindings[slot]; }
    void setBinding(int slot, int key); // kNoSelection or a key the game can bind; anything else is ignored

    QString text(int s) const { return m_values.settings[s].text; } // text and alias boxes
    void setText(int s, const QString& text);

    int listPosition(int s) const { return m_values.settings[s].number; }
    QStringList listEntries(int s) const;
    QString listText(int s) const;             // the selected entry's text, empty with no selection
    bool setListPosition(int s, int position); // -1 clears; false (and no change) beyond the list

    bool checked(int s) const { return m_values.settings[s].number != 0; }
    void setChecked(int s, bool checked);

    int sliderPosition(int s) const { return m_values.settings[s].number; }
    QString sliderLabel(int s) const { return m_values.settings[s].text; }
    // Moves the slider and sets its label by its rule; false (and no change) outside the range.
    bool setSlider(int s, int position);
    void setSliderLabel(int s, const QString& text);

    bool clearBindsFirst() const { return m_values.clearBindsFirst; }
    void setClearBindsFirst(bool clear);

    // Back to the state of a new window: no selections, the tables' initial values.
    void clear();

    // The whole page as `values` held it (taken from values() of a page of the same game), with a
    // change signal for each slot and setting that differs.
    void setValues(const PageValues& values);

signals:
    void bindingChanged(int slot);
    void settingChanged(int setting); // for the skin list also when its entries change
    void clearBindsFirstChanged();

private:
    void setNumber(int s, int number);
    int follower(int s) const; // the list that follows list s, or -1
    Game m_game;
    PageValues m_values;
};

// A page of a game known where it is used: takes that game's slot and setting names, and no other
// game's.
template <Game G> class Page : public GameSettings {
public:
    using Slot = typename IdsOf<G>::Slot;
    using Setting = typename IdsOf<G>::Setting;

    explicit Page(QObject* parent = nullptr) : GameSettings(G, parent) {}

    using GameSettings::binding;
    using GameSettings::checked;
    using GameSettings::listEntries;
    using GameSettings::listPosition;
    using GameSettings::listText;
    using GameSettings::setBinding;
    using GameSettings::setChecked;
    using GameSettings::setListPosition;
    using GameSettings::setSlider;
    using GameSettings::setSliderLabel;
    using GameSettings::setText;
    using GameSettings::setting;
    using GameSettings::sliderLabel;
    using GameSettings::sliderPosition;
    using GameSettings::text;

    const SettingDef& setting(Setting s) const { return setting(IndexOf(s)); }
    int binding(Slot slot) const { return binding(IndexOf(slot)); }
    void setBinding(Slot slot, int key) { setBinding(IndexOf(slot), key); }
    QString text(Setting s) const { return text(IndexOf(s)); }
    void setText(Setting s, const QString& value) { setText(IndexOf(s), value); }
    int listPosition(Setting s) const { return listPosition(IndexOf(s)); }
    QStringList listEntries(Setting s) const { return listEntries(IndexOf(s)); }
    QString listText(Setting s) const { return listText(IndexOf(s)); }
    bool setListPosition(Setting s, int position) { return setListPosition(IndexOf(s), position); }
    bool checked(Setting s) const { return checked(IndexOf(s)); }
    void setChecked(Setting s, bool value) { setChecked(IndexOf(s), value); }
    int sliderPosition(Setting s) const { return sliderPosition(IndexOf(s)); }
    QString sliderLabel(Setting s) const { return sliderLabel(IndexOf(s)); }
    bool setSlider(Setting s, int position) { return setSlider(IndexOf(s), position); }
    void setSliderLabel(Setting s, const QString& value) { setSliderLabel(IndexOf(s), value); }
};

// The four pages, and the switch of the duplicate-key rule: off while start-up loads the pages
// and while a transfer copies keys across.
class GamePages {
public:
    GamePages();
    GameSettings& page(Game game) { return *m_pages[game]; }
    const GameSettings& page(Game game) const { return *m_pages[game]; }
    // The page of a game named where it is used, which takes that game's names.
    template <Game G> Page<G>& page() { return static_cast<Page<G>&>(*m_pages[G]); }
    template <Game G> const Page<G>& page() const { return static_cast<const Page<G>&>(*m_pages[G]); }
    bool duplicateRuleActive = false;

private:
    PerGame<std::unique_ptr<GameSettings>> m_pages;
};

// Keeps the duplicate-key rule quiet for its lifetime, then restores what it was.
class QuietDuplicateRule {
public:
    explicit QuietDuplicateRule(GamePages& pages) : m_pages(pages), m_was(pages.duplicateRuleActive) {
        pages.duplicateRuleActive = false;
    }
    ~QuietDuplicateRule() { m_pages.duplicateRuleActive = m_was; }
    QuietDuplicateRule(const QuietDuplicateRule&) = delete;
    QuietDuplicateRule& operator=(const QuietDuplicateRule&) = delete;

private:
    GamePages& m_pages;
    bool m_was;
};

} // namespace vr
