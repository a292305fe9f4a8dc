/*
 * Checks the host's scene through what its lookups answer: worlds and their objects, nodes and
 * bones, effects, model instances, components, trigger volumes, transforms, parameters and objects
 * made from files. A test makes a world, puts objects in it and then reaches them again by id,
 * handle, name or path. Destroying an object ends its reference, so ids and handles needed later
 * are copied out beforehand and used to show that nothing is found any more. Trigger volumes are
 * polled for overlaps, with the answers compared to worked distances or to a plain walk over the
 * world.
 */
#include "support/HostFixture.h"

#include "hostAnimation.h"
#include "hostParameters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{
using ZendelTest::HostTest;
using namespace ZendelHost;

// Shortens host.scene() for the tests. It returns a reference, so what one call changes is there
// for the next.
class SceneTest : public HostTest
{
protected:
    Scene& scene() { return host.scene(); }
};

// Ids, handles and scene nodes are plain numbers to the compiler, so passing one kind to a lookup
// for another still builds. The number ranges must therefore stay apart, and a wrong kind must
// give null rather than some other live object.
TEST_F(SceneTest, ObjectsKeepCreationOrderAndIdsHandlesAndNodesNeverMeet)
{
    World& world = scene().createWorld("Level");
    EngineObject& a = scene().createObject(world, "A");
    EngineObject& b = scene().createObject(world, "B");
    EngineObject& c = scene().createObject(world, "C");
    Zendel::zdiSceneNode node = scene().addSceneNode(b, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(world.objects(), (std::vector<Zendel::zdiEngineId>{a.getId(), b.getId(), c.getId()}));

    for (EngineObject* o : {&a, &b, &c})
    {
        EXPECT_EQ(scene().getObjectLink(o->getHandle()), o);
        EXPECT_EQ(scene().getObjectLink(o->getId()), nullptr) << "an id must not resolve as a handle";
        EXPECT_EQ(scene().object(o->getHandle()), nullptr) << "a handle must not resolve as an id";
    }
    EXPECT_EQ(scene().getObjectLink(node), nullptr);
    EXPECT_EQ(scene().getWorldObject(world.getHandle()), &world);
    // A live handle is not enough for the world lookup: this one belongs to an object and must not
    // be taken for a world.
    EXPECT_EQ(scene().getWorldObject(a.getHandle()), nullptr);

    scene().setCurrentWorld(&world);
    EXPECT_EQ(host.getCurrentWorld(), &world);
}

// An object is found by its id and its handle until it is destroyed, and
// its model instance by its handle until the instance is; numbers never
// given out, or given to something else, find nothing.
TEST_F(SceneTest, ObjectsAndModelInstancesResolveUntilDestroyed)
{
    World& world = scene().createWorld("Level");
    EngineObject& kept = scene().createObject(world, "Kept");
    EngineObject& doomed = scene().createObject(world, "Doomed");
    // Copied out now because the reference to the object must not be read once the object is
    // destroyed.
    const Zendel::zdiEngineId doomedId = doomed.getId();
    const Zendel::zdiHandle doomedHandle = doomed.getHandle();
    const size_t objects = scene().objectCount();
    const Zendel::zdiHandle instance = scene().createModelInstance(kept.getHandle(), "orc.mdl", "orc");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(scene().getModelInstance(kept.getHandle()), instance);
    EXPECT_EQ(scene().getModelInstance(doomedHandle), 0u);

    scene().destroyObject(doomedId);
    EXPECT_EQ(scene().objectCount(), objects - 1);
    // Four ways to be unknown: an id that was valid a moment ago, zero, a number well past the
    // last object, and the largest 32-bit value. The last two would catch a lookup that indexes a
    // table without a range check.
    for (const Zendel::zdiEngineId unknown : {doomedId, 0u, doomedId + 1000u, 0xFFFFFFFFu})
        EXPECT_EQ(scene().object(unknown), nullptr) << unknown;
    // The world's handle is live here, yet it names a world and so must not resolve to an object.
    for (const Zendel::zdiHandle unknown : {doomedHandle, 0u, world.getHandle(), doomedHandle + 1000u, 0xFFFFFFFFu})
        EXPECT_EQ(scene().objectByHandle(unknown), nullptr) << unknown;
    EXPECT_EQ(scene().object(kept.getId()), &kept);
    EXPECT_EQ(scene().objectByHandle(kept.getHandle()), &kept);

    scene().destroyModelInstance(instance);
    // The object itself still exists; the lookup by its handle has to forget the instance and go
    // back to 0.
    EXPECT_EQ(scene().getModelInstance(kept.getHandle()), 0u);
}

// A bone is found by name among its own object's bones only, the first made
// when two share a name; an object's bones go with it and leave the others'.
// Effects come and go many times a frame in a fight: the scene keeps every
// live effect's record and the latest destroyed ones, and its record of
// destroy requests the latest ids, so a long session does not grow them
// without end.
TEST_F(SceneTest, EffectRecordsKeepTheLiveAndTheLatestDestroyedOnes)
{
    World& world = scene().createWorld("Level");
    EngineObject& owner = scene().createObject(world, "Owner");
    const Zendel::zdiHandle light = scene().createNode(owner.getHandle(), "light", "Light");
    ASSERT_NE(light, 0u);
    const size_t kept = Scene::kDestroyedEffectsKept;
    std::vector<Zendel::zdiHandle> sparks;
    Zendel::zdiEngineId lastId = 0;
    // Three times the kept number plus five is enough destroys to force old records out more than
    // once, so the size bound inside the loop is tested while trimming goes on and not just at its
    // end.
    for (size_t i = 0; i < 3 * kept + 5; ++i)
    {
        const Zendel::zdiHandle spark = scene().createNode(owner.getHandle(), "spark", "Spark");
        ASSERT_NE(spark, 0u);
        sparks.push_back(spark);
        // createNode returns a handle while destroyObject takes an id, so the id is read from the
        // effect's record while the effect is still live.
        lastId = scene().effectObject(spark)->id;
        scene().destroyObject(lastId);
        // The bound allows the one live light plus up to 2 * kept destroyed records. That leaves
        // room for dropping old records in batches instead of one on each destroy.
        ASSERT_LE(scene().effectObjects().size(), 2 * kept + 1) << i;
    }
    // The live one is found and still answers its calls.
    const EffectObject* record = scene().effectObject(light);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->destroyed);
    EXPECT_EQ(record->name, "light");
    scene().setLightEnabled(light, true);
    EXPECT_TRUE(scene().effectObject(light)->lightEnabled);
    // Compares addresses: the list of live effects must hold the very record the lookup returned,
    // and no spark beside it.
    EXPECT_EQ(scene().liveEffectObjects(EffectObject::Kind::Node), std::vector<const EffectObject*>{record});
    // The latest destroyed ones read as destroyed, the oldest are gone.
    for (size_t i = sparks.size() - kept; i < sparks.size(); ++i)
    {
        // With 3 * kept + 5 sparks, this covers the indices from 2 * kept + 5 to the last one.
        // These records must still be present after every trim.
        const EffectObject* spark = scene().effectObject(sparks[i]);
        ASSERT_NE(spark, nullptr) << i;
        EXPECT_TRUE(spark->destroyed) << i;
    }
    EXPECT_EQ(scene().effectObject(sparks.front()), nullptr);
    EXPECT_TRUE(scene().effectFaults().empty());
    EXPECT_LE(scene().destroyRequests().size(), 2 * Scene::kCallRecordLimit);
    // This lower bound can hold only if at least kCallRecordLimit destroys were requested. If
    // either constant changes, 3 * kept + 5 must not drop below that limit.
    EXPECT_GE(scene().destroyRequests().size(), Scene::kCallRecordLimit);
    EXPECT_EQ(scene().destroyRequests().back(), lastId);
}

