/*
 * Makes a character notice others and react to them. Each update first settles the ray results of
 * characters seen earlier, reacting to the unblocked ones, and then scans the world again, unless
 * seen characters still wait for results. A scan filters by the reaction conditions, reacts at
 * once to whoever is heard and queues in m_seen whoever is only seen. Queued actors are observed,
 * so that a destroyed one leaves the lists. Ranges come from the detection parameters multiplied
 * by attributes of both actors. The debug part draws these ranges and reports on single targets.
 */
#include "Play/PlayGame/AI/pgmBehaviourDetection.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/AI/pgmBehaviourDetectionSet.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Commands/pliComAction_Set.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourDetection::s_classDefinition;

const char* pgmBehaviourDetection::getRegisteredName() { return "pgmBehaviourDetection"; }

gcoGameObject* pgmBehaviourDetection::create()
{
    return CommonCore::create<pgmBehaviourDetection>("PlayGame\\pgmBehaviourDetection", __LINE__);
}

// Unlike the abstract base class, this one registers a factory, so the registry can create it by
// name. The flag exists only for the call in its initialiser.
[[maybe_unused]] static const bool s_pgmBehaviourDetectionRegistered =
    pgmBehaviourDetection::s_classDefinition.initWithFactory(
        &pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourDetection), &pgmBehaviourDetection::getRegisteredName,
        &pgmBehaviourDetection::create);

namespace
{
using Detection = pgmBehaviourDetection;
using PgmBehaviourDetectionA = pliLibECharacterAttribute;
using CommonCore::zdVec3;

constexpr float kPgmBehaviourDetectionRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.295776f;
// The commands of the reaction run in the first pass.
constexpr int32_t kReactionPhase = 0;
// Texts are drawn this high above an actor's position.
constexpr float kTextHeight = 200.0f;

float attributeOf(const gcoGameActor* actor, int32_t attribute) { return pgmGetCharacterAttribute(actor, attribute); }

// Null when the actor is not a character, so callers have to test the result. The const_cast is
// there only because fromActor takes a pointer to non-const.
const pliCharacter* characterDefinitionOf(const gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    return character ? character->getCharacterElement() : nullptr;
}

float lengthSquared(const zdVec3& v)
{
    float sum = v.x * v.x;
    sum = sum + v.y * v.y;
    sum = sum + v.z * v.z;
    return sum;
}

// A vector of length 0 is returned unchanged instead of being divided by 0. In canSee such a
// vector gives a dot product of 0, which reads as an angle of 90 degrees.
zdVec3 normalised(const zdVec3& v)
{
    const float length = std::sqrt(lengthSquared(v));
    return length > 0.0f ? zdVec3(v.x / length, v.y / length, v.z / length) : v;
}

// Runs the command list when its kind runs in that phase.
void executeInPhase(const pliCommandActionLibItem* action, const pliCommandContext& context, int32_t phase)
{
    // A list runs only when its definition exists, has an execute function and names the asked
    // pass; otherwise the call does nothing and reports nothing.
    const pliCommandActionLibItemDefinition* definition = pliCommandActionLibItem::getDefinition(action);
    if (definition && definition->execute && int32_t(definition->pass) == phase)
        definition->execute(action, context);
}

bool getConsiderMain(bool* out, gcoGameObject** object, int32_t)
{
    const Detection* detection = gcoInstanceAs<Detection>(object);
    if (!detection || !out)
        return false;
    *out = detection->getConsiderMainCharacter();
    return true;
}
bool getTargetName(const char** out, gcoGameObject** object, int32_t)
{
    const Detection* detection = gcoInstanceAs<Detection>(object);
    if (!detection || !out)
        return false;
    *out = detection->getConsideredTargetName();
    return true;
}
bool setTargetName(gcoGameObject** object, const char* const* value, int32_t)
{
    Detection* detection = gcoInstanceAs<Detection>(object);
    if (!detection || !value)
        return false;
    // Passes on the setter's own result, which is also true for a name that matches no actor.
    return detection->setConsideredTarget(*value);
}
bool getTargetsInfo(bool* out, gcoGameObject** object, int32_t)
{
    const Detection* detection = gcoInstanceAs<Detection>(object);
    if (!detection || !out)
        return false;
    *out = detection->getDisplayTargetsInfo();
    return true;
}
bool setTargetsInfo(gcoGameObject** object, const bool* value, int32_t)
{
    Detection* detection = gcoInstanceAs<Detection>(object);
    if (!detection || !value)
        return false;
    detection->setDisplayTargetsInfo(*value);
    return true;
}

template <typename Get, typename Set>
gcoPropertyDescriptor pgmBehaviourDetectionDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}

