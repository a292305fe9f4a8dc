// The fight information and the floating combat texts of a new game in the
// sample level: the orc's head bar over its head, sized by its distance to
// the camera and hidden behind the camera or the level's wall; the texts its
// character state reports rising over it.
#include "PlayGUI/FightGuiFixture.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGUI/puiLineOfSightTable.h"
#include "Play/PlayGUI/puiStateInGameFight.h"
#include "Play/PlayGUI/puiStateInGameFightDamageInfo.h"
#include "Play/PlayGUI/puiStateInGameFightInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterQuickInfo.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

using namespace ZendelGame;

namespace
{
// Both screens under test are fetched once the fight screen is open. A test then places the orc,
// locks it as the hero's target, plays some frames and reads what the host's interface holds:
// visibility, progress values, label texts. Positions and frame counts are the inputs, so changing
// either shifts what the later expectations see.
class FightInfoTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the steps below would run on a half-built game.
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(openScreen(puiStateInGameFight::kId));
        info = static_cast<puiStateInGameFightInfo*>(screen(puiStateInGameFightInfo::kId));
        damage = static_cast<puiStateInGameFightDamageInfo*>(screen(puiStateInGameFightDamageInfo::kId));
        ASSERT_NE(info, nullptr);
        ASSERT_NE(damage, nullptr);
        ASSERT_TRUE(info->isOpen());
    }
    // The orc's head bar, when one is shown.
    const puiStateInGameFightInfo::HeadEntry* orcBar()
    {
        // Null covers two cases: the orc has no entry, or it has one whose control is hidden. A
        // test expecting null accepts either.
        const puiStateInGameFightInfo::HeadEntry* entry = info->findEntry(orc);
        return entry && host.gui().isVisible(entry->control.getHandle()) ? entry : nullptr;
    }
    // The width a head bar of that size has at the orc's distance from the camera.
    float expectedWidth(float size)
    {
        // Measured from the camera, not from the hero, to the top of the orc's capsule.
        auto* camera = gcoInstanceAs<gcoGameActor>(pmaGameManager::getInstance()->getCamera());
        const CommonCore::zdVec3 away = orc->getCapsuleTop() - camera->getPosition();
        const float distance = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        // Full width 125 up to a distance of 600, then shrinking in inverse proportion, with a
        // floor of 33. At 1200 the factor is 0.5 and the width 62.5; past about 2273 the floor
        // applies. The size scales the result after the floor, so a size below 1 can go under 33.
        return size * std::max(125.0f * std::min(600.0f / distance, 1.0f), 33.0f);
    }
    // Narrows each UTF-16 unit to one char, which keeps plain ASCII texts only. A label without
    // text gives an empty string.
    std::string labelText(uint32_t label)
    {
        const char16_t* shown = host.gui().getText(label);
        return shown ? std::string(shown, shown + std::char_traits<char16_t>::length(shown)) : std::string();
    }

    // Borrowed from the interface and set in SetUp; the fixture never deletes them.
    puiStateInGameFightInfo* info = nullptr;
    puiStateInGameFightDamageInfo* damage = nullptr;
};

TEST_F(FightInfoTest, TheTargetsHeadBarShrinksWithDistanceAndHidesBehindTheCamera)
{
    bringOrc(400.0f);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(5);
    const puiStateInGameFightInfo::HeadEntry* near = orcBar();
    ASSERT_NE(near, nullptr);
    EXPECT_NEAR(near->width, expectedWidth(1.0f), 0.5f);
    // Progress value 0 is the life in percent, so the ratio is scaled by 100.
    EXPECT_FLOAT_EQ(host.gui().progress(near->bar.getHandle(), 0), orc->getCharacterState()->getLifeRatio() * 100.0f);
    // Copied now because the entry may be updated in place by the frames played below, which would
    // leave nothing to compare with.
    const float nearWidth = near->width;

    // At x 4750 the orc stands 2400 beyond x 2350, far enough for the width to drop below the near
    // one.
    placeOrc(2350.0f + 2400.0f, 400.0f);
    play(5);
    const puiStateInGameFightInfo::HeadEntry* far = orcBar();
    ASSERT_NE(far, nullptr);
    EXPECT_LT(far->width, nearWidth);
    EXPECT_NEAR(far->width, expectedWidth(1.0f), 0.5f);

    // Turned away from the orc, the camera no longer shows its bar.
    placeHero(2350.0f, 400.0f, std::numbers::pi_v<float>);
    play(5);
    EXPECT_EQ(orcBar(), nullptr);
}

