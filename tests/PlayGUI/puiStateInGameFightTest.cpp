// The fight display of a new game in the sample level, played frame by
// frame: it comes in when the hero is wounded or fights and leaves 3 seconds
// after the last frame that needed it; the hero's bars follow his life and
// concentration with their trails; the low-life alarm starts under a quarter
// of his life; the shortcut row shows what is bound.
#include "PlayGUI/FightGuiFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiStateInGameFight.h"
#include "Play/PlayGUI/puiStateInGameFightCharacter.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterActions.h"
#include "Play/PlayGUI/puiStateInGameFightCharacterBars.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"

#include <string>

using namespace ZendelGame;

namespace
{
class FightDisplayTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        display = static_cast<puiStateInGameFight*>(screen(puiStateInGameFight::kId));
        ASSERT_NE(display, nullptr);
        ASSERT_NO_FATAL_FAILURE(openScreen(puiStateInGameFight::kId));
    }
    float progress(int32_t screenId, const char* name, int index)
    {
        return host.gui().progress(control(screenId, name), index);
    }
    std::string text(int32_t screenId, const char* name)
    {
        const char16_t* shown = host.gui().getText(control(screenId, name));
        return shown ? std::string(shown, shown + std::char_traits<char16_t>::length(shown)) : std::string();
    }

    puiStateInGameFight* display = nullptr;
};

TEST_F(FightDisplayTest, AWoundBringsTheDisplayInAndItLeavesThreeSecondsAfterTheLastNeed)
{
    setLifeShare(hero, 1.0f);
    play(3);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_IDLE);
    EXPECT_FALSE(display->getCharacterPanel()->isOpen());

    setLifeShare(hero, 0.99f);
    play(1);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_STARTING);
    EXPECT_EQ(host.gui().animation(control(puiStateInGameFight::kId, "scn_fight")), "Start_StartFight");
    play(20); // the start animation has played
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_SHOWN);
    EXPECT_TRUE(display->getCharacterPanel()->isOpen());

    // Healed: the display waits 3 seconds of game step, then plays its end.
    setLifeShare(hero, 1.0f);
    play(1);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_ENDING_DELAY);
    play(85);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_ENDING_DELAY);
    play(8);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_ENDING);
    EXPECT_EQ(host.gui().animation(control(puiStateInGameFight::kId, "scn_fight")), "Start_EndFight");

    // A wound during the end animation brings it back at once.
    setLifeShare(hero, 0.5f);
    play(1);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_STARTING);
    setLifeShare(hero, 1.0f);
    play(20 + 95 + 20);
    EXPECT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_IDLE);
    play(2);
    EXPECT_FALSE(display->getCharacterPanel()->isOpen());
}

TEST_F(FightDisplayTest, TheLifeBarFollowsLifeAndItsTrailWaitsThenFallsAndRisesWithAHeal)
{
    using Bars = puiStateInGameFightCharacterBars;
    setLifeShare(hero, 0.8f);
    play(40); // the trail of any earlier loss has caught up
    ASSERT_TRUE(display->getCharacterPanel()->getBars()->isOpen());
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_life", 0), 80.0f, 0.01f);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_life", 1), 80.0f, 0.01f);

    // A loss of 40 points: the trail stays 0.6 s, then falls at 75 % a second.
    setLifeShare(hero, 0.4f);
    play(1);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_life", 0), 40.0f, 0.01f);
    play(17); // 0.6 s after the loss
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_life", 1), 80.0f, 0.01f);
    play(6);
    const float fallen = progress(Bars::kId, "ctrl_fight_bars_life", 1);
    EXPECT_LT(fallen, 80.0f);
    EXPECT_GT(fallen, 40.0f);
    play(30);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_life", 1), 40.0f, 0.01f);

    // A heal above the trail moves it up at once.
    setLifeShare(hero, 0.9f);
    play(1);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_life", 1), 90.0f, 0.01f);

    // The label counts whole points; a scratch of life still shows 1.
    pgmCharacterState* state = hero->getCharacterState();
    state->setLife(0.4f);
    play(1);
    EXPECT_EQ(text(Bars::kId, "lab_fight_life"), "1");
    state->setLife(state->getLifeMax() * 0.5f + 0.7f);
    play(1);
    EXPECT_EQ(text(Bars::kId, "lab_fight_life"), std::to_string(static_cast<int>(state->getLife())));

    // Billions of points spent on endurance (a damaged save's count): the
    // label holds at the largest int.
    state->setUsedPoints(1, 0xFFFFFFFEu);
    state->updateMainAttributes();
    ASSERT_GT(state->getLifeMax(), 4e9f);
    state->setLife(state->getLifeMax());
    play(1);
    EXPECT_EQ(text(Bars::kId, "lab_fight_life"), "2147483647");
}

