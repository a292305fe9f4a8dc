/*
 * Builds two worlds, each with its own instance-list table, and fills them with actors on request.
 * Set-up runs in order: kind keys and class table, then the tables, then the worlds that use them,
 * and the destroy hook last. Spawning makes the engine object first, because the game object is
 * created by class name around its handle. The way back from an actor to its engine object goes
 * through the engine id.
 */
#include "GameCore/ActorWorldFixture.h"

namespace ZendelTest
{
using namespace ZendelGame;

void ActorWorldTest::SetUp()
{
    HostTest::SetUp();
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    table = gcoGameObjectDefinition::createInstanceListTable();
    otherTable = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_TRUE(table && otherTable);
    world = &scene().createWorld("Level");
    world->setInstanceListTable(table);
    otherWorld = &scene().createWorld("Other");
    otherWorld->setInstanceListTable(otherTable);
    scene().setCurrentWorld(world);
    scene().setDestroyHook(destroyHeldGameObjects);
}

void ActorWorldTest::TearDown()
{
    // Taken off first: the hook destroys game objects, and must not run once their tables are
    // being freed.
    scene().setDestroyHook(nullptr);
    gcoGameObjectDefinition::destroyInstanceListTable(table);
    gcoGameObjectDefinition::destroyInstanceListTable(otherTable);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    HostTest::TearDown();
}

gcoGameActor* ActorWorldTest::spawn(const std::string& name, const char* className, ZendelHost::World* in)
{
    ZendelHost::EngineObject& object = scene().createObject(in ? *in : *world, name);
    scene().addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
    gcoGameObject* created = gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle());
    // This only records the failure; for a class that cannot be created the caller still gets
    // null.
    EXPECT_TRUE(created && created->isKindOf(&gcoGameActor::s_classDefinition)) << className;
    return static_cast<gcoGameActor*>(created);
}

ZendelHost::EngineObject& ActorWorldTest::addComponentObject(gcoGameActor* actor, const char* className)
{
    ZendelHost::EngineObject* owner = engineOf(actor);
    std::string name = std::string(className) + "_(" + actor->getLabel().c_str() + ")";
    ZendelHost::EngineObject& object = scene().createObject(owner->world(), name, owner);
    scene().makeComponent(object);
    return object;
}

ZendelHost::EngineObject* ActorWorldTest::engineOf(gcoGameActor* actor) { return scene().object(actor->getEngineId()); }

} // namespace ZendelTest
