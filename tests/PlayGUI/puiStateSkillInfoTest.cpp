// The skip prompt and the locked target's marker in a new game of the sample
// level: the prompt shows after a second of a skippable action and the skip
// key fades the screen and skips it; the marker follows the locked target.
#include "PlayGUI/FightGuiFixture.h"

#include "Play/PlayGUI/puiStateInputPlayerTarget.h"
#include "Play/PlayGUI/puiStateSkillInfo.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

using namespace ZendelGame;

namespace
{
class SkillInfoTest : public ZendelTest::FightGuiTest
{
protected:
    void SetUp() override
    {
        FightGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(openScreen(puiStateSkillInfo::kId));
        prompt = static_cast<puiStateSkillInfo*>(screen(puiStateSkillInfo::kId));
        skills = pgmGCoSkillController::getFromActor(hero);
        ASSERT_NE(skills, nullptr);
    }
    bool promptShown() { return host.gui().isVisible(prompt->getScene()); }
    // The hero, sword drawn, finishes off a fallen enemy.
    void finishOff()
    {
        ASSERT_NE(hero->getActionController(), nullptr);
        hero->getActionController()->setStance(pliLibEActionStance_OFFENSIVE);
        ASSERT_TRUE(skills->launchSkillByName("finish_off", pliConditionContext(hero->getWorld(), hero, nullptr),
                                              pgmGCoSkillController::kPlayerLaunchFlags));
        play(2);
        ASSERT_TRUE(skills->canSkipCurrentSkill());
    }

    puiStateSkillInfo* prompt = nullptr;
    pgmGCoSkillController* skills = nullptr;
};

TEST_F(SkillInfoTest, ThePromptShowsAfterASecondOfASkippableActionAndGoesWithIt)
{
    ASSERT_NO_FATAL_FAILURE(finishOff());
    EXPECT_FALSE(promptShown());
    play(25);
    EXPECT_FALSE(promptShown());
    play(5);
    EXPECT_TRUE(promptShown());
    // The action ended by other means: the prompt goes and its delay re-arms.
    skills->cancelCurrentSkill(6);
    play(2);
    EXPECT_FALSE(promptShown());
    EXPECT_FLOAT_EQ(prompt->getShowDelay(), puiStateSkillInfo::kShowDelay);
}

TEST_F(SkillInfoTest, TheSkipKeyFadesTheScreenAndSkipsTheActionHalfASecondLaterOnlyOnce)
{
    ASSERT_NO_FATAL_FAILURE(finishOff());
    const size_t fades = host.fades().size();
    // Pressed before the prompt shows: the skip starts all the same.
    play(1, puiStateSkillInfo::kSkillSkip);
    EXPECT_FALSE(promptShown());
    ASSERT_EQ(host.fades().size(), fades + 1);
    EXPECT_FLOAT_EQ(host.fades().back().fadeIn, puiStateSkillInfo::kSkipTime);
    EXPECT_FLOAT_EQ(prompt->getSkipTimer(), puiStateSkillInfo::kSkipTime);
    // A second press while the skip is pending starts nothing.
    play(1, puiStateSkillInfo::kSkillSkip);
    EXPECT_EQ(host.fades().size(), fades + 1);
    play(12);
    EXPECT_NE(skills->getCurrentSkill(), nullptr);
    play(3);
    EXPECT_FALSE(skills->canSkipCurrentSkill());
}

class TargetMarkerTest : public ZendelTest::FightGuiTest
{
};

TEST_F(TargetMarkerTest, TheMarkerFollowsTheLockedTargetIsHiddenWithoutOneAndGoesWithTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(openScreen(puiStateInputPlayerTarget::kId));
    auto* selection = static_cast<puiStateInputPlayerTarget*>(screen(puiStateInputPlayerTarget::kId));
    EXPECT_EQ(selection->getMarker().getHandle(), 0u);

    bringOrc(400.0f);
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(1);
    const auto marker = selection->getMarker().getHandle();
    ASSERT_NE(marker, 0u);
    EXPECT_TRUE(selection->getMarker().isVisible());

    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, nullptr);
    play(1);
    EXPECT_FALSE(selection->getMarker().isVisible());
    hero->setTargetByType(pgmTargetKind_LOCKED_TARGET, orc);
    play(1);
    EXPECT_TRUE(selection->getMarker().isVisible());
    EXPECT_EQ(selection->getMarker().getHandle(), marker) << "the marker is made once";

    selection->requestClose();
    play(2);
    EXPECT_FALSE(selection->isOpen());
    EXPECT_EQ(selection->getMarker().getHandle(), 0u);
}
} // namespace
