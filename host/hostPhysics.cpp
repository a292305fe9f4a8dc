/*
 * Answers ray and sweep queries against fixed geometry and character capsules kept in Bullet
 * collision worlds, and moves the characters by sweeping their capsules through the same worlds.
 * An engine world gets its set of Bullet worlds when the first body is added to it; until then
 * queries there find nothing. Immediate queries are cast at the call, while tickets, ground
 * queries and query shapes wait in lists until `endFrame` answers them against the bodies as they
 * stand at that moment. Characters are either stepped here at a fixed rate, with gravity, or
 * driven from outside through `move`. Box bodies live in a map of their own and never enter a
 * Bullet world, so no query meets them.
 */
#include "hostPhysics.h"
#include "hostRecord.h"
#include "hostTiming.h"

#include "Interfaces/zdiEngineObject.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace ZendelHost
{
namespace
{
// Characters keep this gap above the ground they stand on, so that a sweep
// along the ground never starts inside it.
constexpr float kSkin = 0.01f;
// How far below its foot a standing character looks for ground each step
// (walking down a slope or a step keeps it standing).
constexpr float kSnap = 0.05f;
// Sliding along walls: at most this many sweeps per step.
constexpr int kSlidePasses = 4;
// Used in three scales: as a length below which a motion counts as none, as a squared length for a
// flattened normal, and, multiplied by the motion's length, as a bound on the cosine between
// normal and motion.
constexpr float kTiny = 1e-6f;

btVector3 toBt(const PhysicsService::Vector& v) { return btVector3(v[0], v[1], v[2]); }
PhysicsService::Vector fromBt(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }

// Group bits travel in Bullet's (signed) filter words unchanged.
int bits(uint32_t value) { return static_cast<int>(value); }
// Back to unsigned, so that group 31, which Bullet holds as a negative number, still tests and
// compares as 0x80000000.
uint32_t groupOf(const btBroadphaseProxy* proxy) { return static_cast<uint32_t>(proxy->m_collisionFilterGroup); }
// Character bodies are the only capsules.
int32_t hitKindOf(const btCollisionObject* body)
{
    // Boxes and triangle meshes both count as static; giving a static body a capsule shape would
    // make its hits report a character.
    return body->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE
               ? ZendelHost::PhysicsService::kHitCharacter
               : ZendelHost::PhysicsService::kHitStatic;
}

Zendel::zdiEngineId objectOf(const btCollisionObject* body)
{
    // The step through `uint32_t` keeps an id of 0x80000000 or more, stored as a negative int,
    // from being sign-extended should the id type be wider than 32 bits.
    return static_cast<Zendel::zdiEngineId>(static_cast<uint32_t>(body->getUserIndex()));
}

// Static bodies keep their material in the second user index; characters
// (which keep Bullet's -1 there) are of material 0.
int32_t materialOf(const btCollisionObject* body) { return std::max(0, body->getUserIndex2()); }

// The nearest body of the mask's groups, skipping the ignored engine object.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback
{
    RayCallback(const btVector3& from, const btVector3& to, uint32_t mask, Zendel::zdiEngineId ignored,
                Zendel::zdiEngineId alsoIgnored)
        : ClosestRayResultCallback(from, to), m_mask(mask), m_ignored(ignored), m_alsoIgnored(alsoIgnored)
    {
    }
    // Replaces Bullet's two-way filter: the query's mask is tested against the body's group, and
    // the mask the body was added with has no say. `mayMeet` asks the same question, so both must
    // agree on which bodies count.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if ((groupOf(proxy) & m_mask) == 0)
            return false;
        const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Zendel::zdiEngineId object = objectOf(body);
        // An ignored id of 0 means that nothing is ignored, so bodies whose object is 0 can still
        // be hit.
        return (m_ignored == 0 || object != m_ignored) && (m_alsoIgnored == 0 || object != m_alsoIgnored);
    }
    uint32_t m_mask;
    Zendel::zdiEngineId m_ignored;
    Zendel::zdiEngineId m_alsoIgnored;
};

// The same for swept shapes; contacts the shape only grazes or leaves
// (normal not against the motion) do not stop it, so that a body resting on
// the ground slides along it.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback
{
    SweepCallback(const btVector3& from, const btVector3& to, uint32_t mask, Zendel::zdiEngineId ignored,
                  const btCollisionObject* self)
        : ClosestConvexResultCallback(from, to), m_motion(to - from), m_mask(mask), m_ignored(ignored), m_self(self)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        if ((groupOf(proxy) & m_mask) == 0)
            return false;
        const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The sweeping character is skipped by its body and not by its object id, so another body
        // of the same engine object still stops it.
        return body != m_self && (m_ignored == 0 || objectOf(body) != m_ignored);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        // `m_motion` is in world axes, so a normal given in the body's own axes is turned by the
        // body's rotation before the two are compared.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Scaling by the motion's length makes this a test of the angle alone. A character sliding
        // over a floor has normal (0, 0, 1) and motion (1, 0, 0): the product is 0, not below
        // -0.000001, so the floor is passed over. Returning without the base call leaves
        // `m_closestHitFraction` as it was, and a farther surface that does face the motion can
        // still be taken.
        if (normal.dot(m_motion) >= -kTiny * m_motion.length())
            return btScalar(1);
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    // The whole motion, not a unit vector; the grazing test allows for its length.
    btVector3 m_motion;
    uint32_t m_mask;
    Zendel::zdiEngineId m_ignored;
    // Null for sweeps that belong to no character.
    const btCollisionObject* m_self;
};

// Bullet casts rays against convex shapes iteratively, to within a small
// tolerance; for a box the entry through its face is computed exactly (slab
// test in the box's frame), so that a floor's height comes back as placed.
void exactBoxEntry(const btCollisionObject& body, const btVector3& from, const btVector3& along, float& distance,
                   btVector3& normal)
{
    // `distance` and `normal` come in holding Bullet's answer and are changed only at the very
    // end, so each early return leaves that answer standing.
    if (body.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
        return;
    const auto& box = static_cast<const btBoxShape&>(*body.getCollisionShape());
    const btTransform& frame = body.getWorldTransform();
    // The ray is brought into the box's frame, where the faces lie at plus and minus `half` on
    // each axis. A rotation's transpose is its inverse, so that is enough for the direction.
    // `along` is not normalized, which keeps the slab times in the same unit as `distance`.
    const btVector3 origin = frame.invXform(from);
    const btVector3 direction = frame.getBasis().transpose() * along;
    const btVector3 half = box.getHalfExtentsWithMargin();
    // Starting at 0 means that a ray beginning inside the box never finds an entry: its slab
    // entries are negative, `axis` stays -1 and Bullet's answer is kept.
    float enter = 0.0f;
    float leave = distance + 1.0f;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        // The ray runs parallel to this pair of faces: outside them it can never enter the box,
        // between them they set no limit. Dividing by the zero would give infinities or NaN.
        if (direction[i] == 0)
        {
            if (origin[i] < -half[i] || origin[i] > half[i])
                return;
            continue;
        }
        // For a ray going down from z 10 at a box with half height 1 around 0, t0 is (-1 - 10) /
        // -1 = 11 and t1 is (1 - 10) / -1 = 9. They are swapped, so the entry is at 9 through the
        // top face, whose sign is +1.
        float t0 = float((-half[i] - origin[i]) / direction[i]);
        float t1 = float((half[i] - origin[i]) / direction[i]);
        float faceSign = -1.0f;
        if (t0 > t1)
        {
            std::swap(t0, t1);
            faceSign = 1.0f;
        }
        // The box is entered once the ray is within the last of its slabs, so the latest entry
        // gives both the distance and the face.
        if (t0 > enter)
        {
            enter = t0;
            axis = i;
            sign = faceSign;
        }
        // The earliest exit; an entry after it means that the ray passes the box by.
        leave = std::min(leave, t1);
    }
    // Only a clean entry near Bullet's answer replaces it.
    if (axis < 0 || enter > leave || std::fabs(enter - distance) > 1e-3f * std::max(1.0f, distance))
        return;
    // Reached when the two distances differ by at most 0.001, or by a thousandth of the distance
    // when that is more than 1: at a distance of 50 the allowance is 0.05. The normal is built on
    // the box's axis and then turned back into the world.
    btVector3 local(0, 0, 0);
    local[axis] = sign;
    distance = enter;
    normal = frame.getBasis() * local;
}

// Each member is pointed at by the one after it, and members are destroyed in reverse order, so
// the body goes before its shape and the shape before its triangles. The objects live on the heap,
// so Bullet's pointers to them hold while the vector of these records grows.
struct StaticBody
{
    std::unique_ptr<btTriangleMesh> triangles; // a mesh's data, kept while its shape lives
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> body;
};

struct CollisionPart;

// `foot` is where the character is; the transform of `body` and its bounds in the broadphase are
// derived from it and must be brought up to date after it changes. The record itself moves when
// the vector holding it grows or loses an element, so pointers to it must not be kept across
// adding or removing characters.
struct CharacterBody
{
    PhysicsService::CharacterId id;
    float radius;
    float height;
    // The groups its own sweeps meet. The group it belongs to is kept in Bullet's proxy instead.
    uint32_t mask;
    Zendel::zdiEngineId object;
    // The lowest point of the capsule; its centre is half of `height` above.
    btVector3 foot;
    // The sum of the displacements asked for since the last fixed step, which takes it whole and
    // sets it back to zero.
    btVector3 pending{0, 0, 0};
    float verticalSpeed = 0.0f;
    bool onGround = false;
    // A surface whose normal's z reaches this is ground it stands on.
    float groundNormalZ = PhysicsService::kGroundNormalZ;
    // Module bodies: moved by the module alone, carrying their engine object.
    bool driven = false;
    // Not owned. It is written to when the body moves and read when the body is synced, so the
    // object has to outlive the controller.
    Zendel::zdiEngineObject* node = nullptr;
    // Added to the object's z to get the foot, and taken off again on the way back.
    float zOffset = 0.0f;
    // A group number from 0 to 31, not a bit. It is remembered here because a disabled or inactive
    // body has the group word 0 in Bullet.
    int32_t groupNumber = -1;
    bool enabled = true;
    bool pushable = true;
    float repulsion = 0.0f;
    uint32_t lastMask = 0;
    int moves = 0;
    // Out of the world while inactive (its resources not loaded); in ragdoll
    // mode the physics holds it and the module's moves leave it.
    bool active = true;
    // The name alone; that it is not empty is what counts as having a ragdoll.
    std::string ragdollFile;
    bool ragdollActive = false;
    std::unique_ptr<btCapsuleShapeZ> shape;
    std::unique_ptr<btCollisionObject> body;
    // The part whose world holds `body` now. Removing the body or refreshing its bounds has to go
    // through this one.
    CollisionPart* part = nullptr;
};

// A collision world holding a part of a world's bodies.
struct CollisionPart
{
    explicit CollisionPart(btCollisionConfiguration* configuration)
        : dispatcher(configuration), world(&dispatcher, &broadphase, configuration)
    {
    }
    // `world` keeps the addresses of the two members before it, so they are declared first and
    // outlive it, and the whole object must stay where it was built. That is why the parts of the
    // characters are held by pointer.
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
};

// Bullet's ray walks the bounds its broadphase keeps for a part's bodies and
// tries a body only where the ray meets its bounds and the callback wants it
// (`needsCollision`, asked before any contact test). A segment whose box,
// widened far beyond rounding, meets the bounds of no wanted body would find
// nothing there, so such a part is left alone: the answer is the same, without
// the walk's fixed cost, which is most of a short ray's price in a level of a
// few large bodies. Deep trees (past the stack here) are left to Bullet.
bool mayMeet(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
             const btCollisionWorld::RayResultCallback& callback)
{
    btVector3 low = from;
    low.setMin(to);
    btVector3 high = from;
    high.setMax(to);
    btScalar reach = 0;
    for (int i = 0; i < 3; ++i)
        reach = std::max({reach, btFabs(low[i]), btFabs(high[i])});
    // The margin grows with the coordinates, as float rounding does: near 0 it is 0.001, at a
    // coordinate of 1000 it is 0.101. Too wide costs a needless ray test; too narrow could lose a
    // hit.
    const btScalar widen = btScalar(1e-3) + btScalar(1e-4) * reach;
    low -= btVector3(widen, widen, widen);
    high += btVector3(widen, widen, widen);
    constexpr int kDepth = 64;
    const btDbvtNode* stack[kDepth];
    // Bullet's broadphase keeps two trees, one for bodies moved lately and one for those at rest,
    // and a body may stand in either.
    for (const btDbvt& set : broadphase.m_sets)
    {
        if (!set.m_root)
            continue;
        int depth = 0;
        stack[depth++] = set.m_root;
        while (depth > 0)
        {
            const btDbvtNode* node = stack[--depth];
            const btVector3& mins = node->volume.Mins();
            const btVector3& maxs = node->volume.Maxs();
            // Written so that a NaN anywhere counts as meeting.
            if (mins.getX() > high.getX() || mins.getY() > high.getY() || mins.getZ() > high.getZ() ||
                maxs.getX() < low.getX() || maxs.getY() < low.getY() || maxs.getZ() < low.getZ())
                continue;
            if (node->isleaf())
            {
                // One wanted body whose bounds meet the box is enough to hand the part to Bullet;
                // whether the ray really hits it is not decided here.
                if (callback.needsCollision(static_cast<btBroadphaseProxy*>(node->data)))
                    return true;
                continue;
            }
            // Two children are about to be pushed. Without room for both the answer is yes, which
            // costs a ray test but cannot lose a hit.
            if (depth + 2 > kDepth)
                return true;
            stack[depth++] = node->childs[0];
            stack[depth++] = node->childs[1];
        }
    }
    return false;
}

// The fixed geometry stands in one collision world and the characters in
// one per group word, so that a query walks the bounds of the bodies its
// mask may meet alone: a line of sight through the level never walks the
// crowd's. A query asks the fixed part first, then the characters' parts by
// group word, all with the same callback, which keeps the nearest hit.
struct WorldPhysics
{
    // Bullet's world still touches the objects left in it when it is destroyed. `statics` and
    // `characters` are declared after the parts and so are freed before them, hence the bodies are
    // taken out first.
    ~WorldPhysics()
    {
        for (StaticBody& s : statics)
            fixed.world.removeCollisionObject(s.body.get());
        for (CharacterBody& c : characters)
            c.part->world.removeCollisionObject(c.body.get());
    }
    template <class Query> void query(uint32_t mask, Query&& ask)
    {
        if ((mask & fixedGroups) != 0)
            ask(fixed);
        // A shared bit is enough for a part to be asked; the callback then tests each body again.
        // The part of group word 0, where disabled and inactive characters stand, shares no bit
        // with any mask and is never asked.
        for (const auto& [group, part] : moving)
            if ((mask & group) != 0 && part->world.getNumCollisionObjects() > 0)
                ask(*part);
    }
    // Makes the part on first use. Parts stay until the world goes, even when empty, and live on
    // the heap, so the `part` pointers kept by characters remain valid as the map grows.
    CollisionPart& movingPart(uint32_t group)
    {
        std::unique_ptr<CollisionPart>& part = moving[group];
        if (!part)
            part = std::make_unique<CollisionPart>(&configuration);
        return *part;
    }
    // Moves the character's body to the part of its new group word.
    void regroup(CharacterBody& c, uint32_t group)
    {
        // The proxy belongs to the world the body stands in and is destroyed on removal, so its
        // group and mask are read before that.
        btBroadphaseProxy* proxy = c.body->getBroadphaseHandle();
        if (groupOf(proxy) == group)
            return;
        const int mask = proxy->m_collisionFilterMask;
        c.part->world.removeCollisionObject(c.body.get());
        c.part = &movingPart(group);
        // Adding the body makes a new proxy, with bounds taken from the body's present transform.
        c.part->world.addCollisionObject(c.body.get(), bits(group), mask);
    }

    // The worlds only answer queries (rays, sweeps), so no pair of bodies
    // ever takes a contact manifold or a collision algorithm from the
    // configuration's pools; at their default sizes (4096 of each) they cost
    // several megabytes, zeroed and faulted in, for every world made.
    static btDefaultCollisionConstructionInfo smallPools()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 64;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }
    // Declared before the parts, which keep its address, so that it is built before them and
    // destroyed after them.
    btDefaultCollisionConfiguration configuration{smallPools()};
    CollisionPart fixed{&configuration};
    // Every group bit of the fixed geometry.
    uint32_t fixedGroups = 0;
    // Keyed by the whole group word; being ordered, it is asked in the same order every time.
    std::map<uint32_t, std::unique_ptr<CollisionPart>> moving;
    std::vector<StaticBody> statics;
    std::vector<CharacterBody> characters;
};

