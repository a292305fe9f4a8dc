/*
 * Puts a complete game data object on the host for a test and takes it down before the host, with
 * the global manager list checked empty at both ends.
 */
#include "PlayMain/GameDataFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoManager.h"

namespace ZendelTest
{
void GameDataTest::SetUp()
{
    HostTest::SetUp();
    ASSERT_EQ(*ZendelGame::gcoManager::getListHead(), nullptr);
    data = static_cast<ZendelGame::pmaGameDataDLL*>(ZendelGame::pmaGameDataDLL::create());
    ASSERT_NE(data, nullptr);
    ZendelGame::gcoGameDataDLL::setInstance(data);
    data->bindSingletons();
    game = ZendelGame::pmaGameManager::getInstance();
    ASSERT_NE(game, nullptr);
}

void GameDataTest::TearDown()
{
    // A test may have left the host marked invalid; the teardown runs with it valid again.
    host.setValid(true);
    ZendelGame::gcoGameObjectDefinition::freeLevelObjectClassTable();
    ZendelGame::gcoGameDataDLL::destroyInstance();
    EXPECT_EQ(*ZendelGame::gcoManager::getListHead(), nullptr);
    HostTest::TearDown();
}

ZendelHost::World& GameDataTest::enterWorld(const std::string& fileName)
{
    // The world's name is "level" whatever fileName says; the file name is set before the world
    // becomes current.
    ZendelHost::World& world = host.scene().createWorld("level");
    world.setFileName(fileName);
    host.scene().setCurrentWorld(&world);
    return world;
}
} // namespace ZendelTest