TEST_F(FightDisplayTest, TheConcentrationBarFollowsTheHerosConcentration)
{
    using Bars = puiStateInGameFightCharacterBars;
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_GT(state->getConcentrationMax(), 0.0f);
    setLifeShare(hero, 0.9f);
    state->setConcentration(state->getConcentrationMax() * 0.5f);
    play(40);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_power", 0), 50.0f, 0.01f);
    EXPECT_EQ(text(Bars::kId, "lab_fight_power"),
              std::to_string(static_cast<int>(state->getConcentrationMax() * 0.5f)));
    state->setConcentration(state->getConcentrationMax() * 0.25f);
    play(1);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_power", 0), 25.0f, 0.01f);
    EXPECT_NEAR(progress(Bars::kId, "ctrl_fight_bars_power", 1), 50.0f, 0.01f);
}

TEST_F(FightDisplayTest, TheLowLifeAlarmStartsUnderAQuarterOfLifeOnceAndStopsWithTheDisplay)
{
    const uint32_t frameControl = control(puiStateInGameFight::kId, "grp_fight_life");
    struct Case
    {
        float share;
        bool low;
    };
    for (const Case& c : {Case{0.25f, false}, Case{0.249f, true}, Case{0.1f, true}, Case{0.5f, false}})
    {
        setLifeShare(hero, c.share);
        play(1);
        EXPECT_EQ(display->isLowLife(), c.low) << c.share;
        EXPECT_EQ(host.gui().animation(frameControl), c.low ? "LoopLifeLow" : (c.share == 0.25f ? "" : "LifeOk"))
            << c.share;
    }
    // Once on, the alarm is not started again every frame.
    setLifeShare(hero, 0.2f);
    play(1);
    const size_t sounds = host.sound().sounds().size();
    play(5);
    EXPECT_EQ(host.sound().sounds().size(), sounds);
    EXPECT_TRUE(display->isLowLife());

    // Closing the display switches it off.
    guiMessagesPool::getInstance()->sendMessage(puiStateInGameFight::kId, guiMessageKind::CLOSE, 0, 0, 0);
    play(5);
    EXPECT_FALSE(display->isOpen());
    EXPECT_FALSE(display->isLowLife());
    EXPECT_EQ(host.gui().animation(frameControl), "LifeOk");
}

TEST_F(FightDisplayTest, TheShortcutRowShowsTheBoundSkillsIconsAndRefreshesWhenOneIsBound)
{
    using Actions = puiStateInGameFightCharacterActions;
    pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(hero);
    ASSERT_NE(tree, nullptr);
    setLifeShare(hero, 0.9f);
    play(2);
    ASSERT_TRUE(display->getCharacterPanel()->getActions()->isOpen());
    const uint32_t first = control(Actions::kId, "ctrl_fight_actions0");
    EXPECT_EQ(host.gui().opacity(first), tree->getSkillBind(4) ? 1.0f : 0.25f);

    // A skill bound to the first shortcut takes its slot once the row hears it.
    pgmSkillTreeItem* item = tree->findItemStateByName("heal");
    ASSERT_NE(item, nullptr);
    tree->setSkillBind(4, item);
    guiMessagesPool::getInstance()->sendMessage(Actions::kId, Actions::kRefresh, 0, 0, 0);
    play(1);
    EXPECT_EQ(host.gui().opacity(first), 1.0f);
    // The tactical pause hides the row; its end shows it again.
    guiMessagesPool::getInstance()->sendMessage(Actions::kId, Actions::kHideRow, 0, 0, 0);
    play(1);
    EXPECT_FALSE(host.gui().isVisible(screen(Actions::kId)->getScene()));
    guiMessagesPool::getInstance()->sendMessage(Actions::kId, Actions::kShowRow, 0, 0, 0);
    play(1);
    EXPECT_TRUE(host.gui().isVisible(screen(Actions::kId)->getScene()));
}
} // namespace

