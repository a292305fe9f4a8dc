/*
 * Starts a complete game on the test host, opens a new session on the sample level and gives
 * interface tests a placed hero, an orc kept away and helpers to drive them. Time passes only
 * through play(), which sets the input, advances the clock and runs one game frame; the waiting
 * helpers call it in bounded loops until a screen or the fight manager reaches the wanted state.
 * Tests usually place the characters, wait for a fight or for exploration, then read the screens
 * and inventories. TearDown() lets go of the level scope before ending the session and worlds, and
 * removes the host's hooks after that.
 */
#include "PlayGUI/FightGuiFixture.h"
#include "support/BoundObjectTeardown.h"
#include "support/FightOffer.h"
#include "support/SessionTeardown.h"

#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoManager.h"
#include "Game/GameGUI/guiState.h"
#include "Play/PlayGUI/puiSInventoryItem.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInteractionInfo.h"
#include "Play/PlayGUI/puiStateInventory.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Camera/pgmGAcCamera.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"
#include "support/AnimationEvents.h"

#include <string>

using namespace ZendelGame;

namespace ZendelTest
{
void FightGuiTest::SetUp()
{
    HostTest::SetUp();
    // Managers register themselves in a global list, so one left by an earlier test would mix with
    // those made here. TearDown() checks the same list at its end.
    ASSERT_EQ(*gcoManager::getListHead(), nullptr);
    data = static_cast<pmaGameDataDLL*>(pmaGameDataDLL::create());
    ASSERT_NE(data, nullptr);
    // The data object is installed as the instance before its singletons are bound, and the game
    // manager is fetched only after both steps.
    gcoGameDataDLL::setInstance(data);
    data->bindSingletons();
    pmaGameManager* game = pmaGameManager::getInstance();
    ASSERT_NE(game, nullptr);
    game->startUp();
    host.worlds().setGame(&game_interface);
    host.worlds().setComponentsOnDemand(true);
    // The player holds a pad: without a connected device the in-game
    // screens pause the game as they do when a player's pad goes.
    host.devices().connect("pad0", "pad", 0);
    // The host keeps each table as a plain pointer without knowing its type, so the function that
    // creates one and the function that destroys it must stay a matching pair.
    host.worlds().setInstanceTables(
        []() -> void* { return gcoGameObjectDefinition::createInstanceListTable(); },
        [](void* table) { gcoGameObjectDefinition::destroyInstanceListTable(static_cast<gcoInstanceBucket*>(table)); });
    host.scene().setDestroyHook(destroyBoundGameObject);
    host.gui().setFolder(ZENDEL_GUI_SOURCES);
    std::string why;
    ASSERT_TRUE(host.localization().loadFile(std::string(ZENDEL_TEXT_SOURCES) + "/english.json", why)) << why;
    // The animation catalogue, as an engine reads it before the game plays
    // any; the starts and ends go to the actor bound to the engine object.
    ASSERT_TRUE(host.animation().catalogue().loadFolder(std::string(ZENDEL_DATA_DIR "/animations")))
        << host.animation().catalogue().error();
    ZendelTest::sendAnimationEventsToActors(host);
    host.libraries().setFolder(ZENDEL_DATA_DIR);
    host.worlds().setLevelFolder(std::string(ZENDEL_DATA_DIR "/levels"));
    game_interface.loadGameLibraries();
    // Checked once the libraries are loaded, so an interface source the host refused stops the
    // test here with the first refusal as its message.
    ASSERT_TRUE(host.gui().refusals().empty()) << host.gui().refusals().front();

    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    ASSERT_NE(sessions, nullptr);
    bool done = false;
    // The request is completed over later frames and reports through the address of done, hence
    // the polling. The loop waits for both the flag and an active world, for at most 600 frames.
    sessions->requestNewGame("sample.zle", nullptr, &done);
    for (int i = 0; i < 600 && !(done && host.worlds().getActiveWorld()); ++i)
        play(1);
    ASSERT_TRUE(done);
    // Held as a member because the game state and the hero taken from it are used throughout the
    // test. TearDown() resets it first, while the world still exists.
    level = std::make_unique<pmaWorldGameStateScope>(host.worlds().getActiveWorld());
    gameState = level->getGameState();
    ASSERT_NE(gameState, nullptr);
    hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);

