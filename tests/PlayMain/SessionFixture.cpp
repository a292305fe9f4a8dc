#include "PlayMain/SessionFixture.h"
#include "support/BoundObjectTeardown.h"
#include "support/SessionTeardown.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayLibrary/Characters/pliPlayerLibrary.h"
#include "hostLibraryWriter.h"

namespace ZendelTest
{
void SessionTest::SetUp()
{
    GameDataTest::SetUp();
    game->startUp();
    host.worlds().setGame(&game_interface);
    host.worlds().setComponentsOnDemand(true);
    host.worlds().setInstanceTables([]() -> void*
                                    { return ZendelGame::gcoGameObjectDefinition::createInstanceListTable(); },
                                    [](void* table) {
                                        ZendelGame::gcoGameObjectDefinition::destroyInstanceListTable(
                                            static_cast<ZendelGame::gcoInstanceBucket*>(table));
                                    });
    // Only through the engine object a game object is bound to: a kept
    // session object may still point at a state lent to the level.
    host.scene().setDestroyHook(destroyBoundGameObject);
}

void SessionTest::TearDown()
{
    // Must come first: worlds destroyed here still need the destroy hook and the game interface
    // that are taken away below.
    endSessionAndWorlds(host);
    if (libraries)
        libraries->unloadAll();
    libraries.reset();
    host.scene().setDestroyHook(nullptr);
    host.worlds().setGame(nullptr);
    GameDataTest::TearDown();
}

void SessionTest::step()
{
    game_interface.processSessionRequests(0);
    host.async().runPending();
    game_interface.update(&frame);
}

bool SessionTest::loadPlayers(const std::vector<const char*>& tags)
{
    ZendelHost::LibraryBuilder builder;
    auto* library = builder.create<ZendelGame::pliPlayerLibrary>();
    auto* players = builder.createArray<ZendelGame::pliPlayer>(uint32_t(tags.size()));
    // A tag that cannot be stored fails the whole load before anything reaches the library
    // service.
    for (size_t i = 0; i < tags.size(); ++i)
        if (!players[i].characterTag.assign(tags[i]))
            return false;
    library->players.set(players, uint32_t(tags.size()));
    std::vector<uint8_t> file;
    ZendelHost::LibraryWriter writer;
    writer.setNames({"library_players.zli"});
    if (!writer.write(library, ZendelGame::pliPlayerLibrary::getStaticMetadata(), file))
        return false;
    // Made on first use, so later calls load into the same manager.
    if (!libraries)
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
    return libraries->loadLibraryImage(file.data(), uint32_t(file.size()));
}

std::string SessionTest::startLevel(const std::string& fileName)
{
    // Gate comes first on purpose of order: taking the first start point would give (50, 0, 0),
    // while finding the default by name gives (10, 20, 0).
    return R"({"level": ")" + fileName + R"(", "objects": [
      {"name": "Ground", "class": "Mesh"},
      {"name": "Gate", "class": "Dummy", "gameClass": "StartPlayer", "position": [50, 0, 0]},
      {"name": "StartPlayer", "class": "Dummy", "gameClass": "StartPlayer", "position": [10, 20, 0]}
    ]})";
}

std::string SessionTest::simpleLevel(const std::string& fileName)
{
    return R"({"level": ")" + fileName + R"(", "objects": [
      {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
      {"name": "Ground", "class": "Mesh"}
    ]})";
}
} // namespace ZendelTest
