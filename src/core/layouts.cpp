#include "layouts.h"

#include "halflifeids.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

namespace vr {

namespace {

constexpr StandardKey Key(SlotRef slot, const char* entry) {
    return {slot.index, KeyIndex(entry), slot.game};
}

// Mouse look (+mlook) and keyboard look stay unbound everywhere: a key on +mlook would switch free
// look off each time it is let go. Wheel down is the next weapon, as in the games' own defaults.

// Mouse2 is left to the game: Space has the one jump slot, and the source ports bind Mouse2 to
// jump by themselves.
constexpr StandardKey kQuake[] = {
    Key(q1::Slot::Attack, "Mouse1"),
    Key(q1::Slot::ChangeWeapon, "[mwheelDown]"),
    Key(q1::Slot::Jump, "Space"),
    Key(q1::Slot::Forward, "W"),
    Key(q1::Slot::Back, "S"),
    Key(q1::Slot::TurnLeft, "LeftArrow"),
    Key(q1::Slot::TurnRight, "RightArrow"),
    Key(q1::Slot::Run, "Shift"),
    Key(q1::Slot::StepLeft, "A"),
    Key(q1::Slot::StepRight, "D"),
    Key(q1::Slot::Sidestep, "Alt"),
    Key(q1::Slot::LookUp, "PageUp"),
    Key(q1::Slot::LookDown, "Page Down"),
    Key(q1::Slot::CenterView, "Delete"),
    Key(q1::Slot::SwimUp, "E"), // Quake has no use key; the source ports swim up on E
    Key(q1::Slot::SwimDown, "Ctrl"),
    Key(q1::Slot::ShowScores, "TAB"),
    Key(q1::Slot::SendMessage, "T"),
    Key(q1::Slot::TeamMessage, "Y"),
};

// Tab shows the scores, so the inventory moves to I.
constexpr StandardKey kQuake2[] = {
    Key(q2::Slot::Attack, "Mouse1"),      Key(q2::Slot::NextWeapon, "[mwheelDown]"),
    Key(q2::Slot::Forward, "W"),          Key(q2::Slot::Back, "S"),
    Key(q2::Slot::TurnLeft, "LeftArrow"), Key(q2::Slot::TurnRight, "RightArrow"),
    Key(q2::Slot::Run, "Shift"),          Key(q2::Slot::StepLeft, "A"),
    Key(q2::Slot::StepRight, "D"),        Key(q2::Slot::Sidestep, "Alt"),
    Key(q2::Slot::LookUp, "PageUp"),      Key(q2::Slot::LookDown, "Page Down"),
    Key(q2::Slot::CenterView, "Delete"),  Key(q2::Slot::UpJump, "Space"),
    Key(q2::Slot::DownCrouch, "Ctrl"),    Key(q2::Slot::Inventory, "I"),
    Key(q2::Slot::UseItem, "E"),          Key(q2::Slot::DropItem, "G"),
    Key(q2::Slot::PreviousItem, "["),     Key(q2::Slot::NextItem, "]"),
    Key(q2::Slot::HelpComputer, "F1"),    Key(q2::Slot::ShowScores, "TAB"),
    Key(q2::Slot::SendMessage, "T"),      Key(q2::Slot::TeamMessage, "Y"),
};

// The spray logo's usual T is the chat key here; swimming goes by jump and duck.
constexpr StandardKey kHalfLife[] = {
    Key(hl::Slot::Forward, "W"),
    Key(hl::Slot::Back, "S"),
    Key(hl::Slot::TurnLeft, "LeftArrow"),
    Key(hl::Slot::TurnRight, "RightArrow"),
    Key(hl::Slot::MoveLeft, "A"),
    Key(hl::Slot::MoveRight, "D"),
    Key(hl::Slot::Jump, "Space"),
    Key(hl::Slot::Duck, "Ctrl"),
    Key(hl::Slot::LookUp, "PageUp"),
    Key(hl::Slot::LookDown, "Page Down"),
    Key(hl::Slot::LookAhead, "Delete"),
    Key(hl::Slot::StrafeModifier, "Alt"),
    Key(hl::Slot::PrimaryAttack, "Mouse1"),
    Key(hl::Slot::SecondaryAttack, "Mouse2"),
    Key(hl::Slot::Reload, "R"),
    Key(hl::Slot::UseItem, "E"),
    Key(hl::Slot::Walk, "Shift"),
    Key(hl::Slot::Flashlight, "F"),
    Key(hl::Slot::WeaponCategory1, "1"),
    Key(hl::Slot::WeaponCategory2, "2"),
    Key(hl::Slot::WeaponCategory3, "3"),
    Key(hl::Slot::WeaponCategory4, "4"),
    Key(hl::Slot::WeaponCategory5, "5"),
    Key(hl::Slot::PreviousWeapon, "[mwheelUp]"),
    Key(hl::Slot::NextWeapon, "[mwheelDown]"),
    Key(hl::Slot::LastWeapon, "Q"),
    Key(hl::Slot::ShowScores, "TAB"),
    Key(hl::Slot::Chat, "T"),
    Key(hl::Slot::TeamMessage, "Y"),
    Key(hl::Slot::Screenshot, "F5"),
    Key(hl::Slot::QuickSave, "F6"),
    Key(hl::Slot::QuickLoad, "F7"),
    Key(hl::Slot::Pause, "Pause"),
    Key(hl::Slot::Quit, "F10"),
};

// Mouse2 zooms: the game has no second fire, and Space jumps.
constexpr StandardKey kQuake3[] = {
    Key(q3::Slot::Attack, "Mouse1"),
    Key(q3::Slot::LookUp, "PageUp"),
    Key(q3::Slot::LookDown, "Page Down"),
    Key(q3::Slot::CenterView, "Delete"),
    Key(q3::Slot::Zoom, "Mouse2"),
    Key(q3::Slot::RunWalk, "Shift"),
    Key(q3::Slot::Forward, "W"),
    Key(q3::Slot::Back, "S"),
    Key(q3::Slot::StepLeft, "A"),
    Key(q3::Slot::StepRight, "D"),
    Key(q3::Slot::UpJump, "Space"),
    Key(q3::Slot::DownCrouch, "Ctrl"),
    Key(q3::Slot::TurnLeft, "LeftArrow"),
    Key(q3::Slot::TurnRight, "RightArrow"),
    Key(q3::Slot::Sidestep, "Alt"),
    Key(q3::Slot::NextWeapon, "[mwheelDown]"),
    Key(q3::Slot::PreviousWeapon, "[mwheelUp]"),
    Key(q3::Slot::ShowScores, "TAB"),
    Key(q3::Slot::UseItem, "E"),
    Key(q3::Slot::Gesture, "Mouse3"),
    Key(q3::Slot::Chat, "T"),
    Key(q3::Slot::ChatTeam, "Y"),
    Key(q3::Slot::Gauntlet, "1"),
    Key(q3::Slot::Machinegun, "2"),
    Key(q3::Slot::Shotgun, "3"),
    Key(q3::Slot::GrenadeLauncher, "4"),
    Key(q3::Slot::RocketLauncher, "5"),
    Key(q3::Slot::Lightning, "6"),
    Key(q3::Slot::Railgun, "7"),
    Key(q3::Slot::PlasmaGun, "8"),
    Key(q3::Slot::Bfg, "9"),
    Key(q3::Slot::GrapplingHook, "0"),
};

// Every key a real one of the list, no slot listed twice and no key used twice.
template <size_t N> constexpr bool IsLayout(const StandardKey (&table)[N], Game game, int slotCount) {
    for (size_t i = 0; i < N; ++i) {
        if (table[i].game != game || table[i].slot < 0 || table[i].slot >= slotCount) return false;
        if (!IsKey(table[i].key)) return false;
        for (size_t j = i + 1; j < N; ++j) {
            if (table[j].slot == table[i].slot || table[j].key == table[i].key) return false;
        }
    }
    return true;
}
static_assert(IsLayout(kQuake, Game::Quake, IndexOf(q1::Slot::Count)));
static_assert(IsLayout(kQuake2, Game::Quake2, IndexOf(q2::Slot::Count)));
static_assert(IsLayout(kHalfLife, Game::HalfLife, IndexOf(hl::Slot::Count)));
static_assert(IsLayout(kQuake3, Game::Quake3, IndexOf(q3::Slot::Count)));

const PerGame<std::span<const StandardKey>> kLayouts = {{{kQuake, kQuake2, kHalfLife, kQuake3}}};

} // namespace

std::span<const StandardKey> StandardLayout(Game game) {
    return kLayouts[game];
}

int StandardKeyFor(Game game, int slot) {
    for (const StandardKey& k : kLayouts[game]) {
        if (k.slot == slot) return k.key;
    }
    return kKeyNoneEntry;
}

void ApplyStandardLayout(GamePages& pages, Game game) {
    const QuietDuplicateRule quiet(pages);
    GameSettings& page = pages.page(game);
    for (int slot = 0; slot < page.slotCount(); ++slot)
        page.setBinding(slot, StandardKeyFor(game, slot));
}

} // namespace vr
