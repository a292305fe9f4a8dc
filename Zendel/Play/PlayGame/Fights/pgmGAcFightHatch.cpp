/*
 * Opens and closes a passage in a fight area by switching an associated move limiter between
 * passable and blocking. Trigger enter and leave calls maintain one inside flag per party index
 * and the zone condition, while gameplay events maintain the fight condition. Both feed
 * updateState, which acts on a change of the combined result and, on closing, may call gather to
 * teleport the party and its followers to one side of the limiter. The limiter is looked up by
 * name at each use and not kept. The rest is editor support: placement tools, debug drawing and a
 * property table.
 */
#include "Play/PlayGame/Fights/pgmGAcFightHatch.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiParameterService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/AI/pgmBehaviourFollow.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayLibrary/World/pliEMoveLimiterBlockMode.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"
#include "Play/PlayMain/pmaGameStateManager.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcFightHatch::s_classDefinition;

const char* pgmGAcFightHatch::getRegisteredName() { return "FightHatch"; }

gcoGameObject* pgmGAcFightHatch::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcFightHatch>(handle, "PlayGame\\pgmGAcFightHatch.h", __LINE__);
}

// The variable exists for the side effect of its initialiser, which registers the class while
// static objects are set up. s_classDefinition is defined above it in the same source file, so it
// is already constructed when this runs.
[[maybe_unused]] static const bool s_gAcFightHatchRegistered = pgmGAcFightHatch::s_classDefinition.initWithArgFactory(
    &gcoStaticTrigger::s_classDefinition, sizeof(pgmGAcFightHatch), &pgmGAcFightHatch::getRegisteredName,
    &pgmGAcFightHatch::createWithArg);

namespace
{
using CommonCore::zdVec3;

constexpr uint32_t kGAcFightHatchVersion = 1;
constexpr uint8_t kDisplayColor[4] = {198, 28, 255, 30};
// The engine's option for the body of a limiter a hatch drives.
constexpr int32_t kHatchBodyOption = 2;
// Ground is looked for this far below an exit point.
constexpr float kGAcFightHatchGroundSearch = 600.0f;
constexpr float kRaiseHeight = 100.0f;
constexpr float kRaisePending = -600.0f;
// The engine sub-object of a character that streams the world around it,
// and that of an object's camera body.
constexpr int32_t kStreamingKind = 17;
constexpr int32_t kCameraBodyKind = 15;
constexpr float kMarkerLength = 100.0f;
constexpr float kExitMarkerRadius = 30.0f;
constexpr int32_t kGAcFightHatchDrawLayer = 0;
// The plate autoPositionMoveLimiter makes: the hatch's size (its scale in
// units of 100, halved across) and this thickness.
constexpr float kPlateThickness = 0.05f;
constexpr float kAcrossLimit = 0.707f;

Zendel::zdiSceneService* gAcFightHatchSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// Null is accepted and counts as not controllable, so party slots can be passed in straight from
// the game state without a test of their own.
bool isControllable(const pgmGAcCharacter* character)
{
    return character && character->getCharacterState() && character->getCharacterState()->canBeControlled();
}

// Engaged in the fight, or with a skill running or waiting.
bool isBusyInFight(const pgmGAcCharacter* character)
{
    // The character is dereferenced below without a null test, so callers must check it first, as
    // gather does earlier in the same condition.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    if (fights && fights->getEngagement(character) != 0)
        return true;
    const pgmGCoSkillController* skills = character->getSkillController();
    return skills && (skills->getCurrentSkill() || skills->getQueuedCount() > 0);
}

// Zero counts as positive, so the result is a usable direction of 1 or -1 and an offset multiplied
// by it cannot collapse to nothing.
float signOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }
} // namespace

pgmGAcFightHatch::pgmGAcFightHatch(const char* label) : gcoStaticTrigger(label)
{
    setEventMask(kEventEnter | kEventLeave);
    // A member is inside once he stands in the passage, not while he brushes it.
    setDetectionMode(Zendel::zdiTriggerVolume::kDetectCentre);
}

