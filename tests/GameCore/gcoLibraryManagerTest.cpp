// The library manager as a registered game object: created by name, loading
// through the host's library service, and freeing its libraries with itself.
#include "support/HostFixture.h"

#include "Game/GameCore/gcoLibraryManager.h"
#include "Game/GameCore/gcoManager.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "hostLibraryWriter.h"

#include <vector>

namespace
{
using namespace ZendelGame;
using ZendelTest::HostTest;

// A game-actor library file with the actors "Hero" and "hero".
std::vector<uint8_t> writeActorLibrary()
{
    // The library is first laid out in memory as linked objects and then turned into file bytes by
    // the writer.
    ZendelHost::LibraryBuilder builder;
    auto* library = builder.create<gliGameActorLibrary>();
    auto* slots = builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(2);
    // The names differ only in case, so the load test can show that actor lookup tells them apart.
    const char* names[2] = {"Hero", "hero"};
    for (int i = 0; i < 2; ++i)
    {
        auto* actor = builder.create<gliGameActor>();
        actor->tag.setName(builder.text(names[i]));
        slots[i] = actor;
    }
    library->gameActors.getArray().set(slots, 2);
    // Called once the array is in place, so that it covers both actors.
    EXPECT_TRUE(library->gameActors.rebuild());
    ZendelHost::LibraryWriter writer;
    // The first name is the library's own and the second a source file it was built from;
    // findLibraryOfSource later leads from the second back to the first.
    writer.setNames({"data/library_gameactor.zli", "data/actors/hero.xml"});
    std::vector<uint8_t> file;
    EXPECT_TRUE(writer.write(library, gliGameActorLibrary::getStaticMetadata(), file)) << writer.error();
    return file;
}

using LibraryManagerTest = HostTest;

TEST_F(LibraryManagerTest, RegisteredSingletonUnderTheRootRecord)
{
    const gcoGameObjectDefinition& record = gcoLibraryManager::s_classDefinition;
    EXPECT_STREQ(record.getName(), "gcoLibraryManager");
    EXPECT_EQ(record.getBase(), &gcoGameObject::s_classDefinition);
    EXPECT_TRUE(record.isSingletonClass());
    // Despite its name the class is not derived from gcoManager; its base is the root record
    // itself.
    EXPECT_FALSE(record.isKindOf(&gcoManager::s_classDefinition));
}

TEST_F(LibraryManagerTest, LoadsThroughTheHostAndFreesItsLibrariesWithItself)
{
    // The file is stored with the ending .zlb, while the load below asks for .zli: the loader
    // swaps the ending before it goes to the host.
    host.libraries().addFile("data/library_gameactor.zlb", writeActorLibrary());
    gcoGameObject* object = gcoGameObjectDefinition::createByName("gcoLibraryManager");
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->isKindOf(&gcoLibraryManager::s_classDefinition));
    auto* manager = static_cast<gcoLibraryManager*>(object);
    EXPECT_STREQ(manager->getClassName(), "gcoLibraryManager");
    // Copying is refused even when source and target are the same object.
    EXPECT_FALSE(manager->copyInto(manager));
    EXPECT_FALSE(manager->isDebugDisplayEnabled());
    gcoLibraryManager::setInstance(manager);
    EXPECT_EQ(gcoLibraryManager::getInstance(), manager);

    EXPECT_EQ(gliGameActorLibrary::findGameActor("Hero"), nullptr); // nothing loaded yet
    ASSERT_TRUE(manager->loadBinaryLibrary("data/library_gameactor.zli"));
    gliGameActor* hero = gliGameActorLibrary::findGameActor("Hero");
    gliGameActor* lowerHero = gliGameActorLibrary::findGameActor("hero");
    ASSERT_TRUE(hero && lowerHero);
    EXPECT_NE(hero, lowerHero);
    EXPECT_STREQ(lowerHero->getTag(), "hero");
    bool found = false;
    EXPECT_STREQ(manager->findLibraryOfSource("data/actors/hero.xml", found), "data/library_gameactor.zli");
    EXPECT_TRUE(found);

    // The loader reads through the attached host's service; the outcome of
    // each name is kept for a host's report.
    EXPECT_EQ(manager->getLibraryService(), &host.libraries());
    // An outcome of 0 means loaded, a refusal code tells why a load failed, and -1 means there is
    // no record of that name.
    EXPECT_EQ(ginGetLibraryOutcome("data/library_gameactor.zli", nullptr), 0);
    uint32_t offset = 0;
    EXPECT_FALSE(manager->loadBinaryLibrary("data/library_missing.zli"));
    EXPECT_EQ(ginGetLibraryOutcome("data/library_missing.zli", &offset), int32_t(CommonCore::zdLibERefusal::NotRead));
    // Nothing was read, so there is no place in the file to point at, and the offset is set to the
    // marker instead of keeping its 0.
    EXPECT_EQ(offset, CommonCore::zdLibRefusal::kNoOffset);
    EXPECT_EQ(ginGetLibraryOutcome("data/never_asked.zli", &offset), -1);
    host.setValid(false);
    gcoLibraryManager::destroyInstance(); // kept while the host is not valid
    EXPECT_EQ(gcoLibraryManager::getInstanceDirect(), manager);
    host.setValid(true);

    // With the host valid again the manager really goes and takes its libraries along. The library
    // type's current instance is cleared too, so a later lookup answers null instead of reaching
    // freed memory.
    gcoLibraryManager::destroyInstance();
    EXPECT_EQ(gcoLibraryManager::getInstanceDirect(), nullptr);
    EXPECT_EQ(gliGameActorLibrary::getStaticMetadata()->getCurrentInstance(), nullptr);
    EXPECT_EQ(gliGameActorLibrary::findGameActor("Hero"), nullptr);
    EXPECT_EQ(ginGetLibraryOutcome("data/library_gameactor.zli", nullptr), -1); // no manager now
}

TEST_F(LibraryManagerTest, RefusedFactoryBlockAnswersNull)
{
    // The first block asked for is the manager object itself, so the factory has nothing to
    // construct and createByName must pass the null on.
    memory().refuseNth(1);
    EXPECT_EQ(gcoGameObjectDefinition::createByName("gcoLibraryManager"), nullptr);
    memory().clearRefusals();
}
} // namespace
