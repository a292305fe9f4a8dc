/*
 * Flies a projectile actor from a start node to an end node and launches the definition's child
 * effects where the flight ends. schedule creates the actor and its model, onStart hands the end
 * points to the path computer, and update polls for the path, then moves through the stages not
 * launched, course and impact. During the course m_endTimer is the clock: the time flown is
 * m_flightTime minus m_endTimer. Each course step moves the actor, then sweeps a segment against
 * the fighters; a hit or the end of the time leads to impact, and a later update asks for the
 * stop.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectProjectile.h"

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiParameterService.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmScratchEffectContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmGAcProjectile.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectProjectile.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectProjectile::s_classDefinition;

const char* pgmEffectProjectile::getRegisteredName() { return "EffectProjectile"; }

gcoGameObject* pgmEffectProjectile::create()
{
    return CommonCore::create<pgmEffectProjectile>("PlayGame\\pgmEffectProjectile.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectProjectileRegistered =
    pgmEffectProjectile::s_classDefinition.initWithFactory(&pgmEffect::s_classDefinition, sizeof(pgmEffectProjectile),
                                                           &pgmEffectProjectile::getRegisteredName,
                                                           &pgmEffectProjectile::create);

namespace
{
// Over this share of the flight the projectile blends from the launch node
// into the path.
constexpr float kBlendShare = 0.1f;
// Moves shorter than this give no usable direction for the hit segment.
constexpr float kStill = 0.001f;
constexpr int32_t kEffectProjectileDebugLayer = 1;
} // namespace

pgmEffectProjectile::~pgmEffectProjectile()
{
    // Covers an effect destroyed without its stop; onStop clears the pointer, so the actor is not
    // despawned twice.
    if (m_projectile)
        m_projectile->despawn();
}

bool pgmEffectProjectile::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf | kFlagKeepStartedOnEndNow;
    // The kind is checked before the cast. For another kind the pointer stays null, and schedule,
    // activateDefault, onStart and nodeActor return early on it.
    m_projectileDefinition = definition && definition->isKindOf(pliEffectProjectile::getStaticMetadata())
                                 ? static_cast<const pliEffectProjectile*>(definition)
                                 : nullptr;
    return bound;
}

void pgmEffectProjectile::schedule()
{
    pgmEffect::schedule();
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // An existing projectile also ends this, so scheduling again does not create a second actor.
    if (!m_projectileDefinition || m_projectile || !subject || !scene || !subject->getWorld())
        return;
    char name[64];
    // The scene service writes the new object's name into the buffer, and the actor is then found
    // by that name.
    if (!scene->createObject(pgmGAcProjectile::getRegisteredName(), name, sizeof(name), subject->getWorld()))
        return;
    m_projectile = pgmFindOrCreateProjectile(subject->getWorld(), name);
    if (!m_projectile)
        return;
    const char* file = m_projectileDefinition->filename.get();
    Zendel::zdiSceneNode model = 0;
    if (file && *file)
    {
        if (m_projectileDefinition->isParticle)
            scene->startParticleEffect(m_projectile->getHandle(), file, name);
        else
        {
            // The model becomes what the projectile's object shows.
            model = scene->attachModel(m_projectile->getHandle(), &file, 1, false);
            if (model)
                if (Zendel::zdiParameterService* parameters =
                        Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService))
                    parameters->setBool(model, "UseAutoAnimation", true);
        }
    }
    m_projectile->setEnabled(true);
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    Zendel::zdiEngineObject* object = m_projectile->getEngineObject();
    // A particle projectile leaves model at 0 and so gets no animation request.
    if (!model || !animations || !object)
        return;
    // The model's own animation, from where the effect's start lies behind.
    pgmAnimationRequest request;
    std::memset(&request, 0, sizeof(request));
    pgmAnimationRequest::init(request);
    request.speed = 1.0f;
    // A start timer of -0.2 begins the animation 0.2 seconds in; a timer still above 0 begins it
    // at 0.
    request.startTime = std::max(0.0f, -m_startTimer);
    request.duration = -1.0f;
    // The request is passed on under the engine's own type, so the layouts of the two structures
    // must stay in step.
    animations->findAnimation(object, reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request));
}

void pgmEffectProjectile::activateDefault(int32_t word)
{
    pgmEffect::activateDefault(word);
    if (m_projectileDefinition)
        pgmEffectAttached::registerResource(m_projectileDefinition->filename.get(), word);
}

gcoGameActor* pgmEffectProjectile::nodeActor(bool endNode) const
{
    if (!m_context || !m_projectileDefinition)
        return nullptr;
    const pliEffectAttachNode& node = endNode ? *m_projectileDefinition->endNode : *m_projectileDefinition->startNode;
    // The role is resolved anew at each call and may give null, so the actor at impact need not be
    // the one at the start.
    return m_context->getActorByRole(node.attachActor.m_value);
}

void pgmEffectProjectile::onStart()
{
    pgmEffect::onStart();
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    m_stage = kStageNotLaunched;
    if (!m_projectileDefinition || !m_context)
        return;
    m_pathComputer.setOwner(subject);
    m_pathComputer.segments = m_projectileDefinition->maxRaycasts;
    const CommonCore::zdVec3 start = m_context->computeAttachPosition(*m_projectileDefinition->startNode);
    CommonCore::zdVec3 target = m_context->computeAttachPosition(*m_projectileDefinition->endNode);
    if (m_projectileDefinition->forceFrontDirection && subject)
    {
        // Straight ahead of the thrower, as far as the end node and at its height.
        CommonCore::zdVec3 front;
        subject->getForwardAxis(front);
        front.z = 0.0f;
        // A thrower facing straight up or down has no level direction, so the world x axis stands
        // in for it.
        front = front.squaredLength() > 0.0f ? front.normalized() : CommonCore::zdVec3{1.0f, 0.0f, 0.0f};
        // With the start at (0, 0), the end node at (3, 4) and a front of (1, 0), the distance is
        // 5 and the target becomes (5, 0). The target keeps the end node's z.
        const float distance = pgmDistance2D(start, target);
        target.x = start.x + distance * front.x;
        target.y = start.y + distance * front.y;
    }
    m_pathComputer.start = start;
    m_pathComputer.target = target;
    m_pathComputer.horizontalSpeed = m_projectileDefinition->speed;
    m_pathComputer.gravity = m_projectileDefinition->gravity;
    const CommonCore::zdVec3 head{m_projectileDefinition->headOffset.x, m_projectileDefinition->headOffset.y,
                                  m_projectileDefinition->headOffset.z};
    // Only the length of the offset counts; computeHitSegment lays it along the direction of
    // movement.
    m_headLength = head.length();
}

void pgmEffectProjectile::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    if (m_state != kStarted)
        return;
    if (m_stage == kStageNotLaunched)
    {
        // A path that is already complete is taken at once. Otherwise the computer gets one update
        // and is asked again, so a path completed by this update launches in the same frame; if
        // not, the projectile waits for the next one.
        if (!m_pathComputer.getResultPath(m_path) || !m_path.hasEnd())
        {
            m_pathComputer.update();
            if (!m_pathComputer.getResultPath(m_path) || !m_path.hasEnd())
                return;
        }
        launch();
    }
    // Tested separately from the launch above, so the first course step runs in the launch frame.
    if (m_stage == kStageCourse)
        runCourse(frame);
    else if (m_stage == kStageImpact && m_endTimer < 0.0f)
        requestStop(kStopOwnDuration);
}

void pgmEffectProjectile::launch()
{
    m_flightTime = m_path.endTime;
    // Restarts the countdown with the flight time, which makes the end timer the clock of the
    // course.
    m_endTimer = m_flightTime;
    m_hasEnd = true;
    // Read again here because the path may have taken several frames and the node may have moved
    // since onStart. The path still begins at the old spot; the blend in runCourse bridges the
    // gap.
    const CommonCore::zdMatrix44 transform = m_context->computeAttachTransform(*m_projectileDefinition->startNode);
    m_launchPosition = transform.getTranslation();
    // Row 0 of the transform is the forward axis, in the same layout that runCourse writes.
    m_launchDirection = {transform.m[0][0], transform.m[0][1], transform.m[0][2]};
    m_previousPosition = m_launchPosition;
    if (m_projectile)
        m_projectile->setTransform(transform);
    m_stage = kStageCourse;
}

void pgmEffectProjectile::computeHitSegment(CommonCore::zdVec3& from, CommonCore::zdVec3& to) const
{
    // Call this after the projectile has been moved: its current position is the front of the
    // segment and m_previousPosition the back.
    to = m_projectile ? m_projectile->getPosition() : m_previousPosition;
    const CommonCore::zdVec3 moved = to - m_previousPosition;
    if (moved.length() < kStill)
    {
        // A still projectile tests the head length behind it along the path.
        const float length = m_headLength > 0.0f ? m_headLength : 1.0f;
        // Must match the time used in runCourse, so that the direction belongs to the projectile's
        // place on the path.
        const float t = std::clamp(m_flightTime - m_endTimer, 0.0f, m_flightTime);
        CommonCore::zdVec3 direction = m_path.getVelocityAt(t);
        direction = direction.squaredLength() > 0.0f ? direction.normalized() : m_launchDirection;
        from = to - direction * length;
        return;
    }
    from = m_previousPosition;
    // Moving from x = 0 to x = 10 with a head length of 2 tests from 0 to 12. The segment starts
    // where the last one was measured from, so a fast projectile does not jump over a fighter
    // between two frames.
    to = to + moved.normalized() * m_headLength;
}

void pgmEffectProjectile::runCourse(const gcoFrameData* frame)
{
    // With a flight of 2 seconds and 1.5 left on the timer, t is 0.5. The clamp matters on the
    // last step, when the timer has dropped below 0 and t would pass the end of the path.
    const float t = std::clamp(m_flightTime - m_endTimer, 0.0f, m_flightTime);
    const CommonCore::zdVec3 onPath = m_path.positionAt(t);
    CommonCore::zdVec3 velocity = m_path.getVelocityAt(t);
    velocity = velocity.squaredLength() > 0.0f ? velocity.normalized() : m_launchDirection;
    // For a flight of 2 seconds the blend lasts 0.2 seconds: at t = 0.05 the weight is 0.25, and
    // from 0.2 on the projectile is fully on the path.
    const float w = std::min(1.0f, t / (kBlendShare * m_flightTime));
    pgmGAcCharacter* hit = nullptr;
    if (m_projectile)
    {
        // Must be read before the transform is set below. On a frame that skips work the older
        // position is kept, so the next segment reaches back over the skipped frame as well.
        if (!frame || frame->skipWork == 0)
            m_previousPosition = m_projectile->getPosition();
        const CommonCore::zdVec3 position = m_launchPosition + (onPath - m_launchPosition) * w;
        const CommonCore::zdVec3 forward = m_launchDirection + (velocity - m_launchDirection) * w;
        CommonCore::zdVec3 right;
        CommonCore::zdVec3 up;
        pgmMakeBasisFromDirection(forward, right, up);
        CommonCore::zdMatrix44 transform = CommonCore::zdMatrix44::identity();
        // The rows are forward, left, up and position; right is negated because the second axis
        // points left.
        const CommonCore::zdVec3 rows[4] = {forward, right * -1.0f, up, position};
        for (int row = 0; row < 4; ++row)
        {
            transform.m[row][0] = rows[row].x;
            transform.m[row][1] = rows[row].y;
            transform.m[row][2] = rows[row].z;
        }
        m_projectile->setTransform(transform);

        CommonCore::zdVec3 from;
        CommonCore::zdVec3 to;
        computeHitSegment(from, to);
        pgmFightManager* fights = pgmFightManager::getInstanceDirect();
        float clearance = 0.0f;
        if (fights)
            hit = fights->findClosestFighterOnSweep(nodeActor(false), from, to, m_projectileDefinition->radius,
                                                    uint32_t(m_projectileDefinition->colateralTeam.m_value),
                                                    nodeActor(true), &clearance);
        // The sweep hands back the closest fighter even if it was not touched. Only a negative
        // clearance is contact: -2 is a hit, 5 is a near miss and is dropped.
        if (hit && clearance >= 0.0f)
            hit = nullptr;
    }
    // A hit goes before the end of the flight when both fall in the same step. Without a
    // projectile actor nothing is swept, and the flight ends as a miss.
    if (hit)
        impact(hit);
    else if (m_endTimer < 0.0f)
        impact(nullptr);
}

void pgmEffectProjectile::impact(pgmGAcCharacter* hit)
{
    pgmScratchEffectContext launchScope;
    pgmEffectContext& launch = launchScope.get();
    const pgmEffectContainer* container = m_context ? m_context->getContainer() : nullptr;
    // The children get a copy of the container's context, whose owner and target are then
    // replaced, so the container's own context keeps its values.
    if (container)
        launch.copy(container->getContext());
    launch.setOwner(nodeActor(false));
    pgmAttackResult result = m_context ? m_context->getAttackResult() : pgmAttackResult();
    gcoGameActor* target = hit;
    if (!hit)
    {
        // On a miss the children still run, aimed at the actor of the end node, and the result
        // code lets them tell it from a hit.
        target = nodeActor(true);
        result.resultCode = kMissCode;
    }
    // This is where the projectile stood before its last move, the back of the swept segment, not
    // the point of contact.
    result.impactPosition[0] = m_previousPosition.x;
    result.impactPosition[1] = m_previousPosition.y;
    result.impactPosition[2] = m_previousPosition.z;
    launch.getTarget() = pgmEffectSource(target, result);
    if (pgmEffectManager* manager = pgmEffectManager::getInstanceDirect())
        for (const auto& child : m_projectileDefinition->effects)
            if (child.get())
                manager->launchEffect(child.get(), launch, -1, true);
    // Leaving the course stage keeps runCourse, and with it the children, from running a second
    // time.
    m_stage = kStageImpact;
    m_endTimer = 0.0f;
    m_hasEnd = true;
}

void pgmEffectProjectile::onStop()
{
    pgmEffect::onStop();
    if (m_projectile)
        m_projectile->despawn();
    // Cleared so that neither the destructor nor a later stop uses the despawned actor.
    m_projectile = nullptr;
}

void pgmEffectProjectile::getDebugText(CommonCore::zdString& out) const
{
    out.format("Projectile : %s", m_stage == kStageCourse ? "COURSE" : "IMPACT");
}

bool pgmEffectProjectile::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    // Drawn first, so the path shows even when there is no projectile to draw.
    m_pathComputer.drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !m_projectile || !m_projectileDefinition)
        return true;
    CommonCore::zdVec3 from;
    CommonCore::zdVec3 to;
    computeHitSegment(from, to);
    // A radius of 0 or less is shown as 1, and the fighter lines below are tested with that value
    // too, whereas runCourse passes the definition's radius unchanged.
    const float radius = m_projectileDefinition->radius > 0.0f ? float(m_projectileDefinition->radius) : 1.0f;
    // The swept capsule: its two end spheres and its axis.
    draw->drawSphere(&from.x, radius, 255, 255, 0, 255, kEffectProjectileDebugLayer);
    draw->drawSphere(&to.x, radius, 255, 255, 0, 255, kEffectProjectileDebugLayer);
    draw->drawLine(&from.x, &to.x, 255, 255, 0, 255, kEffectProjectileDebugLayer);
    if (pgmFightManager* fights = pgmFightManager::getInstanceDirect())
        for (int32_t i = 0; i < fights->getFightingCharacterCount(); ++i)
        {
            const pgmFightingCharacter* fighter = fights->getFightingCharacterAt(i);
            const auto* character = fighter ? gcoInstanceAs<pgmGAcCharacter>(fighter->getActor()) : nullptr;
            if (!character)
                continue;
            // The same sign rule as in runCourse: the line to a fighter is green when the segment
            // clears it and red when it touches.
            const bool clear = pgmFightManager::computeSweepClearance(character, from, to, radius) >= 0.0f;
            const CommonCore::zdVec3 at = character->getPosition();
            draw->drawLine(&to.x, &at.x, clear ? 0 : 255, clear ? 255 : 0, 0, 255, kEffectProjectileDebugLayer);
        }
    return true;
}
} // namespace ZendelGame