TEST_F(SceneTest, BonesAreFoundAmongTheirObjectsOwnAndGoWithIt)
{
    World& world = scene().createWorld("Level");
    EngineObject& doomed = scene().createObject(world, "Doomed");
    EngineObject& other = scene().createObject(world, "Other");
    EngineObject& bare = scene().createObject(world, "Bare");
    // Gives this object a node without any bone, so that a bone search meeting an ordinary node is
    // covered too.
    scene().addSceneNode(bare, {0, 0, 0}, {1, 1, 1});
    const Zendel::zdiSceneNode hand = scene().addBone(doomed, "hand", {1, 0, 0});
    const Zendel::zdiSceneNode otherHand = scene().addBone(other, "hand", {2, 0, 0});
    const Zendel::zdiSceneNode back = scene().addBone(doomed, "back", {0, 0, -1});
    // Shares its name with the first bone of the same object. The search by name never yields this
    // one, yet it must exist, and later be removed, like the others.
    const Zendel::zdiSceneNode secondHand = scene().addBone(doomed, "hand", {3, 0, 0});
    ASSERT_NE(secondHand, 0u);

    // Each row pairs an object and a name with the expected node. \"hand\" on the doomed object
    // must give the first bone made, not the second; \"Hand\" shows that case matters; an empty or
    // null name finds nothing; and a bone of one object is not found through another.
    const struct
    {
        EngineObject* object;
        const char* name;
        Zendel::zdiSceneNode found;
    } cases[] = {
        {&doomed, "hand", hand}, {&other, "hand", otherHand}, {&doomed, "back", back},
        {&other, "back", 0},     {&doomed, "Hand", 0},        {&doomed, "", 0},
        {&doomed, nullptr, 0},   {&bare, "hand", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scene().findBone(c.object->getHandle(), c.name), c.found)
            << c.object->name() << " " << (c.name ? c.name : "(null)");
    // A world's handle is no object, so the search has no bones to look through and returns 0.
    EXPECT_EQ(scene().findBone(world.getHandle(), "hand"), 0u);

    const Zendel::zdiHandle doomedHandle = doomed.getHandle();
    scene().destroyObject(doomed.getId());
    EXPECT_EQ(scene().findBone(doomedHandle, "hand"), 0u);
    // setNodeOffset returns false for a node that is gone, which makes it an existence test by
    // node number. It reaches the second \"hand\" as well, which the search by name could not
    // show.
    for (const Zendel::zdiSceneNode gone : {hand, back, secondHand})
        EXPECT_FALSE(scene().setNodeOffset(gone, {0, 0, 0})) << gone;
    // The same offset the bone was made with, so a successful call proves that the node exists
    // without moving it.
    EXPECT_TRUE(scene().setNodeOffset(otherHand, {2, 0, 0}));
    EXPECT_EQ(scene().findBone(other.getHandle(), "hand"), otherHand);
}

// An instance's look-at sites take their angles by index (every site of
// that index, none for an unknown one) and keep their bone names and
// weights; a copy of the sites keeps its names after the instance is gone.
TEST_F(SceneTest, LookAtSitesTakeAnglesByIndexAndCopiesKeepTheirBones)
{
    World& world = scene().createWorld("Level");
    EngineObject& actor = scene().createObject(world, "Actor");
    EngineObject& other = scene().createObject(world, "Other");
    const Zendel::zdiHandle instance = scene().createModelInstance(actor.getHandle(), "orc.mdl", "orc");
    const Zendel::zdiHandle second = scene().createModelInstance(other.getHandle(), "orc.mdl", "orc");
    struct Added
    {
        const char* bone;
        int32_t index;
        float weight;
    };
    // Index 2 appears twice with different weights, so a single angle call has to reach two sites.
    // The null bone name must be stored as an empty string.
    const Added added[] = {{"Neck", 1, 0.5f}, {"Head", 2, 1.0f}, {nullptr, 3, 0.25f}, {"Head", 2, 0.75f}};
    for (const Added& site : added)
        scene().addLookAtSite(instance, site.bone, site.index, site.weight);
    scene().addLookAtSite(second, "Head", 1, 1.0f);
    scene().setLookAtSiteAngles(instance, 2, 0.1f, 0.2f, 0.3f, 0.4f);
    // No site has index 7. The value 9 occurs nowhere else, so it would show in the checks below
    // if the call reached a site by mistake.
    scene().setLookAtSiteAngles(instance, 7, 9.0f, 9.0f, 9.0f, 9.0f);

    const ModelInstance* model = scene().modelInstance(instance);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->sites.size(), 4u);
    // Weights lie in an array of their own, in the order of the sites. Adding and clearing must
    // change both together, or a weight would end up belonging to another site.
    EXPECT_EQ(model->siteWeights, (std::vector<float>{0.5f, 1.0f, 0.25f, 0.75f}));
    for (size_t i = 0; i < 4; ++i)
    {
        const LookAtSite& site = model->sites[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(site.bone, added[i].bone ? added[i].bone : "");
        EXPECT_EQ(site.index, added[i].index);
        // Sites at positions 1 and 3 carry index 2 and expect exactly one update with the given
        // angles; the other two expect none and angles of 0.
        const bool turned = site.index == 2;
        EXPECT_EQ(site.updates, turned ? 1 : 0);
        EXPECT_EQ(site.yaw, turned ? 0.1f : 0.0f);
        EXPECT_EQ(site.parentPitch, turned ? 0.4f : 0.0f);
    }
    // Both instances come from the same model file, so this also shows that sites belong to the
    // instance and not to the model.
    EXPECT_STREQ(scene().modelInstance(second)->sites[0].bone.c_str(), "Head");

    // Taken before the clear and read after both instances are destroyed. This works only if a
    // site owns its bone name; a pointer into the instance's storage would be left dangling.
    const std::vector<LookAtSite> copy(model->sites.begin(), model->sites.end());
    scene().clearLookAtSites(instance);
    EXPECT_TRUE(model->sites.empty());
    EXPECT_TRUE(model->siteWeights.empty());
    // From here on the model pointer must not be used, since it points to the instance being
    // destroyed.
    scene().destroyModelInstance(instance);
    scene().destroyModelInstance(second);
    EXPECT_EQ(copy[0].bone, "Neck");
    EXPECT_EQ(copy[3].bone, "Head");
    EXPECT_EQ(copy[3].parentYaw, 0.3f);
}

// The scene's table of bound game objects by id answers what the object
// itself holds, through binds, changes, unbinds and the object's end.
TEST_F(SceneTest, TheBoundGameObjectByIdFollowsTheObject)
{
    World& world = scene().createWorld("Level");
    EngineObject& a = scene().createObject(world, "A");
    EngineObject& b = scene().createObject(world, "B");
    const Zendel::zdiEngineId bId = b.getId();
    // Supplies two distinct addresses to bind. They are ints cast to game object pointers, so code
    // on the bind, rebind or destroy path must not read through them; the test compares the
    // pointers and nothing more.
    int games[2] = {};
    auto* first = reinterpret_cast<ZendelGame::gcoGameObject*>(&games[0]);
    auto* second = reinterpret_cast<ZendelGame::gcoGameObject*>(&games[1]);
    auto check = [&](const char* what)
    {
        SCOPED_TRACE(what);
        // The second object is looked up by id on each check instead of through its reference.
        // After the destroy the lookup gives null and the row is skipped, where the reference
        // would be dangling.
        for (EngineObject* o : {&a, scene().object(bId)})
            if (o)
            {
                EXPECT_EQ(scene().gameObjectOf(o->getId()), o->getGameObject());
            }
    };
    check("none bound");
    a.setGameObject(first);
    b.setGameObject(second);
    check("both bound");
    EXPECT_EQ(scene().gameObjectOf(bId), second);
    // For a moment both objects are bound to the same game object. Unbinding the first one next
    // must clear its own entry alone; a table cleaned by game object instead of by object id would
    // lose this entry too.
    b.setGameObject(first);
    a.setGameObject(nullptr);
    check("rebound and unbound");
    scene().destroyObject(bId);
    EXPECT_EQ(scene().gameObjectOf(bId), nullptr) << "gone with its object";
    for (const Zendel::zdiEngineId unknown : {0u, bId + 1000u, 0xFFFFFFFFu})
        EXPECT_EQ(scene().gameObjectOf(unknown), nullptr) << unknown;
    check("after the destroy");
}

TEST_F(SceneTest, AWalkOverAWorldMeetsEachObjectOnceWhileObjectsComeAndGo)
{
    World& world = scene().createWorld("Level");
    World& other = scene().createWorld("Other");
    for (const char* name : {"A", "B", "C", "D", "E"})
        scene().createObject(world, name);
    scene().createObject(other, "X");
    scene().createObject(other, "Y");

    // Two walks interleaved, in two worlds; during the first, the object after
    // the current one is destroyed and a new one is made at the end.
    std::string walked, otherWalked;
    // This second walk advances one step for each step of the first. A position remembered by the
    // scene for only one walk at a time would be disturbed by the interleaving.
    Zendel::zdiEngineObject* inOther = scene().firstWorldObject(&other);
    for (Zendel::zdiEngineObject* o = scene().firstWorldObject(&world); o; o = scene().nextWorldObject(&world, o))
    {
        walked += o->getName();
        if (inOther)
        {
            otherWalked += inOther->getName();
            inOther = scene().nextWorldObject(&other, inOther);
        }
        // True once, when the walk stands on B. Destroying C and adding F here means the next step
        // must be worked out from the current list: a successor fetched ahead would be the
        // destroyed C, and an end fixed at the start would miss F.
        if (walked == "AB")
        {
            scene().destroyObject(scene().findObjectByName(&world, "C")->getId());
            scene().createObject(world, "F");
        }
    }
    EXPECT_EQ(walked, "ABDEF");
    EXPECT_EQ(otherWalked, "XY");

    // A walk restarted midway, and a step from an object of another world.
    Zendel::zdiEngineObject* d = scene().findObjectByName(&world, "D");
    // No walk leads up to this step: any object of the world is a valid place to go on from.
    EXPECT_EQ(std::string(scene().nextWorldObject(&world, d)->getName()), "E");
    EXPECT_EQ(std::string(scene().nextWorldObject(&world, scene().firstWorldObject(&world))->getName()), "B");
    // X has a successor in its own world, but the step asks for the successor in the first world,
    // where X does not stand, so the answer is null.
    EXPECT_EQ(scene().nextWorldObject(&world, scene().firstWorldObject(&other)), nullptr);
}

TEST_F(SceneTest, NamesResolveAsPathsBelowAnObjectThenAcrossItsWorld)
{
    World& world = scene().createWorld("Level");
    World& other = scene().createWorld("Other");
    // Builds the chain Hero, Body, Hand, with Door beside it in the same world. A path from Hero
    // therefore has to name Body before Hand.
    EngineObject& hero = scene().createObject(world, "Hero");
    EngineObject& body = scene().createObject(world, "Body", &hero);
    EngineObject& hand = scene().createObject(world, "Hand", &body);
    EngineObject& door = scene().createObject(world, "Door");
    scene().createObject(other, "Elsewhere");

    EXPECT_EQ(scene().findObjectByPath(hero.getHandle(), "Body/Hand"), hand.getId());
    EXPECT_EQ(scene().findObjectByPath(hero.getHandle(), "Body\\Hand"), hand.getId());
    EXPECT_EQ(scene().findObjectByPath(hero.getHandle(), "Hand"), 0u) << "only direct paths below";
    EXPECT_EQ(scene().findObjectByPath(hero.getHandle(), "Door"), 0u);
    EXPECT_EQ(scene().findObjectByPath(0, "Body"), 0u);
    EXPECT_EQ(scene().findObjectByPath(hero.getHandle(), nullptr), 0u);

    // This lookup returns a handle where findObjectByPath returns an id, and it searches more
    // widely. Body is found below Hero; Door is not below Hero and is found by name across the
    // world.
    EXPECT_EQ(scene().getHandleObject(hero.getHandle(), "Body"), body.getHandle());
    EXPECT_EQ(scene().getHandleObject(hero.getHandle(), "Door"), door.getHandle());
    EXPECT_EQ(scene().getHandleObject(world.getHandle(), "Door"), door.getHandle());
    // The wider search stops at the border of the starting object's world, even though an object
    // of this name exists in the other one.
    EXPECT_EQ(scene().getHandleObject(hero.getHandle(), "Elsewhere"), 0u);
    EXPECT_EQ(scene().getHandleObject(hero.getHandle(), ""), 0u);
}

TEST_F(SceneTest, ComponentObjectsAttachOnceInOrderAndWalkFromFirstToNext)
{
    World& world = scene().createWorld("Level");
    World& other = scene().createWorld("Other");
    EngineObject& actor = scene().createObject(world, "Actor");
    EngineObject& c1 = scene().createObject(world, "C1", &actor);
    EngineObject& c2 = scene().createObject(world, "C2", &actor);
    EngineObject& plain = scene().createObject(world, "Plain");
    EngineObject& foreign = scene().createObject(other, "Foreign");
    scene().makeComponent(c1);
    scene().makeComponent(c2);
    // The object of the other world gets a component record as well, so its refusal below can come
    // only from its world and not from a missing record.
    scene().makeComponent(foreign);

    EXPECT_EQ(actor.firstComponent(), 0u);
    // Attached in the reverse of creation order, so the walk below shows that components follow
    // the order of attaching.
    EXPECT_TRUE(actor.attachComponent(c2.getId()));
    EXPECT_TRUE(actor.attachComponent(c1.getId()));
    EXPECT_TRUE(actor.attachComponent(c1.getId())) << "attaching again changes nothing";
    EXPECT_FALSE(actor.attachComponent(plain.getId())) << "no component record";
    EXPECT_FALSE(actor.attachComponent(foreign.getId())) << "another world";
    EXPECT_FALSE(actor.attachComponent(actor.getId()));
    EXPECT_FALSE(plain.attachComponent(c1.getId())) << "already attached elsewhere";

    EXPECT_EQ(actor.firstComponent(), c2.getId());
    EXPECT_EQ(actor.nextComponent(c2.getId()), c1.getId());
    // The end of the list after C1 also proves that attaching it twice made no second entry.
    EXPECT_EQ(actor.nextComponent(c1.getId()), 0u);
    EXPECT_EQ(actor.nextComponent(plain.getId()), 0u);
    EXPECT_EQ(scene().getComponentList(c1.getId()), c1.componentRecord());
    EXPECT_EQ(scene().getComponentList(plain.getId()), nullptr);
    EXPECT_STREQ(c1.componentRecord()->getName(), "C1");
    EXPECT_EQ(c1.componentRecord()->getWorld(), &world);

    actor.detachComponent(c2.getId());
    // With the first component gone, the next in line becomes the first.
    EXPECT_EQ(actor.firstComponent(), c1.getId());
    EXPECT_EQ(c2.attachedTo(), nullptr);
    // C2 is free again, has a record and is in the right world, so the refusal that follows is due
    // to this switch alone.
    actor.setRefuseAttach(true);
    EXPECT_FALSE(actor.attachComponent(c2.getId()));
}

// An object hung on another with attachObject becomes its child, follows
// its moves (and those of what it hangs on) and goes with it; an unknown
// object, one of another world, the object itself or one it hangs on is
// refused.
TEST_F(SceneTest, AttachedObjectsFollowTheirParentsMovesAndGoWithIt)
{
    World& world = scene().createWorld("Level");
    World& other = scene().createWorld("Other");
    EngineObject& carrier = scene().createObject(world, "carrier");
    EngineObject& volume = scene().createObject(world, "volume");
    EngineObject& marker = scene().createObject(world, "marker");
    EngineObject& elsewhere = scene().createObject(other, "elsewhere");
    // The position is set before attaching and must survive it: being hung on the carrier does not
    // move the object, and only later moves of the carrier are passed on.
    const float start[3] = {5.0f, 0.0f, 1.0f};
    volume.setPosition(start);
    ASSERT_TRUE(carrier.attachObject(volume.getHandle()));
    ASSERT_TRUE(volume.attachObject(marker.getHandle()));
    EXPECT_TRUE(carrier.attachObject(volume.getHandle())) << "again: recorded once";
    EXPECT_EQ(carrier.attachedObjects(), std::vector<Zendel::zdiEngineId>{volume.getId()});
    EXPECT_EQ(volume.parent(), &carrier);

    struct Refused
    {
        EngineObject* on;
        Zendel::zdiHandle object;
    };
    // The rows are an unknown handle, an object of another world, the carrier itself, an object
    // two links up and one a single link up. Accepting any of the last three would close a loop,
    // and passing on a move or a destroy would then have no end.
    const Refused refused[] = {{&carrier, 0x7fffffffu},
                               {&carrier, elsewhere.getHandle()},
                               {&carrier, carrier.getHandle()},
                               {&marker, carrier.getHandle()},
                               {&marker, volume.getHandle()}};
    for (const Refused& row : refused)
        EXPECT_FALSE(row.on->attachObject(row.object)) << row.on->name();

    // Followers move by the same amount as the carrier. The volume goes from x = 5 to 5 + 100 =
    // 105 and from y = 0 to 10; the marker, two links down, goes from x = 0 to 100.
    const float moved[3] = {100.0f, 10.0f, 0.0f};
    carrier.setPosition(moved);
    EXPECT_EQ(volume.getPosition()[0], 105.0f);
    EXPECT_EQ(volume.getPosition()[1], 10.0f);
    EXPECT_EQ(marker.getPosition()[0], 100.0f) << "what hangs on an attached object follows too";
    float matrix[16];
    carrier.getTransform(matrix);
    // Element 12 holds the x position. Setting it to 0 moves the carrier back by 100, and the
    // volume must follow from 105 to 5, so setTransform has to pass moves on just as setPosition
    // does.
    matrix[12] = 0.0f;
    carrier.setTransform(matrix);
    EXPECT_EQ(volume.getPosition()[0], 5.0f);

    scene().destroyObject(carrier.getId());
    EXPECT_EQ(scene().find(world, "volume"), nullptr);
    EXPECT_EQ(scene().find(world, "marker"), nullptr);
    scene().destroyWorld(other);
    scene().destroyWorld(world);
}

TEST_F(SceneTest, DestroyTakesChildrenAndComponentsAndTellsTheHookWhileAllStillExist)
{
    World& world = scene().createWorld("Level");
    EngineObject& actor = scene().createObject(world, "Actor");
    EngineObject& comp = scene().createObject(world, "Comp", &actor);
    EngineObject& loose = scene().createObject(world, "Loose");
    EngineObject& other = scene().createObject(world, "Other");
    scene().makeComponent(loose);
    // This object is a component of the actor without being its child, whereas Comp is a child
    // that was never made a component. The destroy has to follow both kinds of link.
    ASSERT_TRUE(actor.attachComponent(loose.getId()));
    scene().addSceneNode(actor, {0, 0, 0}, {1, 1, 1});
    Zendel::zdiEngineId ids[] = {actor.getId(), comp.getId(), loose.getId()};
    Zendel::zdiSceneNode node = actor.getSceneNode();

    std::vector<std::string> told;
    // Runs once for each object about to go. Since it finds all three ids on each call, the hook
    // must have been told of the whole group before the first object is removed.
    scene().setDestroyHook(
        [&](EngineObject& o)
        {
            told.push_back(o.name());
            for (Zendel::zdiEngineId id : ids)
                EXPECT_NE(scene().object(id), nullptr);
        });
    scene().destroyObject(actor.getId());
    // The order is fixed: the object itself, then its attached components, then its children.
    EXPECT_EQ(told, (std::vector<std::string>{"Actor", "Loose", "Comp"}));
    for (Zendel::zdiEngineId id : ids)
        EXPECT_EQ(scene().object(id), nullptr);
    EXPECT_EQ(scene().node(node), nullptr);
    EXPECT_EQ(world.objects(), std::vector<Zendel::zdiEngineId>{other.getId()});
    // Requests are counted per call, not per object removed: the first call took three objects and
    // counts once, and this one finds nothing and still counts, giving 2.
    scene().destroyObject(ids[0]); // unknown now: recorded, nothing else
    EXPECT_EQ(scene().destroyRequests().size(), 2u);

    // Replaces the first hook, which expects the three destroyed ids to resolve and would fail
    // when the world's last object is taken.
    scene().setDestroyHook([&](EngineObject& o) { told.push_back(o.name()); });
    // Makes the world current so that its destruction has a current world to reset; otherwise the
    // null check below would prove nothing.
    scene().setCurrentWorld(&world);
    scene().destroyWorld(world);
    EXPECT_EQ(told.back(), "Other");
    EXPECT_EQ(host.getCurrentWorld(), nullptr);
    EXPECT_EQ(scene().objectCount(), 0u);
}

// An overlap list handed out keeps its length until the next query; the
// entries of an object destroyed meanwhile read as null, and the next query
// leaves the object out.
TEST_F(SceneTest, OverlapListNullsTheEntriesOfADestroyedObject)
{
    World& world = scene().createWorld("Level");
    EngineObject& carrier = scene().createObject(world, "Carrier");
    EngineObject& a = scene().createObject(world, "A");
    EngineObject& b = scene().createObject(world, "B");
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* volume = nullptr;
    ASSERT_TRUE(scene().createTriggerShape(&id, carrier.getHandle(), &volume));
    // Sets the overlaps by hand, with no shapes involved. Listing one object twice makes sure the
    // destroy clears all of its entries and not just the first.
    static_cast<TriggerVolume*>(volume)->setOverlaps({a.getId(), b.getId(), a.getId()});

    const Zendel::zdiEngineObjectArray* list = volume->getOverlaps();
    ASSERT_EQ(list->count, 3u);
    scene().destroyObject(a.getId());
    // The list pointer from before the destroy is still read here, so its storage must stay in
    // place and keep its length. A caller looping over it by index meets null instead of a dead
    // object.
    EXPECT_EQ(list->count, 3u);
    EXPECT_EQ(list->items[0], nullptr);
    EXPECT_EQ(list->items[1], static_cast<Zendel::zdiEngineObject*>(&b));
    EXPECT_EQ(list->items[2], nullptr);

    // Both null entries are dropped at the new query, taking the count from 3 to 1. From here the
    // earlier contents of the list no longer count.
    list = volume->getOverlaps();
    ASSERT_EQ(list->count, 1u);
    EXPECT_EQ(list->items[0], static_cast<Zendel::zdiEngineObject*>(&b));
}

// A volume in detection mode 2 meets another only once the other's centre
// stands within its shape; by default touching shapes are enough. The mode
// holds whichever of the two volumes polls.
// The world matrix follows every change of the angles, whichever call made
// it, bit for bit as composed from the angles (a -0 angle included).
TEST_F(SceneTest, WorldMatrixFollowsEveryChangeOfTheAngles)
{
    World& world = scene().createWorld("Level");
    EngineObject& o = scene().createObject(world, "O");
    EngineObject& source = scene().createObject(world, "Source");
    // Set on a separate object so that its finished matrix can serve as input for the
    // whole-transform change below.
    const float sourceAngles[3] = {5, 60, -45};
    source.setRotation(sourceAngles);
    float sourceMatrix[16];
    source.getWorldMatrix(sourceMatrix);
    const float position[3] = {4, -5, 6}, scale[3] = {1, 3, 1};
    o.setPosition(position);
    o.setScale(scale);

    // The changes run in turn on the same object, each starting from the angles the last one left.
    // An outdated stored matrix would therefore show up at the next row.
    const struct
    {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"turned",
         [&] {
             // The temporary array lives until the end of the full expression, so the pointer is
             // valid during the call. setRotation must not hold on to it.
             o.setRotation(std::array<float, 3>{0, 0, 90}.data());
         }},
        {"turned back the other way",
         [&] {
             o.setRotation(std::array<float, 3>{0, 0, -90}.data());
         }},
        {"to zero",
         [&] {
             o.setRotation(std::array<float, 3>{0, 0, 0}.data());
         }},
        {"to a negative zero",
         [&] {
             // -0.0f == 0.0f is true, so code that looks for changed angles with == would take
             // this for no change and keep the old matrix. The bitwise comparison below can see
             // the difference in sign.
             o.setRotation(std::array<float, 3>{-0.0f, 0, 0}.data());
         }},
        {"a whole transform", [&] { o.setTransform(sourceMatrix); }},
    };
    for (const auto& c : changes)
    {
        c.change();
        float m[16];
        o.getWorldMatrix(m);
        // The expected matrix is composed afresh from the position, angles and scale the object
        // reports, so it cannot share an outdated result with the object.
        const ZendelHost::Matrix expected = ZendelHost::composeTransform(
            {o.getPosition()[0], o.getPosition()[1], o.getPosition()[2]}, o.rotationDegrees(),
            [&]
            {
                // getScale fills a buffer, while composeTransform takes the scale as a value; the
                // lambda joins the two inside the argument list.
                std::array<float, 3> s{};
                o.getScale(s.data());
                return s;
            }());
        // Compares bits, not values: 0 and -0 count as different, and no rounding tolerance hides
        // a second way of composing the matrix.
        EXPECT_EQ(std::memcmp(m, expected.data(), sizeof(m)), 0) << c.what;
    }
}

