/*
 * Fills, resets and polices whole game pages from their game's tables. Every change goes through
 * GameSettings setters, so it raises the page's change signals. CheckDuplicateKey also reads the
 * switch that QuietDuplicateRule turns off.
 */
#include "pagerules.h"

#include <algorithm>

namespace vr {

void ApplyInitialSelections(GamePages& pages) {
    for (const Game g : kAllGames)
        ApplyInitialSelections(pages.page(g));
}

void ApplyInitialSelections(GameSettings& page) {
    const GameDef& def = page.def();
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        // Going through setListPosition, a list that another follows also refills its follower and
        // selects that list's first entry.
        if (def.settings[s].kind == Kind::List && def.settings[s].initialSelection >= 0)
            page.setListPosition(s, def.settings[s].initialSelection);
    }
    for (int slot = 0; slot < page.slotCount(); ++slot) {
        if (def.slotDefs[slot].initialKey != kNoSelection) page.setBinding(slot, def.slotDefs[slot].initialKey);
    }
}

void ResetGameSettings(GamePages& pages, Game game) {
    GameSettings& page = pages.page(game);
    const GameDef& def = page.def();
    for (int slot = 0; slot < page.slotCount(); ++slot)
        page.setBinding(slot, kNoSelection);
    page.setClearBindsFirst(false);
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        const SettingDef& sd = def.settings[s];
        switch (sd.kind) {
        case Kind::Text:
        case Kind::Alias:
            page.setText(s, QString::fromLatin1(sd.initialText));
            break;
        case Kind::List:
            // A list not kept goes to initialSelection, which is -1 (no selection) for lists
            // ApplyInitialSelections leaves alone.
            if (!sd.keptByReset) page.setListPosition(s, sd.initialSelection);
            break;
        case Kind::Check:
            page.setChecked(s, false);
            break;
        case Kind::Slider:
            page.setSlider(s, sd.slider.initial);
            break;
        }
    }
}

int CheckDuplicateKey(GamePages& pages, Game game, int slot, int key, int count) {
    if (!pages.duplicateRuleActive) return 0;
    if (key == kKeyNoneEntry || key == kNoSelection) return 0;
    GameSettings& page = pages.page(game);
    // count is held to the slot count so binding(j) stays in range.
    count = std::min(count, page.slotCount());
    int messages = 0;
    for (int j = 0; j < count; ++j) {
        if (j == slot) continue;
        // Every other holder counts: with the key already in slots 2 and 5, setting slot 7 to it
        // clears slot 7 and returns 2.
        if (page.binding(j) == key) {
            page.setBinding(slot, kKeyNoneEntry);
            ++messages;
        }
    }
    return messages;
}

} // namespace vr
