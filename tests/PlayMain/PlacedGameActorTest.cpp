// A game actor placed in the sample level from its definition (the end of
// the valley road, a trigger that rolls the credits) works as a copy
// spawned from it at run time does: each has its definition's components,
// configured, enabled with the actor and polled by the game's frames, and
// each lets the hero in by the host's geometry and runs its commands; a game
// saved and loaded back has it working as it did.
#include "PlayMain/SampleGameFixture.h"

#include "Game/GameCore/gcoGameActorInstanciable.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameLibrary/gliGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/World/pgmGCoTriggerDynamic.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace
{
using namespace ZendelGame;

class PlacedGameActorTest : public ZendelTest::SampleGameTest
{
protected:
    // The actor's one trigger component, checked to be configured as its
    // definition says.
    static pgmGCoTriggerDynamic* configuredTrigger(gcoGameActorInstanciable* actor)
    {
        EXPECT_EQ(actor->getComponentCount(), 1);
        auto* trigger = gcoInstanceAs<pgmGCoTriggerDynamic>(actor->getComponent(0));
        EXPECT_NE(trigger, nullptr);
        if (!trigger)
            return nullptr;
        EXPECT_TRUE(trigger->isEnabled());
        EXPECT_EQ(trigger->getEnterActions().getExternalCount(), 1);
        EXPECT_EQ(trigger->getStayActions().getExternalCount(), 0);
        return trigger;
    }

    // The hero stands at the point; the game plays one frame.
    void heroTo(pgmGAcCharacter* hero, const CommonCore::zdVec3& point)
    {
        hero->setPosition(point);
        hero->getMovementController()->teleportTo(point);
        play();
    }
};

TEST_F(PlacedGameActorTest, APlacedActorsDefinitionComponentsRunAsASpawnedCopysDo)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    Zendel::zdiWorld* world = hero->getWorld();
    auto* placed = gcoInstanceAs<gcoGameActorInstanciable>(
        host.getSceneService()->getGameObject(world->getHandle(), "ValleyEnd01"));
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(placed->isEnabled());
    EXPECT_STREQ(placed->getLibraryItem().getElement()->getTag(), "ValleyEnd");

    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    auto* spawned = gcoInstanceAs<gcoGameActorInstanciable>(actors->spawnInstanciableActor(world, placed, nullptr));
    ASSERT_NE(spawned, nullptr);
    const CommonCore::zdVec3 far = placed->getPosition() + CommonCore::zdVec3{0.0f, 3000.0f, 0.0f};
    spawned->setPosition(far);
    spawned->setEnabled(true);

    pgmGCoTriggerDynamic* placedTrigger = configuredTrigger(placed);
    pgmGCoTriggerDynamic* spawnedTrigger = configuredTrigger(spawned);
    ASSERT_TRUE(placedTrigger && spawnedTrigger);

    const struct
    {
        const char* where;
        CommonCore::zdVec3 point;
        int32_t placedInside;
        int32_t spawnedInside;
    } walk[] = {
        {"away from both", placed->getPosition() + CommonCore::zdVec3{0.0f, 1500.0f, 0.0f}, 0, 0},
        {"at the placed one", placed->getPosition(), 1, 0},
        {"away again", placed->getPosition() + CommonCore::zdVec3{0.0f, 1500.0f, 0.0f}, 0, 0},
        {"at the spawned one", far, 0, 1},
    };
    for (const auto& step : walk)
    {
        heroTo(hero, step.point);
        EXPECT_EQ(placedTrigger->getInsideCount(), step.placedInside) << step.where;
        EXPECT_EQ(spawnedTrigger->getInsideCount(), step.spawnedInside) << step.where;
        if (step.placedInside + step.spawnedInside)
        {
            EXPECT_EQ(placedTrigger->getInside(0) ? placedTrigger->getInside(0) : spawnedTrigger->getInside(0), hero)
                << step.where;
        }
    }
}

// The loaded game's placed actor is the level's actor again, with its
// definition's components configured and enabled: the hero walking into
// the end of the valley after a load is let in as before the save.
TEST_F(PlacedGameActorTest, APlacedActorsComponentsWorkAgainInALoadedGame)
{
    ASSERT_NE(newGame(), nullptr);
    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    int32_t result = -1;
    bool done = false;
    sessions->requestSave(1, &result, &done, false);
    for (int i = 0; i < 300 && !done; ++i)
        play();
    ASSERT_TRUE(done);
    ASSERT_EQ(result, 0);

    const Zendel::zdiHandle saved = host.worlds().getActiveWorld();
    level.reset();
    sessions->loadSaveSlot(1);
    for (int i = 0; i < 600 && (sessions->isBusy() || host.worlds().getActiveWorld() == saved); ++i)
        play();
    ASSERT_FALSE(sessions->isBusy());
    ASSERT_NE(host.worlds().getActiveWorld(), saved);
    level = std::make_unique<pmaWorldGameStateScope>(host.worlds().getActiveWorld());
    ASSERT_NE(level->getGameState(), nullptr);
    pgmGAcCharacter* hero = level->getGameState()->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    auto* placed = gcoInstanceAs<gcoGameActorInstanciable>(
        host.getSceneService()->getGameObject(hero->getWorld()->getHandle(), "ValleyEnd01"));
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->isEnabled());
    ASSERT_NE(placed->getLibraryItem().getElement(), nullptr);
    EXPECT_STREQ(placed->getLibraryItem().getElement()->getTag(), "ValleyEnd");
    pgmGCoTriggerDynamic* trigger = configuredTrigger(placed);
    ASSERT_NE(trigger, nullptr);
    heroTo(hero, placed->getPosition() + CommonCore::zdVec3{0.0f, 1500.0f, 0.0f});
    EXPECT_EQ(trigger->getInsideCount(), 0);
    heroTo(hero, placed->getPosition() + CommonCore::zdVec3{-4.0f, -77.0f, 0.0f});
    ASSERT_EQ(trigger->getInsideCount(), 1);
    EXPECT_EQ(trigger->getInside(0), hero);
}
} // namespace