btTransform capsuleTransform(const btVector3& foot, float height)
{
    // Bullet centres a capsule on its origin, so the origin stands half the full height above the
    // foot. A character 1.8 high with its foot at z 0 has its origin at 0.9.
    return btTransform(btQuaternion::getIdentity(), foot + btVector3(0, 0, height * 0.5f));
}
} // namespace

// What the game reads of a shape every frame (its link and its state) fills
// half a cache line; the query and the answer, which the host reads and
// writes when the frame ends and the game only on a hit, stand in arrays of
// the block beside it.
class PhysicsService::Shape final : public Zendel::zdiQueryShape
{
public:
    Zendel::zdiQueryShape* getNext() const override { return next; }
    const Zendel::zdiRayQuery* getQuery() const override;
    int32_t getState() const override { return state; }
    int32_t getResult(Zendel::zdiPhysicsHit* result) const override;

    // Set when a shape is made; `endFrame` or `clearWorld` replaces it with a hit, a miss or a
    // cancellation.
    static constexpr int32_t kQueryPending = 1;

    Shape* next = nullptr;
    ShapeBlock* block = nullptr;
    int32_t state = kQueryPending;
    uint16_t index = 0; // in its block
    // Set by `appendShape` and cleared by `spareShape`; `liveShape` turns away a pointer to a
    // shape that does not have it.
    uint8_t live = 0;   // linked in a chain of the game's
};

struct PhysicsService::ShapeBlock
{
    static constexpr uint16_t kShapes = 1024;
    static_assert(sizeof(void*) != 8 || sizeof(Shape) == 32, "two shapes to a cache line");
    struct Ask
    {
        // A copy, so the game's own query need not last until the answer.
        Zendel::zdiRayQuery query;
        Zendel::zdiWorld* world = nullptr;
    };

