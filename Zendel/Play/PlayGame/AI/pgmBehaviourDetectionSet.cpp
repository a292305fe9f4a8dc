/*
 * Gathers the sight rays that its child detections ask for into one batch and hands the answers
 * back to them. An update runs the children first, then waits while the batch is pending; once it
 * is done, it distributes the answers, frees the batch and asks for rays to the candidates then
 * listed. The queried list ties the two halves together: each ray carries its target's index in
 * that list, so range and list have to be filled and emptied together.
 */
#include "Play/PlayGame/AI/pgmBehaviourDetectionSet.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/AI/pgmBehaviourDetection.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourDetectionSet::s_classDefinition;

const char* pgmBehaviourDetectionSet::getRegisteredName() { return "pgmBehaviourDetectionSet"; }

gcoGameObject* pgmBehaviourDetectionSet::create()
{
    return CommonCore::create<pgmBehaviourDetectionSet>("PlayGame\\pgmBehaviourDetectionSet", __LINE__);
}

// Runs during static initialization for its side effect alone; nothing reads the bool. It has to
// stay below s_classDefinition, since statics of one file are initialized from top to bottom.
[[maybe_unused]] static const bool s_pgmBehaviourDetectionSetRegistered =
    pgmBehaviourDetectionSet::s_classDefinition.initWithFactory(
        &pgmBehaviourSet::s_classDefinition, sizeof(pgmBehaviourDetectionSet),
        &pgmBehaviourDetectionSet::getRegisteredName, &pgmBehaviourDetectionSet::create);

namespace
{
// The answer of a ray that nothing stopped.
constexpr int32_t kUnobstructed = Zendel::zdiQueryShape::kQueryMissed;

// Null for an empty slot or a child of another kind, which callers skip; the kind test is what
// makes the cast valid.
pgmBehaviourDetection* detectionOf(pgmBehaviour* child)
{
    return child && child->isKindOf(&pgmBehaviourDetection::s_classDefinition)
               ? static_cast<pgmBehaviourDetection*>(child)
               : nullptr;
}
} // namespace

// The range's rays are the host's until released; the children go with the
// base set.
pgmBehaviourDetectionSet::~pgmBehaviourDetectionSet() { m_range.release(true, true); }

void pgmBehaviourDetectionSet::setOwner(gcoGameObject* owner)
{
    pgmBehaviourSet::setOwner(owner);
    m_range.setOwner(owner);
}

// A batch still out is dropped unread. The list goes with the range because update takes an empty
// list to mean that no rays are held.
void pgmBehaviourDetectionSet::release(bool destroying)
{
    pgmBehaviourSet::release(destroying);
    m_range.release(true, true);
    m_queried.clear();
}

void pgmBehaviourDetectionSet::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviourSet::setDefinition(definition);
    // Starts with no child drawing, in keeping with the rule that at most one detection of the set
    // draws.
    for (int32_t i = 0; i < getChildCount(); ++i)
        if (pgmBehaviour* child = getChild(i))
            child->setDebug(false);
    m_range.release(true, true);
    m_queried.clear();
}

void pgmBehaviourDetectionSet::update(const gcoFrameData* frame)
{
    pgmBehaviourSet::update(frame);
    // Without a batch (most frames) there is no ray to wait for, no answer
    // to hand out and nothing to release: only the children's new sightings
    // are read.
    const bool batchHeld = !m_queried.isEmpty();
    ZD_ASSERT(batchHeld || (!m_range.getFirst() && !m_range.getResultFirst()));
    if (batchHeld)
    {
        // One pending batch holds back all answers and new rays. The children have already run, so
        // a detection that waits for nobody still scans, and its sightings get rays later.
        if (m_range.getShapeFlags() & pgmRaycastRange::kPending)
            return;
        // Must come before the release and the clear: it reads the shapes of the range and looks
        // up their targets in the list.
        collectAnswers();
        m_range.release(true, true);
        m_queried.clear();
    }
    issueQueries();
}

