#include "PlayMain/SessionFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"

namespace ZendelTest
{
void SessionTest::SetUp()
{
    GameDataTest::SetUp();
    game->startUp();
    host.worlds().setGame(&game_interface);
    host.worlds().setInstanceTables([]() -> void*
                                    { return ZendelGame::gcoGameObjectDefinition::createInstanceListTable(); },
                                    [](void* table) {
                                        ZendelGame::gcoGameObjectDefinition::destroyInstanceListTable(
                                            static_cast<ZendelGame::gcoInstanceBucket*>(table));
                                    });
    host.scene().setDestroyHook(
        [this](ZendelHost::EngineObject& object)
        {
            ZendelGame::gcoGameObject* bound[] = {
                object.componentRecord() ? object.componentRecord()->getGameObject() : nullptr, object.getGameObject()};
            for (ZendelGame::gcoGameObject* each : bound)
                if (each)
                {
                    game_interface.releaseObject(each, true);
                    game_interface.destroyObject(each);
                }
        });
}

void SessionTest::TearDown()
{
    // Requests still pending go with the game data; their worlds here.
    while (host.async().runNext())
    {
    }
    host.worlds().destroyAll();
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

std::string SessionTest::simpleLevel(const std::string& fileName)
{
    return R"({"level": ")" + fileName + R"(", "objects": [
      {"name": "GameState", "class": "Dummy", "gameClass": "GameState"},
      {"name": "Ground", "class": "Mesh"}
    ]})";
}
} // namespace ZendelTest