bool pgmGAcFightHatch::serialize(Zendel::zdiArchive& archive)
{
    {
        // The version object lives just for this inner block, so it is destroyed before the base
        // class serialises its own part below.
        gcoArchiveVersion version(archive, kGAcFightHatchVersion, "FightHatch");
    }
    // Serialising arms the placement check; the next applyEnabled(true) consumes the flag.
    m_placementCheckPending = 1;
    return gcoStaticTrigger::serialize(archive);
}

pgmMoveLimiter* pgmGAcFightHatch::findMoveLimiter() const
{
    const CommonCore::zdString& name = getAssociatedObject();
    Zendel::zdiSceneService* scene = gAcFightHatchSceneService();
    Zendel::zdiWorld* world = getWorld();
    // No name, no scene service and no world all end in null, which the callers take as having no
    // limiter to drive.
    if (name.isEmpty() || !scene || !world)
        return nullptr;
    return gcoInstanceAs<pgmMoveLimiter>(scene->getObjectById(world->getHandle(), name.c_str()));
}

bool pgmGAcFightHatch::isInside(uint32_t index) const
{
    // An index past the end of the vector reads as outside, so members who have not entered yet
    // need no entry.
    return index < uint32_t(m_insideFlags.getCount()) && m_insideFlags[int32_t(index)] != 0;
}

// Grows the vector on demand and clears the new bytes by hand before storing. With an empty vector
// and index 2, it resizes to 3, zeroes entries 0 to 2 and then writes entry 2, leaving members 0
// and 1 outside. It returns false just when the resize fails, and then no flag has been changed.
bool pgmGAcFightHatch::setInside(uint32_t index, uint8_t inside)
{
    if (index >= uint32_t(m_insideFlags.getCount()))
    {
        const int32_t old = m_insideFlags.getCount();
        if (!m_insideFlags.resize(int32_t(index) + 1))
            return false;
        for (int32_t i = old; i < m_insideFlags.getCount(); ++i)
            m_insideFlags[i] = 0;
    }
    m_insideFlags[int32_t(index)] = inside;
    return true;
}

// The index is meaningful to the caller only when the result is non-null: it stays untouched
// without a game state or actor, and holds kNoCharacter for an actor outside the party.
pgmGAcCharacter* pgmGAcFightHatch::controllableMember(gcoGameActor* actor, uint32_t* index) const
{
    const pgmGAcGameState* state = pgmGAcGameState::findInWorld(getWorld());
    if (!state || !actor)
        return nullptr;
    *index = state->indexOfPlayerCharacter(actor);
    if (*index == pgmGAcGameState::kNoCharacter)
        return nullptr;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    return isControllable(character) ? character : nullptr;
}

bool pgmGAcFightHatch::allControllablePartyInside() const
{
    // Members who cannot be controlled are skipped, so they do not hold the passage shut. With
    // three members, the second not controllable, and flags 1, 0, 1, the answer is true. A party
    // with no controllable member also gives true.
    const pgmGAcGameState* state = pgmGAcGameState::findInWorld(getWorld());
    if (!state)
        return true;
    for (uint32_t i = 0; i < state->getPlayerCharacterCount(); ++i)
        if (isControllable(state->getPlayerCharacter(i)) && !isInside(i))
            return false;
    return true;
}

void pgmGAcFightHatch::onTargetEnter(gcoGameActor* actor)
{
    uint32_t index = 0;
    // The flag has to be stored before the party is counted below, otherwise the member who has
    // just entered would still be seen as outside. If it cannot be stored, the conditions stay as
    // they were.
    if (!controllableMember(actor, &index) || !setInside(index, 1))
        return;
    if (allControllablePartyInside())
    {
        m_zoneCondition = 1;
        updateState();
    }
}

void pgmGAcFightHatch::onTargetLeave(gcoGameActor* actor)
{
    uint32_t index = 0;
    if (!controllableMember(actor, &index))
        return;
    // One controllable member leaving is enough to break the condition, so no recount of the party
    // is needed.
    m_zoneCondition = 0;
    updateState();
    // The flag is cleared after updateState on purpose. When the controlled character is the one
    // leaving, updateState closes the passage and still finds him flagged as inside, which is what
    // makes it gather the party around him. Clearing the flag first would skip that gathering.
    setInside(index, 0);
}

