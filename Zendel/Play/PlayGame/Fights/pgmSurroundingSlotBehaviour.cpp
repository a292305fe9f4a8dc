/*
 * Hands out the places around an owner to the actors that ask for one. Requests collect in
 * m_requests between updates; update then empties the slots, measures the free space, lets former
 * holders stay, gives the others the nearest open slot and drops the requests. The slot queries
 * answer from that result until the next update. Free space comes from physics rays whose answers
 * are read in a later update than the one that cast them. The class and its two properties are
 * registered while statics are initialised.
 */
#include "Play/PlayGame/Fights/pgmSurroundingSlotBehaviour.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmPlaceGrid.h"

#include <cmath>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// A shorter ray is not cast, which also keeps the division by its length in measureFreeSpace away
// from zero.
constexpr float kMinimumRay = 0.01f;
constexpr int32_t kSurroundingSlotBehaviourDebugLayer = 5;

zdVec3 surroundingSlotBehaviourRaised(const zdVec3& p, float by) { return {p.x, p.y, p.z + by}; }

// Slot i points at i * 60 degrees from +x.
struct SlotDirections
{
    SlotDirections()
    {
        for (int32_t i = 0; i < pgmSurroundingSlotBehaviour::kSlotCount; ++i)
        {
            // Slot 1 gets 1 * 2 pi / 6 = pi / 3, so its direction is about (0.5, 0.87, 0). All
            // directions are level and of unit length, which lets callers scale them by a distance
            // directly.
            const float angle = float(i) * 2.0f * CommonCore::kPi / float(pgmSurroundingSlotBehaviour::kSlotCount);
            directions[i] = zdVec3(std::cos(angle), std::sin(angle), 0.0f);
        }
    }
    zdVec3 directions[pgmSurroundingSlotBehaviour::kSlotCount];
};
// Filled during static initialisation, so static initialisers elsewhere cannot count on
// getSlotDirection being ready.
const SlotDirections s_slotDirections;

} // namespace

// Defined ahead of the property table and the registration below: statics of one file are
// initialised in order, and both use it.
gcoGameObjectDefinition pgmSurroundingSlotBehaviour::s_classDefinition;

const char* pgmSurroundingSlotBehaviour::getRegisteredName() { return "SurroundingSlot"; }

gcoGameObject* pgmSurroundingSlotBehaviour::create()
{
    return CommonCore::create<pgmSurroundingSlotBehaviour>("PlayGame\\pgmSurroundingSlotBehaviour", __LINE__);
}

namespace
{
using Slots = pgmSurroundingSlotBehaviour;

// "SLOT\DebugDraw" and "SLOT\Trigger_Change" (how near a holder must stay to keep its slot).
struct DebugDrawProperty
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        Slots* slots = gcoInstanceAs<Slots>(object);
        if (!slots || !out)
            return false;
        *out = slots->debugDraw != 0;
        return true;
    }
    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        Slots* slots = gcoInstanceAs<Slots>(object);
        if (!slots || !value)
            return false;
        slots->debugDraw = *value ? 1 : 0;
        return true;
    }
};
struct KeepDistanceProperty
{
    static bool get(float* out, gcoGameObject** object, int32_t)
    {
        Slots* slots = gcoInstanceAs<Slots>(object);
        if (!slots || !out)
            return false;
        *out = slots->keepDistance;
        return true;
    }
    // The value is stored unchecked. At zero or less no holder keeps its slot by nearness, since
    // update asks for a distance strictly below it.
    static bool set(gcoGameObject** object, const float* value, int32_t)
    {
        Slots* slots = gcoInstanceAs<Slots>(object);
        if (!slots || !value)
            return false;
        slots->keepDistance = *value;
        return true;
    }
};