// ConsiderMainCharacter has no setter because it follows from ConsideredTarget: setting the name
// of an existing actor turns it off, and an empty name turns it on again.
gcoPropertyDescriptor s_pgmBehaviourDetectionDescriptors[] = {
    pgmBehaviourDetectionDescribe("DEBUGDRAW\\ConsiderMainCharacter", gcoPropertyType::BOOL, &getConsiderMain,
                                  gcoPropertySetter<bool>(nullptr)),
    pgmBehaviourDetectionDescribe("DEBUGDRAW\\ConsideredTarget", gcoPropertyType::TEXT, &getTargetName, &setTargetName),
    pgmBehaviourDetectionDescribe("DEBUGDRAW\\DisplayTargetsInfo", gcoPropertyType::BOOL, &getTargetsInfo,
                                  &setTargetsInfo),
};
constexpr uint32_t kPgmBehaviourDetectionPropertyCount =
    sizeof(s_pgmBehaviourDetectionDescriptors) / sizeof(s_pgmBehaviourDetectionDescriptors[0]);
gcoDescriptorPointers<kPgmBehaviourDetectionPropertyCount>
    s_pgmBehaviourDetectionDescriptorList(s_pgmBehaviourDetectionDescriptors);
gcoPropertyTable s_pgmBehaviourDetectionPropertyTable("pgmBehaviourDetection",
                                                      &pgmBehaviourDetection::s_classDefinition,
                                                      s_pgmBehaviourDetectionDescriptorList.items,
                                                      kPgmBehaviourDetectionPropertyCount);
} // namespace

// --- definition and parameters

void pgmBehaviourDetection::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    // The kept reaction was taken from the former definition. Without this, scan would go on using
    // its answer with the new one.
    m_reactionKept = false;
}

// Keeps the reaction conditions besides the guard. The result speaks only of the room, which the
// guard alone may take; the reaction's kept part lies in m_keptAskedFirst, a member of this
// object.
bool pgmBehaviourDetection::keepGuardIn(pliCompactConditionSet* room)
{
    const bool taken = pgmBehaviour::keepGuardIn(room);
    const pliBehaviourDetection* definition = getDetectionDefinition();
    const pliCommandCondition_Set* conditions = definition ? definition->reactionConditionSet.get() : nullptr;
    // A reaction needs both conditions and actions. When one is missing, scan has nothing to look
    // for.
    m_keptReacts = conditions && definition->reactionActionSet.get();
    // Having no reaction is itself worth keeping, as scan then returns without reading the
    // definition. When the conditions cannot be kept, m_reactionKept is false and scan takes the
    // longer way through the definition.
    m_reactionKept = !m_keptReacts || pliCommandCondition_Set::keepFailsWhateverTarget(*conditions, m_keptAskedFirst);
    return taken;
}

void pgmBehaviourDetection::dropKeptGuard()
{
    pgmBehaviour::dropKeptGuard();
    m_reactionKept = false;
}

const pliBehaviourDetection* pgmBehaviourDetection::getDetectionDefinition() const
{
    return m_definition && m_definition->isKindOf(pliBehaviourDetection::getStaticMetadata())
               ? static_cast<const pliBehaviourDetection*>(m_definition)
               : nullptr;
}

// Chooses the numbers that the senses work with. The character's own parameters replace those of
// the behaviour only when useCharacterParams is set and the character has some; otherwise the
// behaviour's stay in force. Null without a detection definition or without parameters, so each
// caller tests for it.
const pliDetectionParameters* pgmBehaviourDetection::getParameters() const
{
    const pliBehaviourDetection* definition = getDetectionDefinition();
    const pliBehaviourDetectionParameters* own = definition ? definition->parameters.get() : nullptr;
    if (own && own->useCharacterParams)
    {
        const pliCharacter* character = characterDefinitionOf(getOwnerActor());
        if (const pliCharacterDetectionParameters* theirs = character ? character->detectionParameters.get() : nullptr)
            return theirs;
    }
    return own;
}

float pgmBehaviourDetection::getViewAngle(const gcoGameActor* target) const
{
    const pliDetectionParameters* parameters = getParameters();
    if (!parameters)
        return 0.0f;
    // Half the full angle, because canSee measures from the middle of the view to either side. A
    // visionAngle of 120 with attributes 1.0 and 0.5 gives 120 * 0.5 * 1.0 * 0.5 = 30 degrees to
    // each side.
    return float(parameters->visionAngle) * 0.5f *
           attributeOf(getOwnerActor(), PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISION_ANGLE) *
           attributeOf(target, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_ANGLE);
}

