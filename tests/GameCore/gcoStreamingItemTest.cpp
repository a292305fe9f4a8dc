/*
 * Tests how streaming items and the resource proxies pass work to the host's resource service,
 * which records the calls it receives. An item finds its owner's streaming handle through its
 * actor's engine object and sends load and state requests with it, while resource names become
 * host handles that the item holds and gives back. The fixture supplies the world, the host's
 * records and engine objects to bind actors to. Further tests make the host refuse memory or count
 * as not valid, and check that nothing is leaked, half stored or sent.
 */
#include "GameCore/ActorWorldFixture.h"

#include "Game/GameCore/gcoGameActorStreamingItem.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Game/GameCore/gcoStreamingItemProxy.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace ZendelGame;
using ItemCall = ZendelHost::ResourceService::ItemCall;

// Logs the callbacks, so a test can see when and how often the host reports a load or an unload.
class ActorItem : public gcoGameActorStreamingItem
{
public:
    explicit ActorItem(gcoGameActor* actor) : gcoGameActorStreamingItem(actor) {}
    void onLoaded() override { log.push_back("loaded"); }
    void onUnloaded() override { log.push_back("unloaded"); }
    std::vector<std::string> log;
};

// An actor that hands out the streaming items it was given.
class ItemsActor : public gcoGameActor
{
public:
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override
    {
        // The two vectors go to separate arrays, which lets a test check the order in which the
        // caller joins them.
        for (CommonCore::zdStreamingItem* item : listed)
            list.pushBack(item);
        for (CommonCore::zdStreamingItem* item : owned)
            items.pushBack(item);
    }
    std::vector<CommonCore::zdStreamingItem*> listed;
    std::vector<CommonCore::zdStreamingItem*> owned;
};

class GameStreamingItemTest : public ZendelTest::ActorWorldTest
{
protected:
    ZendelHost::ResourceService& resources() { return host.resources(); }
    // An actor bound to a new engine object with the given streaming handle.
    void bind(gcoGameActor& actor, Zendel::zdiHandle streamingHandle)
    {
        // Each call makes a new engine object and sets its streaming handle before the actor is
        // bound. The actors are locals, so the tests that bind one end with bindEngineObject(0).
        ZendelHost::EngineObject& object = scene().createObject(*world, "Owner");
        object.setStreamingHandle(streamingHandle);
        actor.bindEngineObject(object.getHandle());
    }
    // Reduces the recorded calls to their kinds, for comparing a whole sequence at once.
    static std::vector<ItemCall::Kind> kinds(const std::vector<ItemCall>& calls)
    {
        std::vector<ItemCall::Kind> out;
        for (const ItemCall& call : calls)
            out.push_back(call.kind);
        return out;
    }
};

TEST_F(GameStreamingItemTest, OwnerHandleComesFromTheActorsEngineObject)
{
    ItemsActor actor;
    ActorItem item(&actor);
    ActorItem orphan(nullptr);
    EXPECT_EQ(item.getOwnerHandle(), 0u); // not bound yet
    bind(actor, 77);
    // Starts at a value that is neither expected result, so a call that writes nothing is noticed.
    Zendel::zdiHandle out = 1;
    EXPECT_EQ(item.getOwnerHandle(&out), &out);
    EXPECT_EQ(out, 77u);
    EXPECT_EQ(orphan.getOwnerEngineObject(), nullptr);
    EXPECT_EQ(orphan.getOwnerHandle(&out), &out);
    // The 77 from the call before is overwritten: without an actor the handle is set to 0, not
    // left alone.
    EXPECT_EQ(out, 0u);
    actor.bindEngineObject(0);
}

TEST_F(GameStreamingItemTest, SetActiveReportsOnlyChanges)
{
    ItemsActor actor;
    bind(actor, 5);
    ActorItem item(&actor);
    ActorItem orphan(nullptr);
    item.setActive(true); // already active
    EXPECT_TRUE(resources().itemCalls().empty());
    item.setActive(false);
    item.setActive(false);
    orphan.setActive(false);
    // Three calls with false give two reports: the item's second one changes nothing. The orphan's
    // change is reported too, with owner handle 0.
    ASSERT_EQ(resources().itemCalls().size(), 2u);
    EXPECT_EQ(resources().itemCalls()[0].item, &item);
    EXPECT_EQ(resources().itemCalls()[0].ownerHandle, 5u);
    EXPECT_EQ(resources().itemCalls()[1].item, &orphan);
    EXPECT_EQ(resources().itemCalls()[1].ownerHandle, 0u);
    EXPECT_FALSE(item.isActive());
    actor.bindEngineObject(0);
}

