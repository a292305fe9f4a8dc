// Command and condition contexts, the condition-result cache, and the host
// services the scripts reach through them.
#include "PlayScript/ScriptWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionCache.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using ZendelTest::HostTest;
using ZendelTest::ScriptWorldTest;

// Flat image of one parameter node, so that a whole list can be compared with == against a
// literal. The value is kept as raw bits: a text or object parameter is equal only when it holds
// the same address, not when the contents match.
struct ParamView
{
    int32_t kind;
    const void* id;
    uintptr_t value;
    bool operator==(const ParamView&) const = default;
};

// Walks from the head, so the result reads front to back. Parameters are added at the front, which
// puts the newest one at index 0.
std::vector<ParamView> paramsOf(const gcoActionContext& context)
{
    std::vector<ParamView> out;
    for (auto* node = context.getParams().getHead(); node; node = node->getNext())
        out.push_back({node->getValue().getKind(), node->getValue().getId(), node->getValue().getValue()});
    return out;
}

using ContextTest = ScriptWorldTest;

// The source kind of the command picks the parameter: no source gives kind 0, an integer 1, a text
// 2 and an object 3, while a kind the conversion does not know gives an empty list.
TEST_F(ContextTest, ACommandContextBecomesAConditionContextWithOneParameterForItsSource)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    static const char* kText = "lever";
    struct Case
    {
        pliCommandContext command;
        std::vector<ParamView> params;
    };
    pliCommandContext withText(world, hero, hero);
    withText.source = reinterpret_cast<uintptr_t>(kText);
    withText.sourceKind = pliCommandContext::SOURCE_TEXT;
    // The source is a non-zero 9, so the empty list expected below can only come from the kind.
    pliCommandContext unknownKind(world, hero, nullptr);
    unknownKind.source = 9;
    unknownKind.sourceKind = 4;
    // A null object falls back to {0, nullptr, 0}, the same as no source at all, while the integer
    // 0 keeps kind 1. The casts give the argument the type of an object pointer.
    const Case cases[] = {
        {pliCommandContext(world, hero, nullptr), {{0, nullptr, 0}}},
        {withText, {{2, nullptr, reinterpret_cast<uintptr_t>(kText)}}},
        {pliCommandContext(world, hero, nullptr, static_cast<gcoGameObject*>(gameState)),
         {{3, nullptr, reinterpret_cast<uintptr_t>(gameState)}}},
        {pliCommandContext(world, hero, nullptr, static_cast<gcoGameObject*>(nullptr)), {{0, nullptr, 0}}},
        {pliCommandContext(world, hero, nullptr, 0), {{1, nullptr, 0}}},
        {unknownKind, {}},
    };
    for (const Case& each : cases)
    {
        pliConditionContext context(each.command);
        EXPECT_EQ(context.getWorld(), world);
        EXPECT_EQ(context.getSubject(), hero);
        EXPECT_EQ(context.getTarget(), each.command.target);
        EXPECT_EQ(paramsOf(context), each.params);
    }
    // A trigger's value 0 reads as the integer 0, which a Counter test sees.
    pliConditionContext fromTrigger(pliCommandContext(world, hero, nullptr, 0));
    // The list already holds the trigger's 0 with kind 1, so after this call the search has two
    // integers to choose between, 7 and then 0.
    fromTrigger.addIntParam(7);
    EXPECT_EQ(fromTrigger.getFirstInt(), 7) << "the parameter added last is found first";
}

// A list run for a component (a trigger, a controller) converts with that
// component kept as the subject the conditions are tested for.
TEST_F(ContextTest, ASubjectThatIsNotAnActorIsKeptThroughTheConversion)
{
    pgmGAcCharacter* hero = spawnCharacter("hero");
    gcoGameLevelObject* component = gameState->getObjectsStateController();
    ASSERT_NE(component, nullptr);
    // The component goes in where an actor usually stands. getSubject() answers only for actors
    // and gives null here, so code that needs the component has to ask getSubjectObject().
    const pliConditionContext fromComponent(pliCommandContext(world, component, hero));
    EXPECT_EQ(fromComponent.getSubject(), nullptr) << "no actor to test on";
    EXPECT_EQ(fromComponent.getSubjectObject(), component);
    EXPECT_EQ(fromComponent.getTarget(), hero);
    // The copy has to carry the subject object itself, since it cannot be recovered from
    // getSubject(), which is null for a component.
    const pliConditionContext copy(fromComponent);
    EXPECT_EQ(copy.getSubjectObject(), component);
    const pliConditionContext fromActor(pliCommandContext(world, hero, nullptr));
    EXPECT_EQ(fromActor.getSubjectObject(), hero);
    EXPECT_EQ(pliConditionContext(world, hero, nullptr).getSubjectObject(), hero);
    EXPECT_EQ(pliConditionContext(pliCommandContext(world, nullptr, nullptr)).getSubjectObject(), nullptr);
}