void pgmGAcFightHatch::onGameEvent(const gcoGameEvent* event)
{
    gcoGameActor::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::GAMEPLAY)
        return;
    switch (event->code)
    {
    case gcoGameplayEventCode::FIGHT_ENGAGED:
        // Mind the sense of this field: 1 means that no fight is running and the passage may open,
        // 0 that a fight holds it shut. It starts at 1.
        m_fightCondition = 0;
        updateState();
        break;
    case gcoGameplayEventCode::FIGHT_DISENGAGED:
        m_fightCondition = 1;
        updateState();
        break;
    case gcoGameplayEventCode::CONTROLLABLE_PLAYER_CHANGED:
        updateState();
        break;
    default:
        break;
    }
}

void pgmGAcFightHatch::applyEnabled(bool enabled)
{
    // Disabling leaves the limiter in its current state and keeps a pending placement check for
    // the next time the hatch is enabled.
    if (!enabled)
        return;
    if (pgmMoveLimiter* limiter = findMoveLimiter())
    {
        if (!limiter->isDynamic())
            limiter->setDynamic(true);
        if (limiter->getBlockMode() != pliEMoveLimiterBlockMode_GAMEPLAY)
            limiter->setBlockMode(pliEMoveLimiterBlockMode_GAMEPLAY);
        // The state is written to the limiter directly instead of through updateState, which
        // returns early when the result has not changed and would leave a freshly loaded limiter
        // in whatever state it came with. This path does not gather the party either.
        m_isOpen = (m_fightCondition && m_zoneCondition) ? 1 : 0;
        limiter->setLimiterState(m_isOpen ? pgmMoveLimiter::kPassable : pgmMoveLimiter::kBlocking);
        limiter->setBodyOption(kHatchBodyOption);
    }
    if (m_placementCheckPending && !CommonCore::isGameMode())
        checkPlacement();
    // Cleared in game mode as well, where the check is skipped, so one load leads to at most one
    // automatic check.
    m_placementCheckPending = 0;
}

void pgmGAcFightHatch::activate()
{
    gcoStaticTrigger::activate();
    setDisplayColor(kDisplayColor[0], kDisplayColor[1], kDisplayColor[2], kDisplayColor[3]);
}

void pgmGAcFightHatch::deactivate()
{
    // The limiter may have gone with the level part that held it; the hatch
    // itself stays on, so a fight still closes its passage.
    findMoveLimiter();
}

// Recomputes the open state from the two stored conditions and acts only on a change. Repeated
// events with the same outcome therefore neither touch the limiter nor teleport anyone again.
void pgmGAcFightHatch::updateState()
{
    const uint8_t wasOpen = m_isOpen;
    m_isOpen = (m_fightCondition && m_zoneCondition) ? 1 : 0;
    if (wasOpen == m_isOpen)
        return;
    pgmMoveLimiter* limiter = findMoveLimiter();
    if (!limiter)
        return;
    if (!limiter->isDynamic())
        limiter->setDynamic(true);
    if (m_isOpen)
    {
        limiter->setLimiterState(pgmMoveLimiter::kPassable);
        return;
    }
    limiter->setLimiterState(pgmMoveLimiter::kBlocking);
    const pgmGAcGameState* state = pgmGAcGameState::findInWorld(getWorld());
    pgmGAcCharacter* controlled = state ? state->getControlledCharacter() : nullptr;
    // Gathering depends on the controlled character's flag, not on his position at this moment. If
    // he is flagged as outside, the passage closes and everybody stays where they are.
    if (controlled && isInside(state->indexOfPlayerCharacter(controlled)))
        gather(*limiter);
}

