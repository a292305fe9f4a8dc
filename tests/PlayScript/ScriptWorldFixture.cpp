/*
 * Builds the small level that script tests run in, and takes it down again. SetUp prepares the
 * class tables before the worlds, and the worlds before the GameState actor, because each step
 * uses the one before; TearDown goes the other way, objects first and tables last. The load
 * helpers build records in the shared m_builder and pass them through loadLibrary, which writes
 * them to a file image and loads that. The spawn helpers pair an engine object with a game object
 * made by class name.
 */
#include "PlayScript/ScriptWorldFixture.h"
#include "support/BoundObjectTeardown.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Quests/pliCodexLibrary.h"

namespace ZendelTest
{
using namespace ZendelGame;

// A failed ASSERT leaves SetUp at that point, so the members assigned further down keep their null
// defaults.
void ScriptWorldTest::SetUp()
{
    HostTest::SetUp();
    m_manager = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
    ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
    ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
    table = gcoGameObjectDefinition::createInstanceListTable();
    emptyTable = gcoGameObjectDefinition::createInstanceListTable();
    ASSERT_TRUE(table && emptyTable);
    world = &scene().createWorld("castle");
    world->setFileName("levels\\castle.zle");
    world->setInstanceListTable(table);
    emptyWorld = &scene().createWorld("void");
    emptyWorld->setInstanceListTable(emptyTable);
    scene().setCurrentWorld(world);
    // The hook is in place before the first actor is spawned, so destroying an engine object also
    // deals with the game object it holds.
    scene().setDestroyHook(destroyHeldGameObjects);
    gameState = spawnGameState(*world, {"ReputationController", "ObjectsStateController", "QuestController",
                                        "Inventory", "DiaryController", "CodexController"});
    ASSERT_NE(gameState, nullptr);
}

void ScriptWorldTest::TearDown()
{
    // Destroying every object runs the destroy hook on the game objects.
    for (ZendelHost::World* each : {world, emptyWorld})
    {
        // The ids are copied first because destroying an object changes the list being walked. An
        // object can also vanish along with another, hence the lookup before each destroy.
        std::vector<Zendel::zdiEngineId> ids;
        for (Zendel::zdiEngineId id : each->objects())
            ids.push_back(id);
        for (Zendel::zdiEngineId id : ids)
            if (scene().object(id))
                scene().destroyObject(id);
    }
    scene().setDestroyHook(nullptr);
    // Libraries are unloaded after the objects are gone, since game objects may still point at
    // library records until then.
    m_manager->unloadAll();
    m_manager.reset();
    m_builder.clear();
    gcoGameObjectDefinition::destroyInstanceListTable(table);
    gcoGameObjectDefinition::destroyInstanceListTable(emptyTable);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    HostTest::TearDown();
}

// The builder is cleared as soon as the image is written, so root and every other record built
// with it must not be used after this call. A failed write is reported and skips the load.
bool ScriptWorldTest::loadLibrary(const void* root, CommonCore::zdLibElementMetadata* rootType, const char* fileName)
{
    std::vector<uint8_t> file;
    ZendelHost::LibraryWriter writer;
    writer.setNames({fileName});
    const bool written = writer.write(root, rootType, file);
    EXPECT_TRUE(written) << writer.error();
    m_builder.clear();
    return written && m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
}

bool ScriptWorldTest::loadItems(const std::vector<const char*>& ids)
{
    auto* library = m_builder.create<pliItemLibrary>();
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(uint32_t(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // Items are made one by one and listed by pointer, unlike the record arrays in loadCodex.
        auto* item = m_builder.create<pliItemDesc>();
        item->id.setName(m_builder.text(ids[i]));
        item->stackMode = pliELibItemStackMode_STACK;
        slots[i] = item;
    }
    library->items.getArray().set(slots, uint32_t(ids.size()));
    return library->items.rebuild() && loadLibrary(library, "library_item.zli");
}

// A null world means the castle world. A wrong or unknown class name is recorded as a test
// failure, but the function still returns.
gcoGameActor* ScriptWorldTest::spawn(const std::string& name, const char* className, ZendelHost::World* in)
{
    ZendelHost::EngineObject& object = scene().createObject(in ? *in : *world, name);
    gcoGameObject* created = gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle());
    EXPECT_TRUE(created && created->isKindOf(&gcoGameActor::s_classDefinition)) << className;
    return static_cast<gcoGameActor*>(created);
}

pgmGAcCharacter* ScriptWorldTest::spawnCharacter(const std::string& name)
{
    return pgmGAcCharacter::fromActor(spawn(name, "PlayCharacter"));
}

void ScriptWorldTest::addComponents(gcoGameActor* actor, const std::vector<std::string>& classNames)
{
    ZendelHost::EngineObject* owner = scene().object(actor->getEngineId());
    for (const std::string& className : classNames)
    {
        // For the class CharacterState and an actor labelled guard_1 the object is named
        // CharacterState_(guard_1).
        std::string name = className + "_(" + actor->getLabel().c_str() + ")";
        scene().makeComponent(scene().createObject(owner->world(), name, owner));
    }
    // Runs once, after the last component object exists, so that one pass can bind them all.
    actor->initComponents();
}

pgmGAcGameState* ScriptWorldTest::spawnGameState(ZendelHost::World& in, const std::vector<std::string>& controllers)
{
    auto* state = static_cast<pgmGAcGameState*>(spawn(pgmGAcGameState::kObjectName, "GameState", &in));
    if (state)
        addComponents(state, controllers);
    return state;
}
bool ScriptWorldTest::loadCodex(const std::vector<std::vector<std::vector<std::string>>>& categories)
{
    auto* codex = m_builder.create<pliCodexLibrary>();
    const auto count = uint32_t(categories.size());
    auto* types = m_builder.createArray<pliLibraryCodexType>(count);
    for (uint32_t c = 0; c < count; ++c)
    {
        // The category number is the position in the outer list, and each entry must supply three
        // strings, because indices 0 to 2 are read unchecked.
        types[c].category.m_value = int32_t(c);
        auto* entries = m_builder.createArray<pliLibraryCodexEntry>(uint32_t(categories[c].size()));
        for (size_t i = 0; i < categories[c].size(); ++i)
        {
            entries[i].name.setName(m_builder.text(categories[c][i][0]));
            entries[i].onEvent.assign(categories[c][i][1].c_str());
            entries[i].onEvent_param.assign(categories[c][i][2].c_str());
        }
        types[c].entries.getArray().set(entries, uint32_t(categories[c].size()));
        types[c].entries.rebuild();
    }
    codex->types.set(types, count);
    return loadLibrary(codex, pliCodexLibrary::kFileName);
}

} // namespace ZendelTest
