/*
 * Builds a level world in the test host, puts static boxes and characters into it, and takes it
 * down again. SetUp creates the instance list table before the world that points to it, and addBox
 * and spawnCharacter then work on that world. Spawned characters are recorded in actors, so
 * TearDown can destroy them while the table and their definitions still exist.
 */
#include "PlayGame/PathWorldFixture.h"

#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"

using namespace ZendelGame;

namespace ZendelTest
{
void PathWorldTest::SetUp()
{
    LibraryTest::SetUp();
    table = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_NE(table, nullptr);
    world = &host.scene().createWorld("Level");
    world->setInstanceListTable(table);
    host.scene().setCurrentWorld(world);
}

void PathWorldTest::TearDown()
{
    for (gcoGameActor* actor : actors)
    {
        actor->release(true);
        actor->destroy(gcoGameObject::kDestroyFree);
    }
    actors.clear();
    host.physics().clearWorld(world);
    m_builder.clear();
    gcoGameObjectDefinition::destroyInstanceListTable(table);
    LibraryTest::TearDown();
}

void PathWorldTest::addBox(const CommonCore::zdVec3& minimum, const CommonCore::zdVec3& maximum, uint32_t group)
{
    ASSERT_TRUE(
        host.physics().addBox({world, {minimum.x, minimum.y, minimum.z}, {maximum.x, maximum.y, maximum.z}, group, 0}));
}

pgmGAcCharacter* PathWorldTest::spawnCharacter(const char* name, const CommonCore::zdVec3& position, float radius)
{
    ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
    const float at[3] = {position.x, position.y, position.z};
    object.setPosition(at);
    auto* character =
        pgmGAcCharacter::fromActor(gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
    EXPECT_NE(character, nullptr);
    // EXPECT_NE records a failure but lets the function run on, so a null character has to be
    // stopped here before it is used below.
    if (!character)
        return nullptr;
    auto* definition = m_builder.create<pliCharacter>();
    definition->collision->capsuleRadius = radius;
    definition->collision->capsuleHeight = 180.0f;
    character->setCharacterElement(definition);
    actors.push_back(character);
    return character;
}
} // namespace ZendelTest
