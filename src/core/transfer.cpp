#include "games.h"

#include <algorithm>

namespace vr {

namespace {

constexpr int kNone = -1;

// The binding slot of each game for an action that more than one game has.
struct BindingRow {
    PerGame<int> slot;
    bool (*exchanged)(Game target, Game source) = nullptr; // nullptr: between every pair
};

// Half-Life's Walk is only the counterpart of Quake III Arena's Run / Walk.
constexpr bool WalkExchanged(Game target, Game source) {
    const bool hlInvolved = target == Game::HalfLife || source == Game::HalfLife;
    return !hlInvolved || target == Game::Quake3 || source == Game::Quake3;
}
// Half-Life's Use item goes to Quake III Arena but never comes back from it.
constexpr bool UseItemExchanged(Game target, Game source) {
    return !(target == Game::HalfLife && source == Game::Quake3);
}

using S1 = q1::Slot;
using S2 = q2::Slot;
using Sh = hl::Slot;
using S3 = q3::Slot;

// Columns: Quake, Quake II, Half-Life, Quake III Arena.
constexpr BindingRow kBindingRows[] = {
    {{{S1::Attack, S2::Attack, Sh::PrimaryAttack, S3::Attack}}},
    {{{S1::ChangeWeapon, S2::NextWeapon, Sh::NextWeapon, S3::NextWeapon}}},
    {{{S1::Jump, S2::UpJump, Sh::Jump, S3::UpJump}}},
    {{{S1::Forward, S2::Forward, Sh::Forward, S3::Forward}}},
    {{{S1::Back, S2::Back, Sh::Back, S3::Back}}},
    {{{S1::TurnLeft, S2::TurnLeft, Sh::TurnLeft, S3::TurnLeft}}},
    {{{S1::TurnRight, S2::TurnRight, Sh::TurnRight, S3::TurnRight}}},
    {{{S1::Run, S2::Run, Sh::Walk, S3::RunWalk}}, WalkExchanged},
    {{{S1::StepLeft, S2::StepLeft, Sh::MoveLeft, S3::StepLeft}}},
    {{{S1::StepRight, S2::StepRight, Sh::MoveRight, S3::StepRight}}},
    {{{S1::Sidestep, S2::Sidestep, Sh::StrafeModifier, S3::Sidestep}}},
    {{{S1::LookUp, S2::LookUp, Sh::LookUp, S3::LookUp}}},
    {{{S1::LookDown, S2::LookDown, Sh::LookDown, S3::LookDown}}},
    {{{S1::CenterView, S2::CenterView, Sh::LookAhead, S3::CenterView}}},
    {{{S1::MouseLook, S2::MouseLook, Sh::MouseLook, kNone}}},
    {{{S1::KeyboardLook, S2::KeyboardLook, Sh::KeyboardLook, kNone}}},
    {{{S1::SwimUp, kNone, Sh::SwimUp, kNone}}},
    {{{S1::SwimDown, kNone, Sh::SwimDown, kNone}}},
    {{{S1::ShowScores, S2::ShowScores, Sh::ShowScores, S3::ShowScores}}},
    {{{S1::SendMessage, S2::SendMessage, Sh::Chat, S3::Chat}}},
    {{{S1::TeamMessage, S2::TeamMessage, Sh::TeamMessage, S3::ChatTeam}}},
    {{{kNone, S2::DownCrouch, Sh::Duck, S3::DownCrouch}}},
    {{{kNone, S2::UseItem, Sh::UseItem, S3::UseItem}}, UseItemExchanged},
    {{{kNone, kNone, Sh::PreviousWeapon, S3::PreviousWeapon}}},
};

// Columns as above.
constexpr PerGame<int> kSettingRows[] = {
    {{q1::HostName, q2::HostName, kNone, q3::HostName}},
    {{q1::PlayerName, q2::PlayerName, hl::PlayerName, q3::PlayerName}},
    {{q1::Volume, q2::EffectsVolume, kNone, kNone}},
    {{q1::MouseSpeed, q2::MouseSpeed, hl::MouseSensitivity, q3::MouseSpeed}},
    {{q1::AllwaysRun, q2::AllwaysRun, kNone, q3::AllwaysRun}},
    {{q1::InvertMouse, q2::InvertMouse, hl::ReverseMouse, q3::InvertMouse}},
    {{q1::Lookspring, q2::Lookspring, hl::LookSpring, kNone}},
    {{q1::Lookstrafe, q2::Lookstrafe, hl::Lookstrafe, kNone}},
    {{q1::MouseLook, q2::FreeLook, hl::MouseLook, kNone}},
    {{kNone, q2::UseJoystick, hl::Joystick, q3::Joystick}},
    {{kNone, kNone, hl::MouseFilter, q3::SmoothMouse}},
    {{q1::Alias, q2::Alias, hl::Alias, q3::Alias}},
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
        const int t = row.slot[target];
        const int f = row.slot[source];
        if (t == kNone || f == kNone) continue;
        if (row.exchanged && !row.exchanged(target, source)) continue;
        // A key the target game has no name for leaves its slot unbound.
        const int key = from.binding(f);
        to.setBinding(t, key == kNoSelection || GameCanBind(to.game(), key) ? key : kKeyNoneEntry);
    }
    const bool dropColourCodes = kColourCodes[source] && !kColourCodes[target];
    for (const PerGame<int>& row : kSettingRows) {
        if (row[target] != kNone && row[source] != kNone)
            CopySetting(to, row[target], from, row[source], dropColourCodes);
    }
}

} // namespace vr