    // Each shape learns its block and its place there once. Blocks are held by pointer and never
    // move, so both stay true however often the shape is reused.
    ShapeBlock()
    {
        for (uint16_t i = 0; i < kShapes; ++i)
        {
            shapes[i].block = this;
            shapes[i].index = i;
        }
    }
    // The arrays run in parallel: a shape's index finds its question, its answer and its place in
    // the pending list.
    Ask& ask(const Shape& shape) { return asks[shape.index]; }
    Zendel::zdiPhysicsHit& hit(const Shape& shape) { return hits[shape.index]; }
    uint32_t& pendingSlot(const Shape& shape) { return pendingSlots[shape.index]; }

    // Starting on a cache line, with shapes of 32 bytes, no shape straddles two lines.
    alignas(64) Shape shapes[kShapes];
    Ask asks[kShapes];
    Zendel::zdiPhysicsHit hits[kShapes];
    // Where a pending shape stands in the service's pending list, so that a
    // release before the frame's end clears its place instead of searching
    // the list (a crowd keeps thousands pending).
    uint32_t pendingSlots[kShapes] = {};
};

// Defined after `ShapeBlock` because it needs that type to be complete.
const Zendel::zdiRayQuery* PhysicsService::Shape::getQuery() const { return &block->ask(*this).query; }

int32_t PhysicsService::Shape::getResult(Zendel::zdiPhysicsHit* result) const
{
    // `result` is written only for a hit; in the other states the caller's memory is left as it
    // was, and the returned state says which it is.
    if (result && state == kQueryHit)
        *result = block->hit(*this);
    return state;
}

struct PhysicsService::Impl
{
    // Worlds in the order they got physics, so steps run in a fixed order.
    std::vector<std::pair<Zendel::zdiWorld*, std::unique_ptr<WorldPhysics>>> worlds;
    // Each character's world and its place in that world's list.
    std::unordered_map<CharacterId, std::pair<WorldPhysics*, size_t>> characterIndex;
    // Starts at 1, since `addCharacter` returns 0 for a refusal.
    CharacterId nextCharacter = 1;
    // Time passed to `step` that did not yet fill a fixed step; it is shared by all worlds.
    double leftover = 0.0;

    // Null for a world without bodies so far. Queries use this one, so that asking never creates
    // physics for a world.
    WorldPhysics* find(const Zendel::zdiWorld* world) const
    {
        for (const auto& [key, physics] : worlds)
            if (key == world)
                return physics.get();
        return nullptr;
    }
    WorldPhysics& get(Zendel::zdiWorld* world)
    {
        if (WorldPhysics* physics = find(world))
            return *physics;
        // The physics is on the heap, so references to it, and the pointers in `characterIndex`,
        // survive the list growing.
        worlds.emplace_back(world, std::make_unique<WorldPhysics>());
        return *worlds.back().second;
    }
    // The returned pointer leads into a vector and holds until a character is added to or removed
    // from that world.
    CharacterBody* character(CharacterId id, WorldPhysics** owner = nullptr) const
    {
        const auto found = characterIndex.find(id);
        if (found == characterIndex.end())
            return nullptr;
        if (owner)
            *owner = found->second.first;
        return &found->second.first->characters[found->second.second];
    }
    void removeCharacter(WorldPhysics& physics, size_t at)
    {
        // Taken out of Bullet first, because erasing the record frees the body.
        physics.characters[at].part->world.removeCollisionObject(physics.characters[at].body.get());
        characterIndex.erase(physics.characters[at].id);
        physics.characters.erase(physics.characters.begin() + ptrdiff_t(at));
        // Those behind the erased one moved down by one place, so their index entries follow: with
        // four characters and the second erased, places 2 and 3 become 1 and 2.
        for (size_t later = at; later < physics.characters.size(); ++later)
            characterIndex[physics.characters[later].id].second = later;
    }
    void removeWorld(Zendel::zdiWorld* world)
    {
        for (auto it = worlds.begin(); it != worlds.end(); ++it)
            if (it->first == world)
            {
                // The index entries point into the physics about to be freed, so they go first.
                for (const CharacterBody& c : it->second->characters)
                    characterIndex.erase(c.id);
                worlds.erase(it);
                return;
            }
    }
    void addStatic(WorldPhysics& physics, StaticBody body, uint32_t group, Zendel::zdiEngineId object, int32_t material,
                   const btTransform& transform)
    {
        body.body = std::make_unique<btCollisionObject>();
        // `body` is later moved into the list, but the shape and the collision object stay at
        // their heap addresses, so the pointers Bullet takes here remain good.
        body.body->setCollisionShape(body.shape.get());
        body.body->setWorldTransform(transform);
        body.body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        body.body->setUserIndex(static_cast<int>(object));
        body.body->setUserIndex2(material);
        physics.fixed.world.addCollisionObject(body.body.get(), bits(group), bits(~0u));
        physics.fixedGroups |= group;
        physics.statics.push_back(std::move(body));
    }
};

PhysicsService::PhysicsService() : m_impl(std::make_unique<Impl>()) {}

uint32_t PhysicsService::materialMask(const Zendel::zdiWorld* world) const
{
    // Bit m is set when a fixed body has material m: bodies of materials 0 and 3 give 1 + 8 = 9. A
    // world without physics gives 0.
    const WorldPhysics* physics = m_impl->find(world);
    uint32_t mask = 0;
    if (physics)
        for (const StaticBody& s : physics->statics)
            mask |= 1u << uint32_t(s.body->getUserIndex2());
    return mask;
}
// Defaulted here, where `Impl` and `ShapeBlock` are complete types, as destroying them through a
// `unique_ptr` requires.
PhysicsService::~PhysicsService() = default;

bool PhysicsService::addBox(const Box& box)
{
    btVector3 half;
    btVector3 center;
    for (int i = 0; i < 3; ++i)
    {
        // Written as a negated comparison so that NaN is refused along with flat and inverted
        // boxes.
        if (!(box.maximum[i] > box.minimum[i]))
            return false;
        half[i] = (box.maximum[i] - box.minimum[i]) * 0.5f;
        center[i] = (box.maximum[i] + box.minimum[i]) * 0.5f;
    }
    // Group 0 would match no mask. The material has to be an index into `kMaterialNames`.
    if (box.group == 0 || box.material < 0 || box.material >= int32_t(std::size(kMaterialNames)))
        return false;
    StaticBody body;
    auto shape = std::make_unique<btBoxShape>(half);
    // No rounded margin: the faces are where the box says.
    shape->setMargin(0);
    body.shape = std::move(shape);
    // Bullet's box is centred on its origin, so the corners become half extents and a centre: from
    // 2 to 6 gives a half of 2 around 4.
    m_impl->addStatic(m_impl->get(box.world), std::move(body), box.group, box.object, box.material,
                      btTransform(btQuaternion::getIdentity(), center));
    // Raised whenever fixed geometry is added or cleared, so a changed number tells that anything
    // derived from the geometry is out of date.
    ++m_geometryVersion;
    return true;
}

bool PhysicsService::addMesh(const Mesh& mesh)
{
    if (mesh.triangles.empty() || mesh.group == 0 || mesh.material < 0 ||
        mesh.material >= int32_t(std::size(kMaterialNames)))
        return false;
    // Indices are checked before anything is built, so a refused mesh leaves neither a body nor a
    // new version behind.
    for (const auto& t : mesh.triangles)
        for (uint32_t index : t)
            if (index >= mesh.vertices.size())
                return false;
    StaticBody body;
    // Bullet's mesh shape reads these triangles in place and does not copy them, so they are kept
    // in the same record as the shape.
    body.triangles = std::make_unique<btTriangleMesh>();
    for (const auto& t : mesh.triangles)
        body.triangles->addTriangle(toBt(mesh.vertices[t[0]]), toBt(mesh.vertices[t[1]]), toBt(mesh.vertices[t[2]]));
    body.shape = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
    // The vertices are taken as world coordinates, hence the identity transform.
    m_impl->addStatic(m_impl->get(mesh.world), std::move(body), mesh.group, mesh.object, mesh.material,
                      btTransform::getIdentity());
    ++m_geometryVersion;
    return true;
}

// Clears the meshes as well as the boxes, in all worlds; the characters stay. Each body leaves
// Bullet before `clear` frees it.
void PhysicsService::clearBoxes()
{
    ++m_geometryVersion;
    for (auto& [key, physics] : m_impl->worlds)
    {
        for (StaticBody& s : physics->statics)
            physics->fixed.world.removeCollisionObject(s.body.get());
        physics->statics.clear();
        physics->fixedGroups = 0;
    }
}

// The queued queries hold the world's pointer, so they are settled before its physics is freed.
// Pending shapes become cancelled and pending rays missed, and `endFrame` then passes over both. A
// ground query is dropped to none even if it was already answered.
void PhysicsService::clearWorld(Zendel::zdiWorld* world)
{
    ++m_geometryVersion;
    for (Shape* shape : m_pendingShapes)
        if (shape && shape->block->ask(*shape).world == world)
            shape->state = Zendel::zdiQueryShape::kQueryCancelled;
    for (AsyncRay& ray : m_asyncRays)
        if (ray.world == world && ray.answer == Answer::Pending)
            ray.answer = Answer::Missed;
    for (auto& [handle, ground] : m_groundQueries)
        if (ground.world == world)
        {
            ground.world = nullptr;
            ground.state = Zendel::zdiPhysicsService::kGroundQueryNone;
        }
    m_impl->removeWorld(world);
}

