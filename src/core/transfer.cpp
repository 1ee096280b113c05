#include "games.h"

#include <algorithm>

namespace vr {

namespace {

constexpr int kNone = -1;
constexpr GameId kHalfLife = 2;
constexpr GameId kQuake3 = 3;

// The binding slot of each game (Quake, Quake II, Half-Life, Quake III Arena) for an action that
// more than one game has.
struct BindingRow {
    std::array<int, kGameCount> slot;
    bool (*exchanged)(GameId target, GameId source) = nullptr; // nullptr: between every pair
};

// Half-Life's Walk is only the counterpart of Quake III Arena's Run / Walk.
constexpr bool WalkExchanged(GameId target, GameId source) {
    const bool hlInvolved = target == kHalfLife || source == kHalfLife;
    return !hlInvolved || target == kQuake3 || source == kQuake3;
}
// Half-Life's Use item goes to Quake III Arena but never comes back from it.
constexpr bool UseItemExchanged(GameId target, GameId source) {
    return !(target == kHalfLife && source == kQuake3);
}

constexpr BindingRow kBindingRows[] = {
    {{0, 0, 16, 0}},       {{1, 1, 29, 15}},      {{2, 15, 6, 10}},     {{3, 2, 0, 6}},
    {{4, 3, 1, 7}},        {{5, 4, 2, 12}},       {{6, 5, 3, 13}},      {{7, 6, 20, 5}, WalkExchanged},
    {{8, 7, 4, 8}},        {{9, 8, 5, 9}},        {{10, 9, 13, 14}},    {{11, 10, 10, 1}},
    {{12, 11, 11, 2}},     {{13, 12, 12, 3}},     {{14, 13, 14, kNone}}, {{15, 14, 15, kNone}},
    {{16, kNone, 8, kNone}}, {{17, kNone, 9, kNone}}, {{18, 23, 31, 17}}, {{19, 24, 32, 20}},
    {{20, 25, 33, 21}},    {{kNone, 16, 7, 11}},  {{kNone, 18, 19, 18}, UseItemExchanged},
    {{kNone, kNone, 28, 16}},
};

constexpr std::array<int, kGameCount> kSettingRows[] = {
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

void CopySetting(GameSettings& to, int t, const GameSettings& from, int f) {
    switch (to.setting(t).kind) {
    case Kind::Text:
    case Kind::Alias: to.setText(t, from.text(f)); break;
    case Kind::Check: to.setChecked(t, from.checked(f)); break;
    case Kind::Slider: {
        // A position below the target's range (the mouse sliders start at 0 or at 1) is raised to
        // its lowest position, with that position's label.
        const SliderDef& sd = to.setting(t).slider;
        const int position = std::clamp(from.sliderPosition(f), sd.minimum, sd.maximum);
        to.setSlider(t, position);
        if (position == from.sliderPosition(f)) to.setSliderLabel(t, from.sliderLabel(f));
        break;
    }
    case Kind::List: to.setListPosition(t, from.listPosition(f)); break;
    }
}

} // namespace

void ApplySettingsAcross(GamePages& pages, GameId target, GameId source) {
    if (!IsGame(target) || !IsGame(source) || target == source) return;
    pages.startupComplete = false;
    GameSettings& to = pages.page(target);
    const GameSettings& from = pages.page(source);
    for (const BindingRow& row : kBindingRows) {
        const int t = row.slot[target];
        const int f = row.slot[source];
        if (t == kNone || f == kNone) continue;
        if (row.exchanged && !row.exchanged(target, source)) continue;
        to.setBinding(t, from.binding(f));
    }
    for (const auto& row : kSettingRows) {
        if (row[target] != kNone && row[source] != kNone) CopySetting(to, row[target], from, row[source]);
    }
    pages.startupComplete = true;
}

} // namespace vr
