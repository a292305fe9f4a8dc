// The game-library definitions: their registration, and the two lookups by
// name over libraries written by the stand-in host's writer and loaded by the
// module's loader.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameLibrary/gliDynamicTriggerCylinderShape.h"
#include "Game/GameLibrary/gliDynamicTriggerSphereShape.h"
#include "Game/GameLibrary/gliGCoDynamicTrigger.h"
#include "Game/GameLibrary/gliGCoLibraryLink.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"
#include "Game/GameLibrary/gliGameComponentLibrary.h"
#include "hostLibraryWriter.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using CommonCore::zdLibElementMetadata;
using namespace ZendelGame;

// Checks each library type's registration record against a table, one row per type. Identity
// matters for parents and for the final lookup: the pointers must be the very metadata objects
// that getStaticMetadata hands out, not equal copies.
TEST(GameLibraryTypes, AreRegisteredWithTheirNamesTagsSizesAndParents)
{
    struct Row
    {
        // Most rows use one text for name and tag, but the tag may differ: gliGCoLibraryLink is
        // tagged "gliGameComponentLibraryLink" and the sphere shape just "sphereShape". A change
        // to either one must be matched here separately.
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        // Size in bytes, counting the parent's part. The sphere shape has 8: the 4 of
        // gliDynamicTriggerShape plus 4 for its float radius. A field added to a parent therefore
        // shifts the rows of its derived types too.
        uint32_t size;
        zdLibElementMetadata* parent;
        bool isVirtual;
    };
    const Row rows[] = {
        {gliGameActor::getStaticMetadata(), "gliGameActor", "gliGameActor", 32, nullptr, true},
        {gliGameActorLibrary::getStaticMetadata(), "gliGameActorLibrary", "gliGameActorLibrary", 32, nullptr, false},
        {gliGameComponent::getStaticMetadata(), "gliGameComponent", "gliGameComponent", 24, nullptr, true},
        {gliGCoLibraryLink::getStaticMetadata(), "gliGCoLibraryLink", "gliGameComponentLibraryLink", 28,
         gliGameComponent::getStaticMetadata(), true},
        {gliGameComponentLibrary::getStaticMetadata(), "gliGameComponentLibrary", "gliGameComponentLibrary", 32,
         nullptr, false},
        {gliDynamicTriggerShape::getStaticMetadata(), "gliDynamicTriggerShape", "dynamicTriggerShape", 4, nullptr,
         true},
        {gliDynamicTriggerSphereShape::getStaticMetadata(), "gliDynamicTriggerSphereShape", "sphereShape", 8,
         gliDynamicTriggerShape::getStaticMetadata(), true},
        {gliDynamicTriggerCylinderShape::getStaticMetadata(), "gliDynamicTriggerCylinderShape", "cylinderShape", 16,
         gliDynamicTriggerShape::getStaticMetadata(), true},
        {gliDynamicTriggerSettings::getStaticMetadata(), "gliDynamicTriggerSettings", "dynamicTriggerSettings", 12,
         nullptr, false},
        {gliGCoDynamicTrigger::getStaticMetadata(), "gliGCoDynamicTrigger", "gliGCoDynamicTrigger", 36,
         gliGameComponent::getStaticMetadata(), true},
    };
    for (const Row& row : rows)
    {
        // Names the row in a failure message, since the expectations below share the same lines
        // for all types.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_TRUE(row.type->isRegistered());
        // The lookup goes by type name and not by tag, so it is the name column that has to lead
        // back to the same metadata object.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

// Fixture for tests that build records in m_builder, turn them into a library image and query what
// the manager loaded. The lookups under test are static functions, so what they find depends on
// which libraries the manager has loaded at that moment.
class GameLibraryTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The module's library manager, which reads through the host's library service.
        m_manager.reset(static_cast<gcoLibraryManager*>(gcoGameObjectDefinition::createByName("gcoLibraryManager")));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // m_manager without checking it. TearDown still runs, and resetting an empty pointer does
        // nothing.
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override
    {
        // The manager goes first, while the host it reads through is still up, then the source
        // records, and the host last. Resetting here instead of leaving it to the destructors is
        // what puts both ahead of HostTest::TearDown.
        m_manager.reset();
        m_builder.clear();
        HostTest::TearDown();
    }

    // Writes the records reachable from root and loads them as a library.
    bool load(const void* root, zdLibElementMetadata* type)
    {
        ZendelHost::LibraryWriter writer;
        writer.setNames({"library_test.zli"});
        std::vector<uint8_t> file;
        if (!writer.write(root, type, file))
        {
            // Reports the writer's own message without ending the function. The false result then
            // stops the test through the caller's ASSERT_TRUE.
            ADD_FAILURE() << writer.error();
            return false;
        }
        // Drops the source records before the image is loaded, so a lookup cannot succeed by
        // reaching back into the builder. Pointers obtained from m_builder, root included, must
        // not be used after this line.
        m_builder.clear();
        // The image bytes live in a local vector that is gone when load returns, so records found
        // later cannot lie in this buffer.
        return m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }

    // Builds a trigger with the given number of sphere shapes, their radii counting up from 2.5:
    // two shapes get 2.5 and 3.5. The trigger, its id text and its shapes come from m_builder and
    // so last only until the next load.
    gliGameComponent* makeTrigger(const char* id, uint32_t shapes)
    {
        auto* trigger = m_builder.create<gliGCoDynamicTrigger>();
        trigger->id.setName(m_builder.text(id));
        trigger->triggerSettings->filterMask.m_value = 0x30;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliDynamicTriggerShape>>(shapes);
        for (uint32_t i = 0; i < shapes; ++i)
        {
            auto* sphere = m_builder.create<gliDynamicTriggerSphereShape>();
            sphere->radius = 2.5f + float(i);
            slots[i].set(sphere);
        }
        // With shapes at 0 the loop above does nothing and the array is set with a count of 0,
        // which is the "noShape" case of the component test.
        trigger->triggerSettings->shape.set(slots, shapes);
        return trigger;
    }

    struct Destroy
    {
        // The manager was made by createByName, so it is given back through its own destroy call
        // with kDestroyFree and not through delete.
        void operator()(gcoLibraryManager* manager) const { manager->destroy(gcoGameObject::kDestroyFree); }
    };
    std::unique_ptr<gcoLibraryManager, Destroy> m_manager;
    ZendelHost::LibraryBuilder m_builder;
};

// "Hero" and "hero" share a hash, so a lookup that stopped at the hash would return one of them
// for both. The test loads the two side by side and expects each spelling to find its own actor.
TEST_F(GameLibraryTest, FindGameActorMatchesTheWholeNameWithinEqualHashes)
{
    EXPECT_EQ(gliGameActorLibrary::getCurrent(), nullptr);
    EXPECT_EQ(gliGameActorLibrary::findGameActor("Hero"), nullptr); // nothing loaded yet

    auto* library = m_builder.create<gliGameActorLibrary>();
    const char* tags[] = {"Hero", "hero", "Villain"};
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(3);
    for (uint32_t i = 0; i < 3; ++i)
    {
        auto* actor = m_builder.create<gliGameActor>();
        actor->tag.setName(m_builder.text(tags[i]));
        slots[i].set(actor);
    }
    // The villain names one component: a trigger.
    auto* components = m_builder.createSlots<CommonCore::zdLibPtr<gliGameComponent>>(1);
    components[0].set(makeTrigger("villainTrigger", 1));
    slots[2]->gameComponents.set(components, 1);
    library->gameActors.getArray().set(slots, 3);
    // The slots were put into the array beneath the lookup structure, so rebuild has to follow
    // once the actors and their tags are in place.
    ASSERT_TRUE(library->gameActors.rebuild());
    ASSERT_TRUE(load(library, gliGameActorLibrary::getStaticMetadata()));

    for (const char* tag : tags)
    {
        const gliGameActor* found = gliGameActorLibrary::findGameActor(tag);
        ASSERT_NE(found, nullptr) << tag;
        EXPECT_STREQ(found->getTag(), tag);
        EXPECT_EQ(found->getMetadata(), gliGameActor::getStaticMetadata());
    }
    // Two separate records, not one record found under both spellings.
    EXPECT_NE(gliGameActorLibrary::findGameActor("Hero"), gliGameActorLibrary::findGameActor("hero"));
    EXPECT_EQ(gliGameActorLibrary::findGameActor("HERO"), nullptr); // same hash, other text
    // A prefix of a stored tag is no match, and a null name on the next line is answered with
    // null.
    EXPECT_EQ(gliGameActorLibrary::findGameActor("Her"), nullptr);
    EXPECT_EQ(gliGameActorLibrary::findGameActor(nullptr), nullptr);

    const gliGameActor* villain = gliGameActorLibrary::findGameActor("Villain");
    // Fatal on purpose: at(0) on the next line needs the one component to be there.
    ASSERT_EQ(villain->gameComponents.getCount(), 1u);
    const auto* trigger = static_cast<const gliGCoDynamicTrigger*>(villain->gameComponents.at(0));
    // The cast above is unchecked. This assertion stops the test before trigger-only fields are
    // read from a component of another type.
    ASSERT_TRUE(trigger->isKindOf(gliGCoDynamicTrigger::getStaticMetadata()));
    EXPECT_STREQ(trigger->getId(), "villainTrigger");
    EXPECT_EQ(trigger->triggerSettings->filterMask.m_value, 0x30);
    // getShape yields a shape here because makeTrigger was asked for exactly one. The component
    // test covers the counts 0 and 2, where it answers null.
    const auto* shape = trigger->triggerSettings->getShape();
    ASSERT_NE(shape, nullptr);
    ASSERT_TRUE(shape->isKindOf(gliDynamicTriggerSphereShape::getStaticMetadata()));
    // An exact comparison is fine, as 2.5 has an exact binary form and is stored and loaded
    // unchanged.
    EXPECT_EQ(static_cast<const gliDynamicTriggerSphereShape*>(shape)->radius, 2.5f);

    // Kept to the end, because villain, trigger and shape belong to the loaded library and must
    // not be read after the unload.
    m_manager->unloadAll();
    EXPECT_EQ(gliGameActorLibrary::findGameActor("Hero"), nullptr);
}

// Loads a component library holding a link and two triggers, and follows the link by hand.
// findGameComponent returns the link record itself; going on to its target takes a second lookup
// with the link's libEntryId.
TEST_F(GameLibraryTest, FindGameComponentSearchesTheComponentLibrary)
{
    EXPECT_EQ(gliGameComponentLibrary::findGameComponent("link"), nullptr);

    auto* library = m_builder.create<gliGameComponentLibrary>();
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliGameComponent>>(3);
    auto* link = m_builder.create<gliGCoLibraryLink>();
    link->id.setName(m_builder.text("link"));
    // The link refers to its target by id text and not by pointer, so the target's slot comes
    // later without causing trouble.
    link->libEntryId.assign("twoShapes");
    slots[0].set(link);
    slots[1].set(makeTrigger("twoShapes", 2));
    slots[2].set(makeTrigger("noShape", 0));
    library->gameComponents.getArray().set(slots, 3);
    ASSERT_TRUE(library->gameComponents.rebuild());
    ASSERT_TRUE(load(library, gliGameComponentLibrary::getStaticMetadata()));

    const gliGameComponent* found = gliGameComponentLibrary::findGameComponent("link");
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->isKindOf(gliGCoLibraryLink::getStaticMetadata()));
    const char* target = static_cast<const gliGCoLibraryLink*>(found)->libEntryId;
    const gliGameComponent* linked = gliGameComponentLibrary::findGameComponent(target);
    ASSERT_NE(linked, nullptr);
    // Settings with two shapes, or none, give no volume.
    const auto* twoShapes = static_cast<const gliGCoDynamicTrigger*>(linked);
    EXPECT_EQ(twoShapes->triggerSettings->shape.getCount(), 2u);
    EXPECT_EQ(twoShapes->triggerSettings->getShape(), nullptr);
    const auto* noShape =
        static_cast<const gliGCoDynamicTrigger*>(gliGameComponentLibrary::findGameComponent("noShape"));
    // The cast above passes a null through unchanged, so checking its result is enough to catch a
    // failed lookup.
    ASSERT_NE(noShape, nullptr);
    EXPECT_EQ(noShape->triggerSettings->getShape(), nullptr);

    // Empty, null and differently cased names each give null, as in the actor lookup, where text
    // must match in case as well.
    EXPECT_EQ(gliGameComponentLibrary::findGameComponent(""), nullptr);
    EXPECT_EQ(gliGameComponentLibrary::findGameComponent(nullptr), nullptr);
    EXPECT_EQ(gliGameComponentLibrary::findGameComponent("Link"), nullptr);
    EXPECT_EQ(gliGameActorLibrary::findGameActor("link"), nullptr); // the other library is not loaded
}