PhysicsService::Ticket PhysicsService::queueRayCast(Zendel::zdiWorld* world, const Vector& origin,
                                                    const Vector& direction, float length, Zendel::zdiEngineId ignored,
                                                    uint32_t mask)
{
    const Ticket ticket = m_nextTicket++;
    // Everything is copied in; `endFrame` casts the ray and `takeRayResult` hands out its answer
    // under this ticket.
    m_asyncRays.push_back({ticket, world, origin, direction, length, ignored, mask, Answer::Pending, {}});
    return ticket;
}

void PhysicsService::endFrame()
{
    // Shapes are answered in the order they were asked; null entries are those released in the
    // meantime.
    for (Shape* shape : m_pendingShapes)
        if (shape)
            answerShape(*shape);
    // Emptied as a whole, so the places handed out by `runQuery` start again from 0.
    m_pendingShapes.clear();
    // Answered rays stay in the list until they are taken, so those from earlier frames are passed
    // over here.
    for (AsyncRay& ray : m_asyncRays)
        if (ray.answer == Answer::Pending)
            ray.answer =
                cast(ray.world, &ray.hit, ray.origin.data(), ray.direction.data(), ray.length, ray.ignored, ray.mask)
                    ? Answer::Hit
                    : Answer::Missed;
    static constexpr float kDown[3] = {0.0f, 0.0f, -1.0f};
    // A ground query is a ray straight down against all groups, leaving out up to two engine
    // objects. Its hit distance is thus the height of the start above the ground.
    for (auto& [handle, ground] : m_groundQueries)
        if (ground.state == kGroundQueryRunning)
            ground.state = cast(ground.world, &ground.hit, ground.query.start, kDown, ground.query.length,
                                ground.query.ignored[0], ~0u, ground.query.ignored[1])
                               ? Zendel::zdiQueryShape::kQueryHit
                               : Zendel::zdiQueryShape::kQueryMissed;
}

int32_t PhysicsService::materialId(const std::string& name)
{
    // The id is the name's index in the table, which is also what `addBox` and `addMesh` take as a
    // material; -1 for an unknown name.
    for (size_t i = 0; i < std::size(kMaterialNames); ++i)
        if (name == kMaterialNames[i])
            return int32_t(i);
    return -1;
}

Zendel::zdiGroundQueryHandle PhysicsService::startGroundQuery(Zendel::zdiWorld* world,
                                                              const Zendel::zdiGroundQuery& query)
{
    HostTiming::Scope timing;
    if (!world)
        return 0;
    const Zendel::zdiGroundQueryHandle handle = m_nextGroundQuery++;
    // Nothing is cast yet: the query reads as running until the next `endFrame`.
    m_groundQueries[handle] = {world, query, kGroundQueryRunning, {}};
    return handle;
}

int32_t PhysicsService::getGroundQueryResult(Zendel::zdiGroundQueryHandle query, Zendel::zdiPhysicsHit* hit)
{
    HostTiming::Scope timing;
    const auto found = m_groundQueries.find(query);
    if (found == m_groundQueries.end())
        return kGroundQueryNone;
    // Reading does not use the answer up; it can be read again until `releaseGroundQuery`. `hit`
    // is written only for a hit.
    if (found->second.state == Zendel::zdiQueryShape::kQueryHit && hit)
        *hit = found->second.hit;
    return found->second.state;
}

void PhysicsService::releaseGroundQuery(Zendel::zdiGroundQueryHandle query)
{
    HostTiming::Scope timing;
    m_groundQueries.erase(query);
}

PhysicsService::Answer PhysicsService::takeRayResult(Ticket ticket, Zendel::zdiPhysicsHit* hit)
{
    for (auto it = m_asyncRays.begin(); it != m_asyncRays.end(); ++it)
    {
        if (it->ticket != ticket)
            continue;
        // A pending ray stays queued for `endFrame`. An answered one is removed as it is handed
        // out, so a second call with the same ticket gives `Unknown`.
        const Answer answer = it->answer;
        if (answer == Answer::Pending)
            return answer;
        if (answer == Answer::Hit && hit)
            *hit = it->hit;
        m_asyncRays.erase(it);
        return answer;
    }
    return Answer::Unknown;
}

size_t PhysicsService::staticCount(const Zendel::zdiWorld* world) const
{
    const WorldPhysics* physics = m_impl->find(world);
    return physics ? physics->statics.size() : 0;
}

void PhysicsService::recordQuery(const Query& query) { keepLatest(m_queries, kQueryRecordLimit, query); }

bool PhysicsService::findGround(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                                const float direction[3], float maxDistance, uint32_t mask)
{
    HostTiming::Scope timing;
    recordQuery(
        {true, {origin[0], origin[1], origin[2]}, {direction[0], direction[1], direction[2]}, maxDistance, 0, mask});
    // The same cast as `rayCast` with nothing ignored. The direction is the caller's own and is
    // not forced downwards.
    return cast(world, hit, origin, direction, maxDistance, 0, mask);
}

bool PhysicsService::rayCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                             const float direction[3], float length, Zendel::zdiEngineId ignored, uint32_t mask)
{
    HostTiming::Scope timing;
    recordQuery(
        {false, {origin[0], origin[1], origin[2]}, {direction[0], direction[1], direction[2]}, length, ignored, mask});
    return cast(world, hit, origin, direction, length, ignored, mask);
}

bool PhysicsService::getPointerRay(const float screen[2], float origin[3], float direction[3])
{
    return screen && origin && direction && m_viewRay && m_viewRay(screen, origin, direction);
}

uint32_t PhysicsService::groupsOfPickMask(uint32_t mask)
{
    // Widens each pick bit to the collision groups it stands for. A mask with none of the three
    // bits gives 0, for which `cast` finds nothing.
    return ((mask & kPickStatic) ? kStaticGroups : 0u) | ((mask & kPickCharacters) ? kCharacterGroups : 0u) |
           ((mask & kPickObjects) ? kObjectGroups : 0u);
}

bool PhysicsService::pickCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                              const float direction[3], float length, uint32_t mask)
{
    if (!origin || !direction)
        return false;
    // Goes through `rayCast`, so picks are timed and recorded like other rays.
    return rayCast(world, hit, origin, direction, length, 0, groupsOfPickMask(mask));
}

bool PhysicsService::cast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                          const float direction[3], float length, Zendel::zdiEngineId ignored, uint32_t mask,
                          Zendel::zdiEngineId alsoIgnored) const
{
    WorldPhysics* physics = m_impl->find(world);
    // The negated comparison refuses NaN as well as zero and negative lengths; infinity is caught
    // by the second test.
    if (!physics || mask == 0 || !(length > 0.0f) || !std::isfinite(length))
        return false;
    const btVector3 from(origin[0], origin[1], origin[2]);
    const btVector3 along(direction[0], direction[1], direction[2]);
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(origin[i]) || !std::isfinite(direction[i]))
            return false;
    if (along.fuzzyZero())
        return false;
    // The direction is not normalized, so `length` and the reported distance count in multiples of
    // it. With direction (0, 0, -2) and length 5 the ray reaches 10 down; a floor 4 below is met
    // at fraction 0.4, giving distance 2 and a position 4 below.
    const btVector3 to = from + along * length;
    // One callback serves all parts. It carries the nearest fraction so far, so a hit in a later
    // part replaces it only when it is nearer.
    RayCallback found(from, to, mask, ignored, alsoIgnored);
    physics->query(mask,
                   [&](CollisionPart& part)
                   {
                       if (mayMeet(part.broadphase, from, to, found))
                           part.world.rayTest(from, to, found);
                   });
    if (!found.hasHit())
        return false;
    // `hit` may be null when the caller only wants to know whether something is in the way.
    if (hit)
    {
        float distance = float(found.m_closestHitFraction) * length;
        btVector3 normal = found.m_hitNormalWorld;
        if (normal.length2() > 0)
            normal.normalize();
        // May replace both distance and normal, so the position is worked out after it.
        exactBoxEntry(*found.m_collisionObject, from, along, distance, normal);
        for (int i = 0; i < 3; ++i)
        {
            hit->position[i] = origin[i] + direction[i] * distance;
            hit->normal[i] = float(normal[i]);
        }
        hit->object = objectOf(found.m_collisionObject);
        hit->distance = distance;
        hit->kind = hitKindOf(found.m_collisionObject);
        hit->material = materialOf(found.m_collisionObject);
    }
    return true;
}

// --- sweeps

namespace
{
bool sweep(WorldPhysics& physics, const btConvexShape& shape, const btTransform& from, const btTransform& to,
           SweepCallback& found)
{
    // The parts are chosen by the callback's own mask, and the callback is shared among them, so
    // the hit left at the end is the nearest of all.
    physics.query(found.m_mask, [&](CollisionPart& part) { part.world.convexSweepTest(&shape, from, to, found); });
    return found.hasHit();
}

bool answer(SweepCallback& found, Zendel::zdiPhysicsHit* hit, float length)
{
    if (!found.hasHit())
        return false;
    if (hit)
    {
        btVector3 normal = found.m_hitNormalWorld;
        if (normal.length2() > 0)
            normal.normalize();
        for (int i = 0; i < 3; ++i)
        {
            // The contact point on the surface, whereas `distance` is how far the shape travelled
            // before touching it; for a sphere the two differ by its radius on a head-on hit.
            hit->position[i] = float(found.m_hitPointWorld[i]);
            hit->normal[i] = float(normal[i]);
        }
        hit->object = objectOf(found.m_hitCollisionObject);
        hit->distance = float(found.m_closestHitFraction) * length;
        hit->kind = hitKindOf(found.m_hitCollisionObject);
        hit->material = materialOf(found.m_hitCollisionObject);
    }
    return true;
}
} // namespace