// Property supplies a static get and set whose value type must match the type given here, as the
// accessors read and write through a typed pointer.
template <typename Property> gcoPropertyDescriptor surroundingSlotBehaviourDescribe(const char* name, int32_t type)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(&Property::get, &Property::set, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_surroundingSlotBehaviourDescriptors[] = {
    surroundingSlotBehaviourDescribe<DebugDrawProperty>("SLOT\\DebugDraw", gcoPropertyType::BOOL),
    surroundingSlotBehaviourDescribe<KeepDistanceProperty>("SLOT\\Trigger_Change", gcoPropertyType::FLOAT),
};
constexpr uint32_t kSurroundingSlotBehaviourPropertyCount =
    sizeof(s_surroundingSlotBehaviourDescriptors) / sizeof(s_surroundingSlotBehaviourDescriptors[0]);
// The length follows the descriptor array but the entries are written by hand: a descriptor added
// above without its pointer here leaves a null entry in the list.
gcoPropertyDescriptor* s_surroundingSlotBehaviourDescriptorList[kSurroundingSlotBehaviourPropertyCount] = {
    &s_surroundingSlotBehaviourDescriptors[0], &s_surroundingSlotBehaviourDescriptors[1]};
gcoPropertyTable s_surroundingSlotBehaviourPropertyTable("SurroundingSlot",
                                                         &pgmSurroundingSlotBehaviour::s_classDefinition,
                                                         s_surroundingSlotBehaviourDescriptorList,
                                                         kSurroundingSlotBehaviourPropertyCount);
} // namespace

// The flag is there so that its initialiser runs the registration at start-up; nothing reads it.
[[maybe_unused]] static const bool s_surroundingSlotBehaviourRegistered =
    pgmSurroundingSlotBehaviour::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(pgmSurroundingSlotBehaviour),
        &pgmSurroundingSlotBehaviour::getRegisteredName, &pgmSurroundingSlotBehaviour::create);

pgmSurroundingSlotBehaviour::pgmSurroundingSlotBehaviour() = default;

// The index is not checked and must lie in 0 to kSlotCount - 1.
const zdVec3& pgmSurroundingSlotBehaviour::getSlotDirection(int32_t index)
{
    return s_slotDirections.directions[index];
}

// Gives back the ray shapes; holders and requests stay as they are.
void pgmSurroundingSlotBehaviour::release(bool /*destroying*/)
{
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    for (pgmSurroundingSlot& slot : m_slots)
        slot.rays.free(physics);
}

void pgmSurroundingSlotBehaviour::setOwner(gcoGameObject* owner)
{
    m_owner = owner;
    // Room for a frame's requests from as many attackers as there are
    // slots, made with the owner rather than as attackers first close in.
    if (owner && m_requests.getCapacity() < kSlotCount)
        m_requests.reserve(2 * kSlotCount);
}

gcoGameActor* pgmSurroundingSlotBehaviour::ownerActor() const { return gcoInstanceAs<gcoGameActor>(m_owner); }

// An actor has at most one request per update: a second one is refused, as are null, the owner
// itself and a request that finds no room. The result points into m_requests, so it must be used
// before another request is added or update runs.
pgmSlotRequest* pgmSurroundingSlotBehaviour::addRequest(gcoGameActor* actor, int32_t mode)
{
    if (!actor || actor == m_owner)
        return nullptr;
    for (const pgmSlotRequest& r : m_requests)
        if (r.actor == actor)
            return nullptr;
    pgmSlotRequest request;
    request.actor = actor;
    request.mode = mode;
    if (!m_requests.pushBack(request))
        return nullptr;
    return m_requests.at(m_requests.getCount() - 1);
}

pgmSlotRequest* pgmSurroundingSlotBehaviour::addOffsetRequest(gcoGameActor* actor, int32_t mode, float x, float y,
                                                              float z)
{
    pgmSlotRequest* request = addRequest(actor, mode);
    if (request)
    {
        // The offset is taken in the owner's local directions and turned into the world by
        // computePoints. A minimum of 0 lets any slot with room pass update's test, while a
        // blocked one, at -1, still fails it (-1 < 0).
        request->isOffset = 1;
        request->offset = zdVec3(x, y, z);
        request->minDistance = 0.0f;
        request->maxDistance = FLT_MAX;
    }
    return request;
}