float pgmBehaviourDetection::getViewDistance(const gcoGameActor* target) const
{
    const pliDetectionParameters* parameters = getParameters();
    if (!parameters)
        return 0.0f;
    // The owner's attribute scales how far it sees and the target's how far off it can be seen:
    // 1000 with 1.5 and 0.5 gives 750. If either is 0, the distance is 0.
    return float(parameters->visionDistance) *
           attributeOf(getOwnerActor(), PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISION_DISTANCE) *
           attributeOf(target, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_DISTANCE);
}

float pgmBehaviourDetection::getHearingRadius(const gcoGameActor* target) const
{
    const pliDetectionParameters* parameters = getParameters();
    if (!parameters)
        return 0.0f;
    return float(parameters->auditionRadius) *
           attributeOf(getOwnerActor(), PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_AUDITION) *
           attributeOf(target, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_AUDIBILITY);
}

// Takes the direction from the head's transform, so the view follows the head and not the actor's
// own facing. Returns false and leaves out untouched when there is no graphic controller or no
// head transform.
bool pgmBehaviourDetection::getViewDirection(bool flatten, zdVec3& out) const
{
    const gcoGameActor* owner = getOwnerActor();
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(owner));
    // A character hands out its graphic controller directly; for another kind of actor the
    // component is searched for.
    const pgmGCoGraphicController* graphics =
        character ? character->getGraphicController()
        : owner
            ? gcoInstanceAs<pgmGCoGraphicController>(owner->findComponent(&pgmGCoGraphicController::s_classDefinition))
            : nullptr;
    float head[16];
    if (!graphics || !graphics->getHeadTransform(head))
        return false;
    CommonCore::zdMatrix44 matrix(head, head + 4, head + 8, head + 12);
    const pliCharacter* definition = character ? character->getCharacterElement() : nullptr;
    if (const pliCharacterDetectionParameters* own = definition ? definition->detectionParameters.get() : nullptr)
    {
        // The rotation is given in degrees and fromAngles is fed radians. It has to be applied
        // before the row is read below, or it would have no effect on the direction.
        const CommonCore::zdMatrix44 rotation =
            CommonCore::zdMatrix44::fromAngles(own->rotation.x * kPgmBehaviourDetectionRadiansPerDegree,
                                               own->rotation.y * kPgmBehaviourDetectionRadiansPerDegree,
                                               own->rotation.z * kPgmBehaviourDetectionRadiansPerDegree);
        matrix = matrix.multiply(rotation);
    }
    zdVec3 direction = matrix.getRowVec3(1);
    // Flattened before normalising, so that the result has length 1 in the ground plane. A head
    // looking straight up or down leaves a zero vector, which normalised returns as it is.
    if (flatten)
        direction.z = 0.0f;
    out = normalised(direction);
    return true;
}

// --- senses

bool pgmBehaviourDetection::canSee(const gcoGameActor* target) const
{
    const gcoGameActor* owner = getOwnerActor();
    const pliDetectionParameters* parameters = getParameters();
    if (!owner || !target || !parameters)
        return false;
    const float heightOffset = parameters->visionHeightOffset;
    // Written as a negated comparison, so that a NaN also fails. A value of 0 in one of the three
    // switches sight off.
    if (!(float(parameters->visionAngle) > 0.0f) || !(float(parameters->visionDistance) > 0.0f) ||
        !(heightOffset > 0.0f))
        return false;
    // Each row names whose attribute is asked, 0 for the owner and 1 for the target, and then
    // which one. A single value of 0 or less makes the target unseen.
    const int32_t needed[][2] = {{0, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISION_ANGLE},
                                 {0, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISION_DISTANCE},
                                 {1, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_DISTANCE},
                                 {1, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_ANGLE},
                                 {1, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_HEIGHT}};
    for (const auto& entry : needed)
        if (!(attributeOf(entry[0] ? target : owner, entry[1]) > 0.0f))
            return false;
    zdVec3 d = target->getPosition() - owner->getPosition();
    // The height is a band on both sides of the owner: with an offset of 150, a target 151 above
    // or below is rejected, one at exactly 150 passes. After this test the height no longer
    // counts.
    if (d.z < -heightOffset || d.z > heightOffset)
        return false;
    d.z = 0.0f;
    const float distance = getViewDistance(target);
    // Squares are compared, which spares a root. With a distance of 750, a target 600 and 450 away
    // along the axes gives 360000 + 202500 = 562500, exactly 750 squared, and still passes.
    if (lengthSquared(d) > distance * distance)
        return false;
    d = normalised(d);
    zdVec3 view;
    if (!getViewDirection(true, view))
        return false;
    view.z = 0.0f;
    view = normalised(view);
    float dot = view.x * d.x;
    dot = dot + view.y * d.y;
    dot = dot + view.z * d.z;
    // Rounding may carry a straight look a hair past 1.
    dot = dot > 1.0f ? 1.0f : (dot < -1.0f ? -1.0f : dot);
    // acos of a value beyond 1 is NaN, and the comparison below would then reject a target
    // straight ahead; hence the clamp above.
    const float angle = std::acos(dot) * kDegreesPerRadian;
    return angle <= getViewAngle(target);
}