TEST_F(SceneTest, DetectionModeTwoWantsTheOtherVolumesCentreInside)
{
    World& world = scene().createWorld("Level");
    EngineObject& zone = scene().createObject(world, "Zone");
    EngineObject& walker = scene().createObject(world, "Walker");
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* zoneVolume = nullptr;
    Zendel::zdiTriggerVolume* walkerVolume = nullptr;
    ASSERT_TRUE(scene().createTriggerShape(&id, zone.getHandle(), &zoneVolume));
    ASSERT_TRUE(scene().createTriggerShape(&id, walker.getHandle(), &walkerVolume));
    // Radii of 100 and 50 make the shapes touch up to a distance of 150, while the walker's centre
    // is inside the zone only up to 100. The rows below choose distances on either side of these
    // two limits.
    zoneVolume->setSphere(100.0f);
    walkerVolume->setSphere(50.0f);
    for (Zendel::zdiTriggerVolume* volume : {zoneVolume, walkerVolume})
    {
        // A poll reports another volume only if that volume's flags share a bit with the poller's
        // mask. Giving both volumes bit 1 lets each one find the other.
        volume->setFlags(1);
        volume->setFilterMask(1);
    }
    const auto reports = [](Zendel::zdiTriggerVolume* polling, EngineObject& other)
    {
        const Zendel::zdiEngineObjectArray* list = polling->getOverlaps();
        return list->count == 1 && list->items[0] == static_cast<Zendel::zdiEngineObject*>(&other);
    };
    // At 140 the shapes touch (140 < 150) but the centre is outside (140 > 100), so only the mode
    // decides. At 90 the centre is inside, and at 160 not even the shapes touch.
    const struct
    {
        float x;
        uint32_t mode;
        bool inside;
    } cases[] = {
        {140.0f, Zendel::zdiTriggerVolume::kDetectShapes, true},
        {140.0f, Zendel::zdiTriggerVolume::kDetectCentre, false},
        {90.0f, Zendel::zdiTriggerVolume::kDetectCentre, true},
        {160.0f, Zendel::zdiTriggerVolume::kDetectShapes, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << " mode " << c.mode);
        zoneVolume->setDetectionMode(c.mode);
        const float at[3] = {c.x, 0.0f, 0.0f};
        walker.setPosition(at);
        // Only the zone has its mode set, yet the walker's poll must agree. At 90 the zone's
        // centre is outside the walker's radius of 50, so the test that counts is still the
        // walker's centre within the zone, whichever side polls.
        EXPECT_EQ(reports(walkerVolume, zone), c.inside);
        EXPECT_EQ(reports(zoneVolume, walker), c.inside);
    }
}