bool PhysicsService::sweepSphere(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const Vector& from,
                                 const Vector& to, float radius, Zendel::zdiEngineId ignored, uint32_t mask)
{
    WorldPhysics* physics = m_impl->find(world);
    const btVector3 a = toBt(from), b = toBt(to);
    // A motion of no length has no direction, and the callback needs one to tell facing surfaces
    // from grazed ones. Thus a sphere that does not move finds nothing, even where it overlaps a
    // body.
    if (!physics || mask == 0 || !(radius > 0.0f) || (b - a).length() < kTiny)
        return false;
    btSphereShape sphere(radius);
    SweepCallback found(a, b, mask, ignored, nullptr);
    sweep(*physics, sphere, btTransform(btQuaternion::getIdentity(), a), btTransform(btQuaternion::getIdentity(), b),
          found);
    return answer(found, hit, float((b - a).length()));
}

bool PhysicsService::sweepCapsule(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const Vector& from,
                                  const Vector& to, float radius, float height, Zendel::zdiEngineId ignored,
                                  uint32_t mask)
{
    HostTiming::Scope timing;
    WorldPhysics* physics = m_impl->find(world);
    const btVector3 a = toBt(from), b = toBt(to);
    if (!physics || mask == 0 || !(radius > 0.0f) || !(height >= 2.0f * radius) || (b - a).length() < kTiny)
        return false;
    // `height` counts both round ends, while Bullet wants the straight part between them: height
    // 1.8 with radius 0.3 leaves 1.2. Height equal to twice the radius leaves 0, a sphere. `from`
    // and `to` are positions of the foot.
    btCapsuleShapeZ capsule(radius, height - 2.0f * radius);
    SweepCallback found(a, b, mask, ignored, nullptr);
    sweep(*physics, capsule, capsuleTransform(a, height), capsuleTransform(b, height), found);
    return answer(found, hit, float((b - a).length()));
}

// --- characters

PhysicsService::CharacterId PhysicsService::addCharacter(const Character& character)
{
    // Refused with 0: a radius that is not positive, a height too small for the two round ends,
    // NaN in either, and group 0, which no query would meet.
    if (!(character.radius > 0.0f) || !(character.height >= 2.0f * character.radius) || character.group == 0)
        return 0;
    WorldPhysics& physics = m_impl->get(character.world);
    CharacterBody c;
    c.id = m_impl->nextCharacter++;
    c.radius = character.radius;
    c.height = character.height;
    c.mask = character.mask;
    c.object = character.object;
    c.foot = toBt(character.position);
    c.shape = std::make_unique<btCapsuleShapeZ>(character.radius, character.height - 2.0f * character.radius);
    c.body = std::make_unique<btCollisionObject>();
    c.body->setCollisionShape(c.shape.get());
    c.body->setWorldTransform(capsuleTransform(c.foot, c.height));
    c.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    c.body->setUserIndex(static_cast<int>(character.object));
    c.part = &physics.movingPart(character.group);
    c.part->world.addCollisionObject(c.body.get(), bits(character.group), bits(character.mask));
    const CharacterId id = c.id;
    // The place is noted before the push, when the list's size is still the index the new record
    // will get. The id is copied out beforehand because `c` is moved from.
    m_impl->characterIndex[id] = {&physics, physics.characters.size()};
    physics.characters.push_back(std::move(c));
    return id;
}

bool PhysicsService::removeCharacter(CharacterId id)
{
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(id, &physics);
    if (!c)
        return false;
    // The pointer leads into the list, so its distance from the start is the character's place.
    m_impl->removeCharacter(*physics, size_t(c - physics->characters.data()));
    return true;
}

bool PhysicsService::requestMove(CharacterId id, const Vector& displacement)
{
    HostTiming::Scope timing;
    CharacterBody* c = m_impl->character(id);
    if (!c || !std::isfinite(displacement[0]) || !std::isfinite(displacement[1]) || !std::isfinite(displacement[2]))
        return false;
    // Requests add up until the next fixed step. A value that is not finite is refused above,
    // since once in the sum it would spoil the requests added after it.
    c->pending += toBt(displacement);
    return true;
}

bool PhysicsService::teleport(CharacterId id, const Vector& position)
{
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(id, &physics);
    if (!c)
        return false;
    // Placed without a sweep, so the new position may overlap other bodies. The fall starts anew,
    // and the next step has to find the ground again.
    c->foot = toBt(position);
    c->verticalSpeed = 0.0f;
    c->onGround = false;
    c->body->setWorldTransform(capsuleTransform(c->foot, c->height));
    // Bullet's bounds do not follow the transform by themselves; without this, rays and sweeps
    // would look for the body at its old place.
    c->part->world.updateSingleAabb(c->body.get());
    return true;
}

namespace
{
enum class Slide
{
    Along, // a moved-into surface takes the rest of the motion along it
    Level, // and, if it is too steep to stand on, only its level part
};

// Moves the character by `motion`, stopping a skin off what it meets and
// sliding on. True when it met ground (a surface it can stand on) while
// moving down; moving down onto ground ends the move there.
bool slideMove(WorldPhysics& physics, CharacterBody& c, const btVector3& motion, Slide slide,
               uint8_t* contacts = nullptr)
{
    bool ground = false;
    btVector3 remaining = motion;
    // Each pass sweeps what is left of the motion, so a corner where two walls meet takes one pass
    // per wall. What remains after the last pass is dropped.
    for (int pass = 0; pass < kSlidePasses && remaining.length() > kTiny; ++pass)
    {
        const btVector3 target = c.foot + remaining;
        // The foot serves as the reference point: the whole capsule moves by the same vector, so
        // the motion is the same for its centre.
        SweepCallback found(c.foot, target, c.mask, 0, c.body.get());
        if (!sweep(physics, *c.shape, capsuleTransform(c.foot, c.height), capsuleTransform(target, c.height), found))
        {
            c.foot = target;
            break;
        }
        const float fraction = float(found.m_closestHitFraction);
        btVector3 normal = found.m_hitNormalWorld;
        if (normal.length2() > 0)
            normal.normalize();
        // To the contact, then a skin off the surface.
        c.foot += remaining * fraction + normal * kSkin;
        // What was travelled is taken off: a motion of 1 stopped at fraction 0.25 leaves 0.75 to
        // slide.
        remaining *= (1.0f - fraction);
        const bool standable = normal.z() >= c.groundNormalZ;
        if (contacts)
            contacts[standable                        ? Zendel::zdiBodyContactBelow
                     : normal.z() <= -c.groundNormalZ ? Zendel::zdiBodyContactAbove
                                                      : Zendel::zdiBodyContactSides] = 1;
        // For a motion straight down only. Sliding on would carry a falling or standing character
        // down each gentle slope it touches.
        if (standable && motion.z() < 0.0f && motion.x() == 0.0f && motion.y() == 0.0f)
            return true;
        ground = ground || (standable && remaining.z() <= 0.0f);
        btVector3 across = normal;
        if (!standable && slide == Slide::Level)
        {
            // A wall or a steep slope: the character goes along it, not up it.
            across.setZ(0);
            // A surface facing straight down, such as a flat ceiling, has no level part to slide
            // along, so the move ends under it.
            if (across.length2() < kTiny)
                break;
            across.normalize();
        }
        // Takes away the part pointing into the surface: (1, 1, 0) against a wall with normal (-1,
        // 0, 0) becomes (0, 1, 0). On standable ground the full normal is used, so a level motion
        // climbs the slope.
        remaining -= across * remaining.dot(across);
        // Ends the slide once it would lead at a right angle to the asked motion or back against
        // it, as in a narrow corner, where the character would otherwise be thrown from wall to
        // wall.
        if (remaining.dot(motion) <= 0)
            break;
    }
    return ground;
}

// One fixed step of one character: the asked displacement with slides, then
// the fall (or, standing, the look for ground just below).
void stepCharacter(WorldPhysics& physics, CharacterBody& c, float dt)
{
    // The speed grows before it is used, so the first step of a fall already moves the character.
    if (!c.onGround)
        c.verticalSpeed -= PhysicsService::kGravity * dt;
    const btVector3 asked = c.pending;
    c.pending.setZero();
    // Ground met by the asked motion counts at once, so the standing branch below runs in this
    // same step and no fall is applied.
    if (slideMove(physics, c, asked, Slide::Level) && c.verticalSpeed <= 0.0f)
        c.onGround = true;

    if (c.onGround)
    {
        // Standing: ground within the snap distance keeps it standing (a
        // step down or a slope is followed); none and the fall begins.
        const btVector3 before = c.foot;
        // The character stands a skin above its floor, so this sweep meets the floor after about
        // 0.01 and is lifted by the same skin again, which ends where it began.
        c.onGround = slideMove(physics, c, btVector3(0, 0, -kSnap), Slide::Along);
        // Off the ground, or back where it stood up to rounding: it stays, so
        // that a character standing still is at rest.
        if (!c.onGround || (c.foot - before).length() < kTiny * 10)
            c.foot = before;
        c.verticalSpeed = 0.0f;
    }
    else if (c.verticalSpeed < 0.0f)
    {
        // Falling: landing on ground ends the fall; a steep slope slides it.
        if (slideMove(physics, c, btVector3(0, 0, c.verticalSpeed * dt), Slide::Along))
        {
            c.onGround = true;
            c.verticalSpeed = 0.0f;
        }
    }
    // The sweeps above start from `foot`, so Bullet's copy and its bounds need refreshing just
    // once, when the step is done and before the next character looks at this one.
    c.body->setWorldTransform(capsuleTransform(c.foot, c.height));
    c.part->world.updateSingleAabb(c.body.get());
}
} // namespace

