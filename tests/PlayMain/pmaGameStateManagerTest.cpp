// The game-state manager over a game data object and a world with its game
// state: game types and characters through the queue, the lock, the
// tactical pause; the game interface operations that reach it; the actor
// manager's frame and event routing to the game state.
#include "PlayMain/GameDataFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "hostArchive.h"

#include <vector>

namespace
{
using namespace ZendelGame;

class StateManagerGameInterface : public pmaGameInterface
{
};

class GameStateManagerTest : public ZendelTest::GameDataTest
{
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        game->startUp();
        world = &enterWorld();
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world->setInstanceListTable(table);
        host.scene().setComponentsOnDemand(true);
        host.scene().setDestroyHook(
            [](ZendelHost::EngineObject& object)
            {
                gcoGameObject* bound =
                    object.componentRecord() ? object.componentRecord()->getGameObject() : object.getGameObject();
                if (bound)
                {
                    bound->release(true);
                    bound->destroy(gcoGameObject::kDestroyFree);
                }
            });
        state = spawn<pgmGAcGameState>("GameState", "GameState");
        ASSERT_NE(state, nullptr);
        state->initComponents();
        state->setEnabled(true);
        manager = pmaGameStateManager::getInstance();
        ASSERT_NE(manager, nullptr);
        host.clearPostedEvents();
    }
    void TearDown() override
    {
        host.scene().destroyWorld(*world);
        host.scene().setDestroyHook(nullptr);
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        GameDataTest::TearDown();
    }

    template <typename T> T* spawn(const char* name, const char* className)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        host.scene().addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
        return gcoInstanceAs<T>(gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle()));
    }

    // (code, second parameter) of the gameplay events posted since the last clear.
    std::vector<std::pair<int32_t, intptr_t>> gameplayEvents()
    {
        std::vector<std::pair<int32_t, intptr_t>> out;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY)
                out.emplace_back(event.code, event.param1);
        return out;
    }

    ZendelHost::World* world = nullptr;
    gcoInstanceBucket* table = nullptr;
    pgmGAcGameState* state = nullptr;
    pmaGameStateManager* manager = nullptr;
};

using Events = std::vector<std::pair<int32_t, intptr_t>>;

TEST_F(GameStateManagerTest, GameTypesSwitchInQueueOrderWithTheirEventsAndContexts)
{
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->requestGameType(pgmGAcGameState::FIGHT, 0);
    manager->requestGameType(pgmGAcGameState::FIGHT, 0);
    EXPECT_EQ(manager->getQueuedCount(), 3u);
    manager->update(world);
    EXPECT_EQ(manager->getQueuedCount(), 0u);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::FIGHT);
    // Left 0, entered 1, left 1, entered 3; the repeated FIGHT does nothing.
    EXPECT_EQ(gameplayEvents(), (Events{{12, 0}, {11, 1}, {12, 1}, {11, 3}}));
    EXPECT_TRUE(host.input().isContextOn(2));
    EXPECT_TRUE(host.input().isContextOn(1));
    EXPECT_EQ(manager->getMode(0), 4);
    EXPECT_EQ(pmaGameStateManager::getGameType(world), pgmGAcGameState::FIGHT);
    EXPECT_EQ(pmaGameStateManager::getGameType(nullptr), 0);
}

// A session's start asks for EXPLORE before its level stands: the request
// waits for a world with a game state instead of falling away.
TEST_F(GameStateManagerTest, ARequestMadeBeforeTheLevelStandsWaitsForIt)
{
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->update(nullptr);
    EXPECT_EQ(manager->getQueuedCount(), 1u);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::NOT_INITIALIZED);
    manager->update(world);
    EXPECT_EQ(manager->getQueuedCount(), 0u);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::EXPLORE);
}

TEST_F(GameStateManagerTest, ALockedGameTypeTakesOnlyItsTokensRequests)
{
    const int32_t token = pmaGameStateManager::lockGameType();
    ASSERT_NE(token, 0);
    EXPECT_EQ(pmaGameStateManager::lockGameType(), 0) << "already locked";
    manager->requestGameType(pgmGAcGameState::MENU, 0);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::NOT_INITIALIZED);
    manager->requestGameType(pgmGAcGameState::CUTSCENE, token);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::CUTSCENE);
    pmaGameStateManager::unlockGameType(token + 1);
    EXPECT_TRUE(pmaGameStateManager::isGameTypeLocked()) << "another token does not unlock";
    pmaGameStateManager::unlockGameType(token);
    manager->requestGameType(pgmGAcGameState::MENU, 0);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::MENU);
}