// Hearing uses a height band and a circle in the ground plane, with no regard to direction and no
// ray. Both attributes have to be above 0, since two negative ones would multiply to a positive
// radius.
bool pgmBehaviourDetection::canHear(const gcoGameActor* target) const
{
    const gcoGameActor* owner = getOwnerActor();
    const pliDetectionParameters* parameters = getParameters();
    if (!owner || !target || !parameters)
        return false;
    const float heightOffset = parameters->auditionHeightOffset;
    if (!(float(parameters->auditionRadius) > 0.0f) || !(heightOffset > 0.0f) ||
        !(attributeOf(owner, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_AUDITION) > 0.0f) ||
        !(attributeOf(target, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_AUDIBILITY) > 0.0f))
        return false;
    zdVec3 d = target->getPosition() - owner->getPosition();
    if (d.z < -heightOffset || d.z > heightOffset)
        return false;
    d.z = 0.0f;
    const float radius = getHearingRadius(target);
    return lengthSquared(d) <= radius * radius;
}

// --- steps

void pgmBehaviourDetection::update(const gcoFrameData*)
{
    // A false result means that characters seen earlier still wait for their rays. Scanning then
    // would react again on every step to whoever is heard and add to a queue that is not settled
    // yet.
    if (processResults())
        scan();
}

// Used for both senses: scanCharacters calls it for a heard character, processResults for a seen
// one whose ray was not blocked. The owner becomes the context's actor and the other its target.
void pgmBehaviourDetection::react(gcoGameActor* target) const
{
    const pliBehaviourDetection* definition = getDetectionDefinition();
    gcoGameActor* owner = getOwnerActor();
    const pliComAction_Set* actions = definition ? definition->reactionActionSet.get() : nullptr;
    if (!owner || !actions)
        return;
    const pliCommandContext context(owner->getWorld(), owner, target);
    executeInPhase(actions, context, kReactionPhase);
}

bool pgmBehaviourDetection::processResults()
{
    // The flag tells whether the last round stored anything, so an empty history is not cleared on
    // every step.
    if (m_historyHeld)
        m_history.clear();
    m_historyHeld = false;
    m_reactedFlag = false;
    // Without results, the step may go on to a scan only if no one is queued. If m_seen holds
    // someone, it waits.
    if (m_results.isEmpty())
        return m_seen.isEmpty();
    for (const pgmDetectionRayResult& result : m_results)
    {
        if (!result.blocked)
        {
            m_reactedFlag = true;
            react(result.actor);
        }
        // pushBack stands first in the expression because || would skip it once the flag is true,
        // and only the first result would reach the history.
        m_historyHeld = m_history.pushBack(result) || m_historyHeld;
    }
    // The whole queue is dropped, blocked or not; a character still in view is queued again by the
    // scan that follows.
    clearSeen();
    m_results.clear();
    return true;
}

// Actors hold this object as an observer, so it has to sign off before it goes, or they would
// notify freed memory.
pgmBehaviourDetection::~pgmBehaviourDetection() { clearSeen(); }

void pgmBehaviourDetection::clearSeen()
{
    // Signing off comes before the list is emptied, as the list is the record of which actors are
    // observed.
    for (gcoGameActor* seen : m_seen)
        seen->removeObserver(this);
    m_seen.clear();
}

void pgmBehaviourDetection::onActorDestroyed(gcoGameActor* actor)
{
    m_seen.removeValue(actor);
    // Walks backwards, since a removal shifts only entries already visited. Results are cleaned as
    // well as the queue because processResults hands their actors to react.
    for (int32_t i = m_results.getCount() - 1; i >= 0; --i)
        if (m_results[i].actor == actor)
            m_results.removeAt(i);
}