// The engine keeps a trigger node's colour and display switch; sub-object
// nodes meet a node by their bounds where their objects stand.
// A poll answers what a walk over every volume of the world testing each
// with `meets` answers, in the same order, while the volumes move, turn,
// change shape, switches and flags, and their carriers' links change or go.
TEST_F(SceneTest, OverlapsMatchAFullWalkOverMovingVolumes)
{
    World& world = scene().createWorld("Level");
    std::vector<EngineObject*> carriers;
    std::vector<TriggerVolume*> volumes;
    const auto addVolume = [&](EngineObject& on)
    {
        Zendel::zdiEngineId id = 0;
        Zendel::zdiTriggerVolume* volume = nullptr;
        EXPECT_TRUE(scene().createTriggerShape(&id, on.getHandle(), &volume));
        volumes.push_back(static_cast<TriggerVolume*>(volume));
        // The size already includes the new volume. The fourth one gets flag 1 << (4 % 3) = 2 and
        // mask 1, so at first it can find only volumes with flag 1, which are the third and the
        // sixth. The mix of flags and masks makes finding one-sided for some pairs.
        volume->setFlags(1u << (volumes.size() % 3));
        volume->setFilterMask(volumes.size() % 4 == 0 ? 1u : 7u);
        return static_cast<TriggerVolume*>(volume);
    };
    for (int i = 0; i < 7; ++i)
    {
        carriers.push_back(&scene().createObject(world, "C" + std::to_string(i)));
        addVolume(*carriers.back());
    }
    const float boxMin[4] = {-1.0f, -0.5f, 0.0f, 0.0f}, boxMax[4] = {2.0f, 0.5f, 1.5f, 0.0f};
    const float offset[3] = {0.75f, -0.5f, 0.25f};
    // Gives the volumes different shapes, offsets and modes so that the polls compare many kinds
    // of pairs. The indices match the carriers at this point.
    volumes[0]->setSphere(1.5f);
    volumes[1]->setBox(boxMin, boxMax);
    volumes[2]->setCylinder(0.8f, 2.0f, -1.0f);
    volumes[3]->setCapsule(0.5f, -1.0f, 1.0f);
    volumes[3]->setLocalPosition(offset);
    volumes[4]->setSphere(2.0f);
    volumes[4]->setDetectionMode(Zendel::zdiTriggerVolume::kDetectCentre);
    volumes[5]->setBox(boxMin, boxMax);
    volumes[5]->setLocalPosition(offset);
    // volumes[6] keeps no shape: the point of its carrier.
    // A volume on a component object stands on the object it is attached to.
    EngineObject& part = scene().createObject(world, "Part");
    scene().makeComponent(part);
    ASSERT_TRUE(carriers[2]->attachComponent(part.getId()));
    addVolume(part)->setSphere(1.0f);

    // The reference answer: it tests every trigger object of the world in list order. The order
    // matters, since the comparison below is between whole vectors.
    const auto fullWalk = [&](TriggerVolume& polling)
    {
        std::vector<Zendel::zdiEngineObject*> found;
        // A volume that is switched off, invalid or has an empty mask finds nothing, whatever is
        // near it.
        if (!polling.isEnabled() || !polling.isValid() || polling.filterMask() == 0)
            return found;
        for (EngineObject* o : world.triggerObjects())
        {
            TriggerVolume& other = *o->triggerVolume();
            EngineObject* on = other.carrier();
            // The filter looks at the other volume's flags against the poller's mask, not the
            // reverse. Volumes on the poller's own carrier are left out, and a carrier with
            // several volumes is reported once, at the place of its first match.
            if (&other == &polling || !other.isEnabled() || !other.isValid() ||
                (other.flags() & polling.filterMask()) == 0 || on == polling.carrier() ||
                std::find(found.begin(), found.end(), on) != found.end() || !polling.meets(other))
                continue;
            found.push_back(on);
        }
        return found;
    };
    // One change is applied before each round of 12 frames, and they add up. The first is empty,
    // so the starting setup gets a round of its own.
    const std::function<void()> changes[] = {
        [] {},
        [&] { volumes[1]->setEnabled(false); },
        [&] { volumes[0]->setCapsule(0.25f, 0.0f, 4.0f); },
        [&] { volumes[6]->setFlags(6); },
        [&] { carriers[2]->detachComponent(part.getId()); },
        [&] { carriers[5]->attachComponent(part.getId()); },
        [&] { volumes[1]->setEnabled(true); },
        [&] { volumes[3]->invalidate(); },
        [&] { volumes[2]->setSphere(3.0f); },
        [&]
        {
            // Its volume goes with it.
            scene().destroyObject(carriers[4]->getId());
            // Both vectors hold plain pointers, which now dangle and must go before the frame loop
            // visits them. Later entries move down by one, so a change added after this one has to
            // count from the new indices. The part was hung on carriers[5] earlier; were it on the
            // destroyed carrier, it would have gone too and its reference would be dead.
            carriers.erase(carriers.begin() + 4);
            volumes.erase(volumes.begin() + 4);
        },
        [&] { addVolume(*carriers[0])->setCylinder(1.0f, -0.5f, 0.5f); },
    };
    // Count the pairs found and not found over the whole run, so that a comparison of mostly empty
    // lists cannot pass unnoticed.
    int met = 0, missed = 0;
    for (size_t step = 0; step < std::size(changes); ++step)
    {
        changes[step]();
        for (int frame = 0; frame < 12; ++frame)
        {
            // The carriers close in on and pass through one another at
            // different paces, turning as they go.
            for (size_t i = 0; i < carriers.size(); ++i)
            {
                // Time runs on from one step to the next: step 2, frame 3 gives (24 + 3) * 0.37 =
                // 9.99. No round repeats the positions of an earlier one.
                const float t = static_cast<float>(step * 12 + static_cast<size_t>(frame)) * 0.37f;
                const float k = static_cast<float>(i);
                // Heights are spread by index, from -1.5 for the first carrier to 1.5 for the
                // seventh, so pairs differ in height as well as in ground distance.
                const float at[3] = {6.0f * std::sin(t * (0.3f + 0.1f * k) + k), 0.5f * k - 1.5f,
                                     3.0f * std::cos(t * 0.2f + 2.0f * k)};
                const float angles[3] = {10.0f * k, 25.0f * t, 5.0f * k * t};
                carriers[i]->setPosition(at);
                carriers[i]->setRotation(angles);
            }
            // The part counts where it stands only while it hangs on nothing:
            // then it visits the carriers in turn.
            const float* visited = carriers[static_cast<size_t>(frame) % carriers.size()]->getPosition();
            // Half a unit off the visited carrier's position in x and z, close enough for an
            // overlap without the two centres coinciding.
            const float partAt[3] = {visited[0] + 0.5f, visited[1], visited[2] - 0.5f};
            part.setPosition(partAt);
            for (TriggerVolume* volume : volumes)
            {
                // The full walk runs before the poll and asks `meets` for each pair, so the poll
                // is held to the same test and may differ only in how it picks its candidates.
                const std::vector<Zendel::zdiEngineObject*> expected = fullWalk(*volume);
                const Zendel::zdiEngineObjectArray* list = volume->getOverlaps();
                // Copied into a vector at once, because the list handed out is good only until the
                // next query.
                EXPECT_EQ(std::vector<Zendel::zdiEngineObject*>(list->items, list->items + list->count), expected)
                    << "step " << step << " frame " << frame;
                met += static_cast<int>(expected.size());
                // Subtracts the poller itself and the carriers found: with 8 trigger objects and 2
                // found, 8 - 1 - 2 = 5 are counted as missed.
                missed += static_cast<int>(world.triggerObjects().size()) - 1 - static_cast<int>(expected.size());
            }
        }
    }
    // Both answers came up often enough for the comparison to mean something.
    EXPECT_GT(met, 100);
    EXPECT_GT(missed, 100);
}