int PhysicsService::step(float seconds)
{
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return 0;
    // A step is taken when the time gathered reaches it up to rounding, so
    // that half a second is 30 steps of 1/60.
    m_impl->leftover += seconds;
    int steps = 0;
    while (m_impl->leftover + 1e-6 >= kFixedStep)
    {
        // The allowance for rounding can let a step begin with slightly too little time; the floor
        // of 0 keeps that from becoming a debt. With steps of 1/60, passing 0.04 takes two steps
        // and leaves about 0.0067 for the next call.
        m_impl->leftover = std::max(0.0, m_impl->leftover - kFixedStep);
        ++steps;
        // Every world finishes a step before the next one begins, and characters move one after
        // another in list order, each meeting the others where they stand by then. Driven ones are
        // left out, as they move only when told to.
        for (auto& [key, physics] : m_impl->worlds)
            for (CharacterBody& c : physics->characters)
                if (!c.driven)
                    stepCharacter(*physics, c, kFixedStep);
    }
    return steps;
}

bool PhysicsService::characterPosition(CharacterId id, Vector& position) const
{
    const CharacterBody* c = m_impl->character(id);
    if (!c)
        return false;
    // The foot, not the centre of the capsule.
    position = fromBt(c->foot);
    return true;
}

bool PhysicsService::isOnGround(CharacterId id) const
{
    const CharacterBody* c = m_impl->character(id);
    return c && c->onGround;
}

float PhysicsService::verticalSpeed(CharacterId id) const
{
    const CharacterBody* c = m_impl->character(id);
    return c ? c->verticalSpeed : 0.0f;
}

// --- the game's asynchronous query shapes

PhysicsService::Shape* PhysicsService::liveShape(const Zendel::zdiQueryShape* shape) const
{
    // The block whose shapes begin last at or before the address.
    const std::less<const void*> before;
    // Finds the first block that begins after the address; the one before it is the only block
    // that can hold it. The pointer is judged by its address alone and never read, so one that is
    // not ours gives null.
    const auto after =
        std::upper_bound(m_shapeBlocksByAddress.begin(), m_shapeBlocksByAddress.end(), static_cast<const void*>(shape),
                         [&](const void* at, const ShapeBlock* block) { return before(at, block->shapes); });
    if (after == m_shapeBlocksByAddress.begin())
        return nullptr;
    ShapeBlock* block = *(after - 1);
    // The address has to lie within the block's shapes and at the start of one: with shapes of 32
    // bytes, offset 64 is shape 2 and offset 70 is refused. The last check turns away shapes
    // already given back.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(shape) - reinterpret_cast<uintptr_t>(block->shapes);
    if (offset >= sizeof(block->shapes) || offset % sizeof(Shape) != 0)
        return nullptr;
    Shape& found = block->shapes[offset / sizeof(Shape)];
    return found.live ? &found : nullptr;
}

void PhysicsService::answerShape(Shape& shape) const
{
    // Passes over shapes cancelled by `clearWorld`, and keeps an answer from being worked out
    // twice.
    if (shape.state != Shape::kQueryPending)
        return;
    const ShapeBlock::Ask& ask = shape.block->ask(shape);
    if (!ask.world)
    {
        shape.state = Zendel::zdiQueryShape::kQueryCancelled;
        return;
    }
    const Zendel::zdiRayQuery& q = ask.query;
    // The hit is written straight into the block beside the shape, and only when there is one.
    shape.state = cast(ask.world, &shape.block->hit(shape), q.start, q.direction, q.length, q.ignoredActor, q.mask,
                       q.ignoredObject)
                      ? Zendel::zdiQueryShape::kQueryHit
                      : Zendel::zdiQueryShape::kQueryMissed;
}

// Takes a spare shape, adding a block of 1024 when none is left, and resets what an earlier use
// left in its link and state. The shape is not live yet: `appendShape` makes it so or gives it
// back.
PhysicsService::Shape& PhysicsService::makeShape(Zendel::zdiWorld* world, const Zendel::zdiRayQuery& query)
{
    if (m_spareShapes.empty())
    {
        m_shapeBlocks.push_back(std::make_unique<ShapeBlock>());
        ShapeBlock* block = m_shapeBlocks.back().get();
        // Kept sorted by address, as the search in `liveShape` relies on.
        m_shapeBlocksByAddress.insert(std::upper_bound(m_shapeBlocksByAddress.begin(), m_shapeBlocksByAddress.end(),
                                                       block, std::less<ShapeBlock*>()),
                                      block);
        // Handed out in address order.
        for (uint16_t i = ShapeBlock::kShapes; i-- > 0;)
            m_spareShapes.push_back(&block->shapes[i]);
    }
    Shape& shape = *m_spareShapes.back();
    m_spareShapes.pop_back();
    ShapeBlock::Ask& ask = shape.block->ask(shape);
    ask.world = world;
    ask.query = query;
    // The answer is read only once a hit has written all of it.
    shape.state = Shape::kQueryPending;
    shape.next = nullptr;
    return shape;
}

// Clears the mark but leaves `m_liveShapes` alone: `releaseQuery` lowers the count itself, and a
// shape refused by `appendShape` was never counted.
void PhysicsService::spareShape(Shape& shape)
{
    shape.live = 0;
    m_spareShapes.push_back(&shape);
}

bool PhysicsService::appendShape(Shape& shape, Zendel::zdiQueryShape** first, Zendel::zdiQueryShape** last)
{
    // An empty `*last` starts a new chain and sets `*first`. Otherwise it must be a live shape
    // with nothing after it; linking behind one in the middle would cut off the rest of the chain.
    Shape* tail = *last ? liveShape(*last) : nullptr;
    if ((*last && !tail) || (tail && tail->next))
    {
        // Not the end of a chain of ours: nothing is linked.
        ++m_shapeFaults;
        spareShape(shape);
        return false;
    }
    shape.live = 1;
    ++m_liveShapes;
    if (tail)
        tail->next = &shape;
    else
        *first = &shape;
    *last = &shape;
    return true;
}

void PhysicsService::runQuery(Zendel::zdiWorld* world, Zendel::zdiQueryShape** first, Zendel::zdiQueryShape** last,
                              const Zendel::zdiRayQuery& query)
{
    HostTiming::Scope timing;
    if (!first || !last)
    {
        ++m_shapeFaults;
        return;
    }
    Shape& shape = makeShape(world, query);
    if (appendShape(shape, first, last))
    {
        // The list's size before the push is the place the shape is about to get. `releaseQuery`
        // uses it to blank that entry.
        shape.block->pendingSlot(shape) = static_cast<uint32_t>(m_pendingShapes.size());
        m_pendingShapes.push_back(&shape);
    }
}

void PhysicsService::collectResults(Zendel::zdiWorld* /*world*/, Zendel::zdiQueryShape* first,
                                    Zendel::zdiQueryShape* last, Zendel::zdiQueryShape** resultFirst,
                                    Zendel::zdiQueryShape** resultLast)
{
    HostTiming::Scope timing;
    if (!resultFirst || !resultLast)
    {
        ++m_shapeFaults;
        return;
    }
    // Walks from `first` to `last` inclusive, or to the end of the chain. Originals stay where
    // they are, answered or not, so the caller still has to release them; the copies form a chain
    // of their own that needs its own release.
    for (Zendel::zdiQueryShape* at = first; at;)
    {
        Shape* shape = liveShape(at);
        if (!shape)
        {
            ++m_shapeFaults;
            return;
        }
        if (shape->state != Shape::kQueryPending)
        {
            const ShapeBlock::Ask& ask = shape->block->ask(*shape);
            // May add a block. `ask` stays valid then, because existing blocks do not move.
            Shape& copy = makeShape(ask.world, ask.query);
            // Overwrites the pending state set by `makeShape`. The copy is already answered and so
            // never enters the pending list.
            copy.state = shape->state;
            copy.block->hit(copy) = shape->block->hit(*shape);
            appendShape(copy, resultFirst, resultLast);
        }
        if (at == last)
            break;
        at = shape->next;
    }
}

void PhysicsService::releaseQuery(Zendel::zdiQueryShape* first, Zendel::zdiQueryShape* last)
{
    HostTiming::Scope timing;
    for (Zendel::zdiQueryShape* at = first; at;)
    {
        Shape* shape = liveShape(at);
        if (!shape)
        {
            ++m_shapeFaults;
            return;
        }
        // Read before the shape goes back to the spares, where the next `makeShape` may reuse it
        // and reset its link.
        Shape* next = at == last ? nullptr : shape->next;
        if (shape->state == Shape::kQueryPending)
        {
            // Released unanswered: its place reads as empty until the list
            // is answered, so the order of the others is kept.
            m_pendingShapes[shape->block->pendingSlot(*shape)] = nullptr;
        }
        spareShape(*shape);
        --m_liveShapes;
        at = next;
    }
}