TEST_F(GameStateManagerTest, TheTacticalPauseSlowsTheGameByItsFactor)
{
    manager->setActivePause(true, world);
    manager->setActivePause(true, world);
    EXPECT_TRUE(state->isActivePause());
    EXPECT_FLOAT_EQ(state->getTimeScale(), pmaGameStateManager::kPauseTimeScale);
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.02f);
    EXPECT_EQ(gameplayEvents(), (Events{{14, 0}})) << "turning it on twice posts once";
    EXPECT_TRUE(host.input().isContextOn(7));
    EXPECT_FALSE(host.input().isContextOn(1));

    // A cutscene switches it off.
    manager->requestGameType(pgmGAcGameState::CUTSCENE, 0);
    manager->update(world);
    EXPECT_FALSE(manager->isActivePause());
    EXPECT_FALSE(state->isActivePause());
    EXPECT_FLOAT_EQ(host.timeScales().back(), 1.0f);
    const Events events = gameplayEvents();
    EXPECT_EQ(events.back(), (std::pair<int32_t, intptr_t>{11, 4}));
    EXPECT_EQ(std::count(events.begin(), events.end(), std::pair<int32_t, intptr_t>{15, 0}), 1);

    // Without a game state the pause cannot start.
    manager->setActivePause(true, nullptr);
    EXPECT_FALSE(manager->isActivePause());
}

TEST_F(GameStateManagerTest, LeavingACutsceneHandsTheCharactersBack)
{
    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayCharacter");
    auto* orc = spawn<pgmGAcCharacter>("orc", "PlayCharacter");
    ASSERT_TRUE(hero && orc);
    hero->initComponents();
    pgmGCoMovementController* movement = hero->getMovementController();
    pgmGCoCharacterActionController* actions = hero->getActionController();
    ASSERT_TRUE(movement && movement->getLookAt() && actions);
    manager->requestGameType(pgmGAcGameState::CUTSCENE, 0);
    manager->update(world);

    // What the cutscene did to the hero: a look, a step left pending, no collisions.
    movement->setLookAtActor(orc);
    actions->moveVector = CommonCore::zdVec3(30.0f, -4.0f, 0.0f);
    movement->setCollisionFlag(pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS |
                                   pgmCollisionFlag_GRAVITY | pgmCollisionFlag_WITH_GAMEPLAY,
                               false);
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->update(world);
    EXPECT_EQ(movement->getLookAt()->getSlot(1).actor, nullptr);
    EXPECT_EQ(actions->moveVector, CommonCore::zdVec3()) << "the pending step is not walked after the cutscene";
    const int32_t cutsceneBits = pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS |
                                 pgmCollisionFlag_GRAVITY | pgmCollisionFlag_WITH_GAMEPLAY;
    EXPECT_EQ(movement->getCollisionFlags() & cutsceneBits,
              pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS | pgmCollisionFlag_GRAVITY)
        << "the gameplay bit is not the cutscene's to give back";
}

// A cutscene takes the view with its rendering switch and gives it back with
// both switches off.
TEST_F(GameStateManagerTest, ACutsceneTakesTheViewAndGivesItBack)
{
    ZendelHost::RenderService& render = host.render();
    manager->requestGameType(pgmGAcGameState::CUTSCENE, 0);
    manager->update(world);
    EXPECT_TRUE(render.inCutsceneView());
    EXPECT_EQ(render.cutsceneSwitch(), 1);
    render.setSecondCutsceneSwitch(1);
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->update(world);
    EXPECT_FALSE(render.inCutsceneView());
    EXPECT_EQ(render.cutsceneSwitch(), 0);
    EXPECT_EQ(render.secondCutsceneSwitch(), 0);
}