    // The orc of the level's spawn point stays away until a test brings it.
    auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(
        host.getSceneService()->getGameObject(hero->getWorld()->getHandle(), "OrcSpawn01"));
    ASSERT_NE(spawn, nullptr);
    orcSpawn = spawn;
    orc = spawn->getSpawnedCharacter();
    ASSERT_NE(orc, nullptr);
    // bringOrc() counts its distance from this same spot, so the two sets of coordinates must be
    // changed together.
    hero->setPosition({2350.0f, 400.0f, 0.0f});
    hero->setRotation({0.0f, 0.0f, 0.0f});
    // The movement controller is told of the new place as well as the actor, so that the two agree
    // on where the hero stands. placeHero(), placeOrc() and bringOrc() do the same.
    if (pgmGCoMovementController* movement = hero->getMovementController())
        movement->teleportTo(hero->getPosition());
    if (pgmGAcCamera* camera = pgmGetOrCreateGameCamera(hero->getWorld(), hero->getPosition()))
        camera->recentre(false);
    // The host's view, which the game camera writes: the interface projects
    // through it.
    ZendelHost::World* hostWorld = host.worlds().find(host.worlds().getActiveWorld());
    ASSERT_NE(hostWorld, nullptr);
    ZendelHost::EngineObject& view = host.scene().createObject(*hostWorld, "HostView");
    host.setActiveCamera(view.getId());
    ASSERT_TRUE(host.parameters().setFloat(view.getId(), "VIEW\\FOV", 60.0f));
    // Two frames run with the new view active, so that the game camera has written it before a
    // test projects through it.
    play(2);
}

void FightGuiTest::TearDown()
{
    level.reset();
    ZendelTest::endSessionAndWorlds(host);
    // The destroy hook stays in place while the worlds end, so that their objects still take the
    // bound game objects with them, and is removed only afterwards.
    host.scene().setDestroyHook(nullptr);
    host.animation().setEventSink(nullptr);
    host.worlds().setGame(nullptr);
    host.setValid(true);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    gcoGameDataDLL::destroyInstance();
    EXPECT_EQ(*gcoManager::getListHead(), nullptr);
    HostTest::TearDown();
}

void FightGuiTest::play(int count, int32_t command)
{
    for (int i = 0; i < count; ++i)
    {
        host.beginInputFrame(nullptr, 0);
        // The command is set again after each start of an input frame, so play(3, command) holds
        // it for three frames. Zero means no command.
        if (command)
            host.input().setKeyState(command, true);
        host.advanceTime(kFrameStep);
        // Read after the clock has advanced, so the frame carries the time at its end, one step
        // later than the frame before.
        frame.time = *host.getTime();
        frame.durations[0] = frame.durations[1] = kFrameStep;
        host.playGameFrame(game_interface, frame);
    }
}

// Sets the height to zero and turns the hero by yaw only. The camera is recentred too, because
// what the interface projects depends on where it looks.
void FightGuiTest::placeHero(float x, float y, float yaw)
{
    hero->setPosition({x, y, 0.0f});
    hero->setRotation({0.0f, 0.0f, yaw});
    if (pgmGCoMovementController* movement = hero->getMovementController())
        movement->teleportTo(hero->getPosition());
    if (pgmGAcCamera* camera = pgmGetOrCreateGameCamera(hero->getWorld(), hero->getPosition()))
        camera->recentre(false);
}

void FightGuiTest::placeOrc(float x, float y)
{
    orc->setPosition({x, y, 0.0f});
    if (pgmGCoMovementController* movement = orc->getMovementController())
        movement->teleportTo(orc->getPosition());
}

void FightGuiTest::bringOrc(float distance)
{
    orcSpawn->setActive(true);
    // The distance runs along x from the hero's place in SetUp(), not from where he stands now:
    // 300 puts the orc at 2650, even after placeHero() has moved the hero elsewhere.
    orc->setPosition({2350.0f + distance, 400.0f, 0.0f});
    if (pgmGCoMovementController* movement = orc->getMovementController())
        movement->teleportTo(orc->getPosition());
    offerFight(hero, 0);
    offerFight(orc, 1);
}

