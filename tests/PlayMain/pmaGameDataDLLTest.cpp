// The game's data object: the 29 objects in their order, each reached through
// its class's guarded getter, the manager list, binding and teardown.
#include "PlayMain/GameDataFixture.h"

#include "Game/GameCore/gcoGarbageManager.h"
#include "Game/GameCore/gcoManagerContainer.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciCutCurveEditorManager.h"
#include "Play/PlayCinematic/pciNightDayCutsceneManager.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiGuiManager.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGameSettingsManager.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayGame/World/pgmWaypointPathManager.h"
#include "Play/PlayLibrary/Characters/pliGameComponentClassNameHelper.h"
#include "Play/PlayMain/pmaDebugManager.h"
#include "Play/PlayMain/pmaGameActorManager.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"
#include "Play/PlayMain/pmaMusicManager.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayScript/pscLevelManager.h"
#include "Play/PlayScript/pscScriptManager.h"

#include <functional>
#include <regex>

namespace
{
using namespace ZendelGame;
using ZendelTest::GameDataTest;

// Checks pmaGameDataDLL's objects from three sides: by index in the data object, through the
// guarded getters in rows(), and through the pointer behind each class definition, read by
// boundPointers(). A row's position must equal its object's index, since the tests use one i for
// both. Tests that clear, rebind or tear down take a snapshot of the pointers first and compare
// afterwards. Adding an object to the data object therefore means adding its row at the same
// position, and its name to the expected manager list if it is a manager.
struct Row
{
    // Serves both as the key for looking up the class definition and as the expected
    // getClassName() and getObjectNames() entry.
    const char* name;
    // A std::function because the getters differ in kind: most are lambdas without captures, while
    // one carries a copy of byName. Each result converts to the common base pointer.
    std::function<gcoGameObject*()> getter;
};

// The guarded getter of each row of the data object, in creation order.
std::vector<Row> rows()
{
    // Builds a guarded getter from a class definition. callGetInstance makes no validity test of
    // its own, so the interface check adds it; without it, the row would still answer its object
    // while the host is invalid.
    auto byName = [](const char* name)
    {
        const gcoGameObjectDefinition* d = gcoGameObjectDefinition::findSingletonByName(name);
        return d && Zendel::zdiGetZendelInterface() ? d->callGetInstance() : nullptr;
    };
    // Other tests use fixed positions from this order: 2 is GameActorManager, 4 InputManager and
    // 21 PlayGameComponentClassNameHelper. Inserting a row before them shifts those numbers.
    return {
        {"guiMessagesPool", [] { return guiMessagesPool::getInstance(); }},
        {"gcoLibraryManager", [=] { return byName("gcoLibraryManager"); }},
        {"GameActorManager", [] { return pmaGameActorManager::getInstance(); }},
        {"GameManager", [] { return pmaGameManager::getInstance(); }},
        {"InputManager", [] { return pcoInputManager::getInstanceGuarded(); }},
        {"PlayManagerContainer", [] { return gcoManagerContainer::getInstance(); }},
        {"pmaRegisterClass", [] { return gcoRegisterClass::getInstance(); }},
        {"gcoGarbageManager", [] { return gcoGarbageManager::getInstance(); }},
        {"pciCutCurveEditorManager", [] { return pciCutCurveEditorManager::getInstance(); }},
        {"SessionManager", [] { return pmaSessionManager::getInstance(); }},
        {"PlayMainDebugManager", [] { return pmaDebugManager::getInstance(); }},
        {"GameStateManager", [] { return pmaGameStateManager::getInstance(); }},
        {"QuestManager", [] { return pgmQuestManager::getInstance(); }},
        {"FightManager", [] { return pgmFightManager::getInstance(); }},
        {"SkillManager", [] { return pgmSkillManager::getInstance(); }},
        {"EffectManager", [] { return pgmEffectManager::getInstance(); }},
        {"ActionManager", [] { return pgmActionManager::getInstance(); }},
        {"CinematicManager", [] { return pciCinematicManager::getInstanceGuarded(); }},
        {"NightDayCutsceneManager", [] { return pciNightDayCutsceneManager::getInstance(); }},
        {"WaypointPathManager", [] { return pgmWaypointPathManager::getInstance(); }},
        {"GameSettingsManager", [] { return pgmGameSettingsManager::getInstance(); }},
        {"PlayGameComponentClassNameHelper", [] { return pliGameComponentClassNameHelper::getInstance(); }},
        {"MovementManager", [] { return pgmMovementManager::getInstance(); }},
        {"ScriptManager", [] { return pscScriptManager::getInstance(); }},
        {"ScriptLevelManager", [] { return pscLevelManager::getInstance(); }},
        {"StateTop", [] { return puiStateTop::getInstance(); }},
        {"GuiManager", [] { return puiGuiManager::getInstance(); }},
        {"MusicManager", [] { return pmaMusicManager::getInstance(); }},
        {"MixerSnapshotManager", [] { return pmaMixerSnapshotManager::getInstance(); }},
    };
}

// Tells an unregistered class from an unbound one, which boundPointers() reports alike as null.
bool isRegistered(const char* name) { return gcoGameObjectDefinition::findSingletonByName(name) != nullptr; }

// The module-wide pointer of each row (no validity test).
std::vector<gcoGameObject*> boundPointers()
{
    std::vector<gcoGameObject*> out;
    // Only the names are used here; the guarded getters are not called. The result therefore stays
    // meaningful with an invalid host, which one of the teardown tests depends on.
    for (const Row& row : rows())
    {
        const gcoGameObjectDefinition* d = gcoGameObjectDefinition::findSingletonByName(row.name);
        out.push_back(d ? d->callGetInstance() : nullptr);
    }
    return out;
}

// Compares name, index, getter and class name for each row, then makes the host invalid and
// expects every getter to answer null although the objects still exist.
TEST_F(GameDataTest, EachGuardedGetterAnswersTheObjectOfItsRow)
{
    const std::vector<Row> table = rows();
    ASSERT_EQ(data->getObjectCount(), pmaGameDataDLL::kObjectCount);
    // Fatal, because the loop indexes the table up to kObjectCount and a shorter table would be
    // read past its end.
    ASSERT_EQ(table.size(), size_t(pmaGameDataDLL::kObjectCount));
    for (int32_t i = 0; i < pmaGameDataDLL::kObjectCount; ++i)
    {
        SCOPED_TRACE(table[i].name);
        EXPECT_STREQ(pmaGameDataDLL::getObjectNames()[i], table[i].name);
        gcoGameObject* object = data->getObject(i);
        EXPECT_EQ(table[i].getter(), object);
        // Every class of the table is in the module: no row is left null.
        ASSERT_TRUE(isRegistered(table[i].name));
        // Needed besides the getter comparison above, which would also pass if both sides were
        // null.
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->getClassName(), table[i].name);
    }
    EXPECT_EQ(pmaGameDataDLL::getInstance(), data);