// Works in two passes. The first settles who the reference is, possibly moving control to a
// fighter across the limiter; the second brings the other controllable members, then followers
// outside the party, to the reference's side. The reference himself is not moved.
void pgmGAcFightHatch::gather(pgmMoveLimiter& limiter)
{
    pgmGAcGameState* state = pgmGAcGameState::findInWorld(getWorld());
    pgmGAcCharacter* reference = state ? state->getControlledCharacter() : nullptr;
    if (!reference)
        return;
    const zdVec3 point = limiter.getPosition();
    const zdVec3 normal = limiterFaceNormal(&limiter);
    const pgmFightManager* fights = pgmFightManager::getInstance();
    const uint32_t count = state->getPlayerCharacterCount();
    // An idle controlled character hands control to a busy fighter cut off
    // on the other side: the party joins the fight rather than leaving it.
    if (!fights || fights->getEngagement(reference) == 0)
    {
        // This side belongs to the original reference and serves the search alone. It is computed
        // again below because the reference may have changed by then.
        const int32_t side = sideOf(point, normal, reference);
        for (uint32_t i = 0; i < count; ++i)
        {
            pgmGAcCharacter* member = state->getPlayerCharacter(i);
            if (!member || member == reference || !isControllable(member) || !isBusyInFight(member) ||
                sideOf(point, normal, member) == side)
                continue;
            if (pmaGameStateManager* manager = pmaGameStateManager::getInstance())
                manager->requestSwitchCharacter(getWorld(), int32_t(i));
            // The local reference changes along with the request, so the rest of this call gathers
            // around the new fighter without depending on when the switch takes effect. The first
            // match in party order wins.
            reference = member;
            break;
        }
    }
    const int32_t side = sideOf(point, normal, reference);
    for (uint32_t i = 0; i < count; ++i)
    {
        pgmGAcCharacter* member = state->getPlayerCharacter(i);
        if (member && member != reference && isControllable(member))
            moveToSide(member, point, normal, reference, side);
    }
    // Followers outside the party (escorted characters) come along too.
    for (gcoGameActorClassIterator it(getWorld(), &pgmGCoBehaviourController::s_classDefinition); it.get(); it.next())
    {
        auto* behaviours = static_cast<pgmGCoBehaviourController*>(it.get());
        // A follower is recognised by a follow behaviour directly or otherwise found under the
        // root of an enabled behaviour controller.
        if (!behaviours->isEnabled() || !behaviours->getRoot().findChildOfClass(&pgmBehaviourFollow::s_classDefinition))
            continue;
        gcoGameObject* owner = behaviours->getOwner();
        // Player characters are left out here because the party loop above has already dealt with
        // them.
        if (!owner || gcoInstanceAs<pgmGAcPlayer>(owner))
            continue;
        if (pgmGAcCharacter* follower = pgmGAcCharacter::fromActor(owner))
            moveToSide(follower, point, normal, reference, side);
    }
}

// The normal must have unit length for the distance to be in world units. With point (0, 0, 0),
// normal (1, 0, 0) and an actor at (-50, 0, 0), length is 50, cosine is -1 and distance is -50:
// side 1, and far is false because 50 does not exceed 80.
int32_t pgmGAcFightHatch::sideOf(const zdVec3& point, const zdVec3& normal, const gcoGameActor* actor, bool* far)
{
    const zdVec3 offset = actor->getPosition() - point;
    const float length = offset.length();
    // |v| (n . v / |v|), each step at float width; a point on the plane's
    // origin itself lies on side 0.
    const float cosine = length > 0.0f ? static_cast<float>(normal.dot(offset) / length) : 0.0f;
    const float distance = static_cast<float>(length * cosine);
    if (far)
        *far = std::fabs(distance) > kFarFromPlane;
    return distance < 0.0f ? 1 : 0;
}

void pgmGAcFightHatch::moveToSide(pgmGAcCharacter* character, const zdVec3& point, const zdVec3& normal,
                                  pgmGAcCharacter* reference, int32_t side)
{
    bool far = false;
    // Being on the right side is not enough: a character within kFarFromPlane of the plane is
    // moved too, so that nobody is left standing in the closing limiter. Only a character on the
    // right side and beyond that distance stays put.
    if (sideOf(point, normal, character, &far) != side || !far)
        teleportCharacter(character, reference, exitPoint(normal, side));
}

