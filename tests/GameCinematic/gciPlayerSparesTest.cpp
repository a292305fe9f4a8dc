// The spares of cutscene players: blocks kept by exact class and handed back
// for new objects without asking the host, kept only for the classes made
// ready and as many as were made ready, within the room reserved; the room
// of post-processor sets and key context lists lent and kept again.
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciInitCinematicPostProcessor.h"
#include "Game/GameCinematic/gciPlaySentenceContext.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCinematic/gciStartNodeContext.h"
#include "support/HostFixture.h"

namespace
{
using namespace ZendelGame;

constexpr const char* kSparesSource = "GameCinematicTest\\Spares";
gciKeyAction* const kSparesNoKey = nullptr;

// Each test's spares go before the fixture's check that every block the
// test made was freed.
using PlayerSparesTest = ZendelTest::HostTest;

TEST_F(PlayerSparesTest, ABlockIsKeptByExactClassAndServesANewObjectWithoutTheHost)
{
    gciPlayerSpares spares;
    ASSERT_TRUE(spares.reserve(3));
    ASSERT_TRUE(spares.makeReady<gciStartNodeContext>(2, kSparesSource, 1, kSparesNoKey));
    ASSERT_TRUE(spares.makeReady<gciInitCinematicPostProcessor>(1, kSparesSource, 1));
    EXPECT_EQ(spares.getCount(), 3);
    EXPECT_FALSE(spares.makeReady<gciPlaySentenceContext>(1, kSparesSource, 1, kSparesNoKey)) << "no room left";
    EXPECT_EQ(spares.getCount(), 3);

    // Taking: the kept blocks of the class, then new ones; another class's
    // kept block never serves.
    auto* key = reinterpret_cast<gciKeyAction*>(uintptr_t(0x40));
    const uint64_t before = memory().allocationCount();
    gciStartNodeContext* first = spares.make<gciStartNodeContext>(kSparesSource, 2, key);
    gciStartNodeContext* second = spares.make<gciStartNodeContext>(kSparesSource, 2, key);
    EXPECT_EQ(memory().allocationCount(), before);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getKey(), key) << "made anew in the kept block";
    EXPECT_EQ(spares.countOf(&gciStartNodeContext::s_classDefinition), 0);
    gciStartNodeContext* third = spares.make<gciStartNodeContext>(kSparesSource, 2, key);
    EXPECT_EQ(memory().allocationCount(), before + 1);
    gciPlaySentenceContext* sentence = spares.make<gciPlaySentenceContext>(kSparesSource, 2, key);
    EXPECT_EQ(memory().allocationCount(), before + 2);
    EXPECT_EQ(spares.countOf(&gciInitCinematicPostProcessor::s_classDefinition), 1);

    // Keeping: up to the count made ready of a class made ready; the rest
    // goes back to the host.
    const size_t live = memory().liveCount();
    struct Case
    {
        gcoGameObject* object;
        int32_t keptAfter;
        size_t freed;
    } cases[] = {
        {first, 2, 0},
        {second, 3, 0},
        {third, 3, 1},    // the room and the class's count are full
        {sentence, 3, 2}, // a class never made ready
    };
    for (const Case& c : cases)
    {
        spares.keep(c.object);
        EXPECT_EQ(spares.getCount(), c.keptAfter);
        EXPECT_EQ(live - memory().liveCount(), c.freed);
    }
    EXPECT_EQ(spares.countOf(&gciStartNodeContext::s_classDefinition), 2);
}

TEST_F(PlayerSparesTest, PlayersBorrowTheRoomOfTheirListsAndGiveItBack)
{
    gciPlayerSpares spares;
    ASSERT_TRUE(spares.reserve(4));
    ASSERT_TRUE(spares.makeReady<gciCamPostProcessor>(2, kSparesSource, 1));
    ASSERT_TRUE(spares.reserveRooms(4, 8, 4));

    gciTrackPostProcessorSet set;
    gciPlayerSpares::ContextList contexts;
    spares.lendPostProcessorRoom(set);
    spares.lendContextRoom(contexts);
    EXPECT_TRUE(set.hasRoom());
    EXPECT_GE(contexts.getCapacity(), 4);
    const uint64_t before = memory().allocationCount();
    auto* cuts = spares.make<gciCamPostProcessor>(kSparesSource, 2);
    ASSERT_TRUE(set.add(cuts));
    for (const char* path : {"CAM\\Position", "CAM\\Orientation", "CAM\\LookAt"})
        EXPECT_TRUE(set.bindParameter(cuts, "CutCamera", path));
    EXPECT_EQ(memory().allocationCount(), before) << "the block and the room were kept";

    // Back at the end: the post-processor's block and the room; a second
    // set borrows the room the first had.
    spares.keepPostProcessors(set);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(spares.countOf(&gciCamPostProcessor::s_classDefinition), 2);
    gciTrackPostProcessorSet next;
    gciTrackPostProcessorSet third;
    for (gciTrackPostProcessorSet* borrower : {&next, &third, &set})
        spares.lendPostProcessorRoom(*borrower);
    EXPECT_TRUE(next.hasRoom());
    EXPECT_TRUE(third.hasRoom());
    EXPECT_FALSE(set.hasRoom()) << "two rooms were made";
    spares.keepContextRoom(contexts);
    EXPECT_EQ(contexts.getCapacity(), 0);
    EXPECT_EQ(memory().allocationCount(), before);
}