pgmSlotRequest* pgmSurroundingSlotBehaviour::addRangeRequest(gcoGameActor* actor, int32_t mode, float minDistance,
                                                             float maxDistance)
{
    // The distances leave out the melee ranges of both sides, which computePoints adds. Update
    // compares the bare minimum with a slot's free distance.
    pgmSlotRequest* request = addRequest(actor, mode);
    if (request)
    {
        request->minDistance = minDistance;
        request->maxDistance = maxDistance;
    }
    return request;
}

int32_t pgmSurroundingSlotBehaviour::slotOf(const gcoGameActor* actor) const
{
    // Without this test null would match the first empty slot. An actor holds at most one slot, as
    // it has one request per update and each request is assigned once, so the first match is the
    // answer.
    if (!actor)
        return -1;
    for (int32_t s = 0; s < kSlotCount; ++s)
        if (m_slots[s].holder == actor)
            return s;
    return -1;
}

bool pgmSurroundingSlotBehaviour::holdsSlot(const gcoGameActor* actor) const { return slotOf(actor) >= 0; }

// A crowded slot counts as held here, though getSlotPoint answers false for it.
bool pgmSurroundingSlotBehaviour::hasFreeSlot() const
{
    // Looks at holders alone: a slot blocked by an obstacle still counts as free, so true does not
    // promise that a request will be served.
    for (const pgmSurroundingSlot& slot : m_slots)
        if (!slot.holder)
            return true;
    return false;
}

bool pgmSurroundingSlotBehaviour::getSlotPoint(const gcoGameActor* actor, zdVec3& point, bool& laterAssigned) const
{
    // A crowded slot still gives its point, with false as the answer. An actor without a slot gets
    // its own position and laterAssigned is left untouched, so the caller should set it
    // beforehand.
    if (const int32_t s = slotOf(actor); s >= 0)
    {
        point = m_bands[s].point;
        laterAssigned = m_slots[s].laterAssigned != 0;
        return !m_slots[s].crowded;
    }
    point = actor ? actor->getPosition() : zdVec3();
    return false;
}

bool pgmSurroundingSlotBehaviour::getSlotBand(const gcoGameActor* actor, zdVec3& point, zdVec3& nearPoint,
                                              zdVec3& farPoint) const
{
    // The same answers as getSlotPoint, with the ends of the band added; without a slot all three
    // points fall together on the actor, or on the default vector for null.
    if (const int32_t s = slotOf(actor); s >= 0)
    {
        point = m_bands[s].point;
        nearPoint = m_bands[s].nearPoint;
        farPoint = m_bands[s].farPoint;
        return !m_slots[s].crowded;
    }
    point = nearPoint = farPoint = actor ? actor->getPosition() : zdVec3();
    return false;
}

void pgmSurroundingSlotBehaviour::pushFromObstacles(zdVec3& offset) const
{
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        // Blocked slots (-1) count as no room at all and push hardest; unmeasured ones (FLT_MAX)
        // lie beyond the range and do not push.
        const float room = m_slots[i].freeDistance;
        const float d = room < 0.0f ? 0.0f : room;
        if (d > kPushRange)
            continue;
        const float x = d / kPushRange;
        // A smooth step from 0 at the obstacle to 1 at kPushRange, so the push fades out without a
        // jump. Halfway, x = 0.5 gives s = 0.75 - 0.25 = 0.5 and a push of half kPushRange,
        // against the slot's direction because s - 1 is negative. Pushes from opposite slots
        // cancel.
        const float s = 3.0f * x * x - 2.0f * x * x * x;
        offset += getSlotDirection(i) * (kPushRange * (s - 1.0f));
    }
}