TEST_F(GameStreamingItemTest, LoadingRunsThroughTheHost)
{
    ItemsActor actor;
    bind(actor, 9);
    ActorItem item(&actor);
    EXPECT_EQ(item.getLoadState(), Zendel::zdiItemUnloaded);
    item.requestLoad();
    EXPECT_EQ(item.getLoadState(), Zendel::zdiItemLoading);
    // Asking for a load only starts it; onLoaded() waits until the host finishes the item.
    EXPECT_TRUE(item.log.empty());
    ASSERT_TRUE(resources().finishItemLoad(&item));
    EXPECT_EQ(item.getLoadState(), Zendel::zdiItemLoaded);
    ASSERT_TRUE(resources().unloadItem(&item));
    EXPECT_EQ(item.log, (std::vector<std::string>{"loaded", "unloaded"}));
    // One entry for each call made by the item: the state query before the load, the load, and the
    // queries after the request and after the finish. The host's own finish and unload add none.
    EXPECT_EQ(kinds(resources().itemCalls()), (std::vector<ItemCall::Kind>{ItemCall::GetState, ItemCall::Load,
                                                                           ItemCall::GetState, ItemCall::GetState}));
    for (const ItemCall& call : resources().itemCalls())
        EXPECT_EQ(call.ownerHandle, 9u);
    actor.bindEngineObject(0);
}