zdVec3 pgmGAcFightHatch::exitPoint(const zdVec3& normal, int32_t side) const
{
    // The hatch's own first axis is normalised to drop its scale, and y is that axis turned a
    // quarter in the horizontal plane. The two are perpendicular, so a and b tell how far the
    // normal leans along each.
    const CommonCore::zdMatrix44 world = getWorldMatrix();
    const zdVec3 row = world.getRowVec3(0);
    const float rowLength = row.length();
    const zdVec3 x = rowLength > 0.0f ? row / rowLength : zdVec3{1.0f, 0.0f, 0.0f};
    const zdVec3 y{x.y, -x.x, 0.0f};
    const zdVec3 projected = x * x.dot(normal) + y * y.dot(normal);
    const float a = x.dot(projected);
    const float b = y.dot(projected);
    const zdVec3 scale = getScale();
    zdVec3 offset;
    // The axis closer to the normal wins, with ties going to x, and the sign makes side 0 lie
    // where the normal points. Take x = (1, 0, 0) and scale (1.5, 3, 1). Normal (1, 0, 0) gives a
    // = 1 and an offset of 80 * 1.5 = 120 along x. Normal (0, -1, 0) gives y = (0, -1, 0) and b =
    // 1, where 80 * 3 = 240 is capped to 160, so the offset is (0, -160, 0).
    if (std::fabs(b) > std::fabs(a))
        offset = y * signOf(b) * std::fmin(kExitDistance * scale.y, kMaxExitDistance);
    else
        offset = x * signOf(a) * std::fmin(kExitDistance * scale.x, kMaxExitDistance);
    if (side == 1)
        offset = -offset;
    return getPosition() + offset;
}

// Takes the point by value, so any adjustment to the ground stays local. Besides the position,
// everything tied to the old place is brought in line: spawn initiators, world streaming, the
// current path and the current skill.
void pgmGAcFightHatch::teleportCharacter(pgmGAcCharacter* character, pgmGAcCharacter* reference, zdVec3 point)
{
    pgmFindGroundPosition(getWorld(), point, kGAcFightHatchGroundSearch);
    character->setPosition(point);
    if (pgmGCoMovementController* movement = character->getMovementController())
        movement->raisePosition(kRaiseHeight, kRaisePending);
    // The moved character takes over the reference's part in waking spawns.
    const uint32_t bit = pgmGAcSpawn::initiatorBitOf(character);
    const uint32_t referenceBit = pgmGAcSpawn::initiatorBitOf(reference);
    for (gcoGameActorClassIterator it(getWorld(), &pgmGAcSpawn::s_classDefinition); it.get(); it.next())
    {
        auto* spawn = static_cast<pgmGAcSpawn*>(it.get());
        // The bit is copied in both directions: it is set on spawns where the reference's bit is
        // set and cleared on those where it is not. Only the TRIGGER initiator is touched.
        spawn->setInitiator(pliLibESpawnInitiator_TRIGGER, bit,
                            (spawn->getInitiator(pliLibESpawnInitiator_TRIGGER) & referenceBit) != 0);
    }
    // The world streams in around the reference; the moved character follows it.
    if (Zendel::zdiSceneService* scene = gAcFightHatchSceneService())
    {
        Zendel::zdiStreamingTarget* own = scene->getCharacterNode(character->getEngineComponent(kStreamingKind));
        Zendel::zdiStreamingTarget* theirs = scene->getCharacterNode(reference->getEngineComponent(kStreamingKind));
        // Both streaming targets must exist; otherwise the moved character keeps its streaming as
        // it was.
        if (own && theirs)
            own->follow(theirs);
    }
    // The path and the skill were started at the old position, so both are dropped once the
    // character has been moved.
    if (pgmGCoCharacterActionController* actions = character->getActionController())
        actions->releasePath();
    if (pgmGCoSkillController* skills = character->getSkillController())
        skills->cancelCurrentSkill(pgmSkillEndReason_FIGHT_HATCH_TELEPORT);
}