TEST_F(PlayerSparesTest, PlayersBindIntoKeptRoomWhichComesBackOnlyEmpty)
{
    gciPlayerSpares spares;
    ASSERT_TRUE(spares.reserveBindingRooms(8, 2, 40));
    gciPlayerSpares::BoundList bound[3];
    gciPlayerSpares::NameList names[3];
    gciPlayerSpares::HandleList created[3];
    const uint64_t before = memory().allocationCount();
    for (int i = 0; i < 3; ++i)
        spares.lendBindingRoom(bound[i], names[i], created[i]);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_GE(bound[i].getCapacity(), 8);
        EXPECT_GE(names[i].getCapacity(), 2);
        EXPECT_GE(created[i].getCapacity(), 2);
    }
    EXPECT_EQ(bound[2].getCapacity(), 0) << "two rooms were made";
    ASSERT_TRUE(bound[0].pushBack(1));
    ASSERT_TRUE(created[0].pushBack(2));
    EXPECT_EQ(memory().allocationCount(), before);

    // A room still in use stays with its player; emptied, it comes back and
    // serves the third.
    spares.keepBindingRoom(bound[0], names[0], created[0]);
    EXPECT_GE(bound[0].getCapacity(), 8);
    bound[0].clear();
    created[0].clear();
    spares.keepBindingRoom(bound[0], names[0], created[0]);
    EXPECT_EQ(bound[0].getCapacity(), 0);
    EXPECT_EQ(created[0].getCapacity(), 0);
    spares.lendBindingRoom(bound[2], names[2], created[2]);
    EXPECT_GE(bound[2].getCapacity(), 8);
    EXPECT_EQ(memory().allocationCount(), before);
}

TEST_F(PlayerSparesTest, InstanceNamesAreWrittenIntoKeptRoomAsLongAsThereIsSome)
{
    gciPlayerSpares spares;
    ASSERT_TRUE(spares.reserveBindingRooms(1, 1, 40)); // two rooms of one instance: four names
    CommonCore::zdString names[5];
    const uint64_t before = memory().allocationCount();
    for (CommonCore::zdString& name : names)
    {
        spares.lendNameRoom(name);
        name = "CutMaster_dialogue_line_01";
    }
    EXPECT_EQ(memory().allocationCount(), before + 1) << "four names kept room, the fifth asked the host";
    EXPECT_STREQ(names[0].c_str(), "CutMaster_dialogue_line_01");

    // Kept back emptied, at most as many as were made; the fifth is freed.
    const size_t live = memory().liveCount();
    for (CommonCore::zdString& name : names)
        spares.keepNameRoom(name);
    EXPECT_EQ(live - memory().liveCount(), 0u) << "the fifth stays with its owner";
    EXPECT_EQ(names[0].getBufsize(), 0u);
    EXPECT_STREQ(names[4].c_str(), "CutMaster_dialogue_line_01");
    CommonCore::zdString again;
    spares.lendNameRoom(again);
    EXPECT_GE(again.getBufsize(), 41u);
    EXPECT_EQ(again.len(), 0u);
    EXPECT_EQ(memory().allocationCount(), before + 1);
}
TEST_F(PlayerSparesTest, TheSparesServingActorsLendTheirBlocksAndTakeBackOnlyTheirClasses)
{
    auto* key = reinterpret_cast<gciKeyAction*>(uintptr_t(0x40));
    gciPlaySentenceContext* other = CommonCore::create<gciPlaySentenceContext>(kSparesSource, 3, key);
    ASSERT_NE(other, nullptr);
    {
        gciPlayerSpares spares;
        ASSERT_TRUE(spares.reserve(1));
        ASSERT_TRUE(spares.makeReady<gciStartNodeContext>(1, kSparesSource, 1, kSparesNoKey));
        const gcoGameObjectDefinition* kept = &gciStartNodeContext::s_classDefinition;
        EXPECT_EQ(gciPlayerSpares::takeActorBlock(kept), nullptr) << "not serving actors yet";
        spares.serveActors();
        void* block = gciPlayerSpares::takeActorBlock(kept);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(gciPlayerSpares::takeActorBlock(kept), nullptr) << "one was kept";
        auto* made = ::new (block) gciStartNodeContext(key);

        // Back: the block of a kept class while there is room; any other
        // object is left to its owner, untouched.
        const size_t live = memory().liveCount();
        EXPECT_FALSE(gciPlayerSpares::destroyKeepingActor(other));
        EXPECT_TRUE(gciPlayerSpares::destroyKeepingActor(made));
        EXPECT_EQ(memory().liveCount(), live);
        EXPECT_EQ(spares.countOf(kept), 1);
        EXPECT_EQ(gciPlayerSpares::takeActorBlock(&gciPlaySentenceContext::s_classDefinition), nullptr);
    }
    EXPECT_EQ(gciPlayerSpares::takeActorBlock(&gciStartNodeContext::s_classDefinition), nullptr)
        << "gone with the spares";
    EXPECT_FALSE(gciPlayerSpares::destroyKeepingActor(other));
    EXPECT_EQ(other->getKey(), key);
    CommonCore::destroy(other, kSparesSource, 4);
}

