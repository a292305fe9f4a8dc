// The game-state manager over a game data object and a world with its game
// state: game types and characters through the queue, the lock, the
// tactical pause; the game interface operations that reach it; the actor
// manager's frame and event routing to the game state.
#include "PlayMain/GameDataFixture.h"
#include "support/BoundObjectTeardown.h"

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
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayMain/pmaDebugManager.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"
#include "hostArchive.h"

#include <vector>

namespace
{
using namespace ZendelGame;

// It adds nothing to its base. The tests make it as a local object and call the pmaGameInterface
// operations through it.
class StateManagerGameInterface : public pmaGameInterface
{
};

// Each test gets a fresh world holding one enabled game state, plus the manager from
// getInstance(). Further actors come from spawn(), which neither initialises nor enables them, so
// a test that needs components calls initComponents() itself. Most requests to the manager take
// effect only at manager->update(world), which is why requests and checks are separated by an
// update.
class GameStateManagerTest : public ZendelTest::GameDataTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because every step below works on its host and game.
        GameDataTest::SetUp();
        game->startUp();
        world = &enterWorld();
        // The fixture keeps its own pointer to the table after handing it to the world, because
        // TearDown has to destroy the table itself.
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world->setInstanceListTable(table);
        host.scene().setComponentsOnDemand(true);
        // The hook must stay set until TearDown has destroyed the world. It is taken off only
        // after that.
        host.scene().setDestroyHook(ZendelTest::destroyHeldGameObjects);
        // The engine object's name matters here: later tests look the object up as "GameState" in
        // the scene, to place the party through it or to send it in an event.
        state = spawn<pgmGAcGameState>("GameState", "GameState");
        ASSERT_NE(state, nullptr);
        state->initComponents();
        state->setEnabled(true);
        manager = pmaGameStateManager::getInstance();
        ASSERT_NE(manager, nullptr);
        // Whatever the set-up posted is dropped, so the event lists the tests compare in full hold
        // only what the test itself caused.
        host.clearPostedEvents();
    }
    void TearDown() override
    {
        // The order is the reverse of use. The world goes while the destroy hook is still set,
        // then the definitions its characters may point to, then the instance table the world was
        // given, and the base fixture last.
        host.scene().destroyWorld(*world);
        host.scene().setDestroyHook(nullptr);
        definitions.clear();
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        GameDataTest::TearDown();
    }

    // The object is built in two halves: an engine object with a scene node, then the game object
    // created by its registered class name and bound to that engine object through the handle. T
    // has to fit className; callers assert that the result is not null before using it.
    template <typename T> T* spawn(const char* name, const char* className)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        host.scene().addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
        return gcoInstanceAs<T>(gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle()));
    }

    // (code, second parameter) of the gameplay events posted since the last clear.
    std::vector<std::pair<int32_t, intptr_t>> gameplayEvents()
    {
        // Reading does not clear the host's list, so a second call in the same test returns the
        // earlier events again, followed by the new ones.
        std::vector<std::pair<int32_t, intptr_t>> out;
        for (const gcoGameEvent& event : host.postedEvents())
            if (event.kind == gcoGameEventKind::GAMEPLAY)
                out.emplace_back(event.code, event.param1);
        return out;
    }

    // Set from the reference enterWorld() returns; it dangles once TearDown has called
    // destroyWorld.
    ZendelHost::World* world = nullptr;
    // Owned by the fixture: created in SetUp, destroyed in TearDown after the world.
    gcoInstanceBucket* table = nullptr;
    pgmGAcGameState* state = nullptr;
    // Comes from getInstance(), so the fixture neither creates nor deletes it.
    pmaGameStateManager* manager = nullptr;
    // Character definitions a test gives its characters.
    ZendelHost::LibraryBuilder definitions;
};

using Events = std::vector<std::pair<int32_t, intptr_t>>;

// One update has to work through the whole queue rather than only its last entry. Each real change
// posts a leave event with the old type and an enter event with the new one, so the event list
// shows that EXPLORE was passed through on the way to FIGHT.
TEST_F(GameStateManagerTest, GameTypesSwitchInQueueOrderWithTheirEventsAndContexts)
{
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->requestGameType(pgmGAcGameState::FIGHT, 0);
    manager->requestGameType(pgmGAcGameState::FIGHT, 0);
    // Requests are queued as they come: the second FIGHT is not merged with the first here, and is
    // found to be a repeat only when update() reaches it.
    EXPECT_EQ(manager->getQueuedCount(), 3u);
    manager->update(world);
    EXPECT_EQ(manager->getQueuedCount(), 0u);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::FIGHT);
    // Left 0, entered 1, left 1, entered 3; the repeated FIGHT does nothing.
    EXPECT_EQ(gameplayEvents(), (Events{{12, 0}, {11, 1}, {12, 1}, {11, 3}}));
    // Both contexts are on together once FIGHT is entered.
    EXPECT_TRUE(host.input().isContextOn(2));
    EXPECT_TRUE(host.input().isContextOn(1));
    EXPECT_EQ(manager->getMode(0), 4);
    EXPECT_EQ(pmaGameStateManager::getGameType(world), pgmGAcGameState::FIGHT);
    // A null world is a valid argument and gives 0 instead of a crash.
    EXPECT_EQ(pmaGameStateManager::getGameType(nullptr), 0);
}