TEST_F(GameLibraryTest, ClassNameHelperIsCreatedByNameAndNamesNoClass)
{
    gcoGameObject* object = gcoGameObjectDefinition::createByName("GameComponentClassNameHelper");
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->isKindOf(&gliGameComponentClassNameHelper::s_classDefinition));
    EXPECT_STREQ(object->getClassName(), "GameComponentClassNameHelper");
    auto* helper = static_cast<gliGameComponentClassNameHelper*>(object);
    auto* definition = m_builder.create<gliGCoDynamicTrigger>();
    // Even a real component definition gets null for a name, the same answer as a null definition.
    EXPECT_EQ(helper->getComponentClassName(definition), nullptr);
    EXPECT_EQ(helper->getComponentClassName(nullptr), nullptr);

    // The singleton hooks of its record.
    gliGameComponentClassNameHelper::s_classDefinition.callSetInstance(helper);
    EXPECT_EQ(gliGameComponentClassNameHelper::getInstance(), helper);
    // getInstance answers null while the host is not valid, though the instance is still set.
    // Validity is restored before the instance is destroyed.
    host.setValid(false);
    EXPECT_EQ(gliGameComponentClassNameHelper::getInstance(), nullptr);
    host.setValid(true);
    // Ends the helper through its class record. This is the test's only cleanup of it, so neither
    // helper nor object may be used afterwards.
    gliGameComponentClassNameHelper::s_classDefinition.callDestroyInstance();
    EXPECT_EQ(gliGameComponentClassNameHelper::getInstanceDirect(), nullptr);
}
} // namespace