// Every slot in one go: the owner, its place and reach, the physics service
// and the world are found once for the twelve rays of a frame.
void pgmSurroundingSlotBehaviour::measureFreeSpace(bool allowRaycasts)
{
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    // With rays off, the shapes go back and every slot counts as open, so that old measurements do
    // not keep requests out.
    if (!allowRaycasts)
    {
        for (pgmSurroundingSlot& slot : m_slots)
        {
            slot.rays.free(physics);
            slot.freeDistance = FLT_MAX;
        }
        return;
    }
    const gcoGameActor* owner = ownerActor();
    if (!owner)
        return;
    const zdVec3 position = owner->getPosition();
    const zdVec3 start = surroundingSlotBehaviourRaised(position, kRayHeight);
    const Zendel::zdiEngineId self = owner->getEngineId();
    Zendel::zdiWorld* world = owner->getWorld();
    float neededRoom = -1.0f; // found with the first answers read
    for (int32_t index = 0; index < kSlotCount; ++index)
    {
        pgmSurroundingSlot& slot = m_slots[index];
        // While a ray is unanswered the slot keeps its last free distance and casts nothing new.
        // The slots are refreshed independently of one another.
        if (slot.rays.getShapeFlags() & pgmRayChain::kPending)
            continue;
        if (slot.rays.getFirst())
        {
            // Starting at the full ray length means that a slot without hits counts as free that
            // far, not endlessly.
            float nearest = kRayLength;
            for (const Zendel::zdiQueryShape* shape = slot.rays.getFirst(); shape; shape = shape->getNext())
            {
                Zendel::zdiPhysicsHit hit;
                if (shape->getResult(&hit) == pgmRaycastShapeState_Hit)
                {
                    // Hits of both rays are measured from the owner, so the one cast inwards from
                    // the far end needs no conversion.
                    const float d = pgmLength2D(zdVec3(hit.position[0], hit.position[1], hit.position[2]) - position);
                    if (d < nearest)
                        nearest = d;
                }
                // The chain ends at its last shape, whatever that shape's next pointer leads to.
                if (shape == slot.rays.getLast())
                    break;
            }
            // Negative means not looked up yet; the melee range is then read once for all slots.
            if (neededRoom < 0.0f)
                neededRoom = pgmGetMeleeRange(owner) + kRoomBeyondMelee;
            // Room must be strictly greater than needed. The -1 otherwise stored is below even a
            // minimum distance of 0, which shuts the slot to such requests.
            slot.freeDistance = nearest > neededRoom ? nearest : -1.0f;
            slot.rays.free(physics);
        }
        const zdVec3 end = start + getSlotDirection(index) * kRayLength;
        const zdVec3 along = end - start;
        const float length = along.length();
        if (length < kMinimumRay)
            continue;
        const zdVec3 direction = along / length;
        // Two rays cover the same stretch, one outwards from the owner and one back towards it;
        // the nearer hit of either decides.
        const zdVec3 from[2] = {start, end};
        const zdVec3 towards[2] = {direction, -direction};
        for (int i = 0; i < 2; ++i)
        {
            pgmRayQuery ray = pgmMakeRayQuery(from[i], towards[i], length, kRayMask);
            // The rays start or end at the owner's own place and would otherwise be able to hit
            // its body.
            ray.ignoredObject = self;
            ray.userIndex = index;
            slot.rays.query(ray, physics, world);
        }
    }
}

