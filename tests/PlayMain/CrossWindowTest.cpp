// The window in the sample level's wall, crossed as a player crosses it:
// its interaction, taken by the hero near a way's start, launches the
// crossing skill with that way; the skill walks him onto the START marker
// and starts the crossing on the window, the engine's cross controller
// carries him across, and the skill ends with him on the END marker.
#include "PlayMain/SampleGameFixture.h"

#include "Interfaces/zdiSceneService.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"
#include "support/AnimationEvents.h"

namespace
{
using namespace ZendelGame;

class CrossWindowTest : public ZendelTest::SampleGameTest
{
protected:
    // The characters' animations, with their ends going to the actors: the
    // crossing's action ends with its clip.
    void prepareHost() override
    {
        ASSERT_TRUE(host.animation().catalogue().loadFolder(std::string(ZENDEL_DATA_DIR "/animations")))
            << host.animation().catalogue().error();
        ZendelTest::sendAnimationEventsToActors(host);
    }

    // Plays until the condition holds, at most `limit` frames; the frames
    // played.
    template <typename Condition> int playUntil(int limit, Condition condition)
    {
        int played = 0;
        while (played < limit && !condition())
        {
            play();
            ++played;
        }
        return played;
    }
};

TEST_F(CrossWindowTest, TheHeroClimbsThroughTheWindowByEitherWayThroughItsInteraction)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    auto* window = gcoInstanceAs<pgmGAcCrossObject>(
        host.getSceneService()->getGameObject(hero->getWorld()->getHandle(), "WallWindow01"));
    ASSERT_NE(window, nullptr);
    ZendelHost::CrossController* controller =
        host.scene().crossControllerOf(*host.scene().object(window->getEngineId()));
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(window->getInteractionController()->getInteractionCount(), 2);
    pgmGCoSkillController* skills = hero->getSkillController();

    const struct
    {
        const char* what;
        int32_t way;
    } ways[] = {{"in", pgmGAcCrossObject::kWayIn}, {"and back out", pgmGAcCrossObject::kWayOut}};
    for (const auto& each : ways)
    {
        SCOPED_TRACE(each.what);
        const pgmCrossObjectWay& way = window->getWay(each.way);
        const CommonCore::zdVec3 start =
            way.findMarker(pliLibEInteractionMarkerType_CROSS_START)->computeWorldPosition();
        const CommonCore::zdVec3 end = way.findMarker(pliLibEInteractionMarkerType_CROSS_END)->computeWorldPosition();
        // A step short of the start, turned away from the window.
        const CommonCore::zdVec3 near = start + (start - end).normalized() * 80.0f;
        hero->setPosition(near);
        hero->getMovementController()->teleportTo(near);
        play();

        pgmInteraction* interaction = window->getInteractionController()->getInteraction(each.way);
        ASSERT_NE(interaction, nullptr);
        ASSERT_TRUE(interaction->isAvailable(hero));
        const size_t finished = controller->finished().size();
        ASSERT_TRUE(interaction->execute(hero));
        playUntil(5, [&] { return skills->getCurrentSkill() != nullptr; });
        auto* skill = gcoInstanceAs<pgmSkillCross>(skills->getCurrentSkill());
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->getWay(), &way);

        // The walk to the start; the crossing begins there, and the hero
        // may not be saved half through a window.
        playUntil(150, [&] { return controller->crosser() == hero->getEngineId(); });
        ASSERT_EQ(controller->crosser(), hero->getEngineId());
        // A frame into the crossing.
        EXPECT_LT((hero->getPosition() - start).length(), pgmSkillCross::kStartTolerance + 15.0f);
        EXPECT_EQ(controller->current(), each.way == pgmGAcCrossObject::kWayIn
                                             ? ZendelHost::CrossController::Crossing::In
                                             : ZendelHost::CrossController::Crossing::Out);
        EXPECT_FALSE(gameState->canSave());

        // Across at the engine's pace, to the far side.
        const int crossing = playUntil(120, [&] { return controller->finished().size() > finished; });
        EXPECT_NEAR(crossing, 36, 1);
        playUntil(30, [&] { return skills->getCurrentSkill() == nullptr; });
        EXPECT_EQ(skills->getCurrentSkill(), nullptr);
        // Set off from where the walk let him start (within its tolerance,
        // still running out his walk), he lands by the END marker.
        EXPECT_LT((hero->getPosition() - end).length(), 2.0f * pgmSkillCross::kStartTolerance)
            << hero->getPosition().x << ", " << hero->getPosition().y;
        EXPECT_GT((hero->getPosition() - window->getPosition()).dot(end - start), 0.0f) << "on the far side";
        EXPECT_TRUE(gameState->canSave());
    }
}

// The engine crosses with the one who stands at the way's start: a crossing
// started on the window with the hero on the other side carries nobody, and
// he stays where he stood.
TEST_F(CrossWindowTest, ACrossingWithTheHeroOnTheOtherSideCarriesNobody)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    auto* window = gcoInstanceAs<pgmGAcCrossObject>(
        host.getSceneService()->getGameObject(hero->getWorld()->getHandle(), "WallWindow01"));
    ASSERT_NE(window, nullptr);
    ZendelHost::CrossController* controller =
        host.scene().crossControllerOf(*host.scene().object(window->getEngineId()));
    const CommonCore::zdVec3 inStart = window->getWay(pgmGAcCrossObject::kWayIn)
                                           .findMarker(pliLibEInteractionMarkerType_CROSS_START)
                                           ->computeWorldPosition();
    hero->setPosition(inStart);
    hero->getMovementController()->teleportTo(inStart);
    play();

    ASSERT_TRUE(window->startCrossing(pgmGAcCrossObject::kWayOut));
    for (int i = 0; i < 45; ++i)
        play();
    EXPECT_EQ(controller->current(), ZendelHost::CrossController::Crossing::None);
    EXPECT_TRUE(controller->finished().empty());
    EXPECT_LT((hero->getPosition() - inStart).length(), 1.0f);
}
} // namespace