// A level's actors take their streaming items with them when the level
// goes, and the block of one comes back for a later item: the host forgets
// the items with their world, so the new item at the old address loads (it
// would otherwise look loaded already, and its actor would never get its
// model). Another world's items are kept.
TEST_F(GameStreamingItemTest, AnItemMadeWhereAnUnloadedLevelsItemWasLoadsAgain)
{
    ItemsActor actor;
    // Raw storage that outlives both items, so the second is certain to get the address of the
    // first.
    alignas(ActorItem) unsigned char block[sizeof(ActorItem)];
    auto* gone = new (block) ActorItem(&actor);
    ActorItem kept(&actor);
    ASSERT_TRUE(resources().loadWorldItem(world, gone));
    ASSERT_TRUE(resources().loadWorldItem(otherWorld, &kept));
    gone->~ActorItem();
    // Only the items of this world are dropped; the one loaded for the other world is checked
    // below.
    resources().forgetWorldItems(world);
    auto* fresh = new (block) ActorItem(&actor);
    EXPECT_EQ(resources().itemState(fresh), Zendel::zdiItemUnloaded);
    EXPECT_TRUE(resources().loadWorldItem(otherWorld, fresh));
    EXPECT_EQ(fresh->log, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(resources().itemState(&kept), Zendel::zdiItemLoaded);
    // Items made with placement new are not destroyed by scope, so the destructor is called by
    // hand while the actor still exists.
    fresh->~ActorItem();
}

TEST_F(GameStreamingItemTest, WithoutOwnerStreamingHandleRequestLoadDoesNothing)
{
    ItemsActor unbound;
    ItemsActor noHandle;
    bind(noHandle, 0);
    // Three ways to have no streaming handle: an actor without an engine object, an engine object
    // whose handle is 0, and no actor at all.
    ActorItem a(&unbound), b(&noHandle), c(nullptr);
    for (ActorItem* item : {&a, &b, &c})
        item->requestLoad();
    EXPECT_TRUE(resources().itemCalls().empty());
    // Unlike requestLoad(), a state query goes to the host even with owner handle 0, hence the
    // single call recorded.
    EXPECT_EQ(c.getLoadState(), Zendel::zdiItemUnloaded);
    ASSERT_EQ(resources().itemCalls().size(), 1u);
    EXPECT_EQ(resources().itemCalls()[0].ownerHandle, 0u);
    noHandle.bindEngineObject(0);
}

TEST_F(GameStreamingItemTest, HandlesGoToTheHostAndComeBackOnDestruction)
{
    resources().refuseRequest("missing.zan");
    {
        ActorItem item(nullptr);
        item.addResource("a.zan");
        item.addResource("missing.zan"); // handle 0 keeps its slot
        item.addResource("b.zan");
        // The array is now 1, 0, 2: the refused name uses up no handle number but keeps its place,
        // so the indexes still match the order of the names.
        ASSERT_EQ(item.getHandles().getCount(), 3);
        EXPECT_EQ(item.getHandles()[1], 0u);
        item.replaceResource(0, "c.zan");
        // c.zan gets handle 3 and handle 1 is released, which leaves 3, 0, 2 in the array and two
        // live handles.
        EXPECT_EQ(resources().liveHandleCount(), 2u);
    }
    EXPECT_EQ(resources().liveHandleCount(), 0u);
    EXPECT_TRUE(resources().badReleases().empty()); // handle 0 never reached the host
    // The replaced handle first, then the item's handles in array order.
    EXPECT_EQ(resources().releases(), (std::vector<uint32_t>{1, 3, 2}));
}

TEST_F(GameStreamingItemTest, HandleRefusedStorageIsGivenBackToTheHost)
{
    ActorItem item(nullptr);
    // The host has already given out handle 1 when the array's storage is refused, so the item
    // must return it or nobody would.
    memory().refuseNth(1);
    EXPECT_FALSE(item.addResource("a.zan"));
    EXPECT_EQ(resources().liveHandleCount(), 0u);
    EXPECT_EQ(resources().releases(), (std::vector<uint32_t>{1}));
}

TEST_F(GameStreamingItemTest, WithoutValidHostNothingReachesIt)
{
    ActorItem item(nullptr);
    host.setValid(false);
    // Succeeds although there is no host to ask: the slot is stored with handle 0, as for a
    // refused name.
    EXPECT_TRUE(item.addResource("a.zan"));
    EXPECT_EQ(item.getHandles()[0], 0u);
    item.setActive(false);
    EXPECT_EQ(item.getLoadState(), Zendel::zdiItemUnloaded);
    gcoSynchronousLoadingProxy().addResource("x");
    gcoResourceContextProxy(3).addResource("x");
    // Validity is restored before the checks, which read what the host recorded in the meantime:
    // no request, item call or load by either route.
    host.setValid(true);
    EXPECT_TRUE(resources().requests().empty());
    EXPECT_TRUE(resources().itemCalls().empty());
    EXPECT_TRUE(resources().immediateLoads().empty());
    EXPECT_TRUE(resources().loads().empty());
}

TEST_F(GameStreamingItemTest, CollectActorItemsAppendsBothArrays)
{
    ActorItem x(nullptr), y(nullptr), z(nullptr), first(nullptr);
    ItemsActor actor;
    actor.listed = {&x, &y};
    actor.owned = {&z};
    ActorItem item(&actor);
    item.addSubItem(&first);
    EXPECT_TRUE(item.collectActorItems(&actor));
    // No actor counts as nothing to collect, which is a success and leaves the four entries as
    // they are.
    EXPECT_TRUE(item.collectActorItems(nullptr));
    // Items that were there stay in front, then come the listed ones and last the owned ones: 1 +
    // 2 + 1 = 4.
    ASSERT_EQ(item.getSubItems().getCount(), 4);
    EXPECT_EQ(item.getSubItems()[0], &first);
    EXPECT_EQ(item.getSubItems()[1], &x);
    EXPECT_EQ(item.getSubItems()[2], &y);
    EXPECT_EQ(item.getSubItems()[3], &z);
}

TEST_F(GameStreamingItemTest, CollectActorItemsRefusedLeavesSubItemsUnchanged)
{
    ActorItem x(nullptr), y(nullptr);
    ItemsActor actor;
    actor.listed = {&x};
    actor.owned = {&y};
    ActorItem item(&actor);
    // Requests 1 and 2 are the actor's two arrays; 3 the combined array,
    // 4 the sub-item array: a refusal of either stores nothing.
    for (uint64_t n : {3u, 4u})
    {
        memory().refuseNth(n);
        EXPECT_FALSE(item.collectActorItems(&actor)) << n;
        // Lifted before the next round, so that each round meets exactly one refusal and starts
        // again with no sub-items.
        memory().clearRefusals();
        EXPECT_EQ(item.getSubItems().getCount(), 0) << n;
    }
    // The same call succeeds once memory is granted, so the refusals left nothing behind that
    // blocks a retry.
    EXPECT_TRUE(item.collectActorItems(&actor));
    EXPECT_EQ(item.getSubItems().getCount(), 2);
}

TEST_F(GameStreamingItemTest, ProxiesRouteNames)
{
    ActorItem item(nullptr);
    gcoStreamingItemProxy toItem(&item);
    gcoSynchronousLoadingProxy now;
    gcoResourceContextProxy context(42);
    // A proxy without an item drops its names; it adds nothing to the records checked below.
    gcoStreamingItemProxy nowhere;
    for (CommonCore::zdResourceHandler* handler :
         std::vector<CommonCore::zdResourceHandler*>{&toItem, &now, &context, &nowhere})
    {
        handler->addResource("hero.zan");
        // Empty and null names are dropped on each route, so four calls per handler leave two
        // names.
        handler->addResource("");
        handler->addResource(nullptr);
        handler->addResource("sword.gui");
    }
    EXPECT_EQ(item.getHandles().getCount(), 2);
    EXPECT_EQ(resources().requests(),
              (std::vector<std::pair<uint32_t, std::string>>{{1, "hero.zan"}, {2, "sword.gui"}}));
    EXPECT_EQ(resources().immediateLoads(), (std::vector<std::string>{"hero.zan", "sword.gui"}));
    // The context number given to the proxy, 42, goes along with each name.
    EXPECT_EQ(resources().loads(),
              (std::vector<std::pair<uint32_t, std::string>>{{42, "hero.zan"}, {42, "sword.gui"}}));
}

TEST_F(GameStreamingItemTest, ProxyMadeOnTheHostIsDestroyedWithItsName)
{
    void* block = CommonCore::classAlloc(sizeof(gcoResourceContextProxy));
    ASSERT_NE(block, nullptr);
    // Built in a block from classAlloc, so destroy(1) ends it here, not a delete expression or the
    // end of the scope.
    auto* proxy = ::new (block) gcoResourceContextProxy(1);
    ASSERT_TRUE(proxy->getName().set("level.zle"));
    proxy->destroy(1);
}
} // namespace