TEST_F(PlayerSparesTest, ServedActorsWriteTheirLabelIntoKeptRoomAndGiveItBack)
{
    ZendelHost::World& world = host.scene().createWorld("castle.zle");
    const std::string longName(150, 'm');
    ZendelHost::EngineObject* engines[] = {&host.scene().createObject(world, "Master_1"),
                                           &host.scene().createObject(world, longName.c_str())};
    {
        gciPlayerSpares spares;
        ASSERT_TRUE(spares.reserve(2));
        ASSERT_TRUE(spares.makeReady<gciGacCutMaster>(2, kSparesSource, 1));
        ASSERT_TRUE(spares.reserveNameRooms(2, 40));
        spares.serveActors();

        // The first label fits the kept room; the second is longer than any
        // kept room and takes a block of its own.
        const uint64_t before = memory().allocationCount();
        auto* fits = gcoInstanceAs<gcoGameActor>(gciGacCutMaster::createWithArg(engines[0]->getHandle()));
        ASSERT_NE(fits, nullptr);
        EXPECT_STREQ(fits->getLabel().c_str(), "Master_1(CutMaster)");
        EXPECT_EQ(memory().allocationCount(), before) << "kept block, kept label room";
        auto* longer = gcoInstanceAs<gcoGameActor>(gciGacCutMaster::createWithArg(engines[1]->getHandle()));
        ASSERT_NE(longer, nullptr);
        EXPECT_EQ(std::string(longer->getLabel().c_str()), longName + "(CutMaster)");
        EXPECT_EQ(memory().allocationCount(), before + 1);

        // Destroyed, each actor's block and label room come back (the long
        // label's room has room for any kept name).
        for (gcoGameActor* actor : {fits, longer})
            EXPECT_TRUE(gciPlayerSpares::destroyKeepingActor(actor));
        EXPECT_EQ(spares.countOf(&gciGacCutMaster::s_classDefinition), 2);
        CommonCore::zdString names[3];
        for (CommonCore::zdString& name : names)
            spares.lendNameRoom(name);
        EXPECT_GE(names[0].getBufsize(), 41u);
        EXPECT_GE(names[1].getBufsize(), 41u);
        EXPECT_EQ(names[2].getBufsize(), 0u) << "two rooms in all";
    }
    host.scene().destroyWorld(world);
}

TEST_F(PlayerSparesTest, ObserverNodesAreLentOneAtATimeAndKeptUpToTheCountReserved)
{
    gciPlayerSpares spares;
    ASSERT_TRUE(spares.reserveObserverNodes(2));
    gciPlayerSpares::ObserverList lists[3];
    gciPlayerSpares::lendActorObserverNode(lists[0]);
    EXPECT_TRUE(lists[0].isEmpty()) << "not serving actors yet";
    spares.serveActors();
    const uint64_t before = memory().allocationCount();
    for (gciPlayerSpares::ObserverList& list : lists)
        gciPlayerSpares::lendActorObserverNode(list);
    EXPECT_EQ(lists[0].getCount(), 1);
    EXPECT_EQ(lists[1].getCount(), 1);
    EXPECT_TRUE(lists[2].isEmpty()) << "two were kept";
    EXPECT_EQ(memory().allocationCount(), before);

    // The third list's own nodes come back only while fewer than two are kept.
    ASSERT_TRUE(gciPlayerSpares::ObserverList::reserveSpares(lists[2], 2));
    for (gciPlayerSpares::ObserverList& list : lists)
        gciPlayerSpares::keepActorObserverNodes(list);
    EXPECT_EQ(spares.countObserverNodes(), 2);
    EXPECT_TRUE(lists[0].isEmpty());
    EXPECT_TRUE(lists[1].isEmpty());
    EXPECT_EQ(lists[2].getCount(), 2);
}
} // namespace