namespace
{
// A level mesh is ground seen from above (rays meet both its sides): its last
// triangle is turned, when it faces down, to face up.
void faceUp(const std::vector<float>& vertices, std::vector<int>& triangles)
{
    // Needs a triangle at the end of the list. The z of the cross product of two sides tells the
    // facing: corners (0, 0), (0, 1), (1, 0) give 0 * 0 - 1 * 1 = -1, so the last two are
    // exchanged. An upright triangle gives 0 and is left as it is.
    int* t = &triangles[triangles.size() - 3];
    const float* a = &vertices[size_t(t[0]) * 3];
    const float* b = &vertices[size_t(t[1]) * 3];
    const float* c = &vertices[size_t(t[2]) * 3];
    const float normalZ = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (normalZ < 0.0f)
        std::swap(t[1], t[2]);
}
} // namespace

bool PhysicsService::sweepCast(Zendel::zdiWorld* world, Zendel::zdiPhysicsHit* hit, const float origin[3],
                               const float direction[3], float length, float radius, Zendel::zdiEngineId ignored,
                               uint32_t mask)
{
    HostTiming::Scope timing;
    if (!origin || !direction || !(length > 0.0f) || !(radius > 0.0f))
        return false;
    const Vector from{origin[0], origin[1], origin[2]};
    // The end point is origin plus direction times length, and `sweepSphere` measures the distance
    // between the two points. The reported distance is therefore a true length even when the
    // direction is not a unit vector, unlike that of `cast`.
    const Vector to{origin[0] + direction[0] * length, origin[1] + direction[1] * length,
                    origin[2] + direction[2] * length};
    return sweepSphere(world, hit, from, to, radius, ignored, mask);
}

void PhysicsService::staticTriangles(const Zendel::zdiWorld* world, std::vector<float>& vertices,
                                     std::vector<int>& triangles) const
{
    const WorldPhysics* physics = m_impl->find(world);
    if (!physics)
        return;
    // Appends one corner and returns its index: when the list then holds 9 floats, that is 2.
    // Indices count from what the caller's list already held, so several worlds can be gathered
    // into one list.
    auto vertex = [&](const btVector3& v)
    {
        vertices.push_back(float(v.x()));
        vertices.push_back(float(v.y()));
        vertices.push_back(float(v.z()));
        return int(vertices.size() / 3 - 1);
    };
    for (const StaticBody& s : physics->statics)
    {
        const btTransform& frame = s.body->getWorldTransform();
        if (s.shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        {
            const btVector3 half = static_cast<const btBoxShape&>(*s.shape).getHalfExtentsWithMargin();
            // The bits of the number choose the signs: bit 0 for x, bit 1 for y, bit 2 for z.
            // Corner 5 is thus +x, -y, +z.
            int corner[8];
            for (int i = 0; i < 8; ++i)
                corner[i] = vertex(frame(btVector3((i & 1) ? half.x() : -half.x(), (i & 2) ? half.y() : -half.y(),
                                                   (i & 4) ? half.z() : -half.z())));
            // Two triangles per face, wound counter-clockwise seen from outside.
            static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                 {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
            for (const auto& f : kFaces)
                for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]})
                    triangles.push_back(corner[t]);
        }
        else if (s.triangles)
        {
            const btTriangleMesh& mesh = *s.triangles;
            const IndexedMeshArray& parts = mesh.getIndexedMeshArray();
            for (int p = 0; p < parts.size(); ++p)
            {
                const btIndexedMesh& part = parts[p];
                for (int t = 0; t < part.m_numTriangles; ++t)
                    for (int k = 0; k < 3; ++k)
                    {
                        // Bullet describes its mesh as raw memory with strides in bytes, and the
                        // index and vertex types can vary, so both are looked up before reading.
                        const unsigned char* indexBase = part.m_triangleIndexBase + t * part.m_triangleIndexStride;
                        const int index = part.m_indexType == PHY_SHORT
                                              ? int(reinterpret_cast<const unsigned short*>(indexBase)[k])
                                              : int(reinterpret_cast<const unsigned int*>(indexBase)[k]);
                        const unsigned char* at = part.m_vertexBase + index * part.m_vertexStride;
                        btVector3 v;
                        if (part.m_vertexType == PHY_DOUBLE)
                        {
                            const double* d = reinterpret_cast<const double*>(at);
                            v.setValue(btScalar(d[0]), btScalar(d[1]), btScalar(d[2]));
                        }
                        else
                        {
                            const float* f = reinterpret_cast<const float*>(at);
                            v.setValue(f[0], f[1], f[2]);
                        }
                        triangles.push_back(vertex(frame(v)));
                        // The triangle is complete only after its third corner. Each triangle gets
                        // corners of its own, so turning it does not affect its neighbours.
                        if (k == 2)
                            faceUp(vertices, triangles);
                    }
            }
        }
    }
}

// --- character controller for the module

namespace
{
void placeBody(WorldPhysics& physics, CharacterBody& c)
{
    // Transform and bounds change together; queries use the bounds to decide whether to look at
    // the body at all.
    c.body->setWorldTransform(capsuleTransform(c.foot, c.height));
    c.part->world.updateSingleAabb(c.body.get());
}

// The engine object follows its body.
void placeNode(const CharacterBody& c)
{
    if (!c.node)
        return;
    // The reverse of `footOfNode`: with an offset of 0.1, an object at z 2 has its foot at 2.1 and
    // is put back at 2.
    const float position[3] = {float(c.foot.x()), float(c.foot.y()), float(c.foot.z()) - c.zOffset};
    c.node->setPosition(position);
}

btVector3 footOfNode(Zendel::zdiEngineObject& node, float zOffset)
{
    const float* p = node.getPosition();
    return btVector3(p[0], p[1], p[2] + zOffset);
}

bool finite3(float x, float y, float z) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
} // namespace

Zendel::zdiBodyHandle PhysicsService::createController(Zendel::zdiEngineObject* object, float zOffset, float height,
                                                       float radius, float, float slopeLimit, float, int32_t group,
                                                       bool enabled, bool)
{
    if (!object || !object->getWorld() || !(height >= 0.0f) || group < 0 || group > 31 || !std::isfinite(zOffset))
        return 0;
    // Here `height` is the straight part alone, so the two round ends are added: 1.2 with radius
    // 0.3 makes a character 1.8 high. The mask starts at 0, so its sweeps meet nothing until
    // `move` brings one. `addCharacter` checks the radius.
    Character character{object->getWorld(), {}, radius, height + 2.0f * radius, 1u << group, 0, object->getId()};
    const btVector3 foot = footOfNode(*object, zOffset);
    character.position = fromBt(foot);
    const CharacterId id = addCharacter(character);
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(id, &physics);
    if (!c)
        return 0;
    c->driven = true;
    c->node = object;
    c->zOffset = zOffset;
    c->groupNumber = group;
    // The limit is in degrees and becomes the least upward part of a standable normal: 60 degrees
    // gives 0.5. Values outside 0 to 90 keep the default.
    if (slopeLimit > 0.0f && slopeLimit < 90.0f)
        c->groundNormalZ = std::cos(slopeLimit * float(SIMD_RADS_PER_DEG));
    // Comes after the fields above are set, since `setControllerEnabled` ignores a body that is
    // not driven.
    if (!enabled)
        setControllerEnabled(id, false);
    return id;
}

void PhysicsService::destroyController(Zendel::zdiBodyHandle body)
{
    const CharacterBody* c = m_impl->character(body);
    // Characters added through `addCharacter` are not controllers and are left alone.
    if (c && c->driven)
        removeCharacter(body);
}

void PhysicsService::move(Zendel::zdiBodyHandle body, float x, float y, float z, float, uint32_t mask, float,
                          uint8_t contacts[3], bool)
{
    HostTiming::Scope timing;
    // Stays zero when the move is refused, so the caller reads no contacts rather than old ones.
    uint8_t met[3] = {0, 0, 0};
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(body, &physics);
    if (c && c->driven && c->enabled && c->active && !c->ragdollActive && finite3(x, y, z))
    {
        // The mask given with the move is what its sweeps meet; it stays in force until the next
        // move.
        c->mask = mask;
        c->lastMask = mask;
        ++c->moves;
        const btVector3 motion(x, y, z);
        slideMove(*physics, *c, motion, Slide::Level, met);
        // Not rising: ground just under the foot is met below, as a
        // character standing still touches the floor it stands on.
        if (!met[Zendel::zdiBodyContactBelow] && motion.z() <= 0.0f && mask != 0)
        {
            // The probe only looks: the foot is put back afterwards, and the contacts go into a
            // separate array from which just the ground is taken, so a wall brushed by the probe
            // is not reported.
            const btVector3 before = c->foot;
            uint8_t probe[3] = {0, 0, 0};
            slideMove(*physics, *c, btVector3(0, 0, -kSnap), Slide::Along, probe);
            met[Zendel::zdiBodyContactBelow] = probe[Zendel::zdiBodyContactBelow];
            c->foot = before;
        }
        // The body first, then the engine object, both from the final foot, so that queries and
        // the object agree on where it is.
        placeBody(*physics, *c);
        placeNode(*c);
    }
    if (contacts)
        for (int i = 0; i < 3; ++i)
            contacts[i] = met[i];
}