TEST_F(GameStateManagerTest, ACharacterSwitchMovesControlAndCamera)
{
    auto* first = spawn<pgmGAcCharacter>("hero", "PlayPlayer");
    auto* second = spawn<pgmGAcCharacter>("mage", "PlayPlayer");
    ASSERT_TRUE(first && second);
    state->addPlayerCharacter(first);
    state->addPlayerCharacter(second);
    state->setControlledIndex(0);
    manager->requestSwitchCharacter(world, 1);
    manager->requestSwitchCharacter(nullptr, 0);
    EXPECT_EQ(manager->getQueuedCount(), 1u) << "no game state, no request";
    manager->update(world);
    EXPECT_EQ(state->getControlledCharacter(), second);
    EXPECT_EQ(state->getCameraTarget(), second);
    EXPECT_EQ(gameplayEvents(), (Events{{13, 1}}));
}

TEST_F(GameStateManagerTest, TheGameInterfacePausesResumesAndPlacesTheParty)
{
    StateManagerGameInterface gameInterface;
    gameInterface.pauseGame();
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::WALKOVER);
    gameInterface.resumeGame();
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::EXPLORE);

    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayPlayer");
    auto* mage = spawn<pgmGAcCharacter>("mage", "PlayPlayer");
    state->addPlayerCharacter(hero);
    state->addPlayerCharacter(mage);
    const CommonCore::zdVec3 at(5.0f, 6.0f, 7.0f);
    gameInterface.placeActor(host.scene().find(*world, "GameState")->getHandle(), &at);
    EXPECT_FLOAT_EQ(hero->getPosition().y, 6.0f);
    EXPECT_FLOAT_EQ(mage->getPosition().y, 6.0f - 200.0f) << "in a row along Y";
    EXPECT_TRUE(mage->isEnabled());
    gameInterface.placeActor(0, &at); // no object: nothing
}

TEST_F(GameStateManagerTest, TheSettingsDifficultyReachesThePlayedGameState)
{
    pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance();
    ASSERT_NE(settings, nullptr);
    pgmGameSettingsManager::GameOptions options = {2, 1, 1, 1, 1, 0, 1};
    settings->applyGameOptions(options);
    EXPECT_EQ(state->getCurrentDifficulty(), 2);
    EXPECT_EQ(state->getMinDifficulty(), 2);
}

TEST_F(GameStateManagerTest, TheActorFrameUpdatesEnabledGameStatesAndEventsReachThem)
{
    pmaGameActorManager* actors = pmaGameActorManager::getInstance();
    ASSERT_NE(actors, nullptr);
    gcoFrameData frame;
    frame.durations[0] = 0.25f;
    actors->update(&frame);
    EXPECT_FLOAT_EQ(state->getPlayTime(), 0.25f);
    state->setEnabled(false);
    actors->update(&frame);
    EXPECT_FLOAT_EQ(state->getPlayTime(), 0.25f) << "a disabled game state is skipped";
    host.scene().setCurrentWorld(nullptr);
    state->setEnabled(true);
    actors->update(&frame);
    EXPECT_FLOAT_EQ(state->getPlayTime(), 0.25f) << "no world, no frame";
    host.scene().setCurrentWorld(world);

    // Characters and their states take the frame's time: the stun runs out
    // and a delayed quick info comes due.
    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayCharacter");
    ASSERT_NE(hero, nullptr);
    hero->initComponents();
    hero->setEnabled(true);
    pgmCharacterState* heroState = hero->getCharacterState();
    ASSERT_NE(heroState, nullptr);
    heroState->setStun(true, 0.2f);
    pgmCharacterQuickInfo delayed;
    delayed.delayMode = pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED;
    delayed.delay = 1.0f;
    ASSERT_TRUE(heroState->addQuickInfo(delayed));
    actors->update(&frame);
    EXPECT_FALSE(heroState->isStunned());
    ASSERT_EQ(heroState->getQuickInfos().getCount(), 1);
    EXPECT_FLOAT_EQ(heroState->getQuickInfos()[0].delay, 0.75f);
    hero->setEnabled(false);
    heroState->setStun(true, 0.2f);
    actors->update(&frame);
    EXPECT_TRUE(heroState->isStunned()) << "a disabled character is skipped";

    // A player died and the party is all dead (no player): game over.
    gcoGameEvent died;
    died.kind = gcoGameEventKind::GAMEPLAY;
    died.code = 39;
    actors->onGameEvent(&died);
    EXPECT_EQ(gameplayEvents(), (Events{{40, 0}}));

    // A level unloaded: every actor of the world applies its disabled state first.
    gcoGameEvent unloaded;
    unloaded.kind = gcoGameEventKind::LEVEL;
    unloaded.code = 8;
    unloaded.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(world));
    actors->onGameEvent(&unloaded);
    EXPECT_FALSE(host.scene().node(state->getSceneNode())->visible);
}