void pgmBehaviourDetection::scan()
{
    // Both flags describe the latest scan only and are cleared before the early returns, so a scan
    // that is skipped leaves them false.
    m_seenFlag = false;
    m_heardFlag = false;
    gcoGameActor* owner = getOwnerActor();
    if (m_reactionKept)
    {
        // The same steps from the kept shape: the definition is read only
        // for the walk.
        if (!owner || !m_keptReacts)
            return;
        pliConditionContext context(owner->getWorld(), owner, nullptr);
        // The kept conditions are those that decide without a target. If they fail, no character
        // could pass, and the walk is spared.
        if (m_keptAskedFirst.isKept() && !m_keptAskedFirst.check(context))
            return;
        // The definition and its set are used without a null test: m_keptReacts was true when they
        // were kept, and setDefinition and dropKeptGuard both clear m_reactionKept.
        scanCharacters(*getDetectionDefinition()->reactionConditionSet.get(), context);
        return;
    }
    const pliBehaviourDetection* definition = getDetectionDefinition();
    const pliCommandCondition_Set* conditions = definition ? definition->reactionConditionSet.get() : nullptr;
    if (!owner || !conditions || !definition->reactionActionSet.get())
        return;
    pliConditionContext context(owner->getWorld(), owner, nullptr);
    // A detector that may react to no one (one already fighting) skips the
    // walk over the world's characters.
    if (pliCommandCondition_Set::failsWhateverTarget(*conditions, context))
        return;
    scanCharacters(*conditions, context);
}

