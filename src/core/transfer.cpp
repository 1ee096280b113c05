#include "transfer.h"

#include "halflifeids.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"

#include <algorithm>

namespace vr {

namespace {

// Games as a set of bits, one per game.
using GameSet = unsigned;
constexpr GameSet kEveryGame = (1u << kGameCount) - 1;
constexpr GameSet Only(Game game) {
    return 1u << GameIndex(game);
}
constexpr GameSet AllBut(Game game) {
    return kEveryGame & ~Only(game);
}

// A game without a counterpart in a row.
struct NoCounterpart {};
constexpr NoCounterpart kNone;

// One game's slot or setting in a row of counterparts, and the games it takes from and gives to.
struct Counterpart {
    int index = -1;
    GameSet takesFrom = kEveryGame;
    GameSet givesTo = kEveryGame;
};
// A counterpart as a row names it: by its own game's names, or none.
template <class Name> struct Cell : Counterpart {
    constexpr Cell(NoCounterpart) {}
    constexpr Cell(Name name, GameSet from = kEveryGame, GameSet to = kEveryGame)
        : Counterpart{IndexOf(name), from, to} {}
};

// Columns: Quake, Quake II, Half-Life, Quake III Arena.
template <class Q1, class Q2, class Hl, class Q3> struct Row {
    PerGame<Counterpart> cells;
    constexpr Row(Cell<Q1> quake, Cell<Q2> quake2, Cell<Hl> halfLife, Cell<Q3> quake3)
        : cells{{quake, quake2, halfLife, quake3}} {}
    // Whether the row copies `source`'s counterpart onto `target`'s.
    constexpr bool exchanges(Game target, Game source) const {
        const Counterpart& to = cells[target];
        const Counterpart& from = cells[source];
        return to.index >= 0 && from.index >= 0 && (to.takesFrom & Only(source)) && (from.givesTo & Only(target));
    }
};
using BindingRow = Row<q1::Slot, q2::Slot, hl::Slot, q3::Slot>;
using SettingRow = Row<q1::Setting, q2::Setting, hl::Setting, q3::Setting>;

using S1 = q1::Slot;
using S2 = q2::Slot;
using Sh = hl::Slot;
using S3 = q3::Slot;

// The binding slot of each game for an action that more than one game has.
constexpr BindingRow kBindingRows[] = {
    {S1::Attack, S2::Attack, Sh::PrimaryAttack, S3::Attack},
    {S1::ChangeWeapon, S2::NextWeapon, Sh::NextWeapon, S3::NextWeapon},
    {S1::Jump, S2::UpJump, Sh::Jump, S3::UpJump},
    {S1::Forward, S2::Forward, Sh::Forward, S3::Forward},
    {S1::Back, S2::Back, Sh::Back, S3::Back},
    {S1::TurnLeft, S2::TurnLeft, Sh::TurnLeft, S3::TurnLeft},
    {S1::TurnRight, S2::TurnRight, Sh::TurnRight, S3::TurnRight},
    // Half-Life's Walk is only the counterpart of Quake III Arena's Run / Walk.
    {S1::Run, S2::Run, {Sh::Walk, Only(Game::Quake3), Only(Game::Quake3)}, S3::RunWalk},
    {S1::StepLeft, S2::StepLeft, Sh::MoveLeft, S3::StepLeft},
    {S1::StepRight, S2::StepRight, Sh::MoveRight, S3::StepRight},
    {S1::Sidestep, S2::Sidestep, Sh::StrafeModifier, S3::Sidestep},
    {S1::LookUp, S2::LookUp, Sh::LookUp, S3::LookUp},
    {S1::LookDown, S2::LookDown, Sh::LookDown, S3::LookDown},
    {S1::CenterView, S2::CenterView, Sh::LookAhead, S3::CenterView},
    {S1::MouseLook, S2::MouseLook, Sh::MouseLook, kNone},
    {S1::KeyboardLook, S2::KeyboardLook, Sh::KeyboardLook, kNone},
    {S1::SwimUp, kNone, Sh::SwimUp, kNone},
    {S1::SwimDown, kNone, Sh::SwimDown, kNone},
    {S1::ShowScores, S2::ShowScores, Sh::ShowScores, S3::ShowScores},
    {S1::SendMessage, S2::SendMessage, Sh::Chat, S3::Chat},
    {S1::TeamMessage, S2::TeamMessage, Sh::TeamMessage, S3::ChatTeam},
    {kNone, S2::DownCrouch, Sh::Duck, S3::DownCrouch},
    // Half-Life's Use item goes to Quake III Arena but never comes back from it.
    {kNone, S2::UseItem, {Sh::UseItem, AllBut(Game::Quake3)}, S3::UseItem},
    {kNone, kNone, Sh::PreviousWeapon, S3::PreviousWeapon},
};

// The settings of each game that hold the same thing.
constexpr SettingRow kSettingRows[] = {
    {q1::HostName, q2::HostName, kNone, q3::HostName},
    {q1::PlayerName, q2::PlayerName, hl::PlayerName, q3::PlayerName},
    {q1::Volume, q2::EffectsVolume, kNone, kNone},
    {q1::MouseSpeed, q2::MouseSpeed, hl::MouseSensitivity, q3::MouseSpeed},
    {q1::AllwaysRun, q2::AllwaysRun, kNone, q3::AllwaysRun},
    {q1::InvertMouse, q2::InvertMouse, hl::ReverseMouse, q3::InvertMouse},
    {q1::Lookspring, q2::Lookspring, hl::LookSpring, kNone},
    {q1::Lookstrafe, q2::Lookstrafe, hl::Lookstrafe, kNone},
    {q1::MouseLook, q2::FreeLook, hl::MouseLook, kNone},
    {kNone, q2::UseJoystick, hl::Joystick, q3::Joystick},
    {kNone, kNone, hl::MouseFilter, q3::SmoothMouse},
    {q1::Alias, q2::Alias, hl::Alias, q3::Alias},
};

// Games whose names and host names take colour codes ("^1" red, as Quake III Arena's
// Q_IsColorString reads them); elsewhere they would show as written. Columns as above.
constexpr PerGame<bool> kColourCodes = {{false, false, false, true}};

// A text without its colour codes: a "^" and the character after it, unless that is another "^".
QString WithoutColourCodes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('^') && i + 1 < text.size() && text[i + 1] != QLatin1Char('^')) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

void CopySetting(GameSettings& to, int t, const GameSettings& from, int f, bool dropColourCodes) {
    switch (to.setting(t).kind) {
    case Kind::Text:
        to.setText(t, dropColourCodes ? WithoutColourCodes(from.text(f)) : from.text(f));
        break;
    case Kind::Alias:
        to.setText(t, from.text(f));
        break;
    case Kind::Check:
        to.setChecked(t, from.checked(f));
        break;
    case Kind::Slider: {
        // A position below the target's range (the mouse sliders start at 0 or at 1) is raised to
        // its lowest position, with that position's label.
        const SliderDef& sd = to.setting(t).slider;
        const int position = std::clamp(from.sliderPosition(f), sd.minimum, sd.maximum);
        to.setSlider(t, position);
        if (position == from.sliderPosition(f)) to.setSliderLabel(t, from.sliderLabel(f));
        break;
    }
    case Kind::List:
        to.setListPosition(t, from.listPosition(f));
        break;
    }
}

} // namespace

void ApplySettingsAcross(GamePages& pages, Game target, Game source) {
    if (target == source) return;
    const QuietDuplicateRule quiet(pages);
    GameSettings& to = pages.page(target);
    const GameSettings& from = pages.page(source);
    for (const BindingRow& row : kBindingRows) {
        if (!row.exchanges(target, source)) continue;
        // A key the target game has no name for leaves its slot unbound.
        const int key = from.binding(row.cells[source].index);
        to.setBinding(row.cells[target].index,
                      key == kNoSelection || GameCanBind(to.game(), key) ? key : kKeyNoneEntry);
    }
    const bool dropColourCodes = kColourCodes[source] && !kColourCodes[target];
    for (const SettingRow& row : kSettingRows) {
        if (row.exchanges(target, source))
            CopySetting(to, row.cells[target].index, from, row.cells[source].index, dropColourCodes);
    }
}

} // namespace vr