// A session's start asks for EXPLORE before its level stands: the request
// waits for a world with a game state instead of falling away.
TEST_F(GameStateManagerTest, ARequestMadeBeforeTheLevelStandsWaitsForIt)
{
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    // An update without a world must leave the queue as it is. If it dropped the entry, the update
    // with the world below would find nothing to do and the type would stay NOT_INITIALIZED.
    manager->update(nullptr);
    EXPECT_EQ(manager->getQueuedCount(), 1u);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::NOT_INITIALIZED);
    manager->update(world);
    EXPECT_EQ(manager->getQueuedCount(), 0u);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::EXPLORE);
}

// lockGameType() returns a nonzero token to the one caller that gets the lock and 0 to anyone who
// asks while it is held. As ordinary requests pass 0, a failed lock attempt gives no way past the
// lock.
TEST_F(GameStateManagerTest, ALockedGameTypeTakesOnlyItsTokensRequests)
{
    const int32_t token = pmaGameStateManager::lockGameType();
    ASSERT_NE(token, 0);
    EXPECT_EQ(pmaGameStateManager::lockGameType(), 0) << "already locked";
    // Token 0 is what an unlocked request carries, so this one must not change the type while the
    // lock is held.
    manager->requestGameType(pgmGAcGameState::MENU, 0);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::NOT_INITIALIZED);
    manager->requestGameType(pgmGAcGameState::CUTSCENE, token);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::CUTSCENE);
    // Any value other than the one handed out will do; token + 1 is the nearest wrong one.
    pmaGameStateManager::unlockGameType(token + 1);
    EXPECT_TRUE(pmaGameStateManager::isGameTypeLocked()) << "another token does not unlock";
    pmaGameStateManager::unlockGameType(token);
    // The same request that had no effect under the lock now goes through, which shows that the
    // lock was the only thing holding it back.
    manager->requestGameType(pgmGAcGameState::MENU, 0);
    manager->update(world);
    EXPECT_EQ(state->getGameType(), pgmGAcGameState::MENU);
}

// The pause is kept in three places that must agree: the manager's flag, the game state's flag and
// time scale, and the time scale last sent to the host. The test checks them after switching on
// and again after a cutscene has ended the pause.
TEST_F(GameStateManagerTest, TheTacticalPauseSlowsTheGameByItsFactor)
{
    manager->setActivePause(true, world);
    // The second call must find the pause already on and do nothing; otherwise the event list
    // below would hold {14, 0} twice.
    manager->setActivePause(true, world);
    EXPECT_TRUE(state->isActivePause());
    EXPECT_FLOAT_EQ(state->getTimeScale(), pmaGameStateManager::kPauseTimeScale);
    EXPECT_FLOAT_EQ(host.timeScales().back(), 0.02f);
    EXPECT_EQ(gameplayEvents(), (Events{{14, 0}})) << "turning it on twice posts once";
    // The pause swaps input contexts: 7 comes on and 1 goes off.
    EXPECT_TRUE(host.input().isContextOn(7));
    EXPECT_FALSE(host.input().isContextOn(1));

    // A cutscene switches it off.
    manager->requestGameType(pgmGAcGameState::CUTSCENE, 0);
    // Nothing calls setActivePause(false) here; entering CUTSCENE ends the pause by itself and
    // brings the host's time scale from 0.02 back to 1.
    manager->update(world);
    EXPECT_FALSE(manager->isActivePause());
    EXPECT_FALSE(state->isActivePause());
    EXPECT_FLOAT_EQ(host.timeScales().back(), 1.0f);
    // The list still begins with the {14, 0} from above, as nothing cleared it, so the checks look
    // at its last entry and count one event rather than compare the whole list.
    const Events events = gameplayEvents();
    EXPECT_EQ(events.back(), (std::pair<int32_t, intptr_t>{11, 4}));
    // Exactly one {15, 0} is required, but not at a fixed place. Only the enter event {11, 4} has
    // its place checked, as the last one.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::pair<int32_t, intptr_t>{15, 0}), 1);

    // Without a game state the pause cannot start.
    manager->setActivePause(true, nullptr);
    EXPECT_FALSE(manager->isActivePause());
}