void pgmBehaviourDetection::scanCharacters(const pliCommandCondition_Set& conditions, pliConditionContext& context)
{
    gcoGameActor* owner = getOwnerActor();
    for (gcoGameActorClassIterator it(owner->getWorld(), &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(gcoInstanceAs<gcoGameActor>(it.get()));
        // Leaves out the detector itself, disabled characters and hidden corpses before the
        // costlier conditions are checked.
        if (!character || character == owner || !character->isEnabled() || pgmIsCorpseHidden(character))
            continue;
        // One context serves the whole walk and only its target changes, so this has to come
        // before the check.
        context.setTarget(character);
        if (!pliCommandCondition::check(&conditions, context, nullptr))
            continue;
        // Hearing is asked first and settles the matter: a heard character gets its reaction now
        // and is not queued for a ray, so it does not cause a second one through sight.
        if (canHear(character))
        {
            m_heardFlag = true;
            react(character);
        }
        else if (canSee(character))
        {
            m_seenFlag = true;
            // Keeps the rule that an actor in m_seen is observed exactly once. One already queued
            // is skipped, a refused observer is not queued, and if the list cannot take the actor,
            // the observer is withdrawn again.
            if (!m_seen.contains(character) && character->addObserver(this) && !m_seen.pushBack(character))
                character->removeObserver(this);
        }
    }
}

// --- debug

void pgmBehaviourDetection::setDebug(bool on)
{
    pgmBehaviour::setDebug(on);
    // Switching off concerns this behaviour alone. The return also ends the calls made below with
    // false, so detections in the same set do not switch each other in turn.
    if (!on || !m_controller)
        return;
    auto* set = static_cast<pgmBehaviourDetectionSet*>(
        m_controller->getRoot().findChildOfClass(&pgmBehaviourDetectionSet::s_classDefinition));
    if (!set)
        return;
    // The qualified call bypasses any override and sets just the set's own flag; the loop then
    // decides for each child, leaving this one on and the others off.
    set->pgmBehaviour::setDebug(true);
    for (int32_t i = 0; i < set->getChildCount(); ++i)
        if (pgmBehaviour* child = set->getChild(i); child && child != this)
            child->setDebug(false);
}

gcoGameActor* pgmBehaviourDetection::getConsideredTarget() const
{
    const gcoGameActor* owner = getOwnerActor();
    if (!owner)
        return nullptr;
    if (m_considerMainCharacter)
    {
        const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(owner->getWorld());
        return gameState ? gameState->getControlledCharacter() : nullptr;
    }
    if (m_consideredTarget.isEmpty())
        return nullptr;
    // The name is looked up on each call and no pointer is kept, so a destroyed target simply is
    // no longer found.
    return pgmFindGameActor(owner->getWorld(), m_consideredTarget.c_str());
}

bool pgmBehaviourDetection::setConsideredTarget(const char* name)
{
    // An empty name goes back to the controlled character.
    if (!name || !name[0])
    {
        m_consideredTarget = "";
        m_considerMainCharacter = true;
        return true;
    }
    const gcoGameActor* owner = getOwnerActor();
    // An unknown name, or a missing owner, leaves the former choice in place and still returns
    // true.
    if (!owner || !pgmFindGameActor(owner->getWorld(), name))
        return true;
    m_consideredTarget = name;
    m_considerMainCharacter = false;
    return true;
}

bool pgmBehaviourDetection::drawDebugDetails(const float*, uint32_t*)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiDebugDrawService* draw = host ? host->getDebugDrawService() : nullptr;
    gcoGameActor* owner = getOwnerActor();
    if (!draw || !owner)
        return false;
    auto textAt = [&](const gcoGameActor* actor, float* screen)
    {
        const zdVec3 position = actor->getPosition();
        const float world[3] = {position.x, position.y, position.z + kTextHeight};
        return host->projectToScreen(world, screen);
    };

    // The view sector and the hearing circle, as they are for the
    // considered target.
    const gcoGameActor* considered = getConsideredTarget();
    zdVec3 eye;
    pgmGetLookPosition(owner, eye);
    const float from[3] = {eye.x, eye.y, eye.z};
    zdVec3 view;
    if (getViewDirection(true, view))
    {
        const float half = getViewAngle(considered) * kPgmBehaviourDetectionRadiansPerDegree;
        const float distance = getViewDistance(considered);
        // Turns the flat view direction by half the angle to each side, about the vertical axis,
        // and draws a line at eye height. For a view along x and a half angle of 60 degrees, the
        // ends lie at 0.5 and plus or minus 0.866 of the distance.
        for (float side : {-1.0f, 1.0f})
        {
            const float c = std::cos(half * side), s = std::sin(half * side);
            const float to[3] = {eye.x + (view.x * c - view.y * s) * distance,
                                 eye.y + (view.x * s + view.y * c) * distance, eye.z};
            draw->drawLine(from, to, 255, 255, 0, 255, 0);
        }
    }
    const zdVec3 feet = owner->getPosition();
    const float centre[3] = {feet.x, feet.y, feet.z};
    draw->drawSphere(centre, getHearingRadius(considered), 0, 128, 255, 64, 0);

    float screen[2];
    if (textAt(owner, screen))
        draw->drawScreenText(
            screen[0], screen[1], 1.0f, 1.0f, 1.0f, 1.0f, "V-Angle: %.2f\nV-Dist:  %.2f\nA:       %.2f\n",
            double(attributeOf(owner, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISION_ANGLE)),
            double(attributeOf(owner, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISION_DISTANCE)),
            double(attributeOf(owner, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_AUDITION)));
    // The texts over the other characters are drawn only on request; the owner's sector, sphere
    // and text come first in any case.
    if (!m_displayTargetsInfo)
        return false;
    for (gcoGameActorClassIterator it(owner->getWorld(), &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        const gcoGameActor* other = gcoInstanceAs<gcoGameActor>(it.get());
        if (!other || other == owner || !textAt(other, screen))
            continue;
        bool seen = false;
        // The history's actor is only compared and must not be followed, because onActorDestroyed
        // takes destroyed actors out of m_seen and m_results alone. When an actor occurs more than
        // once, its last result counts.
        for (const pgmDetectionRayResult& result : m_history)
            if (result.actor == other)
                seen = !result.blocked;
        // CanBeSeen and Heard are worked out anew for this drawing, while Seen tells how the last
        // settled ray ended, so CanBeSeen can be true with Seen false, for example behind a wall.
        draw->drawScreenText(
            screen[0], screen[1], 1.0f, 1.0f, 1.0f, 1.0f,
            "V-Distance: %.2f\nV-Angle:    %.2f\nV-Height:   %.2f\nA:          %.2f\n"
            "CanBeSeen:  %s\nSeen:       %s\nHeard:      %s",
            double(attributeOf(other, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_DISTANCE)),
            double(attributeOf(other, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_ANGLE)),
            double(attributeOf(other, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_VISIBILITY_HEIGHT)),
            double(attributeOf(other, PgmBehaviourDetectionA::pliLibECharacterAttribute_DETECTION_AUDIBILITY)),
            canSee(other) ? "true" : "false", seen ? "true" : "false", canHear(other) ? "true" : "false");
    }
    return false;
}
} // namespace ZendelGame