namespace
{
TEST_F(FightDisplayTest, AFightWithTheOrcBringsTheDisplayAtFullLife)
{
    setLifeShare(hero, 1.0f);
    play(3);
    ASSERT_EQ(display->getFightPhase(), puiStateInGameFight::PHASE_IDLE);
    bringOrc(300.0f);
    play(30);
    EXPECT_NE(display->getFightPhase(), puiStateInGameFight::PHASE_IDLE);
    EXPECT_TRUE(display->getCharacterPanel()->isOpen());
}
} // namespace

namespace
{
TEST_F(FightDisplayTest, ExperienceGainedShowsItsFigureAfterAMomentAndTheLevelUpButtonFollowsItsMessages)
{
    using Bars = puiStateInGameFightCharacterBars;
    pgmCharacterState* state = hero->getCharacterState();
    setLifeShare(hero, 0.9f);
    play(3);
    auto* bars = static_cast<Bars*>(screen(Bars::kId));
    ASSERT_TRUE(bars->isOpen());
    const uint32_t label = control(Bars::kId, "lab_fight_exp");
    const uint32_t button = control(Bars::kId, "but_fight_level_up");

    state->setIntermediateExperienceRaw(40.0f);
    play(6); // 0.2 s: not yet
    EXPECT_NE(text(Bars::kId, "lab_fight_exp"), "+40");
    play(8);
    EXPECT_EQ(text(Bars::kId, "lab_fight_exp"), "+40");
    EXPECT_TRUE(host.gui().isVisible(label));
    EXPECT_GT(progress(Bars::kId, "ctrl_fight_bars_experience", 1),
              progress(Bars::kId, "ctrl_fight_bars_experience", 0));

    guiMessagesPool::getInstance()->sendMessage(Bars::kId, Bars::kShowLevelUp, 0, 0, 0);
    EXPECT_TRUE(host.gui().isVisible(button));
    EXPECT_EQ(host.gui().highlight(button), "XuiVisual_highlight");
    // A gain shown while the button is up hides the figure until it goes.
    state->setIntermediateExperienceRaw(60.0f);
    play(15);
    EXPECT_TRUE(bars->isLevelUpPending());
    EXPECT_EQ(host.gui().opacity(control(Bars::kId, "scn_lab_fight_exp")), 0.0f);
    guiMessagesPool::getInstance()->sendMessage(Bars::kId, Bars::kHideLevelUp, 0, 0, 0);
    play(1);
    EXPECT_FALSE(host.gui().isVisible(button));
    EXPECT_EQ(host.gui().opacity(control(Bars::kId, "scn_lab_fight_exp")), 1.0f);
}
} // namespace

namespace
{
TEST_F(FightDisplayTest, AGamepadShowsThreeShortcutsAndSwitchingToKeyboardAndMouseShowsTheFourth)
{
    using Actions = puiStateInGameFightCharacterActions;
    pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::getFromActor(hero);
    ASSERT_NE(tree, nullptr);
    for (int32_t shortcut = 4; shortcut <= 7; ++shortcut)
        tree->setSkillBind(shortcut, nullptr);
    host.gui().setPlatform(0);
    host.gui().setInputDevice(1);
    guiMessagesPool::getInstance()->sendMessage(Actions::kId, Actions::kRefresh, 0, 0, 0);
    setLifeShare(hero, 0.9f);
    play(3);
    ASSERT_TRUE(screen(Actions::kId)->isOpen());
    // Free shortcuts show the missing icon, faded; the fourth is not the pad's.
    EXPECT_EQ(host.gui().opacity(control(Actions::kId, "ctrl_fight_actions2")), 0.25f);
    EXPECT_EQ(host.gui().opacity(control(Actions::kId, "ctrl_fight_actions3")), 1.0f);

    host.gui().setInputDevice(0);
    gcoGameEvent changed;
    changed.kind = 3;
    changed.code = 9;
    guiMessagesPool::getInstance()->sendMessage(Actions::kId, guiMessageKind::HOST_EVENT, 0,
                                                reinterpret_cast<intptr_t>(&changed), 0);
    play(1);
    EXPECT_EQ(host.gui().opacity(control(Actions::kId, "ctrl_fight_actions3")), 0.25f);
}
} // namespace
