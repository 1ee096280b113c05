#include "games.h"

#include <gtest/gtest.h>

using namespace vr;

namespace {

constexpr GameId Q1 = 0, Q2 = 1, HL = 2, Q3 = 3;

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
        pages.startupComplete = true;
        for (GameId g : {Q1, Q2, HL, Q3}) Fill(pages.page(g), g * 7);
    }
    GamePages pages;
};

TEST_F(Transfer, CopiesSharedSettingsAndLeavesEverythingElse) {
    const PageValues quake = pages.page(Q1).values();
    const PageValues halfLife = pages.page(HL).values();
    ApplySettingsAcross(pages, HL, Q1);
    const GameSettings& hlPage = pages.page(HL);

    EXPECT_EQ(pages.page(Q1).values(), quake); // the source never changes
    EXPECT_EQ(hlPage.binding(16), quake.bindings[0]);  // Attack -> Primary attack
    EXPECT_EQ(hlPage.binding(31), quake.bindings[18]); // Show scores -> Display scores
    EXPECT_EQ(hlPage.binding(8), quake.bindings[16]);  // Swim up
    EXPECT_EQ(hlPage.binding(20), halfLife.bindings[20]); // Walk is Quake III Arena's only
    EXPECT_EQ(hlPage.binding(17), halfLife.bindings[17]); // no counterpart: kept
    EXPECT_EQ(hlPage.text(hl::PlayerName), quake.settings[q1::PlayerName].text);
    EXPECT_EQ(hlPage.text(hl::Alias), quake.settings[q1::Alias].text);
    EXPECT_EQ(hlPage.checked(hl::ReverseMouse), pages.page(Q1).checked(q1::InvertMouse));
    EXPECT_EQ(hlPage.checked(hl::MouseLook), pages.page(Q1).checked(q1::MouseLook));
    EXPECT_EQ(hlPage.values().settings[hl::MouseSensitivity], quake.settings[q1::MouseSpeed]);
    EXPECT_EQ(hlPage.values().settings[hl::DecalLimit], halfLife.settings[hl::DecalLimit]);
    EXPECT_EQ(hlPage.values().settings[hl::Autoaim], halfLife.settings[hl::Autoaim]);
    EXPECT_EQ(hlPage.values().settings[hl::Joystick], halfLife.settings[hl::Joystick]);
    EXPECT_TRUE(pages.startupComplete);

    // Applying the same pair again changes nothing more.
    const PageValues once = hlPage.values();
    ApplySettingsAcross(pages, HL, Q1);
    EXPECT_EQ(hlPage.values(), once);
}

TEST_F(Transfer, TheTwoOneSidedRows) {
    const PageValues q3 = pages.page(Q3).values();
    const PageValues hlBefore = pages.page(HL).values();

    // Quake III Arena to Half-Life: Run / Walk goes to Walk, Use item stays.
    ApplySettingsAcross(pages, HL, Q3);
    EXPECT_EQ(pages.page(HL).binding(20), q3.bindings[5]);
    EXPECT_EQ(pages.page(HL).binding(19), hlBefore.bindings[19]);

    // Back: Half-Life's own Use item reaches Quake III Arena.
    ApplySettingsAcross(pages, Q3, HL);
    EXPECT_EQ(pages.page(Q3).binding(18), hlBefore.bindings[19]);
    EXPECT_EQ(pages.page(Q3).binding(5), q3.bindings[5]);

    // Quake and Quake II never exchange Run with Half-Life's Walk; among themselves they do.
    const int q1Run = pages.page(Q1).binding(7);
    ApplySettingsAcross(pages, Q1, HL);
    EXPECT_EQ(pages.page(Q1).binding(7), q1Run);
    ApplySettingsAcross(pages, Q2, Q1);
    EXPECT_EQ(pages.page(Q2).binding(6), q1Run);
    ApplySettingsAcross(pages, Q2, Q3);
    EXPECT_EQ(pages.page(Q2).binding(18), pages.page(Q3).binding(18)); // Use item, Quake II both ways
}

TEST_F(Transfer, ThereAndBackRestoresTheSource) {
    for (GameId a : {Q1, Q2, HL, Q3}) {
        for (GameId b : {Q1, Q2, HL, Q3}) {
            if (a == b || (a == Q3 && b == HL)) continue; // that pair's one-sided row is tested above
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
    pages.page(Q2).setBinding(0, kNoKey);
    pages.page(Q2).setText(q2::Alias, QString());
    ApplySettingsAcross(pages, Q1, Q2);
    EXPECT_EQ(pages.page(Q1).binding(0), kNoKey);
    EXPECT_EQ(pages.page(Q1).text(q1::Alias), QString());
    EXPECT_EQ(pages.page(Q1).text(q1::HostName), pages.page(Q2).text(q2::HostName));
}

TEST_F(Transfer, AMouseSpeedBelowTheTargetsRangeIsRaised) {
    ASSERT_TRUE(pages.page(Q2).setSlider(q2::MouseSpeed, 0));
    ASSERT_TRUE(pages.page(Q3).setSlider(q3::MouseSpeed, 0));
    ApplySettingsAcross(pages, Q1, Q2);
    EXPECT_EQ(pages.page(Q1).sliderPosition(q1::MouseSpeed), 1);
    EXPECT_EQ(pages.page(Q1).sliderLabel(q1::MouseSpeed), "1");
    ApplySettingsAcross(pages, HL, Q3);
    EXPECT_EQ(pages.page(HL).sliderPosition(hl::MouseSensitivity), 1);
    EXPECT_EQ(pages.page(HL).sliderLabel(hl::MouseSensitivity), "1");
    // Volume travels between Quake and Quake II with its label.
    ASSERT_TRUE(pages.page(Q1).setSlider(q1::Volume, 10));
    ApplySettingsAcross(pages, Q2, Q1);
    EXPECT_EQ(pages.page(Q2).sliderLabel(q2::EffectsVolume), "1.0");
}

TEST_F(Transfer, ADuplicateItMakesStaysSilent) {
    pages.page(Q3).setBinding(0, 49); // Attack on "1", also the Gauntlet's key
    ApplySettingsAcross(pages, Q1, Q3);
    EXPECT_EQ(pages.page(Q1).binding(0), 49);
    pages.page(Q1).setBinding(1, 49);
    EXPECT_EQ(CheckDuplicateKey(pages, Q1, 1, 49, 21), 1); // the rule is back on afterwards
}

} // namespace