void pgmBehaviourDetectionSet::collectAnswers()
{
    // The walk ends at the range's own last shape, even if getNext would lead further.
    const Zendel::zdiQueryShape* last = m_range.getLast();
    for (const Zendel::zdiQueryShape* shape = m_range.getFirst(); shape; shape = shape->getNext())
    {
        const Zendel::zdiRayQuery* query = shape->getQuery();
        gcoGameActor* const* target = query ? m_queried.at(query->userIndex) : nullptr;
        if (target && *target)
        {
            Zendel::zdiPhysicsHit hit;
            const bool blocked = shape->getResult(&hit) != kUnobstructed;
            pgmDetectionRayResult result;
            result.actor = *target;
            result.blocked = blocked;
            result.origin = CommonCore::zdVec3(query->start[0], query->start[1], query->start[2]);
            result.direction = CommonCore::zdVec3(query->direction[0], query->direction[1], query->direction[2]);
            result.length = query->length;
            if (blocked)
                result.hitPoint = CommonCore::zdVec3(hit.position[0], hit.position[1], hit.position[2]);
            for (int32_t i = 0; i < getChildCount(); ++i)
            {
                pgmBehaviourDetection* detection = detectionOf(getChild(i));
                if (!detection)
                    continue;
                // The target pointer is only compared and copied here. A candidate destroyed
                // meanwhile has left the seen lists, so its answer matches no entry, while one
                // listed by two detections answers both from a single ray.
                for (gcoGameActor* seen : detection->getSeen())
                    if (seen == *target)
                        detection->addResult(result);
            }
        }
        if (shape == last)
            break;
    }
}

void pgmBehaviourDetectionSet::issueQueries()
{
    gcoGameActor* owner = getOwnerActor();
    if (!owner)
        return;
    for (int32_t i = 0; i < getChildCount(); ++i)
    {
        const pgmBehaviourDetection* detection = detectionOf(getChild(i));
        if (!detection)
            continue;
        // The ray height follows the detection's own parameters, never the
        // character's; they are read for a detection that sees someone (most
        // frames none does, and a crowd's parameters are not in the cache).
        float rayHeightFactor = 1.0f;
        bool factorRead = false;
        for (gcoGameActor* seen : detection->getSeen())
        {
            // An actor gets one ray per batch, aimed with the height factor of the first detection
            // that lists it. If the push fails no ray is sent, as its index would name another
            // actor.
            if (!seen || m_queried.contains(seen) || !m_queried.pushBack(seen))
                continue;
            if (!factorRead)
            {
                const pliBehaviourDetection* definition = detection->getDetectionDefinition();
                const pliBehaviourDetectionParameters* parameters = definition ? definition->parameters.get() : nullptr;
                rayHeightFactor = parameters ? float(parameters->visionRayHeightFactor) : 1.0f;
                factorRead = true;
            }
            CommonCore::zdVec3 origin;
            pgmGetLookPosition(owner, origin);
            const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(seen);
            const CommonCore::zdVec3 feet = seen->getPosition();
            const CommonCore::zdVec3 top = character ? character->getCapsuleTop() : feet;
            const float visibility =
                pgmGetCharacterAttribute(seen, pliLibECharacterAttribute_DETECTION_VISIBILITY_HEIGHT);
            // With feet at 10, top at 12, visibility 0.8 and factor 0.5 the aim height is 10 + 2 *
            // 0.8 * 0.5 = 10.8. Without a character top equals feet, so the ray goes to the
            // actor's position whatever the factors.
            const CommonCore::zdVec3 aim(top.x, top.y, feet.z + (top.z - feet.z) * visibility * rayHeightFactor);
            const CommonCore::zdVec3 along = aim - origin;
            const float length = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
            // The ray ends at the aim point, so nothing behind it counts as an obstacle. The
            // length test avoids dividing by zero when eyes and aim coincide.
            pgmRayQuery ray =
                pgmMakeRayQuery(origin, length > 0.0f ? along / length : CommonCore::zdVec3(), length, kSightRayMask);
            // The ray starts at the owner's look position, where its own body could otherwise stop
            // it.
            ray.ignoredActor = owner->getEngineId();
            ray.ignoredObject = owner->getEngineId();
            // The entry pushed above is the last one: the third actor of a batch gets index 2,
            // which collectAnswers uses to find it again.
            ray.userIndex = m_queried.getCount() - 1;
            ray.flags[0] = 1;
            ray.flags[1] = 1;
            m_range.query(ray);
        }
    }
}
} // namespace ZendelGame