// Fills points in the order setBand expects: where to stand, the near end and the far end of the
// band.
void pgmSurroundingSlotBehaviour::computePoints(int32_t slot, const pgmSlotRequest& request, zdVec3 points[3]) const
{
    const gcoGameActor* owner = ownerActor();
    const zdVec3 position = owner ? owner->getPosition() : zdVec3();
    // An offset names one spot whatever the slot, so all three points coincide. The open slots
    // then tie in update's search, and the lowest index wins.
    if (request.isOffset)
    {
        const zdVec3 at = owner ? position + pgmLocalToWorldDirection(*owner, request.offset) : request.offset;
        points[0] = points[1] = points[2] = at;
        return;
    }
    float nearDistance = request.minDistance;
    float farDistance = request.maxDistance;
    if (request.actor)
    {
        // The request's distances are widened by both melee ranges: a band of 100 to 200 with
        // ranges 80 and 70 becomes 250 to 350 from the owner.
        const float reach = pgmGetMeleeRange(request.actor) + pgmGetMeleeRange(owner);
        nearDistance += reach;
        farDistance += reach;
    }
    if (nearDistance < 0.0f)
        nearDistance = 0.0f;
    const zdVec3& direction = getSlotDirection(slot);
    points[1] = position + direction * nearDistance;
    points[2] = position + direction * farDistance;
    float t = 1.0f;
    if (request.actor)
    {
        const zdVec3 band = points[2] - points[1];
        const float squared = band.squaredLength();
        // Projects the requester onto the band, so it is sent to the closest point of it. In a
        // band from 250 to 350, a requester level with 300 gets t = 0.5 and stays at that
        // distance; one level with 400 is held at t = 1, the far end. A band without length uses t
        // = 0, avoiding a division by zero. Without an actor t stays 1.
        t = squared > 0.0f ? (request.actor->getPosition() - points[1]).dot(band) / squared : 0.0f;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    points[0] = points[1] + (points[2] - points[1]) * t;
}

// The slot direction with the largest dot product is the closest in angle, so each sector reaches
// 30 degrees either side. A direction at 50 degrees gives about 0.64 for slot 0 and 0.98 for slot
// 1, hence 1. Ties, and a zero vector, go to the lower index.
int32_t pgmSurroundingSlotBehaviour::sectorOf(const zdVec3& direction)
{
    int32_t best = 0;
    for (int32_t s = 1; s < kSlotCount; ++s)
        if (getSlotDirection(s).dot(direction) > getSlotDirection(best).dot(direction))
            best = s;
    return best;
}

bool pgmSurroundingSlotBehaviour::takesPart(const gcoGameActor* actor, uint8_t* known)
{
    if (!known)
        return pgmFightManager::canBeInFight(actor);
    // The answer is kept in the caller's entry, so a combatant met again for another slot is not
    // asked about twice. An entry that is not unknown is believed as it stands; the caller must
    // reset it when the answer may have changed.
    if (*known == kInFightUnknown)
        *known = pgmFightManager::canBeInFight(actor) ? kInFight : kNotInFight;
    return *known == kInFight;
}

// A slot is crowded when another combatant of its sector stands nearer the
// owner than its point. The sectors are found here, for the few slots taken
// with crowding, rather than sorted for every combatant on every update.
bool pgmSurroundingSlotBehaviour::isCrowded(int32_t index, const gcoGameActor* requester, uint8_t* inFight) const
{
    const gcoGameActor* owner = ownerActor();
    if (!owner)
        return false;
    const zdVec3 position = owner->getPosition();
    // Reads the slot's stored point, so setBand must have run for this slot first.
    const float pointDistance = (m_bands[index].point - position).length();
    const auto crowds = [&](int32_t i)
    {
        const gcoGameActor* other = m_combatants[i];
        if (!other || other == owner || other == requester)
            return false;
        zdVec3 to = (m_combatantPositions ? m_combatantPositions[i] : other->getPosition()) - position;
        const float length = to.length();
        // The distance test comes before the costlier question of taking part. Written with a
        // negation, it also rejects a distance that is not a number.
        if (!(length < pointDistance))
            return false;
        if (!takesPart(other, inFight ? &inFight[i] : nullptr))
            return false;
        // A combatant exactly on the owner has no direction; left at zero it falls into sector 0.
        if (length > 0.0f)
            to /= length;
        return sectorOf(to) == index;
    };
    // Only a combatant nearer than the point counts, and the answer is
    // whether there is one: the cells around the owner hold every candidate.
    if (m_combatantGrid && m_combatantPositions)
    {
        bool crowded = false;
        // The grid searches by ground distance while crowds compares in 3D. A 3D distance is at
        // least the ground distance, so no nearer combatant is missed. The visit stops at the
        // first that crowds; when the grid cannot answer, visitWithin returns false and the whole
        // list is walked below.
        if (m_combatantGrid->visitWithin(position, pointDistance,
                                         [&](int32_t i)
                                         {
                                             crowded = i >= 0 && i < m_combatantCount && crowds(i);
                                             return !crowded;
                                         }))
            return crowded;
    }
    for (int32_t i = 0; i < m_combatantCount; ++i)
        if (crowds(i))
            return true;
    return false;
}

void pgmSurroundingSlotBehaviour::setBand(int32_t slot, const zdVec3 points[3])
{
    m_bands[slot].point = points[0];
    m_bands[slot].nearPoint = points[1];
    m_bands[slot].farPoint = points[2];
}

void pgmSurroundingSlotBehaviour::take(int32_t index, pgmSlotRequest& request, const zdVec3 points[3], bool crowding,
                                       bool& firstAssigned, uint8_t* inFight)
{
    pgmSurroundingSlot& slot = m_slots[index];
    // The band goes in before isCrowded below, which measures against its point.
    setBand(index, points);
    request.assigned = 1;
    slot.holder = request.actor;
    slot.holdTimer = 0.0f;
    slot.crowded = crowding && isCrowded(index, request.actor, inFight) ? 1 : 0;
    // The flag is shared by both passes of update, so one slot at most per update has
    // laterAssigned at 0: the first one given out.
    if (firstAssigned)
    {
        slot.laterAssigned = 0;
        firstAssigned = false;
    }
}

void pgmSurroundingSlotBehaviour::update(float frameTime, bool force, gcoGameActor* const* combatants,
                                         int32_t combatantCount, bool allowRaycasts, const zdVec3* combatantPositions,
                                         const pgmPlaceGrid* combatantGrid, uint8_t* combatantsInFight)
{
    for (pgmSurroundingSlot& slot : m_slots)
    {
        // A held slot passes its holder on as the previous one; an empty slot forgets its previous
        // holder once the timer has run out. With a timer of 0.5 and frames of 0.2, an empty slot
        // remembers it for three updates and forgets it in the fourth.
        if (slot.holder || slot.holdTimer <= 0.0f)
            slot.previousHolder = slot.holder;
        slot.holder = nullptr;
        slot.crowded = 0;
        slot.laterAssigned = 1;
        if (slot.holdTimer > 0.0f)
            slot.holdTimer -= frameTime;
    }
    const gcoGameActor* owner = ownerActor();
    // The slots are already emptied here, so an update without requests leaves no holders. Force
    // still goes on to measure the free space.
    if ((m_requests.getCount() == 0 && !force) || !owner)
    {
        m_requests.clear();
        return;
    }
    const zdVec3 position = owner->getPosition();
    // These pointers are borrowed for this call. Positions, grid and flags are indexed like the
    // combatants and are dropped when there is no list to go with them.
    m_combatants = combatants;
    m_combatantPositions = combatants ? combatantPositions : nullptr;
    uint8_t* inFight = combatants && combatantPositions ? combatantsInFight : nullptr;
    m_combatantGrid = combatants && combatantPositions ? combatantGrid : nullptr;
    m_combatantCount = combatants ? combatantCount : 0;
    measureFreeSpace(allowRaycasts);

    for (pgmSlotRequest& request : m_requests)
        request.distanceToOwner = (request.actor->getPosition() - position).length();
    // Offset requests first, then the nearer requester (a stable insertion sort).
    const int32_t count = m_requests.getCount();
    // For requests at 500 and 300 and an offset one at 900, the order becomes offset, 300, 500.
    // Earlier requests choose first, and equal ones keep the order in which they were added.
    for (int32_t i = 1; i < count; ++i)
        for (int32_t j = i; j > 0; --j)
        {
            pgmSlotRequest& a = m_requests[j - 1];
            pgmSlotRequest& b = m_requests[j];
            const bool before =
                b.isOffset != a.isOffset ? b.isOffset > a.isOffset : b.distanceToOwner < a.distanceToOwner;
            if (!before)
                break;
            pgmSlotRequest swap = a;
            a = b;
            b = swap;
        }

    bool firstAssigned = true;
    // Keeping: a requester near its former slot's point keeps it.
    for (pgmSlotRequest& request : m_requests)
    {
        if (request.mode == kModeReplace)
            continue;
        int32_t kept = -1;
        zdVec3 keptPoints[3];
        for (int32_t s = 0; s < kSlotCount; ++s)
        {
            const pgmSurroundingSlot& slot = m_slots[s];
            // No test for a holder is needed: a slot has one previous holder and an actor one
            // request, so two requests cannot claim the same slot in this pass. If several slots
            // remember the actor, the last that fits wins.
            if (slot.freeDistance < request.minDistance || slot.previousHolder != request.actor)
                continue;
            zdVec3 points[3];
            computePoints(s, request, points);
            // The point is computed from where the owner stands now, so an owner that moves away
            // can cost the holder its slot.
            if ((request.actor->getPosition() - points[0]).length() < keepDistance)
            {
                kept = s;
                keptPoints[0] = points[0];
                keptPoints[1] = points[1];
                keptPoints[2] = points[2];
            }
        }
        if (kept >= 0)
            take(kept, request, keptPoints, true, firstAssigned, inFight);
    }
    // New slots: the free slot whose point is nearest.
    for (pgmSlotRequest& request : m_requests)
    {
        if (request.assigned)
            continue;
        int32_t chosen = -1;
        float bestSquared = FLT_MAX;
        zdVec3 chosenPoints[3];
        for (int32_t s = 0; s < kSlotCount; ++s)
        {
            pgmSurroundingSlot& slot = m_slots[s];
            if (slot.freeDistance < request.minDistance)
                continue;
            if (slot.holder == request.actor)
            {
                chosen = s;
                computePoints(s, request, chosenPoints);
                break;
            }
            if (slot.holder)
                continue;
            zdVec3 points[3];
            computePoints(s, request, points);
            const float squared = (request.actor->getPosition() - points[0]).squaredLength();
            // Strictly nearer, so the lower index wins a tie.
            if (squared < bestSquared)
            {
                bestSquared = squared;
                chosen = s;
                // Written for candidates that are beaten later too, so the band of an empty slot
                // may come from a request that went elsewhere. A held slot is skipped above, which
                // keeps its holder's band intact.
                setBand(s, points);
                chosenPoints[0] = points[0];
                chosenPoints[1] = points[1];
                chosenPoints[2] = points[2];
            }
        }
        // Nothing open: the request is dropped with the others below, and the actor must ask again
        // for the next update.
        if (chosen < 0)
            continue;
        // The actor has moved on, so other slots that remember it let it go at the next reset
        // instead of waiting for their timers.
        for (int32_t s = 0; s < kSlotCount; ++s)
            if (s != chosen && m_slots[s].previousHolder == request.actor)
                m_slots[s].holdTimer = -1.0f;
        // Crowding is checked here for kModeKeep alone, whereas a slot kept in the first pass is
        // checked in any case.
        take(chosen, request, chosenPoints, request.mode == kModeKeep, firstAssigned, inFight);
    }
    m_requests.clear();
    // The lists belong to the caller and may be gone after this call; with a count of 0 nothing
    // can walk them.
    m_combatants = nullptr;
    m_combatantPositions = nullptr;
    m_combatantGrid = nullptr;
    m_combatantCount = 0;
}

bool pgmSurroundingSlotBehaviour::drawDebugDetails(const float* /*transform*/, uint32_t* /*debugFlags*/)
{
    const gcoGameActor* owner = ownerActor();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    const pgmFightManager* fights = pgmFightManager::getInstance();
    const bool drawSlots = fights && fights->getSwitches().drawSlots;
    // Either the object's own property or the fight manager's switch turns the lines on; the
    // result tells whether they were drawn.
    if ((!debugDraw && !drawSlots) || !owner || !draw)
        return false;
    const zdVec3 top = surroundingSlotBehaviourRaised(owner->getPosition(), kRayHeight);
    const float from[3] = {top.x, top.y, top.z};
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        const pgmSurroundingSlot& slot = m_slots[i];
        zdVec3 end = m_bands[i].point;
        uint8_t r = 255, g = 0, b = 0; // blocked
        // Crowded comes first, as a crowded slot also has a holder: yellow for crowded, green for
        // held, light blue for open. Those left red have no free distance.
        if (slot.crowded)
            g = 255;
        else if (slot.holder)
            r = 0, g = 255;
        else if (slot.freeDistance > 0.0f)
        {
            r = 0, g = 200, b = 255;
            // An open slot's line shows its measured room, cut to the ray length because FLT_MAX
            // stands for unmeasured.
            end = top + getSlotDirection(i) * (slot.freeDistance < kRayLength ? slot.freeDistance : kRayLength);
        }
        const float to[3] = {end.x, end.y, end.z};
        draw->drawLine(from, to, r, g, b, 255, kSurroundingSlotBehaviourDebugLayer);
    }
    return true;
}
} // namespace ZendelGame
