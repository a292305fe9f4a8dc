/*
 * Builds and dismantles the worlds in which the game state tests run, and offers helpers that fill
 * the player and item libraries or put an actor into a world. Setup prepares the class tables,
 * then gives each world its own instance list table before an object is made in it. Teardown goes
 * the other way: worlds, destroy hook, tables, base fixture.
 */
#include "PlayGame/GameStateFixture.h"
#include "support/BoundObjectTeardown.h"

#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayLibrary/Characters/pliPlayerLibrary.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

namespace ZendelTest
{
using namespace ZendelGame;

void GameStateTest::SetUp()
{
    LibraryTest::SetUp();
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    sessionTable = gcoGameObjectDefinition::createInstanceListTable();
    levelTable = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_TRUE(sessionTable && levelTable);
    session = &scene().createWorld("level_gameSession_0");
    session->setInstanceListTable(sessionTable);
    level = &scene().createWorld("castle");
    level->setInstanceListTable(levelTable);
    scene().setCurrentWorld(level);
    scene().setComponentsOnDemand(true);
    // From here on, destroying an engine object also destroys the game objects bound to it, which
    // is what lets TearDown clean up by destroying the worlds.
    scene().setDestroyHook(destroyBoundGameObject);
}

void GameStateTest::TearDown()
{
    // The session first: a game state lent to the level is destroyed there.
    scene().destroyWorld(*session);
    scene().destroyWorld(*level);
    // The hook may go only now, since destroying both worlds relies on it.
    scene().setDestroyHook(nullptr);
    // The worlds were given these tables by pointer, so the tables are freed after the worlds are
    // gone.
    gcoGameObjectDefinition::destroyInstanceListTable(sessionTable);
    gcoGameObjectDefinition::destroyInstanceListTable(levelTable);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    LibraryTest::TearDown();
}

void GameStateTest::loadPlayers(const std::vector<const char*>& tags)
{
    auto* library = m_builder.create<pliPlayerLibrary>();
    auto* players = m_builder.createArray<pliPlayer>(uint32_t(tags.size()));
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_TRUE(players[i].characterTag.assign(tags[i]));
    library->players.set(players, uint32_t(tags.size()));
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(load(library, "library_players.zli"));
}

void GameStateTest::loadItems(const std::vector<const char*>& ids)
{
    auto* library = m_builder.create<pliItemLibrary>();
    // Unlike the players, which lie in one array, items are held through pointer slots, so each
    // record is created by itself and then put into its slot.
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(uint32_t(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i)
    {
        auto* item = m_builder.create<pliItemDesc>();
        item->id.setName(m_builder.text(ids[i]));
        item->stackMode = pliELibItemStackMode_STACK;
        slots[i] = item;
    }
    library->items.getArray().set(slots, uint32_t(ids.size()));
    // The rebuild comes after the array is set, so that it works on the full list of items.
    ASSERT_TRUE(library->items.rebuild());
    ASSERT_TRUE(load(library, "library_item.zli"));
}

pgmGAcGameState* GameStateTest::newSessionState() { return pgmGAcGameState::createInWorld(session); }

gcoGameActor* GameStateTest::spawn(ZendelHost::World& in, const std::string& name, const char* className)
{
    // The engine object and its scene node come first, because the actor is created from the
    // object's handle.
    ZendelHost::EngineObject& object = scene().createObject(in, name);
    scene().addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
    return gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle()));
}
} // namespace ZendelTest