    // From here on the guard alone decides: nothing has been destroyed or unbound.
    host.setValid(false);
    for (const Row& row : table)
        EXPECT_EQ(row.getter(), nullptr) << row.name;
    EXPECT_EQ(pmaGameDataDLL::getInstance(), nullptr);
}

TEST_F(GameDataTest, TheManagerListRunsInCreationOrder)
{
    std::vector<std::string> listed;
    // getListHead answers the address of the head pointer, hence the dereference; each manager
    // links to the next one itself.
    for (gcoManager* m = *gcoManager::getListHead(); m; m = m->getNextManager())
        listed.push_back(m->getClassName());
    // The data object leads its own list. 24 of the 29 rows follow in creation order; the message
    // pool, the library manager, the class register, the class-name helper and StateTop are not in
    // it.
    EXPECT_EQ(listed, (std::vector<std::string>{"pmaGameDataDLL",
                                                "GameActorManager",
                                                "GameManager",
                                                "InputManager",
                                                "PlayManagerContainer",
                                                "gcoGarbageManager",
                                                "pciCutCurveEditorManager",
                                                "SessionManager",
                                                "PlayMainDebugManager",
                                                "GameStateManager",
                                                "QuestManager",
                                                "FightManager",
                                                "SkillManager",
                                                "EffectManager",
                                                "ActionManager",
                                                "CinematicManager",
                                                "NightDayCutsceneManager",
                                                "WaypointPathManager",
                                                "GameSettingsManager",
                                                "MovementManager",
                                                "ScriptManager",
                                                "ScriptLevelManager",
                                                "GuiManager",
                                                "MusicManager",
                                                "MixerSnapshotManager"}));
    // Just one named pointer is kept, the data object's own, not one for each manager.
    ASSERT_EQ(data->getNamedPointers().getCount(), 1);
    EXPECT_EQ(data->getNamedPointers()[0].value, data);
}