// The row lengths of the world matrix stand for the box's extents, and the product of two of them
// for the area of the face across the third. Lengths 0.05, 2 and 3 give faces of 6, 0.15 and 0.1,
// so row 0, the thin direction, is chosen. The sign follows the actor's own axis, which decides
// which side is 0.
zdVec3 pgmGAcFightHatch::limiterFaceNormal(const gcoGameActor* actor)
{
    const CommonCore::zdMatrix44 world = actor->getWorldMatrix();
    const zdVec3 rows[3] = {world.getRowVec3(0), world.getRowVec3(1), world.getRowVec3(2)};
    const float lx = rows[0].length();
    const float ly = rows[1].length();
    const float lz = rows[2].length();
    const float faceX = ly * lz;
    const float faceY = lx * lz;
    const float faceZ = lx * ly;
    int32_t chosen = 0;
    // The comparisons are strict, so equal faces fall back to the earlier axis: a cube yields row
    // 0.
    if (faceZ > faceX && faceZ > faceY)
        chosen = 2;
    else if (faceY > faceX)
        chosen = 1;
    const float length = rows[chosen].length();
    // A matrix with a zero-length row still yields a unit vector, which sideOf and exitPoint rely
    // on.
    return length > 0.0f ? rows[chosen] / length : zdVec3{1.0f, 0.0f, 0.0f};
}

void pgmGAcFightHatch::autoPositionMoveLimiter()
{
    pgmMoveLimiter* limiter = findMoveLimiter();
    if (!limiter)
        return;
    // The normal has to be read before the limiter is changed below, since it comes from the
    // limiter's present rotation and scale. The way the plate faces beforehand thus decides which
    // hatch axis becomes the thin one.
    const zdVec3 normal = limiterFaceNormal(limiter);
    const zdVec3 row = getWorldMatrix().getRowVec3(0);
    const float rowLength = row.length();
    const float across = rowLength > 0.0f ? std::fabs(normal.dot(row / rowLength)) : 0.0f;
    const zdVec3 scale = getScale();
    zdVec3 size{scale.x * 100.0f / 200.0f, scale.y * 100.0f / 200.0f, scale.z};
    // Across is the absolute cosine between the limiter's normal and the hatch's x axis, and the
    // limit lies at about 45 degrees. For a hatch scale of (4, 2, 3) and a normal along x, the
    // size starts as (2, 1, 3) and becomes (0.05, 1, 3); a normal along y would give (2, 0.05, 3).
    if (across > kAcrossLimit)
        size.x = kPlateThickness;
    else
        size.y = kPlateThickness;
    limiter->setPosition(getPosition());
    limiter->setRotation(getRotation());
    limiter->setScale(size);
}

void pgmGAcFightHatch::checkPlacement()
{
    Zendel::zdiSceneService* scene = gAcFightHatchSceneService();
    Zendel::zdiParameterService* parameters = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getParameterService);
    Zendel::zdiWorld* world = getWorld();
    const Zendel::zdiSceneNode node = getSceneNode();
    // Without a scene node there is nothing to test the bodies against, so the tool ends quietly,
    // as it does when a service or the world is absent.
    if (!scene || !parameters || !world || !node)
        return;
    for (Zendel::zdiEngineObject* object = scene->firstWorldObject(world); object;
         object = scene->nextWorldObject(world, object))
    {
        // Objects without a camera body are passed over. For a body that meets the hatch's node,
        // the integer parameter "Type" is set on the object linked to that body, not on the object
        // being walked.
        const Zendel::zdiHandle body = object->getSubObject(kCameraBodyKind);
        if (!body || !scene->subObjectMeetsNode(body, node))
            continue;
        if (Zendel::zdiEngineObject* bodyObject = scene->getObjectLink(body))
            parameters->setInt(bodyObject->getId(), "Type", 1);
    }
}

bool pgmGAcFightHatch::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    gcoStaticTrigger::drawDebugDetails(transform, debugFlags);
    pgmMoveLimiter* limiter = findMoveLimiter();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    // Returns true even when there is no limiter to draw, after the base class has drawn its part.
    if (!limiter || !draw)
        return true;
    const zdVec3 normal = limiterFaceNormal(limiter);
    const zdVec3 from = limiter->getPosition();
    const zdVec3 along = normal * kMarkerLength;
    draw->drawArrow(&from.x, &along.x, kMarkerLength * 0.2f, 255, 0, 0, 255, kGAcFightHatchDrawLayer);
    // Both points come from the same function that places teleported characters, so the spheres
    // show where gather would send them before the ground search: green for side 0, red for side
    // 1.
    const zdVec3 front = exitPoint(normal, 0);
    const zdVec3 back = exitPoint(normal, 1);
    draw->drawSphere(&front.x, kExitMarkerRadius, 0, 255, 0, 255, kGAcFightHatchDrawLayer);
    draw->drawSphere(&back.x, kExitMarkerRadius, 255, 0, 0, 255, kGAcFightHatchDrawLayer);
    return true;
}