// The hero gets its components but is neither enabled nor added to the party by the test, and the
// hand-back reaches it all the same.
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
    // Any nonzero vector would do: it has to differ from the default zdVec3() that is expected
    // after the cutscene.
    actions->moveVector = CommonCore::zdVec3(30.0f, -4.0f, 0.0f);
    movement->setCollisionFlag(pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS |
                                   pgmCollisionFlag_GRAVITY | pgmCollisionFlag_WITH_GAMEPLAY,
                               false);
    // Leaving is triggered by requesting another type. The clean-up runs inside this update, so
    // all checks can follow it directly.
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->update(world);
    // The look-at target set above with setLookAtActor() sits in slot 1, and leaving the cutscene
    // has to empty that slot.
    EXPECT_EQ(movement->getLookAt()->getSlot(1).actor, nullptr);
    EXPECT_EQ(actions->moveVector, CommonCore::zdVec3()) << "the pending step is not walked after the cutscene";
    const int32_t cutsceneBits = pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS |
                                 pgmCollisionFlag_GRAVITY | pgmCollisionFlag_WITH_GAMEPLAY;
    // All four bits were switched off above and three are expected back. The mask hides the other
    // collision flags, so their values do not affect the comparison.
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
    // The cutscene's start is not what sets this switch here; the test sets it by hand, so that
    // its return to 0 on leaving is visible.
    render.setSecondCutsceneSwitch(1);
    manager->requestGameType(pgmGAcGameState::EXPLORE, 0);
    manager->update(world);
    EXPECT_FALSE(render.inCutsceneView());
    EXPECT_EQ(render.cutsceneSwitch(), 0);
    EXPECT_EQ(render.secondCutsceneSwitch(), 0);
}

// The request names a party index, not an actor: with hero at 0 and mage at 1, asking for 1 makes
// mage both the controlled character and the camera target in one update.
TEST_F(GameStateManagerTest, ACharacterSwitchMovesControlAndCamera)
{
    auto* first = spawn<pgmGAcCharacter>("hero", "PlayPlayer");
    auto* second = spawn<pgmGAcCharacter>("mage", "PlayPlayer");
    ASSERT_TRUE(first && second);
    state->addPlayerCharacter(first);
    state->addPlayerCharacter(second);
    state->setControlledIndex(0);
    manager->requestSwitchCharacter(world, 1);
    // The world is looked at when the request is made, not only at the update, so a null one adds
    // nothing to the queue.
    manager->requestSwitchCharacter(nullptr, 0);
    EXPECT_EQ(manager->getQueuedCount(), 1u) << "no game state, no request";
    manager->update(world);
    EXPECT_EQ(state->getControlledCharacter(), second);
    EXPECT_EQ(state->getCameraTarget(), second);
    // The complete list is one event carrying the new index 1. Adding the characters and setting
    // index 0 directly therefore post no gameplay event; only the queued switch does.
    EXPECT_EQ(gameplayEvents(), (Events{{13, 1}}));
}

// pauseGame() and resumeGame() go through the manager's queue like any other request, so each
// needs an update before the type changes: first WALKOVER, then EXPLORE.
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
    // The handle belongs to the game state's object, and placing that one places the whole party
    // instead of a single actor.
    gameInterface.placeActor(host.scene().find(*world, "GameState")->getHandle(), &at);
    EXPECT_FLOAT_EQ(hero->getPosition().y, 6.0f);
    // The party stands 200 units apart: the first character lands exactly on y = 6, the second at
    // 6 - 200 = -194.
    EXPECT_FLOAT_EQ(mage->getPosition().y, 6.0f - 200.0f) << "in a row along Y";
    // The test never enabled mage, so this comes from the placement.
    EXPECT_TRUE(mage->isEnabled());
    gameInterface.placeActor(0, &at); // no object: nothing
}

// Applying the options reaches the game state at once, with no manager update in between. The
// first value, 2, becomes both the current and the minimum difficulty.
TEST_F(GameStateManagerTest, TheSettingsDifficultyReachesThePlayedGameState)
{
    pgmGameSettingsManager* settings = pgmGameSettingsManager::getInstance();
    ASSERT_NE(settings, nullptr);
    pgmGameSettingsManager::GameOptions options = {2, 1, 1, 1, 1, 0, 1};
    settings->applyGameOptions(options);
    EXPECT_EQ(state->getCurrentDifficulty(), 2);
    EXPECT_EQ(state->getMinDifficulty(), 2);
}

