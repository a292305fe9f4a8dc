// A scripted run of the sample game, as a player plays it: a new game in the
// sample level with the sample libraries, the orc of the level's spawn point
// brought in, the hero standing with his back to the level's wall, drawing
// his sword and locking the orc. Frames run as the host runs them (game,
// session, animations, moves, background work, queries). The camera then
// frames both within its pitch limits and never sees through the wall; the
// orc's death banks its reward, which the end of the fight hands over, and
// the hero levels up with the points of his levels.
#include "PlayMain/SampleGameFixture.h"
#include "support/FightOffer.h"

#include "Interfaces/zdiPhysicsService.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayGame/Fights/pgmGAcFightHatch.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

class HeroFightRunTest : public ZendelTest::SampleGameTest
{
protected:
    // Whether the segment meets the level's static geometry (group 1).
    bool blocked(const ZendelHost::Vec3& from, const ZendelHost::Vec3& to)
    {
        const float d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
        const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (length < 1.0f)
            return false;
        const float unit[3] = {d[0] / length, d[1] / length, d[2] / length};
        Zendel::zdiPhysicsHit hit;
        return host.physics().rayCast(world, &hit, from.data(), unit, length, 0, 1);
    }

    Zendel::zdiWorld* world = nullptr;
};

// Degrees between the view's direction and the direction to a point.
float offAxisDegrees(const ZendelHost::CameraRecord::Frame& view, const zdVec3& point)
{
    const zdVec3 eye(view.position[0], view.position[1], view.position[2]);
    const zdVec3 look = (zdVec3(view.lookAt[0], view.lookAt[1], view.lookAt[2]) - eye).normalized();
    const zdVec3 towards = (point - eye).normalized();
    const float cosine = std::clamp(look.x * towards.x + look.y * towards.y + look.z * towards.z, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

TEST_F(HeroFightRunTest, TheHeroLocksTheOrcTheCameraFramesBothBeforeTheWallAndTheRewardLevelsHimUp)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    ASSERT_STREQ(hero->getCharacterTag().c_str(), "Hero");
    world = hero->getWorld();

    // The level's spawn point made its orc with the level; switched on by
    // hand it shows it where it stands. The reward is the controlled
    // character's level + 1 times the orc definition's experience factor.
    Zendel::zdiSceneService* scene = host.getSceneService();
    auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(scene->getGameObject(world->getHandle(), "OrcSpawn01"));
    ASSERT_NE(spawn, nullptr);
    auto* orcDefinition = static_cast<pliCharacter*>(pliGameActor::findByName("Orc"));
    ASSERT_NE(orcDefinition, nullptr);
    const float factor = orcDefinition->attributes->rewardExperience;
    orcDefinition->attributes->rewardExperience = 500.0f;
    pgmGAcCharacter* orc = spawn->getSpawnedCharacter();
    ASSERT_NE(orc, nullptr);
    spawn->setActive(true);
    ASSERT_TRUE(orc->isEnabled());
    ASSERT_NE(orc->getMovementController(), nullptr);
    // It stands east of the wall, in front of the hero.
    orc->setPosition({4200.0f, 1000.0f, 0.0f});
    orc->getMovementController()->teleportTo(orc->getPosition());
    ZendelTest::offerFight(hero, 0);
    ZendelTest::offerFight(orc, 1);

    // The hero stands 250 east of the wall (x 1900 to 2100, y -200 to 1000,
    // 300 high), facing the orc: a camera at its full distance behind him
    // would stand in the wall.
    hero->setPosition({2350.0f, 400.0f, 0.0f});
    hero->setRotation({0.0f, 0.0f, 0.0f});
    if (pgmGCoMovementController* movement = hero->getMovementController())
        movement->teleportTo(hero->getPosition());
    ASSERT_TRUE(blocked({2350.0f, 400.0f, 180.0f}, {1800.0f, 400.0f, 180.0f}));
    // The game camera follows him there at once, as after any placement.
    pgmGAcCamera* camera = pgmGetOrCreateGameCamera(world, hero->getPosition());
    ASSERT_NE(camera, nullptr);
    camera->recentre(false);

    // The host's view, which the game camera writes.
    ZendelHost::World* hostWorld = host.worlds().find(host.worlds().getActiveWorld());
    ASSERT_NE(hostWorld, nullptr);
    ZendelHost::EngineObject& view = host.scene().createObject(*hostWorld, "HostView");
    host.setActiveCamera(view.getId());
    ASSERT_TRUE(host.parameters().setFloat(view.getId(), "VIEW\\FOV", 60.0f));
    // The probe's rays are answered with the frame: the snap's own frame
    // still has the answers of the old place, the next ones come out of it.
    for (int i = 0; i < 10; ++i)
        play();
    ASSERT_GT(host.cameraRecord().frames().back().position[0], 2100.0f);

    // He draws his sword and locks the orc, as the lock input does.
    ASSERT_NE(hero->getActionController(), nullptr);
    hero->getActionController()->setStance(pliLibEActionStance_OFFENSIVE);
    hero->autoTarget(nullptr, pgmTargetKind_AUTO_TARGET, pgmTargetSearchMode_ENEMIES);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_AUTO_TARGET), orc);
    hero->cycleLockedTarget(0);
    ASSERT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), orc);

    host.cameraRecord().clear();
    for (int i = 0; i < 90; ++i)
        play();
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), orc);

    const std::vector<ZendelHost::CameraRecord::Frame>& path = host.cameraRecord().frames();
    ASSERT_EQ(path.size(), 90u);
    for (const ZendelHost::CameraRecord::Frame& shot : path)
    {

        const float dx = shot.lookAt[0] - shot.position[0], dy = shot.lookAt[1] - shot.position[1],
                    dz = shot.lookAt[2] - shot.position[2];
        const float pitch = std::atan2(dz, std::hypot(dx, dy)) * 57.29578f;
        EXPECT_GE(pitch, -36.01f) << "frame " << shot.frame;
        EXPECT_LE(pitch, 27.01f) << "frame " << shot.frame;
        // Never behind or inside the wall: the hero's head stays in sight.
        EXPECT_FALSE(blocked({2350.0f, 400.0f, 180.0f}, shot.position)) << "frame " << shot.frame;
        EXPECT_GT(shot.position[0], 2100.0f) << "frame " << shot.frame;
    }
    // Once turned, both stand within the view (half the field of view).
    const ZendelHost::CameraRecord::Frame& last = path.back();
    EXPECT_LT(offAxisDegrees(last, hero->getPosition() + zdVec3(0.0f, 0.0f, 100.0f)), 30.0f);
    EXPECT_LT(offAxisDegrees(last, orc->getPosition() + zdVec3(0.0f, 0.0f, 100.0f)), 30.0f);

    // The orc dies: its spawn point's reward is banked for the party until
    // the fight ends, which hands it over.
    pgmCharacterState* state = hero->getCharacterState();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->getLevel(), 1);
    orc->setDead(true);
    EXPECT_EQ(hero->getTargetByType(pgmTargetKind_LOCKED_TARGET), orc); // the lock goes with the next refresh
    EXPECT_FLOAT_EQ(state->getIntermediateExperience(), 1000.0f);
    orcDefinition->attributes->rewardExperience = factor;
    state->transferIntermediateExperience(state->getIntermediateExperience());
    EXPECT_FLOAT_EQ(state->getExperience(), 1000.0f);
    // Levels 2 to 4 each need their span; every level grants 2 skill points
    // and a perk point.
    EXPECT_EQ(state->getLevel(), 4);
    EXPECT_EQ(state->getSkillPointsLeft(), 6);
    EXPECT_EQ(state->getUnspentPerkPoints(), 3);
    // The player sees it: his level, then the points it brought.
    bool levelShown = false, pointsShown = false;
    for (auto* node = gameState->getQuickInfos().getHead(); node; node = node->getNext())
    {
        const pgmQuickInfo& info = node->value;
        if (info.infoMessageId.equals("quickinfo_level_up"))
            levelShown = info.intParams.getCount() == 1 && info.intParams[0] == 4;
        if (info.infoMessageId.equals("quickinfo_level_up_skills"))
            pointsShown = info.intParams.getCount() == 2 && info.intParams[0] == 6 && info.intParams[1] == 3;
    }
    EXPECT_TRUE(levelShown);
    EXPECT_TRUE(pointsShown);
}
// Control passes on to a living, controllable party member when the
// controlled one may no longer be controlled or falls; the game-state
// manager switches on its next frame.
TEST_F(HeroFightRunTest, ControlPassesToTheMemberThatMayTakeIt)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    ASSERT_EQ(gameState->getPlayerCharacterCount(), 2u);
    pgmGAcCharacter* hero = gameState->getPlayerCharacter(0);
    pgmGAcCharacter* mira = gameState->getPlayerCharacter(1);
    ASSERT_EQ(gameState->getControlledCharacter(), hero);

    hero->getCharacterState()->setCanBeControlled(false);
    play();
    EXPECT_EQ(gameState->getControlledCharacter(), mira);

    hero->getCharacterState()->setCanBeControlled(true);
    play();
    EXPECT_EQ(gameState->getControlledCharacter(), mira) << "the controlled one keeps it";
    mira->setDead(true);
    ASSERT_TRUE(mira->isDead());
    play();
    EXPECT_EQ(gameState->getControlledCharacter(), hero);
}

