/*
 * Puts a current level world with a game state under the GUI fixture, so that in-game screens can
 * be driven by events and game type changes as well as by frames. SetUp prepares the object
 * tables, then the world, then the game state inside it, and TearDown takes the interface away
 * before the world. startPlay builds the screen tree, hangs the probes in it and opens the in-game
 * root by message. After that, tests relay events to the GUI manager, run frames and look at the
 * probes or the shown controls.
 */
#include "PlayGUI/InGameFixture.h"
#include "support/BoundObjectTeardown.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "hostLibrarySource.h"

#include <fstream>
#include <sstream>

using namespace ZendelGame;

namespace ZendelTest
{
// Host events are left out of received but still reach the base class. onMessageWhileClosed
// forwards here, so messages to a closed probe are kept too.
void ScreenProbe::onMessage(const guiMessage& message)
{
    if (message.kind != guiMessageKind::HOST_EVENT)
        received.push_back(message);
    puiState::onMessage(message);
}

void InGameTest::SetUp()
{
    GuiTest::SetUp();
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    table = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_NE(table, nullptr);
    world = &host.scene().createWorld("level");
    world->setInstanceListTable(table);
    world->setFileName("level.zle");
    host.scene().setCurrentWorld(world);
    host.scene().setComponentsOnDemand(true);
    host.scene().setDestroyHook(destroyBoundGameObject);
    libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
    ASSERT_NO_FATAL_FAILURE(loadInterfaceData());
    gameState = pgmGAcGameState::createInWorld(world);
    ASSERT_NE(gameState, nullptr);
    gameState->setGameType(pgmGAcGameState::EXPLORE);
}

void InGameTest::TearDown()
{
    destroyInterface();
    host.scene().setCurrentWorld(nullptr);
    // TearDown runs even when an ASSERT stopped SetUp halfway, so world and libraries may still be
    // null.
    if (world)
        host.scene().destroyWorld(*world);
    // The hook stays set until the world has been destroyed, and the instance list table is freed
    // only after the world that was given it.
    host.scene().setDestroyHook(nullptr);
    gcoGameObjectDefinition::destroyInstanceListTable(table);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    if (libraries)
        libraries->unloadAll();
    libraries.reset();
    GuiTest::TearDown();
}

void InGameTest::loadSampleLibrary(const std::string& sourceFile)
{
    // Binary mode hands the compiler the bytes as stored, without line-end translation.
    std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/" + sourceFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    loadLibraryText(text.str(), sourceFile);
}

void InGameTest::loadLibraryText(const std::string& text, const std::string& name)
{
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    ASSERT_TRUE(source.compile(text, name, file)) << source.error();
    ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
}

// Each pair is {parent id, probe id}. A pair can name an earlier probe as its parent, because
// every probe is in the tree before the next pair is looked up.
void InGameTest::startPlay(const std::vector<std::pair<int32_t, int32_t>>& probeIds)
{
    createInterface();
    puiStateTop* top = puiStateTop::getInstance();
    ASSERT_NE(top, nullptr);
    // The screens load with the top state; the probes join before.
    top->load();
    for (const auto& [parentId, id] : probeIds)
    {
        // The top state is compared by id first, since the search looks among the screens below
        // it.
        guiState* parent = parentId == puiStateTop::kId ? top : top->findChildById(parentId);
        ASSERT_NE(parent, nullptr) << parentId;
        auto* screen = CommonCore::create<ScreenProbe>("Test\\probe", 1, id);
        parent->addChild(screen);
        probes.push_back(screen);
    }
    top->open();
    // The root is opened by a request through the pool, which the following frames carry out; root
    // is therefore fetched and checked only after them.
    guiMessagesPool::getInstance()->postMessage(puiStateTop::kId, 9, puiStateInGame::kId, 0, 0);
    frames(3);
    root = static_cast<puiStateInGame*>(top->findDirectChildById(puiStateInGame::kId));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->isMain());
}

void InGameTest::relay(int32_t kind, int32_t code, intptr_t param0, intptr_t param1)
{
    // The event is a local, valid only during the call; with no GUI manager it goes nowhere.
    gcoGameEvent event;
    event.kind = kind;
    event.code = code;
    event.param0 = param0;
    event.param1 = param1;
    if (puiGuiManager* manager = puiGuiManager::getInstance())
        manager->onGameEvent(&event);
}

void InGameTest::switchGameType(int32_t type)
{
    const int32_t old = gameState->getGameType();
    // The state changes before either event is sent, so a screen that reads it on the stop event
    // already finds the new type; the old one comes in param1.
    gameState->setGameType(type);
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::GAME_TYPE_STOP, reinterpret_cast<intptr_t>(gameState), old);
    relay(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::GAME_TYPE_START, reinterpret_cast<intptr_t>(gameState),
          type);
}

void InGameTest::framesHolding(int count, const std::vector<int32_t>& commands)
{
    for (int i = 0; i < count; ++i)
    {
        host.beginInputFrame(nullptr, 0);
        // All the commands go down in the same frame, which GuiTest::frames can't do with its
        // single command.
        if (i == 0)
            for (int32_t command : commands)
                host.input().setKeyState(command, true);
        host.advanceTime(0.1);
        gcoFrameData data;
        data.time = *host.getTime();
        data.durations[0] = data.durations[1] = 0.1f;
        if (puiGuiManager* manager = puiGuiManager::getInstance())
            manager->update(&data);
        host.async().runPending();
    }
}

// An empty result can also come from a shown control whose text is empty.
std::string InGameTest::shownText(const std::string& name)
{
    const Zendel::zdiGuiHandle control = host.gui().findShown(name);
    return control ? narrowText(host.gui().getText(control)) : "";
}

ScreenProbe* InGameTest::probe(int32_t id) const
{
    for (ScreenProbe* screen : probes)
        if (screen->getId() == id)
            return screen;
    return nullptr;
}

bool InGameTest::isOpen(int32_t id) const
{
    // Needs the top state, so call it after startPlay; a screen that isn't in the tree counts as
    // not open.
    const guiState* state = puiStateTop::getInstance()->findChildById(id);
    return state && state->isOpen();
}
} // namespace ZendelTest