// The list grows at the front, so a copy that walked it from the head and simply added each value
// again would come out reversed: 2, "a", 1 would become 1, "a", 2, and getFirstInt() would give 1.
TEST_F(ContextTest, ACopyKeepsTheParameterOrderInNodesOfItsOwn)
{
    pliConditionContext original(world, nullptr, nullptr);
    original.addIntParam(1);
    original.addStringParam("a");
    original.addIntParam(2);
    pliConditionContext copy(original);
    EXPECT_EQ(paramsOf(copy), paramsOf(original));
    // Equal views with different head nodes show that the values were duplicated and that the list
    // is not shared.
    EXPECT_NE(copy.getParams().getHead(), original.getParams().getHead());
    EXPECT_EQ(copy.getFirstInt(), 2);
}

// Modes 1 and 2 give -1 when the world has a game state, and 0 when it has none or there is no
// world. The other modes tried give -1 even without a world.
TEST_F(ContextTest, TheCacheKeyTellsWhetherTheWorldHasAGameState)
{
    pliConditionContext inWorld(world, nullptr, nullptr);
    pliConditionContext inEmptyWorld(emptyWorld, nullptr, nullptr);
    pliConditionContext nowhere(nullptr, nullptr, nullptr);
    for (int32_t mode : {1, 2})
    {
        EXPECT_EQ(inWorld.getCacheKey(mode), -1);
        EXPECT_EQ(inEmptyWorld.getCacheKey(mode), 0);
        EXPECT_EQ(nowhere.getCacheKey(mode), 0);
    }
    // The context without a world is used because it gives 0 in modes 1 and 2, so -1 here shows
    // that the mode alone decided.
    for (int32_t mode : {0, 3, -1})
        EXPECT_EQ(nowhere.getCacheKey(mode), -1);
}