// One 0.25 s frame is sent again and again, and each step changes a single condition, so that a
// value that moves or stays can be put down to that condition. The later steps send events
// straight to the actor manager's onGameEvent().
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
    // The world is taken away before the game state is enabled again, so in the next frame the
    // lack of a current world is the only reason for the play time to stand still.
    host.scene().setCurrentWorld(nullptr);
    state->setEnabled(true);
    actors->update(&frame);
    EXPECT_FLOAT_EQ(state->getPlayTime(), 0.25f) << "no world, no frame";
    // Put back at once: the character updates below need a current world.
    host.scene().setCurrentWorld(world);

    // Characters and their states take the frame's time: the stun runs out
    // and a delayed quick info comes due.
    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayCharacter");
    ASSERT_NE(hero, nullptr);
    hero->initComponents();
    hero->setEnabled(true);
    pgmCharacterState* heroState = hero->getCharacterState();
    ASSERT_NE(heroState, nullptr);
    // A stun of 0.2 s is shorter than the 0.25 s frame, so a single update must end it.
    heroState->setStun(true, 0.2f);
    pgmCharacterQuickInfo delayed;
    delayed.delayMode = pgmCharacterQuickInfo::SHOW_WHEN_DELAY_PASSED;
    delayed.delay = 1.0f;
    ASSERT_TRUE(heroState->addQuickInfo(delayed));
    actors->update(&frame);
    EXPECT_FALSE(heroState->isStunned());
    ASSERT_EQ(heroState->getQuickInfos().getCount(), 1);
    // One frame has been taken off: 1.0 - 0.25 = 0.75. The entry stays in the list until its delay
    // has passed.
    EXPECT_FLOAT_EQ(heroState->getQuickInfos()[0].delay, 0.75f);
    hero->setEnabled(false);
    // The same stun as before, which one frame would end if the disabled hero were updated.
    heroState->setStun(true, 0.2f);
    actors->update(&frame);
    EXPECT_TRUE(heroState->isStunned()) << "a disabled character is skipped";

    // A player died and the party is all dead (no player): game over.
    gcoGameEvent died;
    died.kind = gcoGameEventKind::GAMEPLAY;
    died.code = 39;
    // No character was added to the party in this test, and an empty party counts as one with
    // nobody left alive.
    actors->onGameEvent(&died);
    EXPECT_EQ(gameplayEvents(), (Events{{40, 0}}));

    // A level unloaded: every actor of the world applies its disabled state first.
    gcoGameEvent unloaded;
    unloaded.kind = gcoGameEventKind::LEVEL;
    unloaded.code = 8;
    // The pointer is cast to the interface first, because an interface base may lie at another
    // address than the object itself. The receiver gets only an integer and can turn it back
    // correctly only if it holds the interface's address.
    unloaded.param0 = reinterpret_cast<intptr_t>(static_cast<Zendel::zdiWorld*>(world));
    actors->onGameEvent(&unloaded);
    // The state was enabled until now, so its node being hidden is the work of the unload event.
    EXPECT_FALSE(host.scene().node(state->getSceneNode())->visible);
}

// The editor holds a character while it places it: {6, 1} switches its
// movement's gravity off, {6, 2} on again; another code, an object without
// a movement controller or no object change nothing.
TEST_F(GameStateManagerTest, TheEditorHoldsAndLetsGoOfACharactersMovement)
{
    pmaGameActorManager* actors = pmaGameActorManager::getInstance();
    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayCharacter");
    ASSERT_TRUE(actors && hero);
    hero->initComponents();
    pgmGCoMovementController* movement = hero->getMovementController();
    ASSERT_NE(movement, nullptr);
    ASSERT_TRUE(movement->isGravityEnabled());
    // Held as interface pointers from the start, so that the reinterpret_cast in the loop stores
    // the interface's address in the event.
    Zendel::zdiEngineObject* heroObject = host.scene().find(*world, "hero");
    Zendel::zdiEngineObject* stateObject = host.scene().find(*world, "GameState");
    struct Row
    {
        int32_t code;
        Zendel::zdiEngineObject* object;
        bool gravity;
    };
    // The rows depend on their order, since each starts from the gravity the one before left. The
    // first switches it off, the unknown code 3 keeps it off, code 2 brings it back, the two rows
    // without a movement controller or object keep it on, and the last shows that code 1 still
    // works after them.
    const Row rows[] = {{1, heroObject, false}, {3, heroObject, false}, {2, heroObject, true},
                        {1, stateObject, true}, {1, nullptr, true},     {1, heroObject, false}};
    for (const Row& row : rows)
    {
        gcoGameEvent event;
        event.kind = 6;
        event.code = row.code;
        event.param2 = reinterpret_cast<intptr_t>(row.object);
        actors->onGameEvent(&event);
        EXPECT_EQ(movement->isGravityEnabled(), row.gravity) << "code " << row.code;
    }
}

// The A and B forms of the calls reach the same switch: it is turned on through B and off through
// A, and the game state follows both times.
TEST_F(GameStateManagerTest, TheDebugViewsAreTheActorManagersSwitches)
{
    StateManagerGameInterface gameInterface;
    EXPECT_TRUE(gameInterface.getActorManagerBoolA("VIEWDEBUG\\Squad")) << "on by default";
    EXPECT_FALSE(gameInterface.getActorManagerBoolA("VIEWDEBUG\\MoveLimiter"));
    // A null name is accepted and reads as false.
    EXPECT_FALSE(gameInterface.getActorManagerBoolA(nullptr));
    EXPECT_FALSE(state->isDebugDisplayEnabled());
    gameInterface.setActorManagerBoolB("VIEWDEBUG\\GameActor", true);
    EXPECT_TRUE(gameInterface.getActorManagerBoolB("VIEWDEBUG\\GameActor"));
    EXPECT_TRUE(state->isDebugDisplayEnabled()) << "an actor class without a switch of its own follows it";
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\GameActor", false);
    EXPECT_FALSE(state->isDebugDisplayEnabled());
}