// A base class and the class derived from it can share one instance pointer, so asking through
// either definition must answer the same object, not a second one or null.
TEST_F(GameDataTest, ClassesSharingHooksBindTheOneInstance)
{
    gcoGameObject* input = data->getObject(4);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(gcoInputManager::s_classDefinition.callGetInstance(), input);
    EXPECT_EQ(pcoInputManager::s_classDefinition.callGetInstance(), input);
    // The lower-case spelling finds the definition registered as InputManager, so the lookup
    // ignores case.
    EXPECT_EQ(gcoGameObjectDefinition::findSingletonByName("inputmanager")->callGetInstance(), input);
    // The base classes of the shared hooks reach the game's objects.
    EXPECT_EQ(gcoGameObjectDefinition::findSingletonByName("gcoGameManager")->callGetInstance(), game);
    EXPECT_EQ(gliGameComponentClassNameHelper::getInstance(), data->getObject(21));
    EXPECT_EQ(gcoGameActorManager::getInstance(), data->getObject(2));
}

TEST_F(GameDataTest, BindingIsIdempotentAndRestoresAClearedModule)
{
    // The snapshot serves both halves of the test: binding again must change nothing, and binding
    // after a clear must bring back exactly these pointers.
    const std::vector<gcoGameObject*> bound = boundPointers();
    data->bindSingletons();
    EXPECT_EQ(boundPointers(), bound);
    // Still 1 after the second binding, so the data object is not entered twice.
    EXPECT_EQ(data->getNamedPointers().getCount(), 1);

    // A module instance adopting the data object: nothing bound, no list.
    gcoManager* const head = *gcoManager::getListHead();
    for (const Row& row : rows())
        if (const gcoGameObjectDefinition* d = gcoGameObjectDefinition::findSingletonByName(row.name))
            d->callSetInstance(nullptr);
    *gcoManager::getListHead() = nullptr;

    data->bindSingletons();
    EXPECT_EQ(boundPointers(), bound);
    EXPECT_EQ(*gcoManager::getListHead(), head);
}

// Looks up the memory block of each object and checks the source label it was allocated under.
TEST_F(GameDataTest, EveryObjectBlockCarriesItsAreaAndNameAsSource)
{
    // One word, a single backslash, one word, letters only. regex_match needs the whole string to
    // fit, so a longer path or a file extension fails.
    const std::regex areaAndName(R"([A-Za-z]+\\[A-Za-z]+)");
    for (int32_t i = 0; i < data->getObjectCount(); ++i)
    {
        gcoGameObject* object = data->getObject(i);
        ASSERT_NE(object, nullptr);
        const ZendelHost::BlockInfo* block = memory().find(object);
        ASSERT_NE(block, nullptr) << object->getClassName();
        // The component class-name helper keeps the spelling the host's
        // bookkeeping knows for the library it stands in for.
        if (std::string(object->getClassName()) == "PlayGameComponentClassNameHelper")
        {
            // This label uses a forward slash and would not fit the pattern, so it is compared
            // exactly and the loop moves on.
            EXPECT_EQ(block->sourcePath, "PlayLibrary/pliGameComponentLibrary");
            continue;
        }
        EXPECT_TRUE(std::regex_match(block->sourcePath.c_str(), areaAndName))
            << object->getClassName() << ": " << block->sourcePath;
    }
}