TEST_F(FightInfoTest, TheLevelsWallHidesTheHeadBarUntilTheOrcStepsOutOfItsShadow)
{
    // The hero faces west towards the wall (x 1900 to 2100); the orc stands
    // behind it.
    bringOrc(400.0f);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    placeHero(2600.0f, 400.0f, std::numbers::pi_v<float>);
    placeOrc(1600.0f, 400.0f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(6);
    EXPECT_EQ(orcBar(), nullptr);
    // The missing bar alone could also mean that the orc was not considered; an entry in the sight
    // table shows that its line of sight was being tracked.
    EXPECT_GT(info->getSightTable().getCount(), 0);

    // x 2300 lies between the wall's near side at 2100 and the hero at 2600, so nothing stands
    // between them.
    placeOrc(2300.0f, 400.0f);
    play(6);
    EXPECT_NE(orcBar(), nullptr);
}

// A sight table keeps the ranges of the characters that leave it and checks
// the next ones with them: the blocks it holds stay those it made, and go
// with the table.
TEST_F(FightInfoTest, ASightTableChecksNewCharactersWithTheRangesItKept)
{
    // Counts the live blocks requested from the sight table's source, whichever table holds them.
    // The fight information has a table of its own, so the checks compare with the count taken
    // before and not with zero.
    auto rangeBlocks = [&]
    {
        size_t count = 0;
        for (const ZendelHost::BlockInfo& block : memory().liveSince(0))
            count += block.sourcePath == "PlayGUI\\puiLineOfSightTable" ? 1 : 0;
        return count;
    };
    const size_t before = rangeBlocks();
    {
        // The inner scope ends the table's life before the last count, which must be back at its
        // starting value.
        puiLineOfSightTable table(0.5f);
        ASSERT_TRUE(table.reserve(1));
        EXPECT_EQ(rangeBlocks(), before + 1);
        const CommonCore::zdVec3 eye = hero->getCapsuleTop();
        table.check(orc, 33, false, 2, orc->getCapsuleTop(), eye);
        EXPECT_EQ(table.getCount(), 1);
        EXPECT_EQ(rangeBlocks(), before + 1) << "the reserved range serves the first character";
        // Ageing by 1.0 drops the orc's entry from this table built with 0.5, yet the block count
        // must not fall: the range stays for the next character.
        table.age(1.0f);
        EXPECT_EQ(table.getCount(), 0);
        table.check(hero, 33, true, 1, eye, orc->getCapsuleTop());
        EXPECT_EQ(table.getCount(), 1);
        EXPECT_EQ(rangeBlocks(), before + 1) << "the orc's range, made new again, checks the hero";
        // Clearing keeps the block as well; it is released when the table is destroyed.
        table.clear();
        EXPECT_EQ(rangeBlocks(), before + 1);
    }
    EXPECT_EQ(rangeBlocks(), before);
}

TEST_F(FightInfoTest, TheHeadBarsTrailWaitsAfterALossThenFalls)
{
    bringOrc(400.0f);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(5);
    ASSERT_NE(orcBar(), nullptr);
    pgmCharacterState* state = orc->getCharacterState();
    state->setLife(state->getLifeMax() * 0.5f);
    play(1);
    const uint32_t bar = orcBar()->bar.getHandle();
    EXPECT_NEAR(host.gui().progress(bar, 0), 50.0f, 0.01f);
    // Value 0 dropped to 50 in the first frame. Value 1, the trail, must still be at 100 after 18
    // frames in all, and at 50 after 48.
    play(17);
    EXPECT_NEAR(host.gui().progress(bar, 1), 100.0f, 0.01f);
    play(30);
    EXPECT_NEAR(host.gui().progress(bar, 1), 50.0f, 0.01f);
}

TEST_F(FightInfoTest, WhatTheOrcsStateReportsRisesOverItsHeadExceptALifeLoss)
{
    bringOrc(400.0f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(10);
    ASSERT_TRUE(damage->isOpen());

    struct Case
    {
        int32_t kind;
        float amount;
        bool critical;
        const char* text;
        const char* shown; // null: no text
    };
    // An amount is shown without decimals, with an exclamation mark when highlighted. The unknown
    // key comes back inside the localisation error text, which shows that the text is looked up
    // and not printed as it is.
    const Case cases[] = {
        {7, 12.4f, false, "", "12"},
        {7, 12.4f, true, "", "12!"},
        {1, 30.0f, false, "", nullptr},
        {3, 0.0f, false, "", "Dodged"},
        {0, 0.0f, false, "#GUI_EFFECT_NOT_A_KEY", "< ErrorLoc : #GUI_EFFECT_NOT_A_KEY >"},
    };
    for (const Case& c : cases)
    {
        // The orc, left alone, leaves the fight and its row: back it comes.
        bringOrc(400.0f);
        play(2);
        // Looked up again on each pass, since the row of the pass before may be gone.
        const puiControlDamageInfo* row = damage->findRow(orc);
        ASSERT_NE(row, nullptr) << c.kind;
        pgmCharacterQuickInfo quick;
        quick.kind = c.kind;
        quick.amount = c.amount;
        quick.highlighted = c.critical;
        quick.text = c.text;
        ASSERT_TRUE(orc->getCharacterState()->addQuickInfo(quick));
        play(1);
        int32_t active = 0;
        std::string shown;
        // The count matters as much as the text: shown keeps the last active label, so two active
        // texts would go unnoticed without it.
        for (const puiDamageInfo& text : row->texts)
            if (text.active)
            {
                ++active;
                shown = labelText(text.label.getHandle());
            }
        EXPECT_EQ(active, c.shown ? 1 : 0) << c.kind;
        if (c.shown)
        {
            EXPECT_EQ(shown, c.shown) << c.kind;
        }
        // Without this wait the text would still be active and counted in the next pass.
        play(40); // the text's animation ends
    }
}

TEST_F(FightInfoTest, AtMostFifteenTextsRiseAtOnceOverOneCharacterAndTheyStackUpwards)
{
    bringOrc(400.0f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(10);
    const puiControlDamageInfo* row = damage->findRow(orc);
    ASSERT_NE(row, nullptr);
    // The state accepts all sixteen reports, so the limit of fifteen is the display's. They arrive
    // before a single frame is played, so none has time to end.
    for (int i = 0; i < 16; ++i)
    {
        pgmCharacterQuickInfo quick;
        quick.kind = 7;
        quick.amount = float(i + 1);
        ASSERT_TRUE(orc->getCharacterState()->addQuickInfo(quick));
    }
    play(1);
    int32_t active = 0;
    for (const puiDamageInfo& text : row->texts)
        active += text.active ? 1 : 0;
    EXPECT_EQ(active, 15);
    float first[3], second[3];
    host.gui().getPosition(row->texts[0].getHandle(), first);
    host.gui().getPosition(row->texts[1].getHandle(), second);
    // Index 1 is the vertical position, which grows downwards: the smaller value is the higher
    // text.
    EXPECT_LT(second[1], first[1]);
}

TEST_F(FightInfoTest, ACombatTextCostsNoBlockOnceTheDisplayHasTakenOne)
{
    bringOrc(400.0f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(10);
    const puiControlDamageInfo* row = damage->findRow(orc);
    ASSERT_NE(row, nullptr);
    struct Case
    {
        int32_t kind;
        const char* text;
        const char* shown;
    };
    // The first, a heal, gives the display its room for what states report.
    const Case cases[] = {
        {7, "", "5"},
        {7, "", "5"},
        {3, "", "Dodged"},
        {0, "#GUI_EFFECT_NOT_A_KEY", "< ErrorLoc : #GUI_EFFECT_NOT_A_KEY >"},
    };
    bool first = true;
    for (const Case& c : cases)
    {
        pgmCharacterQuickInfo quick;
        quick.kind = c.kind;
        quick.amount = 5.0f;
        quick.text = c.text;
        ASSERT_TRUE(orc->getCharacterState()->addQuickInfo(quick));
        // Taken after the report is queued, so blocks the character state asks for are not
        // counted. Calling updateOpen directly, instead of playing a frame, keeps the rest of the
        // game out of the count too.
        const uint64_t allocations = memory().allocationCount();
        damage->updateOpen(&frame);
        // The first pass may allocate; the second repeats the same report and must not.
        if (!first)
        {
            EXPECT_EQ(memory().allocationCount(), allocations) << c.shown;
        }
        first = false;
        std::string shown;
        for (const puiDamageInfo& text : row->texts)
            if (text.active)
                shown = labelText(text.label.getHandle());
        EXPECT_EQ(shown, c.shown);
        play(40); // the text's animation ends
    }
}
} // namespace

namespace
{
TEST_F(FightInfoTest, InTheTacticalPauseEveryLivingEnemyShowsItsBarAndTheLockedOneItsDetails)
{
    bringOrc(400.0f);
    play(5);

    gameState->setActivePause(true);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(5);
    const puiStateInGameFightInfo::HeadEntry* entry = orcBar();
    ASSERT_NE(entry, nullptr);
    EXPECT_NEAR(entry->width, expectedWidth(1.0f), 0.5f);
    EXPECT_TRUE(host.gui().isVisible(entry->name));
    EXPECT_TRUE(host.gui().isVisible(entry->armor));
    EXPECT_FALSE(labelText(entry->name).empty());
    char armor[32];
    // The attribute is a fraction shown as a whole percentage: 0.25 would read "25".
    std::snprintf(armor, sizeof(armor), "%0.0f",
                  orc->getCharacterState()->getAttribute(pliLibECharacterAttribute_DEFENSE_PHY) * 100.0f);
    EXPECT_EQ(labelText(entry->armorLabel), armor);

    // A frame that shows the details shown before costs the interface no block.
    const std::string name = labelText(entry->name);
    const uint64_t allocations = memory().allocationCount();
    info->updateOpen(&frame);
    EXPECT_EQ(memory().allocationCount(), allocations);
    // The texts are compared as well, because a frame that blanked the labels could also pass the
    // block count.
    EXPECT_EQ(labelText(entry->name), name);
    EXPECT_EQ(labelText(entry->armorLabel), armor);

    // A dead enemy shows nothing, in the pause or out of it.
    orc->setDead(true);
    play(3);
    EXPECT_EQ(orcBar(), nullptr);
    gameState->setActivePause(false);
}
} // namespace