void PhysicsService::setCollisionGroup(Zendel::zdiBodyHandle body, int32_t group)
{
    // A box body's kind is its collision group.
    if (auto box = m_boxBodies.find(body); box != m_boxBodies.end())
    {
        if (group >= 0 && group <= 31)
            box->second.kind = group;
        return;
    }
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(body, &physics);
    if (!c || !c->driven || group < 0 || group > 31)
        return;
    // Remembered even while the body is disabled or inactive; it then takes effect when both hold
    // again.
    c->groupNumber = group;
    if (c->enabled && c->active)
        physics->regroup(*c, 1u << group);
}

int32_t PhysicsService::getCollisionGroup(Zendel::zdiBodyHandle body)
{
    if (auto box = m_boxBodies.find(body); box != m_boxBodies.end())
        return box->second.kind;
    const CharacterBody* c = m_impl->character(body);
    return c && c->driven ? c->groupNumber : -1;
}

void PhysicsService::setControllerPushable(Zendel::zdiBodyHandle body, bool pushable)
{
    if (CharacterBody* c = m_impl->character(body))
        c->pushable = pushable;
}

void PhysicsService::setControllerEnabled(Zendel::zdiBodyHandle body, bool enabled)
{
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(body, &physics);
    // A repeated setting does nothing. Enabled and active are separate switches, and the body
    // stands in its group only while both are on.
    if (!c || !c->driven || c->enabled == enabled)
        return;
    c->enabled = enabled;
    // A disabled body keeps its place but no query or sweep meets it.
    physics->regroup(*c, enabled && c->active ? 1u << c->groupNumber : 0u);
}

void PhysicsService::setBodyActive(Zendel::zdiBodyHandle body, bool active)
{
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(body, &physics);
    if (!c || !c->driven)
        return;
    // Kept apart from `enabled`, so activating a body does not bring back one that was disabled,
    // and the other way round.
    c->active = active;
    physics->regroup(*c, c->enabled && active ? 1u << c->groupNumber : 0u);
}

void PhysicsService::loadRagdoll(Zendel::zdiBodyHandle body, const char* fileName)
{
    CharacterBody* c = m_impl->character(body);
    // Only the name is kept. A null or empty name leaves an earlier one in place.
    if (c && c->driven && fileName && *fileName)
        c->ragdollFile = fileName;
}

bool PhysicsService::hasRagdoll(Zendel::zdiBodyHandle body)
{
    const CharacterBody* c = m_impl->character(body);
    return c && c->driven && !c->ragdollFile.empty();
}

void PhysicsService::setRagdollActive(Zendel::zdiBodyHandle body, bool active)
{
    CharacterBody* c = m_impl->character(body);
    // Only a body with a ragdoll can hand itself over to it.
    if (c && c->driven && (!active || !c->ragdollFile.empty()))
        c->ragdollActive = active;
}

void PhysicsService::syncWorld(Zendel::zdiWorld* world)
{
    ++m_worldSyncs;
    for (auto& [key, physics] : m_impl->worlds)
        if (key == world)
            for (CharacterBody& c : physics->characters)
                if (c.driven && c.node)
                {
                    // The object leads here: its position is taken over without a sweep, for
                    // disabled and inactive bodies too, so that they are in the right place when
                    // they return.
                    c.foot = footOfNode(*c.node, c.zOffset);
                    placeBody(*physics, c);
                }
}

void PhysicsService::setRepulsionFactor(Zendel::zdiBodyHandle body, float factor)
{
    if (CharacterBody* c = m_impl->character(body))
        c->repulsion = factor;
}

void PhysicsService::syncFromObject(Zendel::zdiBodyHandle body)
{
    HostTiming::Scope timing;
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(body, &physics);
    if (!c || !c->driven || !c->node)
        return;
    // One body's share of what `syncWorld` does: the foot is set from the object, without a sweep,
    // and the object itself is not touched.
    c->foot = footOfNode(*c->node, c->zOffset);
    placeBody(*physics, *c);
}

void PhysicsService::setVelocity(Zendel::zdiBodyHandle body, const float position[3])
{
    HostTiming::Scope timing;
    WorldPhysics* physics = nullptr;
    CharacterBody* c = m_impl->character(body, &physics);
    if (!c || !c->driven || !position || !finite3(position[0], position[1], position[2]))
        return;
    // The three numbers are taken as the object's position, not as a speed: the body is put there
    // at once, without a sweep, and the object is moved along with it.
    c->foot = btVector3(position[0], position[1], position[2] + c->zOffset);
    placeBody(*physics, *c);
    placeNode(*c);
}

bool PhysicsService::getPosition(Zendel::zdiBodyHandle body, float position[3])
{
    HostTiming::Scope timing;
    const CharacterBody* c = m_impl->character(body);
    if (!c || !c->driven || !position)
        return false;
    position[0] = float(c->foot.x());
    position[1] = float(c->foot.y());
    // The object's position rather than the foot's, so that a value passed to `setVelocity` comes
    // back the same up to rounding.
    position[2] = float(c->foot.z()) - c->zOffset;
    return true;
}

bool PhysicsService::bodyState(Zendel::zdiBodyHandle body, BodyState& state) const
{
    const CharacterBody* c = m_impl->character(body);
    if (!c || !c->driven)
        return false;
    state = {c->pushable, c->enabled, c->repulsion, c->lastMask, c->moves, c->active, c->ragdollFile, c->ragdollActive};
    return true;
}
} // namespace ZendelHost

namespace ZendelHost
{
void PhysicsService::placeBoxBody(BoxBody& box)
{
    float objectMatrix[16];
    box.object->getWorldMatrix(objectMatrix);
    // Row vectors: the box's local pose carried by the object's world matrix.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            // The translation stands in elements 12 to 14. A local offset of 1 on x, with an
            // unturned object at x 5, gives 1 * 1 + 1 * 5 = 6 in element 12.
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += box.local[size_t(row * 4 + k)] * objectMatrix[k * 4 + column];
            box.world[size_t(row * 4 + column)] = sum;
        }
    ++box.refreshes;
}

Zendel::zdiBodyHandle PhysicsService::createBoxBody(const Zendel::zdiBoxBodyDescription& description)
{
    if (!description.object || !description.object->getWorld())
        return 0;
    BoxBody box{};
    for (int i = 0; i < 3; ++i)
    {
        // Full sizes are expected and have to be positive; NaN fails the comparison too. Halves
        // are stored.
        if (!(description.dimensions[i] > 0.0f))
            return 0;
        box.halfExtent[size_t(i)] = description.dimensions[i] * 0.5f;
    }
    std::copy(description.localMatrix, description.localMatrix + 16, box.local.begin());
    box.kind = description.kind;
    box.object = description.object;
    // Kept as a number so that `boxBodiesOf` can compare it without going to the object.
    box.objectId = description.object->getId();
    box.enabled = description.enabled;
    placeBoxBody(box);
    // The first placing is not counted, so the number tells how often `refreshBody` has placed the
    // box since.
    box.refreshes = 0;
    // Boxes and controllers share one handle type, and `setCollisionGroup` looks among the boxes
    // first, so the two ranges of numbers must not meet.
    const Zendel::zdiBodyHandle handle = m_nextBoxBody++;
    m_boxBodies[handle] = box;
    return handle;
}

void PhysicsService::destroyBoxBody(Zendel::zdiBodyHandle body) { m_boxBodies.erase(body); }

void PhysicsService::refreshBody(Zendel::zdiBodyHandle body)
{
    auto it = m_boxBodies.find(body);
    // The world pose is a copy taken at this moment. After the object moves, `getBodyTransform`
    // gives the old pose until this is called again.
    if (it != m_boxBodies.end())
        placeBoxBody(it->second);
}

bool PhysicsService::getBodyExtent(Zendel::zdiBodyHandle body, float halfExtent[3])
{
    auto it = m_boxBodies.find(body);
    // An unknown handle gives zeros along with the false result, so the output is written in
    // either case.
    for (int i = 0; i < 3; ++i)
        halfExtent[i] = it == m_boxBodies.end() ? 0.0f : it->second.halfExtent[size_t(i)];
    return it != m_boxBodies.end();
}

bool PhysicsService::getBodyTransform(Zendel::zdiBodyHandle body, float matrix[16])
{
    auto it = m_boxBodies.find(body);
    // For an unknown handle this writes the identity: elements 0, 5, 10 and 15, the multiples of
    // 5, form the diagonal.
    for (int i = 0; i < 16; ++i)
        matrix[i] = it == m_boxBodies.end() ? (i % 5 == 0 ? 1.0f : 0.0f) : it->second.world[size_t(i)];
    return it != m_boxBodies.end();
}

int32_t PhysicsService::getBodyShapeKind(Zendel::zdiBodyHandle body)
{
    auto it = m_boxBodies.find(body);
    // The same field that `setCollisionGroup` changes, so the kind given at creation need not be
    // the one returned.
    return it == m_boxBodies.end() ? -1 : it->second.kind;
}

const PhysicsService::BoxBody* PhysicsService::boxBody(Zendel::zdiBodyHandle body) const
{
    auto it = m_boxBodies.find(body);
    return it == m_boxBodies.end() ? nullptr : &it->second;
}

std::vector<Zendel::zdiBodyHandle> PhysicsService::boxBodiesOf(Zendel::zdiEngineId object) const
{
    std::vector<Zendel::zdiBodyHandle> out;
    for (const auto& [handle, box] : m_boxBodies)
        if (box.objectId == object)
            out.push_back(handle);
    return out;
}
} // namespace ZendelHost
