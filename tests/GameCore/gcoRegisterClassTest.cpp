// Sealing the module's own registry: every class the test executable links
// (the module's and these tests') is registered, keyed and tabled.
#include "support/ClassRegistryCheck.h"
#include "support/HostFixture.h"

#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoManager.h"
#include "Game/GameCore/gcoRegisterClass.h"
#include "Game/GameCore/gcoStaticTrigger.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameCore/gcoUsedClassEntry.h"

#include <map>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;

// Two classes named by the used-class list, and one entry naming no class.
const char* savedName() { return "TestSavedThing"; }
const char* worldName() { return "TestWorldThing"; }
// These records are static because they stay in the module's registry for the whole run; they must
// be defined above the two flags whose initialisers register them.
gcoGameObjectDefinition s_saved;
gcoGameObjectDefinition s_world;
// The flag is there for its initialiser, which registers the class during static initialisation,
// before a test runs.
[[maybe_unused]] const bool s_savedRegistered =
    s_saved.initAbstract(&gcoGameComponent::s_classDefinition, 8, &savedName);
[[maybe_unused]] const bool s_worldRegistered = s_world.initAbstract(&gcoGameActor::s_classDefinition, 8, &worldName);
// The lower-case spelling is deliberate: it makes the lookup depend on ignoring case.
gcoUsedClassEntry s_usedSaved("testsavedthing", gcoUsedClassEntry::kSaveState);
gcoUsedClassEntry s_usedWorld("TestWorldThing", gcoUsedClassEntry::kWorldObject);
// An entry that matches no class must not make registerClasses() fail.
gcoUsedClassEntry s_usedMissing("NoSuchSavedClass", gcoUsedClassEntry::kSaveState);

class RegisterClassTest : public ZendelTest::HostTest
{
protected:
    // Frees the table here too, so a test that stops at a failed ASSERT does not hand its table to
    // the next one. This also runs when unregisterClasses() has already dropped the table or none
    // was built.
    void TearDown() override
    {
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        HostTest::TearDown();
    }

    // Follows the registry's links from the head, so index 0 is the class registered last.
    static std::vector<gcoGameObjectDefinition*> listed()
    {
        std::vector<gcoGameObjectDefinition*> all;
        for (auto* r = gcoGameObjectDefinition::getListHead(); r; r = r->getNext())
            all.push_back(r);
        return all;
    }
};