TEST_F(SceneTest, TriggerNodesKeepTheirColourAndDisplayAndSubObjectNodesMeetByBounds)
{
    World& world = scene().createWorld("Level");
    EngineObject& trigger = scene().createObject(world, "Trigger");
    EngineObject& body = scene().createObject(world, "Body");
    // A new node has no trigger colour and is not shown, so the values checked after the two calls
    // below must come from those calls.
    const Zendel::zdiSceneNode node = trigger.createSceneNode();
    ASSERT_NE(scene().node(node), nullptr);
    EXPECT_TRUE(scene().node(node)->triggerColor.empty());
    EXPECT_FALSE(scene().node(node)->triggerShown);
    scene().setTriggerColor(node, 198, 28, 255, 30);
    scene().enableTrigger(node);
    EXPECT_EQ(scene().node(node)->triggerColor, (std::vector<int>{198, 28, 255, 30}));
    EXPECT_TRUE(scene().node(node)->triggerShown);
    // Unknown nodes are ignored.
    scene().setTriggerColor(node + 1000, 1, 2, 3, 4);
    scene().enableTrigger(node + 1000);

    EXPECT_FALSE(scene().subObjectMeetsNode(body.getHandle(), node)) << "no node yet";
    body.createSceneNode();
    // Scaling the trigger by 100 sets its reach. The results at 100.5 and 101.5 place the limit
    // between them, which fits nodes reaching 1 unit each way before scaling: 100 for the trigger
    // plus 1 for the body.
    const float scale[3] = {100.0f, 100.0f, 100.0f};
    trigger.setScale(scale);
    const float near[3] = {100.5f, 0.0f, 0.0f};
    body.setPosition(near);
    EXPECT_TRUE(scene().subObjectMeetsNode(body.getHandle(), node));
    const float far[3] = {101.5f, 0.0f, 0.0f};
    body.setPosition(far);
    EXPECT_FALSE(scene().subObjectMeetsNode(body.getHandle(), node));
    // Handle 0 names no object, so there are no bounds to compare and the answer is false.
    EXPECT_FALSE(scene().subObjectMeetsNode(0, node));
}