bool pgmGAcFightHatch::drawDebug(const float*, uint32_t*)
{
    if (Zendel::zdiSceneService* scene = gAcFightHatchSceneService(); scene && getSceneNode())
        scene->enableTrigger(getSceneNode());
    return true;
}

// --- the property table "FightHatch": two editor tools and the hatch's state
namespace
{
// Gives null for an object that is not a hatch, which the accessors below report as failure by
// returning false.
pgmGAcFightHatch* hatchOf(gcoGameObject** object) { return gcoInstanceAs<pgmGAcFightHatch>(object); }

// The getter is a template argument, so each flag property gets its own plain function of the
// signature the descriptor expects.
template <bool (pgmGAcFightHatch::*Get)() const> bool gAcFightHatchGetFlag(bool* out, gcoGameObject** object, int32_t)
{
    pgmGAcFightHatch* hatch = hatchOf(object);
    if (!hatch || !out)
        return false;
    *out = (hatch->*Get)();
    return true;
}
// The tool properties hold no value: they read as false for a valid hatch, so they look unset
// again after each run.
bool gAcFightHatchGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!hatchOf(object) || !out)
        return false;
    *out = false;
    return true;
}
// Writing the property runs the tool, whatever the value.
template <void (pgmGAcFightHatch::*Run)()> bool runTool(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcFightHatch* hatch = hatchOf(object);
    if (!hatch || !value)
        return false;
    (hatch->*Run)();
    return true;
}

// The first two entries run editor tools when written. The three state flags have a null setter,
// which leaves them without a way to be written through the table.
gcoPropertyDescriptor s_gAcFightHatchDescriptors[] = {
    gcoDescribeProperty("HATCH\\AutoPosMoveLimiter", gcoPropertyType::BOOL, &gAcFightHatchGetOff,
                        &runTool<&pgmGAcFightHatch::autoPositionMoveLimiter>),
    gcoDescribeProperty("HATCH\\CheckPlacement", gcoPropertyType::BOOL, &gAcFightHatchGetOff,
                        &runTool<&pgmGAcFightHatch::checkPlacement>),
    gcoDescribeProperty("HATCH\\FightCondition", gcoPropertyType::BOOL,
                        &gAcFightHatchGetFlag<&pgmGAcFightHatch::getFightCondition>, gcoPropertySetter<bool>(nullptr)),
    gcoDescribeProperty("HATCH\\ZoneCondition", gcoPropertyType::BOOL,
                        &gAcFightHatchGetFlag<&pgmGAcFightHatch::getZoneCondition>, gcoPropertySetter<bool>(nullptr)),
    gcoDescribeProperty("HATCH\\IsOpen", gcoPropertyType::BOOL, &gAcFightHatchGetFlag<&pgmGAcFightHatch::isOpen>,
                        gcoPropertySetter<bool>(nullptr)),
};
// Derived from the array, so a new descriptor above is counted without a further edit.
constexpr uint32_t kGAcFightHatchPropertyCount =
    sizeof(s_gAcFightHatchDescriptors) / sizeof(s_gAcFightHatchDescriptors[0]);
// The order of these definitions matters: static objects in one source file are initialised from
// top to bottom, so the descriptors come first, then the pointers to them, then the table that
// takes the pointers.
gcoDescriptorPointers<kGAcFightHatchPropertyCount> s_gAcFightHatchDescriptorList(s_gAcFightHatchDescriptors);
gcoPropertyTable s_gAcFightHatchPropertyTable("FightHatch", &pgmGAcFightHatch::s_classDefinition,
                                              s_gAcFightHatchDescriptorList.items, kGAcFightHatchPropertyCount);
} // namespace
} // namespace ZendelGame