TEST_F(RegisterClassTest, SealingKeysEveryClassSoThatKindTestsAgreeWithTheBaseChain)
{
    gcoRegisterClass registration;
    ASSERT_TRUE(registration.registerClasses());
    const uint32_t count = gcoGameObjectDefinition::getCount();
    // Registering again must succeed and add nothing, so the count is compared with the one taken
    // after the first call.
    ASSERT_TRUE(registration.registerClasses());
    EXPECT_EQ(gcoGameObjectDefinition::getCount(), count);

    const std::vector<gcoGameObjectDefinition*> all = listed();
    // Ties the linked list to the counter: a record counted but not linked, or linked but not
    // counted, shows up here.
    ASSERT_EQ(all.size(), count);
    for (gcoGameObjectDefinition* a : all)
    {
        // The root class may have no name, hence the fallback text in the messages.
        EXPECT_GT(a->getKindKey(), 0) << (a->getName() ? a->getName() : "GameObject");
        // Compares the keyed test with a plain walk up the bases for each ordered pair, a class
        // with itself included, so n classes give n * n checks. Both directions matter, because a
        // base is not a kind of its derived class.
        for (gcoGameObjectDefinition* b : all)
            ASSERT_EQ(a->isKindOf(b), gcoGameObjectDefinition::isKindOfByWalk(a, b))
                << (a->getName() ? a->getName() : "GameObject") << " / "
                << (b->getName() ? b->getName() : "GameObject");
    }

    // The records every other class builds on are listed, with their bases.
    gcoGameObjectDefinition* const core[] = {
        &gcoGameObject::s_classDefinition,          &gcoGameLevelObject::s_classDefinition,
        &gcoGameActor::s_classDefinition,           &gcoGameComponent::s_classDefinition,
        &gcoDynamicTrigger::s_classDefinition,      &gcoStaticTrigger::s_classDefinition,
        &gcoStaticTriggerTarget::s_classDefinition, &gciGAcCutCamera::s_classDefinition,
        &gciGacCutMaster::s_classDefinition,
    };
    for (gcoGameObjectDefinition* record : core)
        EXPECT_TRUE(gcoGameObjectDefinition::isListed(record));
    for (gcoGameObjectDefinition* record : all)
    {
        // A root has no base to look up, so it is left out.
        if (record->getBase())
        {
            EXPECT_TRUE(gcoGameObjectDefinition::isListed(record->getBase())) << record->getName();
        }
    }
    EXPECT_TRUE(gciGAcCutCamera::s_classDefinition.isKindOf(&gcoGameActor::s_classDefinition));
    EXPECT_TRUE(gcoDynamicTrigger::s_classDefinition.isKindOf(&gcoGameLevelObject::s_classDefinition));
    // A class outside the level-object branch guards against a kind test that says yes to
    // everything.
    EXPECT_FALSE(gcoManager::s_classDefinition.isKindOf(&gcoGameLevelObject::s_classDefinition));

    // The level-object class table starts with the level-object class.
    const gcoLevelObjectClassEntry* table = gcoGameObjectDefinition::getLevelObjectClassTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[0].definition, &gcoGameLevelObject::s_classDefinition);
    EXPECT_EQ(table[0].depth, 0u);
    // Depth counts steps below the level-object class, so its direct children, actor and
    // component, are at 1.
    EXPECT_EQ(table[gcoGameActor::s_classDefinition.getLevelIndex()].depth, 1u);
    EXPECT_EQ(table[gcoGameComponent::s_classDefinition.getLevelIndex()].depth, 1u);
    // Each base has a lower index than the classes built on it, so one pass from front to back
    // meets bases first. Entry 0 is skipped because its own base lies outside the table. The cast
    // is needed because level indexes are signed, with -1 for classes that are not level objects.
    for (uint32_t i = 1; i < gcoGameObjectDefinition::getLevelObjectClassCount(); ++i)
        EXPECT_LT(table[i].definition->getBase()->getLevelIndex(), int32_t(i));
    EXPECT_EQ(gcoRegisterClass::s_classDefinition.getLevelIndex(), -1);

    // Unregistering drops the table and its count together; a count left standing would invite
    // reads through a null table.
    registration.unregisterClasses();
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassTable(), nullptr);
    EXPECT_EQ(gcoGameObjectDefinition::getLevelObjectClassCount(), 0u);
}

TEST_F(RegisterClassTest, EveryRegisteredClassNameIsUniqueUnderTheNameHash)
{
    const ZendelTest::ClassNameHashReport report = ZendelTest::checkClassNameHashes();
    EXPECT_TRUE(report.collisions.empty()) << ::testing::PrintToString(report.collisions);
    EXPECT_TRUE(report.overrides.empty()) << ::testing::PrintToString(report.overrides);
    // Without a lower bound an empty registry would pass the two checks above.
    EXPECT_GE(report.names, 10u);
}

TEST_F(RegisterClassTest, UsedClassEntriesWithFlagOneMarkTheirClassesForSaveState)
{
    gcoRegisterClass registration;
    ASSERT_TRUE(registration.registerClasses());
    EXPECT_TRUE(s_saved.getSaveState()); // found without regard to case
    // This class has an entry as well, but with the other flag; being listed is not enough to be
    // marked.
    EXPECT_FALSE(s_world.getSaveState());
    EXPECT_FALSE(gcoGameActor::s_classDefinition.getSaveState());
    EXPECT_EQ(s_usedMissing.findDefinition(), nullptr);
    EXPECT_EQ(s_usedSaved.findDefinition(), &s_saved);
    // Declared last, listed first.
    EXPECT_EQ(gcoUsedClassEntry::getListHead(), &s_usedMissing);
    // The order saved, world, missing becomes missing, world, saved. An entry constructed after
    // these three would become the head and break both checks.
    EXPECT_EQ(s_usedMissing.getNext(), &s_usedWorld);
    registration.unregisterClasses();
}