TEST_F(SceneTest, WorldMatrixComposesScaleRotationInDegreesAndPositionAndSplitsBack)
{
    World& world = scene().createWorld("Level");
    EngineObject& o = scene().createObject(world, "O");
    const float position[3] = {1, 2, 3};
    const float rotation[3] = {0, 0, 90};
    const float scale[3] = {2, 1, 1};
    o.setPosition(position);
    o.setRotation(rotation);
    o.setScale(scale);
    float m[16];
    o.getWorldMatrix(m);
    // Four numbers per axis, with the position last. The x axis is doubled by the scale and turned
    // by 90 degrees onto y, giving (0, 2, 0); the y axis turns onto -x, giving (-1, 0, 0). Scale
    // is therefore applied before rotation. The small tolerance is needed because the cosine of 90
    // degrees is not exactly 0 in floating point.
    const float expected[16] = {0, 2, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-5f) << i;

    // Turns about all three axes at once, so a wrong order of the angles when composing or
    // splitting would not cancel out. The uneven scale of (2, 1, 1) is still set and has to be
    // separated from the rotation again.
    const float angles[3] = {10, -20, 30};
    o.setRotation(angles);
    o.getTransform(m);
    EngineObject& copy = scene().createObject(world, "Copy");
    copy.setTransform(m);
    float back[3], s[3];
    copy.getRotation(back);
    copy.getScale(s);
    for (int i = 0; i < 3; ++i)
    {
        // Angles get a wider tolerance than the scale, as they are in degrees and come back
        // through inverse trigonometry.
        EXPECT_NEAR(back[i], angles[i], 1e-3f);
        EXPECT_NEAR(s[i], scale[i], 1e-5f);
        EXPECT_FLOAT_EQ(copy.getPosition()[i], position[i]);
    }

    float min[3], max[3], t[16];
    // The object has no scene node yet. The call returns false but still fills its outputs, with
    // zero bounds and a matrix whose first element is 1, so a caller that ignores the result does
    // not read uninitialised floats.
    EXPECT_FALSE(scene().getObjectBounds(o.getSceneNode(), min, max, t));
    EXPECT_EQ(t[0], 1.0f);
    EXPECT_EQ(max[0], 0.0f);
    Zendel::zdiSceneNode node = scene().addSceneNode(o, {-1, -2, -3}, {1, 2, 3});
    EXPECT_TRUE(scene().getObjectBounds(node, min, max, t));
    EXPECT_EQ(min[1], -2.0f);
    EXPECT_EQ(max[2], 3.0f);
    // The x position of the object, showing that the matrix returned with the bounds is that of
    // the object carrying the node.
    EXPECT_EQ(t[12], 1.0f);
    scene().setNodeVisible(node, false);
    EXPECT_FALSE(scene().node(node)->visible);
}