TEST_F(GameStateManagerTest, TheDebugViewsAreTheActorManagersSwitches)
{
    StateManagerGameInterface gameInterface;
    EXPECT_TRUE(gameInterface.getActorManagerBoolA("VIEWDEBUG\\Squad")) << "on by default";
    EXPECT_FALSE(gameInterface.getActorManagerBoolA("VIEWDEBUG\\MoveLimiter"));
    EXPECT_FALSE(gameInterface.getActorManagerBoolA(nullptr));
    EXPECT_FALSE(state->isDebugDisplayEnabled());
    gameInterface.setActorManagerBoolB("VIEWDEBUG\\GameActor", true);
    EXPECT_TRUE(gameInterface.getActorManagerBoolB("VIEWDEBUG\\GameActor"));
    EXPECT_TRUE(state->isDebugDisplayEnabled()) << "an actor class without a switch of its own follows it";
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\GameActor", false);
    EXPECT_FALSE(state->isDebugDisplayEnabled());
}

TEST_F(GameStateManagerTest, AGameStateReadFromASaveResumesItsMusicOnce)
{
    ZendelHost::Archive archive;
    archive.startWriting();
    CommonCore::zdString bank("music_castle.pgz");
    CommonCore::zdString id("theme_night");
    state->setEnabled(false);
    ASSERT_TRUE(state->serializeState(archive));
    archive.eraseValues("CurrentMusicBank");
    archive.eraseValues("CurrentMusicId");
    archive.serializeString("CurrentMusicBank", bank);
    archive.serializeString("CurrentMusicId", id);
    archive.startReading();
    ASSERT_TRUE(state->serializeState(archive));
    host.sound().clearMusicCalls();
    state->setEnabled(true);
    ASSERT_EQ(host.sound().musicCalls().size(), 1u);
    EXPECT_EQ(host.sound().musicCalls()[0].id, "theme_night");
    EXPECT_FALSE(state->isLoadedFromSave());
}

TEST_F(GameStateManagerTest, DebugSwitchesActOnlyWhileTheHostsSwitchIsOn)
{
    gcoPropertyInterface properties;
    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayPlayer");
    ASSERT_NE(hero, nullptr);
    hero->initComponents();
    state->addPlayerCharacter(hero);
    ASSERT_TRUE(properties.setBool(manager, "GAME\\RequestAutoSave", false));
    ASSERT_TRUE(properties.setEnum(manager, "GAME\\ChangeGameType", pgmGAcGameState::MENU));
    manager->setDebugFlag(pmaGameStateManager::kGodModePlayers, true);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::MENU) << "a pending type is requested at the next update";
    pgmCharacterState* heroState = pgmGetCharacterState(hero);
    ASSERT_NE(heroState, nullptr);
    EXPECT_FALSE(heroState->getCheatGodMode()) << "the host's debug switch is off";

    host.setGameStateFlag(true);
    manager->setDebugDifficulty(0);
    manager->setDebugFlag(pmaGameStateManager::kApplyDifficulty, true);
    manager->update(world);
    EXPECT_TRUE(heroState->getCheatGodMode());
    EXPECT_EQ(state->getCurrentDifficulty(), 0);
    EXPECT_EQ(manager->getDebugFlags() & pmaGameStateManager::kApplyDifficulty, 0u) << "one-shot";
    manager->setDebugFlag(pmaGameStateManager::kGodModePlayers, false);
    manager->update(world);
    EXPECT_FALSE(heroState->getCheatGodMode());

    // The level switch puts the first player at the start of its debug level.
    manager->setDebugLevel(0, 5);
    manager->setDebugFlag(pmaGameStateManager::kPlayer1Level, true);
    manager->update(world);
    EXPECT_EQ(heroState->getLevel(), 5);
    EXPECT_EQ(heroState->getExperience(), 2000.0f);
    EXPECT_EQ(manager->getDebugLevel(0), 5);
    EXPECT_EQ(manager->getDebugFlags() & pmaGameStateManager::kPlayer1Level, 0u) << "one-shot";
    EXPECT_FALSE(properties.getBool(manager, "GAME\\ApplyTeam")) << "always reads false";
}
} // namespace