TEST_F(GameStateManagerTest, EachViewSwitchesTheDebugDisplayOfItsOwnClasses)
{
    StateManagerGameInterface gameInterface;
    auto* squad = spawn<pgmGAcSquad>("SquadA", "PlaySquad");
    auto* player = spawn<pgmGAcCharacter>("hero", "PlayPlayer");
    auto* mob = spawn<pgmGAcCharacter>("orc", "PlayMob");
    ASSERT_TRUE(squad && player && mob);
    EXPECT_TRUE(squad->isDebugDisplayEnabled()) << "squads are shown by default";
    // A squad is a dummy: with its own view off it falls back to the dummies'.
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Squad", false);
    EXPECT_FALSE(gameInterface.getActorManagerBoolA("VIEWDEBUG\\Squad"));
    // The squad is still shown, so the dummies' view must be on by default too. Only with both off
    // does its display go away.
    EXPECT_TRUE(squad->isDebugDisplayEnabled());
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Dummy", false);
    EXPECT_FALSE(squad->isDebugDisplayEnabled());
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Dummy", true);

    // One family's view leaves the others alone.
    EXPECT_FALSE(player->isDebugDisplayEnabled());
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Player", true);
    EXPECT_TRUE(player->isDebugDisplayEnabled());
    // The mob and the player are both pgmGAcCharacter objects here, so their views are told apart
    // by the class they were created as, not by the C++ type.
    EXPECT_FALSE(mob->isDebugDisplayEnabled());
    EXPECT_FALSE(state->isDebugDisplayEnabled());
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Mob", true);
    EXPECT_TRUE(mob->isDebugDisplayEnabled());
    // From here on the switches go back to how the test found them: Player and Mob off, Squad on.
    // Dummy was already put back above.
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Player", false);
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Mob", false);
    gameInterface.setActorManagerBoolA("VIEWDEBUG\\Squad", true);
    EXPECT_FALSE(player->isDebugDisplayEnabled());
}

// Squad and spawn refer to each other by name, so a rename on either side has to be carried into
// the other. The test renames the spawn first and the squad last, to cover both directions.
TEST_F(GameStateManagerTest, SquadsStepEvenDisabledAndFollowARenamedSpawnInTheEditor)
{
    pmaGameActorManager* actors = pmaGameActorManager::getInstance();
    auto* squad = spawn<pgmGAcSquad>("SquadA", "PlaySquad");
    auto* spawnPoint = spawn<pgmGAcSpawnCharacter>("Spawn1", "SpawnCharacter");
    ASSERT_TRUE(squad && spawnPoint);
    squad->setEnabled(false);
    // The countdown takes the frame's time: 1.0 - 0.25 = 0.75, although the squad has just been
    // disabled.
    squad->setRespawnTimer(1.0f);
    gcoFrameData frame;
    frame.durations[0] = 0.25f;
    actors->update(&frame);
    EXPECT_FLOAT_EQ(squad->getRespawnTimer(), 0.75f) << "a disabled squad still counts down";

    ASSERT_TRUE(squad->addSpawnName("Spawn1"));
    ASSERT_TRUE(spawnPoint->setSquadName("SquadA"));
    // The engine object is renamed before the event goes out. The event carries only the old name
    // and the object, so the new name has to be readable from the object by then.
    auto renamed = [&](gcoGameActor* actor, const char* oldName, const char* newName)
    {
        host.scene().object(actor->getEngineId())->rename(newName);
        gcoGameEvent event;
        event.kind = 3;
        event.code = 4;
        event.param0 = reinterpret_cast<intptr_t>(oldName);
        event.param2 = reinterpret_cast<intptr_t>(actor->getEngineObject());
        actors->onGameEvent(&event);
    };
    // The game ignores renames.
    host.setRunningAsGame(true);
    renamed(spawnPoint, "Spawn1", "Spawn2");
    // The object itself is already called Spawn2, yet the squad's list still has the old name in
    // its first place.
    EXPECT_EQ(squad->indexOfSpawnName("Spawn1"), 0);
    host.setRunningAsGame(false);
    // Sent again with the same names. The object's name does not change this time; the event alone
    // must now correct the squad's list.
    renamed(spawnPoint, "Spawn1", "Spawn2");
    EXPECT_EQ(squad->indexOfSpawnName("Spawn1"), -1);
    // The new name takes over index 0, the place of the old one, so the order of the list is kept.
    EXPECT_EQ(squad->indexOfSpawnName("Spawn2"), 0);
    renamed(squad, "SquadA", "SquadB");
    EXPECT_STREQ(spawnPoint->getSquadName().c_str(), "SquadB");
}