TEST_F(SceneTest, ParametersAreAKeyValueStorePerObjectAndNameRenamesTheObject)
{
    World& world = scene().createWorld("Level");
    EngineObject& cam = scene().createObject(world, "Camera");
    EngineObject& other = scene().createObject(world, "Other");
    ParameterService& params = host.parameters();

    const float pos[3] = {1, 2, 3};
    // Looking a name up does not create it: the result is -1 until a first write, which also gives
    // the name its id.
    EXPECT_EQ(params.findParameter(cam.getId(), "CAMERA\\CamPosition"), -1);
    EXPECT_TRUE(params.setVec3(cam.getId(), "CAMERA\\CamPosition", pos));
    EXPECT_TRUE(params.setFloat(cam.getId(), "VIEW\\FOV", 60.0f));
    Zendel::zdiParameterId id = params.findParameter(cam.getId(), "CAMERA\\CamPosition");
    EXPECT_EQ(id, 1) << "ids start at 1";
    EXPECT_EQ(params.findParameter(cam.getId(), "VIEW\\FOV"), 2);
    float v[3] = {}, f = 0, m[16];
    EXPECT_TRUE(params.getVec3ById(cam.getId(), id, v));
    EXPECT_EQ(v[2], 3.0f);
    // The id is valid, but a vector was stored under it. Reading does not convert between kinds,
    // so asking for a matrix fails.
    EXPECT_FALSE(params.getMatrixById(cam.getId(), id, m)) << "read only as the kind written";
    EXPECT_FALSE(params.getVec3ById(cam.getId(), 7, v));
    EXPECT_FALSE(params.getVec3ById(other.getId(), id, v)) << "values belong to one object";
    EXPECT_TRUE(params.getFloat(cam.getId(), "VIEW\\FOV", &f));
    EXPECT_EQ(f, 60.0f);
    EXPECT_FALSE(params.setFloat(999, "VIEW\\FOV", 1.0f));
    // Writing by id replaces the value, whatever its kind; an unknown id is refused.
    EXPECT_TRUE(params.setIntById(cam.getId(), 2, 7));
    // Id 2 belongs to VIEW\\FOV, which now holds an int. The float read by name fails because
    // names and ids lead to the same value.
    EXPECT_FALSE(params.getFloat(cam.getId(), "VIEW\\FOV", &f));
    EXPECT_EQ(std::get<int32_t>(*params.value(cam.getId(), "VIEW\\FOV")), 7);
    // Ids 1 and 2 are in use. Writing to 3 does not create the next one, and 0 is below the first
    // id.
    EXPECT_FALSE(params.setFloatById(cam.getId(), 3, 1.0f));
    EXPECT_FALSE(params.setFloatById(cam.getId(), 0, 1.0f));

    char text[8];
    // The last argument limits the length: ten characters of \"MainCamera!\" leave \"MainCamera\".
    // Writing \"Name\" is passed on to the object, so its own name changes with the parameter.
    EXPECT_TRUE(params.setString(cam.getId(), "Name", "MainCamera!", 10));
    EXPECT_EQ(cam.name(), "MainCamera");
    // The buffer of 8 takes seven characters and the terminating zero, hence \"MainCam\".
    EXPECT_TRUE(params.getString(cam.getId(), "Name", text, sizeof text));
    EXPECT_STREQ(text, "MainCam") << "cut to the buffer";
    EXPECT_FALSE(params.setString(cam.getId(), "Name", "Other", 5)) << "taken in this world";
    EXPECT_FALSE(params.setString(cam.getId(), "Name", "", 0));
    // Neither the name already taken nor the empty one may leave a trace: a refused rename keeps
    // the old name.
    EXPECT_EQ(cam.name(), "MainCamera");
}
TEST_F(SceneTest, ObjectsMadeFromAFileAreDrawnUntilTheirTraversalStops)
{
    World& world = scene().createWorld("Level");
    // Covers a null and an empty file name with a valid world, then a zero and an unknown world
    // handle with a valid file name, so each refusal has a single cause.
    for (const std::pair<Zendel::zdiHandle, const char*>& refused :
         {std::pair<Zendel::zdiHandle, const char*>{world.getHandle(), nullptr},
          {world.getHandle(), ""},
          {0, "fxm_select01.pgz"},
          {world.getHandle() + 99, "fxm_select01.pgz"}})
        EXPECT_EQ(scene().createObjectFromFile(refused.first, refused.second), 0u);
    // The same file is used twice on purpose: each call must make an object of its own, with a
    // name that differs from the other's.
    const Zendel::zdiHandle first = scene().createObjectFromFile(world.getHandle(), "fx/fxm_select01.pgz");
    const Zendel::zdiHandle second = scene().createObjectFromFile(world.getHandle(), "fx/fxm_select01.pgz");
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EngineObject* a = scene().objectByHandle(first);
    EngineObject* b = scene().objectByHandle(second);
    EXPECT_EQ(a->sourceFile(), "fx/fxm_select01.pgz");
    // rfind with position 0 returns 0 only when the text begins with the given prefix. The name is
    // thus built from the file name without folder and extension, followed by an underscore and an
    // ending that keeps it unique.
    EXPECT_EQ(a->name().rfind("fxm_select01_", 0), 0u) << a->name();
    EXPECT_NE(a->name(), b->name());
    // The world's handle says where the object is made; it does not become a parent.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(a->isDrawn());

    // "StopTraversal" hides the object's node, on the object or on the node.
    EXPECT_TRUE(host.parameters().setBool(a->getId(), "StopTraversal", true));
    EXPECT_FALSE(a->isDrawn());
    // The switch belongs to one object, so the second object from the same file goes on being
    // drawn.
    EXPECT_TRUE(b->isDrawn());
    EXPECT_TRUE(host.parameters().setBool(a->getSceneNode(), "StopTraversal", false));
    // Cleared through the node's number after being set through the object's id, so both ways must
    // act on the same switch.
    EXPECT_TRUE(a->isDrawn());
    EXPECT_TRUE(host.parameters().setBool(a->getId(), "Other", true));
    // A bool under another name must leave drawing alone, which shows that the name is checked and
    // not just the value.
    EXPECT_TRUE(a->isDrawn());

    // Only an object made from a file plays an effect animation.
    EngineObject& plain = scene().createObject(world, "Plain");
    // The three refusals are an object not made from a file, a negative index and a null object.
    EXPECT_FALSE(host.animation().setEffectAnimation(&plain, 0));
    EXPECT_FALSE(host.animation().setEffectAnimation(a, -1));
    EXPECT_FALSE(host.animation().setEffectAnimation(nullptr, 0));
    host.setTime(4.0);
    EXPECT_TRUE(host.animation().setEffectAnimation(a, 1));
    ASSERT_NE(host.animation().effectAnimation(a->getId()), nullptr);
    EXPECT_EQ(host.animation().effectAnimation(a->getId())->index, 1);
    // Saved before the destroy, which must also drop the animation record; left behind, it would
    // still be found under the id of an object that is gone.
    const Zendel::zdiEngineId gone = a->getId();
    scene().destroyObject(gone);
    EXPECT_EQ(host.animation().effectAnimation(gone), nullptr);
}
} // namespace