TEST_F(ContextTest, InventoryRowsAreFoundAmongTheObjectParameters)
{
    auto* row = static_cast<pgmInventoryItemUserData*>(pgmInventoryItemUserData::create());
    ASSERT_NE(row, nullptr);
    pliConditionContext context(world, nullptr, nullptr);
    EXPECT_EQ(context.getInventoryItemUserData(), nullptr);
    context.addObjectParam(row);
    context.addObjectParam(gameState); // another class, found first from the front
    EXPECT_EQ(context.getInventoryItemUserData(), row);
    // The row came from create() and not from the world, so the test destroys it itself. The
    // context still holds its address and must not be searched after this.
    row->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(ContextTest, ElementAndWayParametersCarryTheirIds)
{
    pliConditionContext context(world, nullptr, nullptr);
    // An object is stored as kind 4 with its class definition as the id and its address as the
    // value; null is stored as the empty {0, nullptr, 0} and still takes a place in the list.
    context.addCrossWayParam(gameState);
    context.addCrossWayParam(nullptr);
    EXPECT_EQ(paramsOf(context),
              (std::vector<ParamView>{{0, nullptr, 0},
                                      {4, gameState->getClassDefinition(), reinterpret_cast<uintptr_t>(gameState)}}));
    // A null id finds nothing, even though the parameter at the front has a null id as well.
    EXPECT_EQ(context.findElementParam(nullptr), nullptr);
}

// --- the cache ------------------------------------------------------------------------

using CacheTest = HostTest;

// A lookup reports the cursor position in slot and moves the cursor on by one when it misses. From
// cursor 0, key 0 misses with slot 0, key -1 misses with slot 1, and the cursor ends at 2.
TEST_F(CacheTest, LookupsNeverServeTheKeysOfTheContextsAndAdvanceTheCursor)
{
    pliConditionCache cache(true);
    EXPECT_EQ(cache.getCapacity(), 20);
    EXPECT_EQ(cache.getCount(), 0);
    // Starts at a value no lookup here should report, so an output left unwritten would be
    // noticed.
    int32_t slot = 5;
    bool result = false;
    pliConditionCache::store(&cache, 0, 0, true);
    EXPECT_EQ(cache.getCount(), 1) << "the first store leaves exactly one entry";
    // Both keys now sit in exactly the slots the cursor will visit, so the misses below are due to
    // the keys and not to absent entries.
    pliConditionCache::store(&cache, -1, 1, true);
    for (int32_t key : {0, -1})
    {
        EXPECT_FALSE(pliConditionCache::lookup(&cache, key, slot, result));
        EXPECT_EQ(slot, key == 0 ? 0 : 1);
    }
    EXPECT_EQ(cache.getCursor(), 2);
    // Another key stored at the cursor is served, and the cursor stays.
    cache.setCursor(0);
    // Overwrites slot 0, which held key 0 until now.
    pliConditionCache::store(&cache, 7, 0, true);
    EXPECT_TRUE(pliConditionCache::lookup(&cache, 7, slot, result));
    EXPECT_TRUE(result);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(cache.getCursor(), 0);
}

TEST_F(CacheTest, StoreGrowsToExactlyTheSlotAndNullOrDisabledCachesStoreNothing)
{
    pliConditionCache cache(true);
    ASSERT_TRUE(cache.resize(20));
    // Slot 25 lies beyond the 20 entries, so the count becomes 26 and the gap from 20 to 24 is
    // filled with key 0 and a false result.
    pliConditionCache::store(&cache, -1, 25, true);
    EXPECT_EQ(cache.getCount(), 26);
    for (int32_t i = 20; i < 25; ++i)
        EXPECT_TRUE(cache.getEntry(i)->key == 0 && !cache.getEntry(i)->result);
    EXPECT_TRUE(cache.getEntry(25)->key == -1 && cache.getEntry(25)->result);
    // A negative slot is ignored. It is also the slot a lookup on a null cache reports, so passing
    // that slot on to store does no work.
    pliConditionCache::store(&cache, -1, -1, true);
    EXPECT_EQ(cache.getCount(), 26);

    pliConditionCache disabled(false);
    pliConditionCache::store(&disabled, -1, 0, true);
    EXPECT_EQ(disabled.getCount(), 0);
    int32_t slot = 0;
    bool result = false;
    // A disabled cache misses but still advances its cursor, from 0 to 1, even though it holds no
    // entries.
    EXPECT_FALSE(pliConditionCache::lookup(&disabled, -1, slot, result));
    EXPECT_EQ(disabled.getCursor(), 1);
    EXPECT_FALSE(pliConditionCache::lookup(nullptr, -1, slot, result));
    EXPECT_EQ(slot, -1);
    pliConditionCache::store(nullptr, -1, 0, true);

    // Unlike std::vector::reserve, this sets the count and can shrink it, here from 26 to 3.
    ASSERT_TRUE(cache.reserve(3));
    EXPECT_EQ(cache.getCount(), 3);
    // A negative size is refused and the entries stay as they were.
    EXPECT_FALSE(cache.resize(-1));
    EXPECT_EQ(cache.getCount(), 3);
}

// --- host services of the scripts ----------------------------------------------------

TEST_F(ContextTest, TheHostFindsGameObjectsStreamingTargetsAndSchedulersAndRecordsFades)
{
    Zendel::zdiSceneService* scene = host.getSceneService();
    EXPECT_EQ(scene->getGameObject(world->getHandle(), "GameState"), gameState);
    EXPECT_EQ(scene->getGameObject(emptyWorld->getHandle(), "GameState"), nullptr);

    pgmGAcCharacter* hero = spawnCharacter("hero");
    pgmGAcCharacter* guide = spawnCharacter("guide");
    // A spawned character has no streaming target until one is added for its engine object below.
    EXPECT_EQ(scene->getCharacterNode(hero->getEngineComponent(17)), nullptr);
    ZendelHost::StreamingTarget& heroTarget =
        host.scene().addStreamingTarget(*host.scene().object(hero->getEngineId()));
    ZendelHost::StreamingTarget& guideTarget =
        host.scene().addStreamingTarget(*host.scene().object(guide->getEngineId()));
    Zendel::zdiStreamingTarget* found = scene->getCharacterNode(hero->getEngineComponent(17));
    ASSERT_EQ(found, &heroTarget);
    found->setDisabled(true);
    // The target to follow is looked up through the service as a script would do it, and then
    // compared with the host's own object.
    found->follow(scene->getCharacterNode(guide->getEngineComponent(17)));
    EXPECT_TRUE(heroTarget.isDisabled());
    EXPECT_EQ(heroTarget.followed(), &guideTarget);

    // 99 is neither of the values expected later, so both the 1 for a started scheduler and the 0
    // for an empty name must have been written by the call.
    uint32_t handle = 99;
    host.getResourceService()->startStreamingScheduler(&handle, world->getHandle(), "intro");
    EXPECT_EQ(handle, 1u);
    host.getResourceService()->releaseStreamingScheduler(handle);
    // The second release is deliberate: the scheduler stays listed once as released, and the
    // repeated handle 1 is recorded as a bad release.
    host.getResourceService()->releaseStreamingScheduler(handle);
    ASSERT_EQ(host.resources().schedulers().size(), 1u);
    EXPECT_TRUE(host.resources().schedulers()[0].released);
    EXPECT_EQ(host.resources().badSchedulerReleases(), std::vector<uint32_t>{1});
    host.getResourceService()->startStreamingScheduler(&handle, world->getHandle(), "");
    EXPECT_EQ(handle, 0u);

    uint32_t out[3] = {0, 0, 0};
    host.fadeScreen(0.5f, 1.0f, 0.25f, true, true, out);
    ASSERT_EQ(host.fades().size(), 1u);
    // The three leading numbers differ, so 1.0 shows that stay was taken from the second argument.
    EXPECT_EQ(host.fades()[0].stay, 1.0f);
}
} // namespace