TEST_F(GameStateManagerTest, TheGameStateDrawsItsOverlaysMarksTheUncontrolledAndRevivesThePartyItPlaces)
{
    pmaGameActorManager* actors = pmaGameActorManager::getInstance();
    gcoPropertyInterface properties;
    // This local hides the fixture's member of the same name for the rest of the test.
    pmaGameManager* game = pmaGameManager::getInstance();
    ASSERT_TRUE(properties.setBool(game, "DEBUG\\DebugDrawReputation", true));
    gcoFrameData frame;
    frame.durations[0] = 0.1f;
    actors->update(&frame);
    // Searches every screen text the host has collected since its last clear, not just those of
    // the latest frame.
    auto drawn = [&](const char* text)
    {
        for (const auto& each : host.debugDraw().screenTexts())
            if (each.text == text)
                return true;
        return false;
    };
    EXPECT_TRUE(drawn("DEBUG DRAW Reputation Controller"));
    ASSERT_TRUE(properties.setBool(game, "DEBUG\\DebugDrawReputation", false));
    // Without this the text from the first frame would still be found and the check below would
    // fail even with the overlay off.
    host.debugDraw().clear();
    actors->update(&frame);
    EXPECT_FALSE(drawn("DEBUG DRAW Reputation Controller"));

    // The characters the player does not control carry block bit 2.
    auto* hero = spawn<pgmGAcCharacter>("hero", "PlayPlayer");
    auto* mage = spawn<pgmGAcCharacter>("mage", "PlayPlayer");
    ASSERT_TRUE(hero && mage);
    hero->initComponents();
    mage->initComponents();
    ASSERT_TRUE(state->addPlayerCharacter(hero) && state->addPlayerCharacter(mage));
    pgmGCoMovementController* heroMoves = pgmGetMovementController(hero);
    pgmGCoMovementController* mageMoves = pgmGetMovementController(mage);
    ASSERT_TRUE(heroMoves && mageMoves);
    // The bit is set on mage by hand first, so that its removal when mage takes control is really
    // seen.
    mageMoves->setBlockBits(2, true);
    state->setControlledCharacter(hero);
    EXPECT_EQ(heroMoves->getBlockCode() & 2, 0);
    state->setControlledCharacter(mage);
    // Control moved from hero to mage: hero gains the bit it did not have a moment ago, and mage
    // loses the one set above.
    EXPECT_EQ(heroMoves->getBlockCode() & 2, 2);
    EXPECT_EQ(mageMoves->getBlockCode() & 2, 0);

    // Placed in a row, the party stands there alive.
    hero->setDead(true);
    // hero is dead at this point, so the placement has to revive as well as move.
    manager->placePartyAt(world, CommonCore::zdVec3(100.0f, 0.0f, 0.0f));
    EXPECT_FALSE(hero->isDead());
    EXPECT_TRUE(hero->isEnabled());

    // A camera freed by a cutscene follows the camera target again.
    state->setCameraTarget(hero);
    pgmGAcCamera* camera = state->getCamera();
    ASSERT_NE(camera, nullptr);
    // Followed character and camera target are made to differ; if they were equal, neither check
    // below could tell whether the camera was set back.
    camera->setFollowed(mage);
    state->releaseCameraIfFree();
    EXPECT_EQ(camera->getFollowed(), mage) << "not freed: left alone";
    state->setCameraFreed(true);
    state->releaseCameraIfFree();
    EXPECT_EQ(camera->getFollowed(), hero);
}

// serializeState() serves both directions, and the archive's mode decides whether it writes or
// reads. The state is written, two of its values are exchanged in the archive, and the same
// function reads it back.
TEST_F(GameStateManagerTest, AGameStateReadFromASaveResumesItsMusicOnce)
{
    ZendelHost::Archive archive;
    archive.startWriting();
    CommonCore::zdString bank("music_castle.pgz");
    CommonCore::zdString id("theme_night");
    // Disabled first, so that setEnabled(true) further down is a real change; that change is what
    // starts the music.
    state->setEnabled(false);
    ASSERT_TRUE(state->serializeState(archive));
    // The values just written are removed before others go in under the same names, so that
    // reading finds the test's music.
    archive.eraseValues("CurrentMusicBank");
    archive.eraseValues("CurrentMusicId");
    archive.serializeString("CurrentMusicBank", bank);
    archive.serializeString("CurrentMusicId", id);
    archive.startReading();
    ASSERT_TRUE(state->serializeState(archive));
    // Only calls made by the enabling below are to be counted.
    host.sound().clearMusicCalls();
    state->setEnabled(true);
    ASSERT_EQ(host.sound().musicCalls().size(), 1u);
    EXPECT_EQ(host.sound().musicCalls()[0].id, "theme_night");
    // Enabling has used up the mark that reading the save left.
    EXPECT_FALSE(state->isLoadedFromSave());
}

