#include "game_names.h"
#include "halflifeids.h"
#include "pagerules.h"
#include "quake2ids.h"
#include "quake3ids.h"
#include "quakeids.h"
#include "transfer.h"

#include <gtest/gtest.h>

using namespace vr;

namespace {

// Every binding slot on its own key (keys repeat across games, which is allowed) and every other
// setting away from its built-in value.
void Fill(GameSettings& page, int seed) {
    for (int slot = 0; slot < page.slotCount(); ++slot) page.setBinding(slot, 1 + (slot + seed) % 96);
    const GameDef& def = page.def();
    for (int s = 0; s < static_cast<int>(def.settings.size()); ++s) {
        const SettingDef& sd = def.settings[s];
        switch (sd.kind) {
        case Kind::Text:
        case Kind::Alias: page.setText(s, QStringLiteral("%1 text %2").arg(def.name).arg(s)); break;
        case Kind::Check: page.setChecked(s, (s + seed) % 2 == 0); break;
        case Kind::Slider: page.setSlider(s, std::clamp(seed + 3, sd.slider.minimum, sd.slider.maximum)); break;
        case Kind::List: break;
        }
    }
}

class Transfer : public testing::Test {
protected:
    void SetUp() override {
        ApplyInitialSelections(pages);
        pages.duplicateRuleActive = true;
        for (Game g : kAllGames)
            Fill(pages.page(g), GameIndex(g) * 7);
    }
    GamePages pages;
};

TEST_F(Transfer, CopiesSharedSettingsAndLeavesEverythingElse) {
    const PageValues quake = pages.page(Game::Quake).values();
    const PageValues halfLife = pages.page(Game::HalfLife).values();
    ApplySettingsAcross(pages, Game::HalfLife, Game::Quake);
    const auto& hlPage = pages.page<Game::HalfLife>();

    EXPECT_EQ(pages.page(Game::Quake).values(), quake); // the source never changes
    EXPECT_EQ(hlPage.binding(hl::Slot::PrimaryAttack),
              quake.bindings[IndexOf(q1::Slot::Attack)]); // Attack -> Primary attack
    EXPECT_EQ(hlPage.binding(hl::Slot::ShowScores),
              quake.bindings[IndexOf(q1::Slot::ShowScores)]); // Show scores -> Display scores
    EXPECT_EQ(hlPage.binding(hl::Slot::SwimUp), quake.bindings[IndexOf(q1::Slot::SwimUp)]); // Swim up
    EXPECT_EQ(hlPage.binding(hl::Slot::Walk),
              halfLife.bindings[IndexOf(hl::Slot::Walk)]); // Walk is Quake III Arena's only
    EXPECT_EQ(hlPage.binding(hl::Slot::SecondaryAttack),
              halfLife.bindings[IndexOf(hl::Slot::SecondaryAttack)]); // no counterpart: kept
    EXPECT_EQ(hlPage.text(hl::PlayerName), quake.settings[IndexOf(q1::PlayerName)].text);
    EXPECT_EQ(hlPage.text(hl::Alias), quake.settings[IndexOf(q1::Alias)].text);
    EXPECT_EQ(hlPage.checked(hl::ReverseMouse), pages.page<Game::Quake>().checked(q1::InvertMouse));
    EXPECT_EQ(hlPage.checked(hl::MouseLook), pages.page<Game::Quake>().checked(q1::MouseLook));
    EXPECT_EQ(hlPage.values().settings[IndexOf(hl::MouseSensitivity)], quake.settings[IndexOf(q1::MouseSpeed)]);
    EXPECT_EQ(hlPage.values().settings[IndexOf(hl::DecalLimit)], halfLife.settings[IndexOf(hl::DecalLimit)]);
    EXPECT_EQ(hlPage.values().settings[IndexOf(hl::Autoaim)], halfLife.settings[IndexOf(hl::Autoaim)]);
    EXPECT_EQ(hlPage.values().settings[IndexOf(hl::Joystick)], halfLife.settings[IndexOf(hl::Joystick)]);
    EXPECT_TRUE(pages.duplicateRuleActive);

    // Applying the same pair again changes nothing more.
    const PageValues once = hlPage.values();
    ApplySettingsAcross(pages, Game::HalfLife, Game::Quake);
    EXPECT_EQ(hlPage.values(), once);
}

TEST_F(Transfer, TheTwoOneSidedRows) {
    const PageValues q3 = pages.page(Game::Quake3).values();
    const PageValues hlBefore = pages.page(Game::HalfLife).values();

    // Quake III Arena to Half-Life: Run / Walk goes to Walk, Use item stays.
    ApplySettingsAcross(pages, Game::HalfLife, Game::Quake3);
    EXPECT_EQ(pages.page<Game::HalfLife>().binding(hl::Slot::Walk), q3.bindings[IndexOf(q3::Slot::RunWalk)]);
    EXPECT_EQ(pages.page<Game::HalfLife>().binding(hl::Slot::UseItem), hlBefore.bindings[IndexOf(hl::Slot::UseItem)]);

    // Back: Half-Life's own Use item reaches Quake III Arena.
    ApplySettingsAcross(pages, Game::Quake3, Game::HalfLife);
    EXPECT_EQ(pages.page<Game::Quake3>().binding(q3::Slot::UseItem), hlBefore.bindings[IndexOf(hl::Slot::UseItem)]);
    EXPECT_EQ(pages.page<Game::Quake3>().binding(q3::Slot::RunWalk), q3.bindings[IndexOf(q3::Slot::RunWalk)]);

    // Quake and Quake II never exchange Run with Half-Life's Walk; among themselves they do.
    const int q1Run = pages.page<Game::Quake>().binding(q1::Slot::Run);
    ApplySettingsAcross(pages, Game::Quake, Game::HalfLife);
    EXPECT_EQ(pages.page<Game::Quake>().binding(q1::Slot::Run), q1Run);
    ApplySettingsAcross(pages, Game::Quake2, Game::Quake);
    EXPECT_EQ(pages.page<Game::Quake2>().binding(q2::Slot::Run), q1Run);
    ApplySettingsAcross(pages, Game::Quake2, Game::Quake3);
    EXPECT_EQ(pages.page<Game::Quake2>().binding(q2::Slot::UseItem),
              pages.page<Game::Quake3>().binding(q3::Slot::UseItem)); // Use item, Quake II both ways
}

TEST_F(Transfer, ThereAndBackRestoresTheSource) {
    for (Game a : kAllGames) {
        for (Game b : kAllGames) {
            if (a == b || (a == Game::Quake3 && b == Game::HalfLife))
                continue; // that pair's one-sided row is tested above
            GamePages fresh;
            Fill(fresh.page(a), 1);
            Fill(fresh.page(b), 40);
            const PageValues before = fresh.page(a).values();
            ApplySettingsAcross(fresh, b, a);
            ApplySettingsAcross(fresh, a, b);
            EXPECT_EQ(fresh.page(a).values(), before) << a << " -> " << b << " -> " << a;
        }
    }
}

TEST_F(Transfer, NothingSelectedTravelsAndAnEmptyAliasEmpties) {
    pages.page<Game::Quake2>().setBinding(q2::Slot::Attack, kNoSelection);
    pages.page<Game::Quake2>().setText(q2::Alias, QString());
    ApplySettingsAcross(pages, Game::Quake, Game::Quake2);
    EXPECT_EQ(pages.page<Game::Quake>().binding(q1::Slot::Attack), kNoSelection);
    EXPECT_EQ(pages.page<Game::Quake>().text(q1::Alias), QString());
    EXPECT_EQ(pages.page<Game::Quake>().text(q1::HostName), pages.page<Game::Quake2>().text(q2::HostName));
}

TEST_F(Transfer, AMouseSpeedBelowTheTargetsRangeIsRaised) {
    ASSERT_TRUE(pages.page<Game::Quake2>().setSlider(q2::MouseSpeed, 0));
    ASSERT_TRUE(pages.page<Game::Quake3>().setSlider(q3::MouseSpeed, 0));
    ApplySettingsAcross(pages, Game::Quake, Game::Quake2);
    EXPECT_EQ(pages.page<Game::Quake>().sliderPosition(q1::MouseSpeed), 1);
    EXPECT_EQ(pages.page<Game::Quake>().sliderLabel(q1::MouseSpeed), "1");
    ApplySettingsAcross(pages, Game::HalfLife, Game::Quake3);
    EXPECT_EQ(pages.page<Game::HalfLife>().sliderPosition(hl::MouseSensitivity), 1);
    EXPECT_EQ(pages.page<Game::HalfLife>().sliderLabel(hl::MouseSensitivity), "1");
    // Volume travels between Quake and Quake II with its label.
    ASSERT_TRUE(pages.page<Game::Quake>().setSlider(q1::Volume, 10));
    ApplySettingsAcross(pages, Game::Quake2, Game::Quake);
    EXPECT_EQ(pages.page<Game::Quake2>().sliderLabel(q2::EffectsVolume), "1.0");
}

// Quake III Arena's colour codes would show as written in the other games' names.
TEST_F(Transfer, ColourCodesStayWithTheGamesThatShowThem) {
    auto& q3 = pages.page<Game::Quake3>();
    q3.setText(q3::PlayerName, QStringLiteral("^1Ranger^7X^^2^"));
    q3.setText(q3::HostName, QStringLiteral("^3frag den^^"));
    q3.setText(q3::Alias, QStringLiteral("bind F7 \"say ^1gg\""));
    const struct {
        Game target;
        int name;
        int host; // -1: the game has no host name box
        int alias;
    } cases[] = {{Game::Quake, IndexOf(q1::PlayerName), IndexOf(q1::HostName), IndexOf(q1::Alias)},
                 {Game::Quake2, IndexOf(q2::PlayerName), IndexOf(q2::HostName), IndexOf(q2::Alias)},
                 {Game::HalfLife, IndexOf(hl::PlayerName), -1, IndexOf(hl::Alias)}};
    for (const auto& c : cases) {
        ApplySettingsAcross(pages, c.target, Game::Quake3);
        const GameSettings& page = pages.page(c.target);
        EXPECT_EQ(page.text(c.name), QStringLiteral("RangerX^^")) << c.target;
        if (c.host >= 0) {
            EXPECT_EQ(page.text(c.host), QStringLiteral("frag den^^")) << c.target;
        }
        EXPECT_EQ(page.text(c.alias), q3.text(q3::Alias)) << c.target; // script text as it is
    }
    // Into Quake III Arena a caret stays what it was.
    pages.page<Game::Quake>().setText(q1::PlayerName, QStringLiteral("a^1b"));
    ApplySettingsAcross(pages, Game::Quake3, Game::Quake);
    EXPECT_EQ(q3.text(q3::PlayerName), QStringLiteral("a^1b"));
}

TEST_F(Transfer, ADuplicateItMakesStaysSilent) {
    pages.page<Game::Quake3>().setBinding(q3::Slot::Attack, 49); // Attack on "1", also the Gauntlet's key
    ApplySettingsAcross(pages, Game::Quake, Game::Quake3);
    EXPECT_EQ(pages.page<Game::Quake>().binding(q1::Slot::Attack), 49);
    pages.page<Game::Quake>().setBinding(q1::Slot::ChangeWeapon, 49);
    EXPECT_EQ(CheckDuplicateKey(pages, Game::Quake, IndexOf(q1::Slot::ChangeWeapon), 49, IndexOf(q1::Slot::Count)),
              1); // the rule is back on afterwards
}

} // namespace