void FightGuiTest::awaitFight()
{
    constexpr int32_t kFightRunning = 2;
    pgmFightManager* fights = pgmFightManager::getInstance();
    ASSERT_NE(fights, nullptr);
    const guiState* prompts = screen(puiStateInteractionInfo::kId);
    ASSERT_NE(prompts, nullptr);
    // Waits for the fight to run and for the interaction prompts to close, since one can happen
    // before the other. The loop may also end on its frame limit, so both conditions are asserted
    // again below.
    for (int i = 0; i < kOpenFrames && (fights->getFightState() != kFightRunning || prompts->isOpen()); ++i)
        play(1);
    ASSERT_EQ(fights->getFightState(), kFightRunning);
    ASSERT_FALSE(prompts->isOpen());
}

guiState* FightGuiTest::screen(int32_t id) const
{
    puiStateTop* top = puiStateTop::getInstance();
    return top ? top->findChildById(id) : nullptr;
}

// Requests nothing itself: it plays frames until the game's own flow has made the screen the main
// one, and fails if that takes more than kOpenFrames. One more frame then runs with the screen in
// place.
void FightGuiTest::openScreen(int32_t id)
{
    // As in play: the session's start opens the in-game root once the start
    // screen has left, the root opens the exploration overlay and the
    // overlay opens its screens.
    guiState* state = screen(id);
    ASSERT_NE(state, nullptr);
    for (int i = 0; i < kOpenFrames && !state->isMain(); ++i)
        play(1);
    ASSERT_TRUE(state->isMain());
    play(1);
}

void FightGuiTest::enterExploration()
{
    constexpr int32_t kLoadingScreen = 2;
    constexpr int32_t kAutosaveScreen = 96;
    // A fatal failure inside openScreen() returns only from that helper, so the macro is needed to
    // stop here as well.
    ASSERT_NO_FATAL_FAILURE(openScreen(puiStateInGame::kExplore));
    for (int32_t id : {kLoadingScreen, kAutosaveScreen})
    {
        const guiState* over = screen(id);
        ASSERT_NE(over, nullptr) << id;
        // Each of the two covering screens gets ten times the usual wait, one after the other, and
        // a screen that is already closed costs no frame.
        for (int i = 0; i < 10 * kOpenFrames && over->isOpen(); ++i)
            play(1);
        ASSERT_FALSE(over->isOpen()) << id;
    }
}

// The second frame runs without the command, so the key is seen released and a following press()
// of the same command counts as a new one.
void FightGuiTest::press(int32_t command)
{
    play(1, command);
    play(1);
}

bool FightGuiTest::messageBoxOpen() const
{
    const puiStateTop* top = puiStateTop::getInstance();
    return top && top->isMessageBoxOpen();
}

// Waits for the box to open or to close, depending on the argument. Running out of frames is not
// reported, so a test has to check messageBoxOpen() afterwards.
void FightGuiTest::awaitMessageBox(bool open)
{
    for (int i = 0; i < kOpenFrames && messageBoxOpen() != open; ++i)
        play(1);
    play(1);
}

std::vector<std::string> FightGuiTest::listedIds(const puiStateInventory* list)
{
    std::vector<std::string> ids;
    // The null check sits in the loop condition, so a missing list gives an empty result. The
    // identifiers keep the order of the list.
    for (int32_t i = 0; list && i < list->getItemCount(); ++i)
    {
        CommonCore::zdString text;
        list->getItemAt(i)->entry.id.buildText(text);
        ids.emplace_back(text.c_str());
    }
    return ids;
}

std::map<std::string, int32_t> FightGuiTest::inventoryLines(const pgmGCoInventory* inventory)
{
    std::map<std::string, int32_t> lines;
    if (!inventory)
        return lines;
    for (const pgmInventoryEntry& entry : inventory->getEntries())
    {
        CommonCore::zdString text;
        entry.id.buildText(text);
        // Entries with the same identifier are added together: two stacks of 2 and 3 become one
        // line of 5. The map sorts by identifier, so the order of the inventory is lost.
        lines[text.c_str()] += entry.count;
    }
    return lines;
}

void FightGuiTest::setLifeShare(pgmGAcCharacter* character, float share)
{
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    ASSERT_NE(state, nullptr);
    // The share is a fraction of the maximum life, so 0.25 of 200 sets 50. Nothing is clamped
    // here.
    state->setLife(state->getLifeMax() * share);
}

// Gives 0 when the screen cannot be found; otherwise the name is searched for through that
// screen's own scene.
uint32_t FightGuiTest::control(int32_t screenId, const char* name)
{
    guiState* state = screen(screenId);
    return state ? host.gui().findControlDeep(name, state->getScene()) : 0;
}
} // namespace ZendelTest