// The camp's back hatch in a session: the host's geometry tells it who
// stands in its volume, the fight's events reach it as the game dispatches
// them, and its gate follows both.
TEST_F(HeroFightRunTest, TheCampsBackHatchFollowsThePartyAndTheFight)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    ASSERT_EQ(gameState->getPlayerCharacterCount(), 2u);
    Zendel::zdiWorld* active = gameState->getWorld();
    auto* hatch = gcoInstanceAs<ZendelGame::pgmGAcFightHatch>(ZendelGame::pgmFindGameActor(active, "CampBackHatch"));
    auto* gate = gcoInstanceAs<ZendelGame::pgmMoveLimiter>(ZendelGame::pgmFindGameActor(active, "CampBackGate"));
    ASSERT_TRUE(hatch && gate);
    ASSERT_EQ(hatch->findMoveLimiter(), gate);
    play();
    EXPECT_EQ(gate->getLimiterState(), ZendelGame::pgmMoveLimiter::kBlocking) << "the party is elsewhere";

    pgmGAcCharacter* hero = gameState->getPlayerCharacter(0);
    pgmGAcCharacter* mira = gameState->getPlayerCharacter(1);
    const auto walk = [&](const zdVec3& to)
    {
        hero->getMovementController()->teleportTo(to);
        for (int i = 0; i < 3; ++i)
            play();
    };
    walk({1500.0f, 60.0f, 0.0f});
    EXPECT_TRUE(hatch->isInside(0));
    EXPECT_FALSE(hatch->isInside(1));
    EXPECT_EQ(gate->getLimiterState(), ZendelGame::pgmMoveLimiter::kBlocking) << "Mira is not there";
    // Once Mira may not be controlled, the hero alone opens it.
    mira->getCharacterState()->setCanBeControlled(false);
    walk({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(hatch->isInside(0));
    walk({1500.0f, 60.0f, 0.0f});
    EXPECT_EQ(gate->getLimiterState(), ZendelGame::pgmMoveLimiter::kPassable);

    ZendelGame::pmaGameActorManager* actors = ZendelGame::pmaGameActorManager::getInstance();
    ASSERT_NE(actors, nullptr);
    auto send = [&](int32_t code)
    {
        ZendelGame::gcoGameEvent event;
        event.kind = ZendelGame::gcoGameEventKind::GAMEPLAY;
        event.code = code;
        actors->onGameEvent(&event);
    };
    send(ZendelGame::gcoGameplayEventCode::FIGHT_ENGAGED);
    EXPECT_EQ(gate->getLimiterState(), ZendelGame::pgmMoveLimiter::kBlocking);
    play();
    send(ZendelGame::gcoGameplayEventCode::FIGHT_DISENGAGED);
    EXPECT_EQ(gate->getLimiterState(), ZendelGame::pgmMoveLimiter::kPassable);
}
} // namespace