// The game type change is requested even while the host's switch is off, but the debug flags wait
// for it. They are kept meanwhile: the god mode flag set here takes effect later, once the host's
// switch is on, without being set again.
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
    // Unlike god mode, which holds while its flag is set, this flag is applied once and then
    // clears itself.
    manager->setDebugFlag(pmaGameStateManager::kApplyDifficulty, true);
    manager->update(world);
    EXPECT_TRUE(heroState->getCheatGodMode());
    EXPECT_EQ(state->getCurrentDifficulty(), 0);
    EXPECT_EQ(manager->getDebugFlags() & pmaGameStateManager::kApplyDifficulty, 0u) << "one-shot";
    // Clearing a lasting flag has an effect of its own: the next update takes the cheat back from
    // the player.
    manager->setDebugFlag(pmaGameStateManager::kGodModePlayers, false);
    manager->update(world);
    EXPECT_FALSE(heroState->getCheatGodMode());

    // The level switch puts the first player at the start of its debug level.
    manager->setDebugLevel(0, 5);
    manager->setDebugFlag(pmaGameStateManager::kPlayer1Level, true);
    manager->update(world);
    EXPECT_EQ(heroState->getLevel(), 5);
    // 2000 is the experience at which level 5 begins, so level and experience agree after the
    // jump.
    EXPECT_EQ(heroState->getExperience(), 2000.0f);
    EXPECT_EQ(manager->getDebugLevel(0), 5);
    EXPECT_EQ(manager->getDebugFlags() & pmaGameStateManager::kPlayer1Level, 0u) << "one-shot";
    EXPECT_FALSE(properties.getBool(manager, "GAME\\ApplyTeam")) << "always reads false";
}
// Every switch of the game-state manager shows its effect at the next debug
// update, once; the one-shot bits read back cleared.
TEST_F(GameStateManagerTest, EachDebugSwitchActsOnThePartyTheMobsTheFightAndTheInventory)
{
    // Unlike spawn(), this also initialises and enables the actor. It returns the common base
    // type, so callers convert the result themselves.
    auto make = [&](const char* name, const char* className, float x)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        host.scene().addSceneNode(object, {x, 0, 0}, {1, 1, 1});
        auto* actor =
            gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle()));
        if (actor)
        {
            actor->initComponents();
            actor->setEnabled(true);
        }
        return actor;
    };
    auto* hero = pgmGAcCharacter::fromActor(make("hero", "PlayPlayer", 0));
    auto* orc = pgmGAcCharacter::fromActor(make("orc", "PlayMob", 500));
    gcoGameActor* start = make("StartPlayer", "StartPlayer", 300);
    ASSERT_TRUE(hero && orc && start);
    // A mob without a character definition makes no components of its own:
    // it gets the character's.
    orc->pgmGAcCharacter::initComponents();
    state->addPlayerCharacter(hero);
    // An item library of two items.
    ZendelHost::LibraryServiceManager libraries(host.libraries());
    {
        // The library is built in memory, written to a byte image and loaded from it. The builder,
        // the writer and the bytes end with this block; what stays for the checks below is the
        // loaded library.
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<pliItemLibrary>();
        auto* slots = builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(2);
        const char* const ids[2] = {"sword", "potion"};
        for (uint32_t i = 0; i < 2; ++i)
        {
            auto* item = builder.create<pliItemDesc>();
            item->id.setName(builder.text(ids[i]));
            item->itemType = i == 0 ? pliELibItemType_KIT : pliELibItemType_POTION;
            item->stackMode = pliELibItemStackMode_STACK;
            slots[i] = item;
        }
        library->items.getArray().set(slots, 2);
        // The index has to be rebuilt after the array is filled and before the library is written.
        ASSERT_TRUE(library->items.rebuild());
        ZendelHost::LibraryWriter writer;
        writer.setNames({"library_item.zli"});
        std::vector<uint8_t> file;
        ASSERT_TRUE(writer.write(library, pliItemLibrary::getStaticMetadata(), file));
        ASSERT_TRUE(libraries.loadLibraryImage(file.data(), uint32_t(file.size())));
    }
    // Looks the inventory up anew at each call, so the counts are those at the time of the check.
    auto count = [&](const char* id) { return state->getInventory()->getItemCount(pgmItemKey(id)); };
    gcoPropertyInterface properties;
    pmaDebugManager* debug = pmaDebugManager::getInstance();
    pmaGameStateManager* states = manager;
    ASSERT_NE(debug, nullptr);
    // The debug flags below act only while this is on.
    host.setGameStateFlag(true);
    pgmCharacterState* heroState = pgmGetCharacterState(hero);
    pgmCharacterState* orcState = pgmGetCharacterState(orc);
    ASSERT_TRUE(heroState && orcState);
    // Without a definition a character could not die: these two can.
    heroState->setGodModeAllowed(false);
    // Needed for the kill and the lost fight further down, which both expect a death.
    orcState->setGodModeAllowed(false);
    // Restart has to bring the hero to this point, so its coordinates come back in the checks
    // there.
    start->setPosition(CommonCore::zdVec3(300.0f, 0.0f, 0.0f));
    // Sets one switch and runs one update, which is all a switch needs to act.
    auto flip = [&](const char* name)
    {
        EXPECT_TRUE(properties.setBool(states, name, true)) << name;
        states->update(world);
    };

    hero->setDead(true);
    ASSERT_TRUE(hero->isDead());
    flip("GAME\\Revive");
    EXPECT_FALSE(hero->isDead());
    EXPECT_FALSE(properties.getBool(states, "GAME\\Revive")) << "one-shot";

    EXPECT_TRUE(properties.setBool(debug, "DLL\\NoEnergyCost", true));
    EXPECT_TRUE(properties.setBool(debug, "DLL\\MobGodMode", true));
    // These switches belong to the debug manager, but it is the game-state manager's update that
    // applies them to the characters.
    states->update(world);
    EXPECT_TRUE(heroState->getCheatNoEnergyCost());
    EXPECT_TRUE(orcState->getCheatGodMode());
    EXPECT_FALSE(heroState->getCheatGodMode()) << "the mobs' switch leaves the party alone";
    EXPECT_TRUE(properties.setBool(debug, "DLL\\MobGodMode", false));
    states->update(world);
    EXPECT_FALSE(orcState->getCheatGodMode());

    EXPECT_TRUE(properties.setBool(debug, "DLL\\UnlockAllEquipments", true));
    states->update(world);
    // One of each item in the loaded library is given, although the two differ in item type.
    EXPECT_EQ(count("sword"), 1);
    EXPECT_EQ(count("potion"), 1);

    // The orc fights on the enemy side, the hero on the party's.
    pgmFightManager* fights = pgmFightManager::getInstance();
    ASSERT_NE(fights, nullptr);
    ASSERT_NE(fights->getInstanceData().addActor(orc, 1), nullptr);
    // The second argument is the side: 1 for the orc as an enemy, 0 for the hero with the party.
    // The kill switch picks its victims by it.
    ASSERT_NE(fights->getInstanceData().addActor(hero, 0), nullptr);
    EXPECT_TRUE(properties.setBool(debug, "DLL\\KillAllEnemies", true));
    states->update(world);
    EXPECT_TRUE(orc->isDead());
    EXPECT_FALSE(hero->isDead()) << "only the enemy side";
    // LoseFight: the party's players in the fight fall by their own blow
    // (a character of the player type is in a fight without an offer).
    auto* heroDefinition = definitions.create<pliCharacter>();
    heroDefinition->type = pliLibECharacterType_PLAYER;
    hero->setCharacterElement(heroDefinition);
    state->setControlledIndex(0);
    fights->setActive(true);
    // Being listed on a side is not enough for LoseFight, so the hero is engaged and checked to be
    // in the fight before the switch is used.
    ASSERT_TRUE(fights->engageFighter(hero));
    ASSERT_TRUE(fights->isActorInFight(hero));
    EXPECT_TRUE(properties.setBool(debug, "DLL\\LoseFight", true));
    states->update(world);
    EXPECT_TRUE(hero->isDead());

    // Restart: the party stands alive at the first start point.
    hero->setPosition(CommonCore::zdVec3(-900.0f, 40.0f, 0.0f));
    // The hero is still dead from the lost fight and stands at (-900, 40), away from the start
    // point, so reviving and moving are both seen.
    flip("GAME\\Restart");
    EXPECT_FALSE(hero->isDead());
    EXPECT_TRUE(hero->isEnabled());
    EXPECT_FLOAT_EQ(hero->getPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(hero->getPosition().y, 0.0f);

    // Respawn: the squad of an enabled spawn starts again (its respawn
    // wait is over).
    auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(make("Spawn1", "SpawnCharacter", 700));
    auto* squad = gcoInstanceAs<pgmGAcSquad>(make("SquadA", "PlaySquad", 700));
    ASSERT_TRUE(spawn && squad);
    ASSERT_TRUE(squad->addSpawnName("Spawn1"));
    ASSERT_TRUE(spawn->setSquadName("SquadA"));
    // Confirms that the link by name works before the switch relies on it to get from the spawn to
    // its squad.
    ASSERT_EQ(spawn->findSquad(), squad);
    squad->setRespawnTimer(5.0f);
    flip("GAME\\Respawn");
    // Only the manager's update ran, not the actors' frame that counts the timer down, so the drop
    // from 5 to 0 is the switch's doing.
    EXPECT_FLOAT_EQ(squad->getRespawnTimer(), 0.0f);
    EXPECT_FALSE(properties.getBool(states, "GAME\\Respawn"));

    // The sleep asked for is one host sleep of 3 s, with the next switch.
    EXPECT_TRUE(properties.setBool(states, "GAME\\Sleep", true));
    states->update(world);
    EXPECT_TRUE(host.platform().sleeps().empty()) << "no switch changed: no debug work";
    // Any real switch would do. This one makes the update run its debug work, and the waiting
    // sleep is carried out along with it.
    flip("GAME\\Revive");
    EXPECT_EQ(host.platform().sleeps(), std::vector<uint32_t>{3000});
    host.setGameStateFlag(false);
    // Unloaded while the host the library was loaded into still exists; TearDown comes later.
    libraries.unloadAll();
}
} // namespace