// Destroying the data object must leave no trace: no bound pointer, no manager list and no block
// allocated since the start.
TEST_F(GameDataTest, TeardownClearsEverySingletonAndFreesEverything)
{
    gcoGameDataDLL::destroyInstance();
    for (gcoGameObject* pointer : boundPointers())
        EXPECT_EQ(pointer, nullptr);
    // Read without the guard, so a null here means that the pointer was really cleared, not just
    // hidden by an invalid host.
    EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), nullptr);
    EXPECT_EQ(*gcoManager::getListHead(), nullptr);
    EXPECT_EQ(blocksSinceStart(), 0u);
}

// With the host invalid, destroyInstance has to leave everything as it was. The block count shows
// that nothing was freed, and the unguarded reads show that nothing was unbound.
TEST_F(GameDataTest, TeardownWithAnInvalidHostDestroysNothing)
{
    const size_t blocks = blocksSinceStart();
    // Taken through the definitions because the guarded getters would answer null once the host is
    // invalid, whatever the state of the objects.
    const std::vector<gcoGameObject*> bound = boundPointers();
    host.setValid(false);
    gcoGameDataDLL::destroyInstance();
    EXPECT_EQ(blocksSinceStart(), blocks);
    EXPECT_EQ(boundPointers(), bound);
    EXPECT_EQ(gcoGameDataDLL::getInstanceUnguarded(), data);
}

// Refuses each allocation of a creation in turn, one per round, and expects that whatever could
// still be built binds and tears down without leaving a block behind.
TEST_F(GameDataTest, ARefusedFactoryLeavesANullEntryThatBindingAndTeardownPassOver)
{
    // A second data object whose game manager block is refused: count the
    // blocks up to it by building one without refusal first.
    gcoGameDataDLL::destroyInstance();
    // The difference between the two counter readings is the number of blocks one creation takes,
    // and so the number of rounds below.
    const uint64_t before = memory().allocationCount();
    gcoGameObject* probe = pmaGameDataDLL::create();
    const uint64_t perObject = memory().allocationCount() - before;
    // destroyInstance works on the current instance, so the probe has to be set as that before it
    // can be destroyed.
    gcoGameDataDLL::setInstance(probe);
    gcoGameDataDLL::destroyInstance();
    // With a count of 0 the loop would not run at all and the test would pass without checking
    // anything.
    ASSERT_GT(perObject, 0u);

    // Counted from 1: round 1 refuses the first block of the creation, and the last round its last
    // block.
    for (uint64_t n = 1; n <= perObject; ++n)
    {
        SCOPED_TRACE(n);
        memory().refuseNth(n);
        gcoGameObject* made = pmaGameDataDLL::create();
        // Lifted at once, so that the refusal affects creation only and not the binding and
        // teardown below.
        memory().clearRefusals();
        // No data object came out of this round, so there is nothing to bind or destroy.
        if (!made)
            continue;
        gcoGameDataDLL::setInstance(made);
        // create() answers the base type, so the cast is needed to reach bindSingletons, which
        // here may meet a null entry left by the refused block.
        static_cast<gcoGameDataDLL*>(made)->bindSingletons();
        gcoGameDataDLL::destroyInstance();
        // Checked in every round, so a leak is reported with the n that caused it.
        EXPECT_EQ(blocksSinceStart(), 0u);
        EXPECT_EQ(*gcoManager::getListHead(), nullptr);
    }
    // The fixture's pointer still names the object destroyed at the start of the test; clearing it
    // keeps later code from reading through it.
    data = nullptr;
}
} // namespace
