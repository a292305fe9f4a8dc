/*
 * Moves and turns one character so that a node of it meets, and faces the same way as, a node of
 * another character. onStart picks the two actors and records the starting pose, computeGoal works
 * out the target pose, and update blends towards it and then holds it. A requested stop may first
 * be put off while the character returns to the ground, using the same blend with a new start and
 * goal. Gravity state and collision settings changed on the way are put back in onStop.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectSynchroPlacement.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectSynchroPlacement.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectSynchroPlacement::s_classDefinition;

const char* pgmEffectSynchroPlacement::getRegisteredName() { return "EffectSynchroPlacement"; }

gcoGameObject* pgmEffectSynchroPlacement::create()
{
    return CommonCore::create<pgmEffectSynchroPlacement>("PlayGame\\pgmEffectSynchroPlacement.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectSynchroPlacementRegistered =
    pgmEffectSynchroPlacement::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectSynchroPlacement), &pgmEffectSynchroPlacement::getRegisteredName,
        &pgmEffectSynchroPlacement::create);

namespace
{
// Durations in the definition are counted in frames at this rate: 45 frames are 1.5 seconds.
constexpr float kEffectSynchroPlacementFramesPerSecond = 30.0f;
// The distance from the body position at which a stop is put off for settling.
constexpr float kGroundGap = 0.1f;

// The world transform of the character's node: "ROOT" (or no name) and a
// bone the character lacks are the character itself.
CommonCore::zdMatrix44 synchroNodeTransform(const gcoGameActor* actor, const char* name)
{
    // Without an actor the result is a default-constructed matrix.
    if (!actor)
        return CommonCore::zdMatrix44();
    if (name && *name && std::strcmp(name, "ROOT") != 0)
        if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
        {
            // The host fills 16 floats, read below as four rows of four.
            float matrix[16];
            const Zendel::zdiSceneNode node = scene->findBone(actor->getHandle(), name);
            if (node && scene->getNodeTransform(node, matrix))
                return CommonCore::zdMatrix44(matrix, matrix + 4, matrix + 8, matrix + 12);
        }
    return actor->getWorldMatrix();
}

float synchroYawOf(const CommonCore::zdMatrix44& transform)
{
    // Row 0 is the node's facing axis. It is normalised so that a scaled node gives a unit
    // direction.
    return CommonCore::yawOfDirection(transform.getRowVec3(0).normalized());
}
} // namespace

bool pgmEffectSynchroPlacement::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStartBeforeStop;
    return bound;
}

bool pgmEffectSynchroPlacement::computeGoal()
{
    const auto* definition = static_cast<const pliEffectSynchroPlacement*>(m_definition);
    // On false m_goal and m_goalYaw keep their former values.
    if (!definition || !m_placed || !m_reference)
        return false;
    const CommonCore::zdMatrix44 from = synchroNodeTransform(m_placed, definition->synchroFromNode.get());
    const CommonCore::zdMatrix44 to = synchroNodeTransform(m_reference, definition->synchroToNode.get());
    // Turn the placed character about its own position until its node faces
    // as the reference's does, then slide it until the nodes meet.
    const float turn = CommonCore::angleDelta(synchroYawOf(from), synchroYawOf(to));
    const CommonCore::zdVec3 position = m_placed->getPosition();
    const CommonCore::zdVec3 arm = from.getTranslation() - position;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    // A rotation about the vertical axis, so the arm's height is unchanged. Example: an arm of (1,
    // 0, 0) turned by 90 degrees becomes (0, 1, 0); with the reference node at (5, 5, 0) the
    // character's goal is (5, 4, 0), which puts its node on the reference.
    const CommonCore::zdVec3 turnedArm{arm.x * c - arm.y * s, arm.x * s + arm.y * c, arm.z};
    m_goal = to.getTranslation() - turnedArm;
    // The sum is not wrapped here; update goes through angleDelta when it blends towards it.
    m_goalYaw = m_placed->getRotation().z + turn;
    return true;
}

void pgmEffectSynchroPlacement::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectSynchroPlacement*>(m_definition);
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    // An effect on its own owner is placed against the target actor; on anyone else, against the
    // owner. Two null actors also compare equal, and the test below catches that.
    gcoGameActor* other = subject == owner ? (m_context ? m_context->getTargetActor() : nullptr) : owner;
    if (!definition || !subject || !other)
        return;
    m_placed = subject;
    m_reference = other;
    if (pgmCharacterState* state = pgmGetCharacterState(m_placed))
    {
        // The returned value identifies this push and is needed by removeStateValue.
        // m_gravityPushed records that there is one to remove, so onStop never removes a value
        // that was not pushed.
        m_gravity = state->pushStateValue(pliECharacterStateType_ALLOW_GRAVITY, 1);
        m_gravityPushed = true;
    }
    m_goalTime = float(definition->goalDuration) / kEffectSynchroPlacementFramesPerSecond;
    m_goalTimer = m_goalTime;
    // The synchronisation time includes the approach. With goalDuration 15 and synchroDuration 30,
    // the approach takes 0.5 seconds and m_synchroTimer starts at 1.5.
    m_synchroTimer =
        (float(definition->synchroDuration) + float(definition->goalDuration)) / kEffectSynchroPlacementFramesPerSecond;
    m_elapsed = 0.0f;
    // The blend runs from this fixed pose, not from the previous frame's, so elapsed time alone
    // sets the progress.
    m_start = m_placed->getPosition();
    const CommonCore::zdVec3 rotation = m_placed->getRotation();
    m_startSecond = rotation.y;
    m_startYaw = rotation.z;
    // Gives m_goal a value before the first update, since onStop and the debug text may read it
    // earlier.
    computeGoal();
}

void pgmEffectSynchroPlacement::setCollisions(bool on)
{
    if (pgmGCoMovementController* placed = pgmGetMovementController(m_placed))
    {
        // The placed character loses or regains its collisions as a whole as well as those with
        // characters. The reference below has only the character flag changed, so its other
        // collisions stay as they are.
        placed->setCollisionFlag(pgmCollisionFlag_WITH_CHARACTERS, on);
        placed->setCollisionEnabled(on);
    }
    if (pgmGCoMovementController* reference = pgmGetMovementController(m_reference))
        reference->setCollisionFlag(pgmCollisionFlag_WITH_CHARACTERS, on);
}

void pgmEffectSynchroPlacement::moveToward(const CommonCore::zdVec3& position, float yaw, float secondAngle)
{
    // The controller takes a displacement, so the target position is turned into an offset from
    // the current one. Without a controller only the rotation is applied.
    if (pgmGCoMovementController* movement = pgmGetMovementController(m_placed))
        movement->setDisplacement(position - m_placed->getPosition());
    const CommonCore::zdVec3 rotation = m_placed->getRotation();
    m_placed->setRotation({rotation.x, secondAngle, yaw});
}

void pgmEffectSynchroPlacement::update(const gcoFrameData* frame)
{
    pgmEffect::update(frame);
    const auto* definition = static_cast<const pliEffectSynchroPlacement*>(m_definition);
    if (m_state != kStarted || !m_placed || !m_reference || !definition)
        return;
    const float dt = scaledFrameTime(frame);
    m_goalTimer -= dt;
    m_synchroTimer -= dt;
    // While settling, the goal is the fixed point set by requestStop. Otherwise it is computed
    // anew each frame, so a moving reference is followed. A negative synchroDuration never runs
    // out.
    if (!m_settling)
    {
        // Once the synchronisation has run its time the character is left
        // where it stands.
        if (float(definition->synchroDuration) >= 0.0f && m_synchroTimer < 0.0f)
            return;
        computeGoal();
    }
    setCollisions(false);
    m_elapsed += dt;
    if (m_goalTimer > 0.0f && m_goalTime > 0.0f)
    {
        // Position uses t as it is, while the angles use the eased value. At t = 0.25 the
        // character has covered a quarter of the way but only 0.0625 * 2.5 = 0.156 of the turn.
        const float t = m_elapsed < m_goalTime ? m_elapsed / m_goalTime : 1.0f;
        // The angles take the short way round, eased in and out.
        const float eased = t * t * (3.0f - 2.0f * t);
        const float yaw = m_startYaw + CommonCore::angleDelta(m_startYaw, m_goalYaw) * eased;
        // The second angle fades to zero, whatever it was at the start, so the character ends
        // upright in that axis.
        moveToward(m_start + (m_goal - m_start) * t, yaw, m_startSecond * (1.0f - eased));
    }
    else
        moveToward(m_goal, m_goalYaw, 0.0f);
}

bool pgmEffectSynchroPlacement::requestStop(int32_t kind)
{
    const auto* definition = static_cast<const pliEffectSynchroPlacement*>(m_definition);
    // Only a started effect with setOnGround can put off its stop; others go straight to the base.
    if (definition && definition->setOnGround && m_placed && m_state == kStarted)
    {
        if (!m_settling)
        {
            const pgmGCoMovementController* movement = pgmGetMovementController(m_placed);
            const CommonCore::zdVec3 start = m_placed->getPosition();
            // Without a movement controller the ground is the current position, the distance is 0
            // and no settling takes place.
            const CommonCore::zdVec3 ground = movement ? movement->getBodyPosition() : start;
            // The full distance counts, not just the height: 0.05 stops at once, 0.1 or more
            // starts the settling.
            if ((ground - start).length() >= kGroundGap)
            {
                // From here update moves towards the ground instead of the reference. The flag
                // also keeps a later request from starting the settling again.
                m_settling = true;
                m_start = start;
                m_goal = ground;
                m_goalYaw = m_placed->getRotation().z;
                // Start and goal yaw are equal, so the facing holds during the way down and only
                // the second angle changes.
                m_startYaw = m_goalYaw;
                m_startSecond = m_placed->getRotation().y;
                m_goalTime = float(definition->backToGroundDuration) / kEffectSynchroPlacementFramesPerSecond;
                m_goalTimer = m_goalTime;
                m_elapsed = 0.0f;
                // The effect's end is moved to the end of the settling, and is set even if it had
                // none. A backToGroundDuration of 6 gives 0.2 seconds.
                m_endTimer = m_goalTime;
                m_hasEnd = true;
                // False tells the caller that the stop has not been accepted yet.
                return false;
            }
        }
        else if (m_goalTimer >= 0.0f)
            return false;
    }
    // While settling, this is reached only once m_goalTimer has fallen below zero.
    return pgmEffect::requestStop(kind);
}

void pgmEffectSynchroPlacement::stop()
{
    // Set before the base call, so that an onStop run from within it already sees the forced stop
    // and skips the final move.
    m_forcedStop = true;
    pgmEffect::stop();
}

void pgmEffectSynchroPlacement::onStop()
{
    const auto* definition = static_cast<const pliEffectSynchroPlacement*>(m_definition);
    if (m_gravityPushed)
    {
        if (pgmCharacterState* state = pgmGetCharacterState(m_placed))
            state->removeStateValue(pliECharacterStateType_ALLOW_GRAVITY, m_gravity);
        m_gravityPushed = false;
    }
    if (m_placed && m_reference)
    {
        const bool endless = definition && float(definition->synchroDuration) < 0.0f;
        // The last move closes what remains of the way to the goal. It is made while settling, for
        // an endless synchronisation or before its time is up. With the time over, say
        // m_synchroTimer at -0.1, the character stays where it is.
        if (!m_forcedStop && (m_settling || endless || m_synchroTimer >= 0.0f))
            if (pgmGCoMovementController* movement = pgmGetMovementController(m_placed))
                movement->setDisplacement(m_goal - m_placed->getPosition());
        // Undoes the switching off that update repeats on each frame it moves the character.
        setCollisions(true);
    }
    pgmEffect::onStop();
}

void pgmEffectSynchroPlacement::getDebugText(CommonCore::zdString& out) const
{
    // Without both actors there is no relative position to show, so only the name is given.
    if (!m_placed || !m_reference)
    {
        out = "SynchroPlacement";
        return;
    }
    // The placed character seen from the reference: x along its facing.
    const CommonCore::zdVec3 offset = m_placed->getPosition() - m_reference->getPosition();
    const float yaw = m_reference->getRotation().z;
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    // Rotates the offset by the negative yaw of the reference. With the reference at 90 degrees,
    // an offset of (0, 2, 0) becomes (2, 0, 0): two units ahead of it.
    const CommonCore::zdVec3 local{offset.x * c + offset.y * s, -offset.x * s + offset.y * c, offset.z};
    char text[192];
    std::snprintf(text, sizeof(text), "SynchroPlacement: pos = %0.3f %0.3f %0.3f - from target = %0.4f %0.4f %0.4f",
                  double(m_goal.x), double(m_goal.y), double(m_goal.z), double(local.x), double(local.y),
                  double(local.z));
    out = text;
}
} // namespace ZendelGame