TEST_F(RegisterClassTest, RegistrationFollowsTheSortedSourceOrder)
{
    // Sources are linked layer by layer, sorted by path, and each record is
    // pushed at the head: the list runs against source order. These classes
    // are registered by the files named in the comments.
    gcoGameObjectDefinition* const inSourceOrder[] = {
        &gciGAcCutCamera::s_classDefinition,        // Game/GameCinematic/gciGAcCutCamera.cpp
        &gciGacCutMaster::s_classDefinition,        // Game/GameCinematic/gciGacCutMaster.cpp
        &gcoDynamicTrigger::s_classDefinition,      // Game/GameCore/gcoDynamicTrigger.cpp
        &gcoGameActor::s_classDefinition,           // Game/GameCore/gcoGameActor.cpp
        &gcoGameComponent::s_classDefinition,       // Game/GameCore/gcoGameComponent.cpp
        &gcoGameLevelObject::s_classDefinition,     // Game/GameCore/gcoGameLevelObject.cpp
        &gcoGameObject::s_classDefinition,          // Game/GameCore/gcoGameObject.cpp
        &gcoManager::s_classDefinition,             // Game/GameCore/gcoManager.cpp
        &gcoRegisterClass::s_classDefinition,       // Game/GameCore/gcoRegisterClass.cpp
        &gcoStaticTrigger::s_classDefinition,       // Game/GameCore/gcoStaticTrigger.cpp
        &gcoStaticTriggerTarget::s_classDefinition, // Game/GameCore/gcoStaticTriggerTarget.cpp
    };
    std::map<const gcoGameObjectDefinition*, size_t> position;
    size_t i = 0;
    // Numbers the records from the head, so a larger position means an earlier registration.
    for (gcoGameObjectDefinition* record : listed())
        position[record] = i++;
    // Checks neighbours only, which is enough for the whole order. For k = 1 the cut camera must
    // lie deeper in the list than the cut master. at() throws for a record that is not listed, so
    // a missing class fails the test too.
    for (size_t k = 1; k < std::size(inSourceOrder); ++k)
        EXPECT_GT(position.at(inSourceOrder[k - 1]), position.at(inSourceOrder[k])) << k;
}

TEST_F(RegisterClassTest, SingletonHooksBindOnceAndRespectHostValidity)
{
    // The upper-case name shows that the singleton lookup ignores case.
    gcoGameObjectDefinition* record = gcoGameObjectDefinition::findSingletonByName("GCOREGISTERCLASS");
    ASSERT_EQ(record, &gcoRegisterClass::s_classDefinition);
    gcoGameObject* object = record->create();
    ASSERT_NE(object, nullptr);

    // The hook returns whichever instance is bound after the call, which is how the refusal of a
    // foreign object shows further down.
    EXPECT_EQ(record->callSetInstance(object), object);
    EXPECT_EQ(record->callSetInstance(object), object); // binding twice changes nothing
    EXPECT_EQ(gcoRegisterClass::getInstance(), object);
    EXPECT_EQ(record->callGetInstance(), object);

    // An object of another class is not taken for the instance.
    struct Plain : gcoGameObject
    {
    } plain;
    EXPECT_EQ(record->callSetInstance(&plain), object);
    // Clearing the instance only unbinds it. The object stays alive and is bound again below, so
    // that the destroy hook has something to destroy.
    gcoRegisterClass::setInstance(nullptr);
    EXPECT_EQ(gcoRegisterClass::getInstance(), nullptr);
    record->callSetInstance(object);

    host.setValid(false);
    EXPECT_EQ(gcoRegisterClass::getInstance(), nullptr); // guarded
    EXPECT_EQ(record->callGetInstance(), object);        // the hook is not
    record->callDestroyInstance();                       // kept while the host is not valid
    EXPECT_EQ(record->callGetInstance(), object);
    // The host must be valid again before the destroy that counts, since the hook leaves the
    // instance alone otherwise.
    host.setValid(true);

    record->callDestroyInstance();
    EXPECT_EQ(record->callGetInstance(), nullptr);
    // Nothing is left of the block that create() took: the destroy hook released the object as
    // well as clearing the pointer.
    EXPECT_EQ(blocksSinceStart(), 0u);
}
} // namespace
