/*
 * Drives what a character plays and where it goes. It holds the displacement, secondary and mood
 * actions beside the base class's current action, and offers those in use to one blender. Orders
 * from startDisplacement, the follow target or the player's input are turned by updateSliced into
 * a step of the displacement action, which update then plays and clears. Order records are written
 * through replaceOrder, which keeps this controller observing the actors they name, so that
 * onActorDestroyed can drop them. inputMode lasts for one updateSliced pass, so input has to be
 * applied again before the next. The end of the file publishes the controller's state as a
 * property table.
 */
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdNamePattern.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiPhysicsService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Actions/pgmAnimationRequest.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Bodies/pliFootstep.h"
#include "Play/PlayLibrary/Bodies/pliFootstepLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

#include <algorithm>
#include <cmath>

namespace ZendelGame
{
// It stands above the registration because objects of one source file are initialised from top to
// bottom: the definition is constructed before initWithArgFactory is called on it. The parent's
// definition is handed over by address only.
gcoGameObjectDefinition pgmGCoCharacterActionController::s_classDefinition;

const char* pgmGCoCharacterActionController::getRegisteredName() { return "CharacterActionController"; }

// The variable exists for its initialiser, which runs at load time and ties the registered name to
// the object size and the factory below. Nothing here reads the result.
[[maybe_unused]] static const bool s_gCoCharacterActionControllerRegistered =
    pgmGCoCharacterActionController::s_classDefinition.initWithArgFactory(
        &pgmGCoActionController::s_classDefinition, sizeof(pgmGCoCharacterActionController),
        &pgmGCoCharacterActionController::getRegisteredName, &pgmGCoCharacterActionController::createWithArg);

namespace
{
// The movement commands of the input manager: forward and back, left and
// right, and a fifth axis read with them that moves nothing.
constexpr int32_t kForwardCommands[2] = {3, 4};
constexpr int32_t kSideCommands[2] = {1, 2};
constexpr int32_t kSpareAxisCommand = 5;
// The character state values are compared with this one alone. Any other value, including one that
// means the state says nothing, counts as allowed.
constexpr int32_t kGCoCharacterActionControllerForbid = 1;
// The look-at slot of the movement controller this controller sets.
constexpr int32_t kLookAtSlot = 4;

// A missing input reads as zero, so without a player input the character simply gets a centred
// stick, which applyMovementInput treats as a stop.
float readCommand(Zendel::zdiPlayerInput* input, int32_t command)
{
    return input ? pcoInputManager::getCommandValue(input, command, 0) : 0.0f;
}
} // namespace

pgmGCoCharacterActionController::pgmGCoCharacterActionController(Zendel::zdiEngineId engineComponent)
    : pgmGCoActionController(engineComponent)
{
    m_blender.stopLayerAtEnd = false;
}

// Leaves no actor holding a pointer to this controller. Storing an empty order in both records
// drops the observers they needed; after release has run they are empty already and this changes
// nothing.
pgmGCoCharacterActionController::~pgmGCoCharacterActionController()
{
    if (m_followTarget)
        m_followTarget->removeObserver(this);
    replaceOrder(m_currentOrder, pgmDisplacementOrder());
    replaceOrder(m_previousOrder, pgmDisplacementOrder());
}

gcoGameObject* pgmGCoCharacterActionController::createWithArg(uintptr_t engineComponent)
{
    // The memory comes from the engine's allocator and the object is constructed in place, so a
    // refused allocation ends in a null return and no constructor runs.
    void* block = CommonCore::memoryAlloc(static_cast<uint32_t>(sizeof(pgmGCoCharacterActionController)),
                                          "PlayGame\\pgmGCoCharacterActionController.h", __LINE__, nullptr);
    return block ? ::new (block) pgmGCoCharacterActionController(static_cast<Zendel::zdiEngineId>(engineComponent))
                 : nullptr;
}

// --- overrides

void pgmGCoCharacterActionController::release(bool destroying)
{
    pgmGCoActionController::release(destroying);
    setFollowTarget(nullptr);
    // Still needed after setFollowTarget, which returns early when nothing was followed and then
    // leaves the current order alone. A null requester clears the order whoever gave it.
    cancelDisplacement(nullptr);
    replaceOrder(m_previousOrder, pgmDisplacementOrder());
    m_pathFollowing.release(destroying);
    m_surroundingSlots.release(destroying);
    // The handle is forgotten in every release: a query not handed back
    // would stay in the host for ever.
    if (m_groundQuery)
        if (Zendel::zdiPhysicsService* physics =
                Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getPhysicsService))
            physics->releaseGroundQuery(m_groundQuery);
    // Zeroed even when the physics service is gone, so postUpdate cannot poll an old handle later.
    m_groundQuery = 0;
    releaseAction(m_displacementAction, destroying);
    releaseAction(m_secondaryAction, destroying);
    releaseAction(m_moodAction, destroying);
}

bool pgmGCoCharacterActionController::serialize(Zendel::zdiArchive& archive)
{
    // The version is declared before the base class writes or reads its data, so it comes first in
    // the archive. No member of this class is stored here; the same holds for serializeState.
    gcoArchiveVersion version(archive, 1, "CharacterActionController");
    return pgmGCoActionController::serialize(archive);
}

bool pgmGCoCharacterActionController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "CharacterActionController");
    return pgmGCoActionController::serializeState(archive);
}

void pgmGCoCharacterActionController::onAttach()
{
    pgmGCoActionController::onAttach();
    // The actions and helpers each keep their own copy of the owner, so all of them are set here.
    // An action added to this class needs the same line, or it plays without an actor.
    gcoGameActor* actor = getOwnerActor();
    m_displacementAction.owner = actor;
    m_pathFollowing.setOwner(actor);
    m_surroundingSlots.setOwner(actor);
    m_secondaryAction.owner = actor;
    m_moodAction.owner = actor;
    // The blend offers at most the displacement, the current, the secondary
    // and the mood action: their room is made with the character, not at
    // its first blend in play (a refusal leaves it to that blend).
    m_blender.requestedActions.reserve(4);
    // Builds the blender's slots. Before this call there is none for the actions to play in.
    onActionsChanged();
}

void pgmGCoCharacterActionController::update(const gcoFrameData* frame)
{
    // The movement controller's settings of the frame: the animations' root
    // motion counts whole until the displacement action says otherwise.
    gcoGameActor* owner = getOwnerActor();
    // These settings are renewed in each update, before the pause test, so what a paused or moving
    // frame changed does not carry over into the next one.
    pgmGCoMovementController* movement = pgmGetMovementController(owner);
    if (movement)
    {
        movement->setRootMotionWeight(1.0f);
        movement->setAcceptRootMotion(true);
        const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
        // The state's look-at permission (a stun or a scripted pose forbids
        // it) counts as much as death.
        const int32_t allowLookAt = character
                                        ? pgmGetCharacterStateValue(*character, pliECharacterStateType_ALLOW_LOOK_AT)
                                        : pgmGetCharacterStateValue(owner, pliECharacterStateType_ALLOW_LOOK_AT);
        // Death and the state's permission are tested apart: either one alone is enough to switch
        // the look-at off. getLookAllowed repeats this test for the property table, so the two
        // must change together.
        const bool forbidden = allowLookAt == kGCoCharacterActionControllerForbid;
        movement->setLookAtEnabled(!(character && character->isDead()) && !forbidden);
        // The slot is written in each update, with null when no follow order is active. A target
        // given through setLookAtTarget therefore holds only until the next update.
        movement->setLookAtTarget(m_following ? m_followTarget : nullptr, kLookAtSlot);
    }
    // Cleared before the pause test as well, so a paused frame leaves no requests of the frame
    // before in the list.
    m_blender.requestedActions.clear();
    if (isPaused(frame))
    {
        // A paused character stands still: neither its animations' root
        // motion nor a scripted step moves it this frame.
        if (movement)
        {
            movement->setAcceptRootMotion(false);
            if (pgmMovementSlideComputer* slide = movement->getSlide())
            {
                // A zero offset followed by the lock: the slide is given an explicit standstill,
                // and the lock comes after it so that the offset is in place first.
                slide->addOffset(CommonCore::zdVec3());
                slide->lock();
            }
        }
        return;
    }
    // While the character is not moving, the displacement action is neither updated here nor
    // offered by blend, whatever step updateSliced wrote into it.
    if (isMoving())
    {
        m_displacementAction.restart();
        updateAction(m_displacementAction, frame);
    }
    if (m_secondaryAction.actionData)
    {
        updateAction(m_secondaryAction, frame);
        // An ended reactive action is let go by playing null, which forgets its definition. One of
        // UNBREAKABLE priority or above is kept by this test, although the phase test after the
        // blend may still drop it.
        if (m_secondaryAction.phase == pgmActionPhase_ENDED &&
            m_secondaryAction.getPriority() < pgmActionPriority_UNBREAKABLE)
            playSecondaryAction(nullptr, pgmActionPriority_NORMAL, 0.0f, false, pgmActionBlendMode_FROM_INFO);
    }
    // getStance may answer with the stance the current or the reactive action declares, so the
    // mood follows them. It is read before the current action's own update below, which may remove
    // that action.
    m_moodAction.stance = getStance();
    m_moodAction.actionSet = &m_actionSet;
    updateAction(m_moodAction, frame);
    if (m_currentAction)
    {
        updateAction(*m_currentAction, frame);
        if (m_currentAction->phase == pgmActionPhase_ENDED &&
            m_currentAction->getPriority() < pgmActionPriority_UNBREAKABLE)
            setCurrentAction(nullptr, false);
    }
    // Comes after all updates, so the blender sees this frame's phases, and before the phase test
    // below, which reads what the blend made of the reactive action. A null frame blends with zero
    // time.
    blend(kAllSlots, frame ? float(frame->time) : 0.0f);
    // A reactive action plays at once or not at all. Without one there is
    // nothing to drop: its phase, in a line of its own, is left unread.
    if (m_secondaryAction.actionData && m_secondaryAction.phase != pgmActionPhase_STARTED)
        m_secondaryAction.actionData = nullptr;
    // Brings the flag back in line with the definition, whichever of the paths above cleared it.
    // getStance asserts that a definition is never there while the flag is false.
    m_reactiveMayDeclare = m_secondaryAction.actionData != nullptr;
    // The step was used up by the updates above. Clearing it keeps an old destination from being
    // followed again when no new one is computed.
    m_displacementAction.resetStep();
    // The order made for following lives for one frame. If it stayed, refreshFollowOrder would
    // find a valid target, take it for an order given from elsewhere and leave m_following false.
    if (m_following)
        cancelDisplacement(nullptr);
}

bool pgmGCoCharacterActionController::readMovementInput()
{
    pcoInputManager* inputs = pcoInputManager::getInstanceGuarded();
    Zendel::zdiPlayerInput* input = inputs ? inputs->getPlayerInput() : nullptr;
    // The two commands of an axis are added. Should the sum push the stick beyond its unit circle,
    // applyMovementInput scales it back.
    const float forward = readCommand(input, kForwardCommands[0]) + readCommand(input, kForwardCommands[1]);
    const float side = readCommand(input, kSideCommands[0]) + readCommand(input, kSideCommands[1]);
    readCommand(input, kSpareAxisCommand);
    CommonCore::zdVec3 camera;
    gcoCameraHelpers::getCamDirection(gcoCameraHelpers::getActiveCamera(), camera);
    return applyMovementInput(forward, side, camera);
}

// Turns a stick position into a world velocity relative to the camera and records it for
// updateDirectMovement. Returns true only if the character is to move; a centred stick and a
// forbidding state both return false with inputMode set to stop.
bool pgmGCoCharacterActionController::applyMovementInput(float forward, float side,
                                                         const CommonCore::zdVec3& cameraDirection)
{
    CommonCore::zdVec3 camera = cameraDirection;
    // Only the heading of the camera counts. Dropping z and normalising afterwards keeps a steep
    // camera from slowing the character or tilting the velocity.
    camera.z = 0.0f;
    const float cameraLength = camera.length();
    // Without a camera (or one looking straight down) the world's +y is ahead.
    const CommonCore::zdVec3 f = cameraLength > 0.0f ? camera / cameraLength : CommonCore::zdVec3{0.0f, 1.0f, 0.0f};

    float deflection = std::sqrt(side * side + forward * forward);
    // Limits the stick to the unit circle so that a diagonal is no faster than a straight push:
    // side 1 and forward 1 have length 1.414 and become about 0.707 each.
    if (deflection > 1.0f)
    {
        side /= deflection;
        forward /= deflection;
        deflection = 1.0f;
    }
    // inputVelocity is deliberately not cleared here, only the raw one: updateDirectMovement uses
    // its last direction for the stopped character. The early return also keeps the divisions by
    // deflection below away from zero.
    if (deflection <= kDeadZone)
    {
        inputMode = kInputStop;
        inputSpeed = 0.0f;
        inputVelocityRaw = {};
        return false;
    }
    // The stick chooses between two speeds and does not scale them: anything past the dead zone
    // walks, anything past kRunDeflection runs. Dividing by deflection below then leaves a pure
    // direction.
    const float speed = deflection > kRunDeflection ? kRunSpeed : kWalkSpeed;
    const float dx = side / deflection;
    const float dy = forward / deflection;
    // The camera's heading turned a quarter clockwise seen from above. For f = (0, 1, 0) it gives
    // (1, 0, 0), so a stick pushed fully to side 1 moves the character along +x.
    const CommonCore::zdVec3 right{f.y, -f.x, 0.0f};
    inputVelocityRaw = (f * dy + right * dx) * speed;
    // Tested after inputVelocityRaw is written: the raw value shows what the player asks for even
    // while the state forbids moving, and inputVelocity keeps the last direction that was allowed.
    if (pgmGetCharacterStateValue(getOwnerActor(), pliECharacterStateType_ALLOW_DISPLACEMENT) ==
        kGCoCharacterActionControllerForbid)
    {
        inputMode = kInputStop;
        inputSpeed = 0.0f;
        return false;
    }
    inputVelocity = inputVelocityRaw;
    inputMode = kInputMove;
    inputSpeed = speed;
    return true;
}

void pgmGCoCharacterActionController::setActionLibrary(const CommonCore::zdLibBaseElement* definition)
{
    // Kept even when the definition is of another kind or null, because playSecondaryActionByName
    // hands it to the library lookup.
    m_libraryDefinition = definition;
    if (definition && definition->isKindOf(pliGameActor::getStaticMetadata()))
    {
        // With a game actor only the set is rebuilt; actions already playing are not cancelled on
        // this path. Footsteps are found only for characters, as other game actors have no race to
        // look up.
        m_actionSet.buildFromGameActor(static_cast<const pliGameActor*>(definition));
        // The footstep library keys the footsteps by race.
        m_footsteps =
            definition->isKindOf(pliCharacter::getStaticMetadata())
                ? pliFootstepLibrary::findFootstepCharacter(static_cast<const pliCharacter*>(definition)->race.get())
                : nullptr;
        return;
    }
    m_footsteps = nullptr;
    m_actionSet.clear();
    // Without a usable definition nothing may go on playing from the old set, so the slots are
    // reset and all four actions cancelled. The current action is taken into a local pointer and
    // the member cleared once it is cancelled.
    m_blender.resetSlots();
    m_displacementAction.cancel();
    m_secondaryAction.cancel();
    m_moodAction.cancel();
    if (pgmAction* current = m_currentAction)
    {
        current->cancel();
        m_currentAction = nullptr;
    }
}

void pgmGCoCharacterActionController::onActionsChanged()
{
    // Starts from an empty list, so calling this again does not double the slots. The
    // displacement, action and facial slots are added in that order.
    m_blender.clearSlots();
    m_blender.addSlot(pgmActionSlotMask_DISPLACEMENT);
    m_blender.addSlot(pgmActionSlotMask_ACTION);
    m_blender.addSlot(pgmActionSlotMask_FACIAL);
}

// Stopping by mask also throws away the input applied for this frame, whatever the mask: with
// inputMode at none, updateSliced skips updateDirectMovement. Callers inside this class come
// through here too.
void pgmGCoCharacterActionController::stopActionsByMask(int32_t mask, int32_t maxPriority, float blendTime)
{
    pgmGCoActionController::stopActionsByMask(mask, maxPriority, blendTime);
    inputMode = kInputNone;
}

void pgmGCoCharacterActionController::stopAllActions()
{
    pgmGCoActionController::stopAllActions();
    inputMode = kInputNone;
}

void pgmGCoCharacterActionController::requestStance(int32_t stance, int32_t priority, int32_t blendMode, bool now)
{
    // Asking at once for the stance the character already has, while a moving action plays, first
    // stops the displacement actions up to the given priority with no blend time. The base class
    // then handles the request as usual.
    if (now && stance == m_stance && isDisplacementSpeedAbove(0.0f))
        stopActionsByMask(pgmActionSlotMask_DISPLACEMENT, priority, 0.0f);
    pgmGCoActionController::requestStance(stance, priority, blendMode, now);
}

// Rebuilds the request list from the four possible actions and hands it to the blender. The list
// holds plain pointers to actions of this controller, which is why it is refilled for each blend.
// A fifth source would also need more room than onAttach reserves.
void pgmGCoCharacterActionController::blend(int32_t mask, float time)
{
    CommonCore::zdVector<pgmAction*>& requested = m_blender.requestedActions;
    requested.clear();
    if (isMoving())
        requested.pushBack(&m_displacementAction);
    if (m_currentAction)
        requested.pushBack(m_currentAction);
    if (m_secondaryAction.actionData)
        requested.pushBack(&m_secondaryAction);
    if (m_moodAction.moodAction)
        requested.pushBack(&m_moodAction);
    m_blender.blend(mask, time);
}

// The stance of the base class may be overridden by what the playing actions declare. The current
// action wins if it declares another stance than the base; otherwise the reactive action's
// declaration counts. With base 1, a current action declaring 1 and a reactive one declaring 2,
// the result is 2.
int32_t pgmGCoCharacterActionController::getStance()
{
    const int32_t stance = pgmGCoActionController::getStance();
    const int32_t current = m_currentAction ? findDeclaredStance(m_currentAction->getActionData()) : kNoStance;
    if (current != kNoStance && current != stance)
        return current;
    // The reactive action is read only while it may hold a definition.
    ZD_ASSERT(m_reactiveMayDeclare || !m_secondaryAction.actionData);
    // Saves the lookup in the usual case. Whoever stores a reactive definition has to set the flag
    // with it, as playSecondaryAction does.
    if (!m_reactiveMayDeclare)
        return stance;
    const int32_t secondary = findDeclaredStance(m_secondaryAction.actionData);
    return secondary != kNoStance ? secondary : stance;
}

pgmAction* pgmGCoCharacterActionController::pollRequestedAction()
{
    // The returned action is the base class's choice alone. The loop only cancels the members that
    // have ended and does not affect the result.
    pgmAction* current = pgmGCoActionController::pollRequestedAction();
    for (pgmAction* action : {static_cast<pgmAction*>(&m_secondaryAction), static_cast<pgmAction*>(&m_moodAction),
                              static_cast<pgmAction*>(&m_displacementAction)})
        if (action->phase == pgmActionPhase_ENDED)
            action->cancel();
    return current;
}

void pgmGCoCharacterActionController::onActorDestroyed(gcoGameActor* actor)
{
    // The pointer is cleared by hand instead of through setFollowTarget, which would also cancel
    // the current order. The orders are checked separately below, since they may name other
    // actors.
    if (actor == m_followTarget)
    {
        m_followTarget = nullptr;
        m_following = false;
    }
    // The previous order is the last one refreshFollowOrder copied. If it named the lost actor,
    // the current order is cancelled with it, even if that one has since been aimed elsewhere.
    if (actor == m_previousOrder.request.target.actor || actor == m_previousOrder.facingTarget.actor)
    {
        cancelDisplacement(nullptr);
        replaceOrder(m_previousOrder, pgmDisplacementOrder());
    }
    // No order keeps pointing at an actor that went.
    if (actor == m_currentOrder.request.target.actor || actor == m_currentOrder.facingTarget.actor)
        replaceOrder(m_currentOrder, pgmDisplacementOrder());
}

// Finds the ground material under the character with one query at a time: it is started in one
// call and its result collected in a later one. The material known until then stays in use
// meanwhile.
void pgmGCoCharacterActionController::postUpdate(const gcoFrameData*, Zendel::zdiWorld* world)
{
    Zendel::zdiPhysicsService* physics = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getPhysicsService);
    gcoGameActor* owner = getOwnerActor();
    // Leaves a running query untouched; its handle is kept and polled again once the world and the
    // service are there.
    if (!world || !physics)
        return;
    if (m_groundQuery)
    {
        Zendel::zdiPhysicsHit hit;
        const int32_t state = physics->getGroundQueryResult(m_groundQuery, &hit);
        if (state == Zendel::zdiPhysicsService::kGroundQueryRunning)
            return;
        // Only a hit changes the material. Over a gap, or when the query fails, the footsteps keep
        // the last ground that was found.
        if (state == Zendel::zdiQueryShape::kQueryHit)
            m_footstepMaterial = hit.material;
        // A finished query is handed back before the owner is tested and before the next one
        // overwrites the handle, so that each started query is released once.
        physics->releaseGroundQuery(m_groundQuery);
        m_groundQuery = 0;
    }
    if (!owner)
        return;
    // Down from a little above the feet, never meeting the character itself.
    Zendel::zdiGroundQuery query;
    // The ray starts 50 above the actor's position and is 500 long, so it reaches 450 below it:
    // for a character at z = 100 it runs from 150 down to -350.
    const CommonCore::zdVec3 position = owner->getPosition();
    query.start[0] = position.x;
    query.start[1] = position.y;
    query.start[2] = position.z + 50.0f;
    query.length = 500.0f;
    query.ignored[0] = query.ignored[1] = owner->getEngineId();
    query.kind = 2;
    query.flags = 1;
    query.time = -1.0f;
    // A refused start leaves the handle at zero, and the next call simply tries again.
    m_groundQuery = physics->startGroundQuery(world, query);
}

// Computes the step of the displacement action. The action set, the stance and the path request
// are brought up to date first because the displacement controller works from them. Player input
// comes last, so that its step replaces the one the order produced.
void pgmGCoCharacterActionController::updateSliced(const gcoFrameData* frame, bool heavy)
{
    heavyThisFrame = heavy;
    m_displacementAction.setActionSet(&m_actionSet, getStance());
    m_pathFollowing.setHeavyTurn(heavy);
    m_pathFollowing.setRequest(m_currentOrder.request);
    // Cleared first: a displacement controller that has nothing to do may leave the step alone,
    // and the previous destination must not remain in it.
    m_displacementAction.resetStep();
    getDisplacementController()->computeStep(m_currentOrder, *this, m_displacementAction, frame);
    if (inputMode != kInputNone)
        updateDirectMovement(frame ? frame->durations[0] : 0.0f);
    // The input is used up. Without a new applyMovementInput the next pass does not run
    // updateDirectMovement at all, which differs from a centred stick, whose stop mode does run
    // it.
    inputMode = kInputNone;
}

// --- secondary and mood actions

void pgmGCoCharacterActionController::playSecondaryAction(const pliActionInfo* definition, int32_t priority,
                                                          float startOffset, bool stopSlotFirst, int32_t blendMode,
                                                          const pgmEffectContext* effectContext)
{
    // A null definition only forgets the action. It is neither stopped nor cancelled here, and the
    // blend no longer offers it because it tests the definition.
    if (!definition)
    {
        m_secondaryAction.actionData = nullptr;
        m_reactiveMayDeclare = false;
        return;
    }
    // This goes through the override above, so input already applied for the frame is discarded as
    // well.
    if (stopSlotFirst)
        stopActionsByMask(m_secondaryAction.getSlotMask(), priority, -1.0f);
    // The old play is ended before any field is overwritten, while the action still holds the
    // definition and priority it was started with. The new values are then written over the
    // cancelled state.
    m_secondaryAction.stop();
    m_secondaryAction.cancel();
    m_secondaryAction.setRequested(true);
    m_secondaryAction.startOffset = startOffset;
    m_secondaryAction.owner = getOwnerActor();
    m_secondaryAction.setPriority(priority);
    m_secondaryAction.blendMode = blendMode;
    m_secondaryAction.actionData = definition;
    // Set together with the definition, so that getStance may read the declared stance from now
    // on, even before the next update.
    m_reactiveMayDeclare = true;
    // The effect container is optional. Without a context or an effect manager the action still
    // plays, just without a container being set here.
    if (effectContext)
        if (pgmEffectManager* effects = pgmEffectManager::getInstanceDirect())
            m_secondaryAction.setEffectContainer(effects->createContainer(*effectContext));
}

const pliActionInfo* pgmGCoCharacterActionController::playSecondaryActionByName(const char* name, int32_t priority,
                                                                                float startOffset, bool stopSlotFirst,
                                                                                int32_t blendMode)
{
    // An unknown name returns null and leaves the running reactive action as it was; it is not the
    // same as playing null, which would drop it.
    const pliActionInfo* definition = pliActionLibrary::findActionFor(m_libraryDefinition, name, 0);
    if (definition)
        playSecondaryAction(definition, priority, startOffset, stopSlotFirst, blendMode);
    return definition;
}

pgmActionSimple* pgmGCoCharacterActionController::getSecondaryAction()
{
    // The member object always exists, so its definition decides whether there is an action.
    // Callers get null for an idle one and need not look at its phase.
    return m_secondaryAction.actionData ? &m_secondaryAction : nullptr;
}

void pgmGCoCharacterActionController::stopSecondaryAction() { stopSecondaryUpTo(pgmActionPriority_UNBREAKABLE); }

void pgmGCoCharacterActionController::stopSecondaryUpTo(int32_t priority)
{
    // The limit is inclusive: stopSecondaryAction passes UNBREAKABLE and so also stops an action
    // of exactly that priority, which the clean-up in update leaves alone.
    if (m_secondaryAction.actionData && m_secondaryAction.getPriority() <= priority)
        stopAction(&m_secondaryAction, -1.0f);
}

pgmActionMood* pgmGCoCharacterActionController::getMoodAction()
{
    return m_moodAction.moodAction ? &m_moodAction : nullptr;
}

// --- following

void pgmGCoCharacterActionController::setFollowTarget(gcoGameActor* actor)
{
    // Setting the same actor again changes nothing: the running order is kept and the observer is
    // not added a second time.
    if (m_followTarget == actor)
        return;
    if (m_followTarget)
        m_followTarget->removeObserver(this);
    m_following = false;
    // Drops the current order whoever gave it, also when a new target is set. The order towards
    // the new target is only made by refreshFollowOrder.
    cancelDisplacement(nullptr);
    m_followTarget = actor;
    // Observing the target is what lets onActorDestroyed clear the pointer, so the two must go
    // together.
    if (actor)
        actor->addObserver(this);
}

// --- displacement orders

bool pgmGCoCharacterActionController::startDisplacement(const pgmDisplacementOrder& order)
{
    // An order with a target overrides the remembered stick direction. With inputVelocity at zero,
    // updateDirectMovement returns before it writes a step and leaves the order's step in place,
    // until new input is applied.
    if (order.request.target.isValid())
        inputVelocity = CommonCore::zdVec3();
    replaceOrder(m_currentOrder, order);
    // An order given each frame (a skill's positioning) asks for its place
    // among the target's surrounding slots each frame, before the fight's
    // controller pass hands the slots out.
    m_currentOrder.request.reserveSurroundingSlot(getOwnerActor());
    // Reports whether the order was built properly. It has been stored in either case, replacing
    // the one before it.
    return order.built != 0;
}

// The one way to write an order record, since it keeps the observers in step with the actors the
// record names. With an old order on A and B and a new one on B and C, it adds C, removes A and
// does not touch B. Assigning a record directly would break that pairing.
void pgmGCoCharacterActionController::replaceOrder(pgmDisplacementOrder& record, const pgmDisplacementOrder& order)
{
    // Each actor once; one named by the old and the new order stays observed
    // as it is.
    gcoGameActor* const before[2] = {
        record.request.target.actor,
        record.facingTarget.actor != record.request.target.actor ? record.facingTarget.actor : nullptr};
    // A copy, because a target that cannot be observed is taken out of it below while the caller's
    // order stays unchanged.
    pgmDisplacementOrder stored = order;
    gcoGameActor* const named[2] = {order.request.target.actor, order.facingTarget.actor != order.request.target.actor
                                                                    ? order.facingTarget.actor
                                                                    : nullptr};
    for (gcoGameActor* actor : named)
        if (actor && actor != before[0] && actor != before[1] && !actor->addObserver(this))
        {
            // Not observed (the host refused the observer list its memory),
            // the actor could go without the controller hearing of it: the
            // order must not keep it.
            if (stored.request.target.actor == actor)
                stored.request.target.init();
            if (stored.facingTarget.actor == actor)
                stored.facingTarget.init();
        }
    // Taken from the stored copy, not from the caller's order, so it names what the record will
    // really hold. The same actor may stand here twice; that does no harm, as the array is only
    // compared against.
    gcoGameActor* const after[2] = {stored.request.target.actor, stored.facingTarget.actor};
    for (gcoGameActor* actor : before)
        if (actor && actor != after[0] && actor != after[1])
            actor->removeObserver(this);
    record = stored;
}

// A requester can cancel only its own order: if a skill's order has been replaced by another's,
// the skill's late cancel does nothing. Null cancels any order.
void pgmGCoCharacterActionController::cancelDisplacement(const void* requester)
{
    if (!requester || requester == m_currentOrder.requester)
        replaceOrder(m_currentOrder, pgmDisplacementOrder());
}

void pgmGCoCharacterActionController::clearPendingMoves()
{
    moveVector = CommonCore::zdVec3();
    inputVelocity = CommonCore::zdVec3();
}

// Brings all movement to a standstill: orders, path, input, speed window and step. m_followTarget
// is kept, so the next refreshFollowOrder starts following it again.
void pgmGCoCharacterActionController::resetMoveState()
{
    replaceOrder(m_currentOrder, pgmDisplacementOrder());
    replaceOrder(m_previousOrder, pgmDisplacementOrder());
    m_following = false;
    m_pathFollowing.releasePath();
    inputMode = kInputNone;
    inputSpeed = 0.0f;
    clearPendingMoves();
    inputVelocityRaw = CommonCore::zdVec3();
    windowMinSpeed = 0.0f;
    windowMaxSpeed = 0.0f;
    windowTime = 0.0f;
    windowWeighted = 0.0f;
    m_displacementAction.resetStep();
    // Root motion goes back to full weight at once, as the action may have lowered it and the next
    // update could be a while off.
    if (pgmGCoMovementController* movement = pgmGetMovementController(getOwnerActor()))
        movement->setRootMotionWeight(1.0f);
}

pgmDisplacementController* pgmGCoCharacterActionController::getDisplacementController()
{
    // An order may bring its own way of moving; without one the basic controller is used, so the
    // result is never null.
    return m_currentOrder.controller ? m_currentOrder.controller : &m_basicController;
}

bool pgmGCoCharacterActionController::isDisplacementReached(float tolerance) const
{
    return m_currentOrder.request.isReached(getOwnerActor(), tolerance, true);
}

bool pgmGCoCharacterActionController::isFacingOrientationTarget() const
{
    const gcoGameActor* actor = getOwnerActor();
    // With nothing to face, or no actor to turn, the character counts as facing already, so code
    // waiting for the turn does not wait for ever.
    if (!m_currentOrder.facingTarget.isValid() || !actor)
        return true;
    return m_currentOrder.request.isFacing(*actor, 0.9f);
}

// Makes the follow order for this frame if no other order has a target, then copies the current
// order to m_previousOrder. An order from elsewhere goes before following: m_following stays false
// and the follow target waits until that order is gone.
void pgmGCoCharacterActionController::refreshFollowOrder()
{
    replaceOrder(m_previousOrder, pgmDisplacementOrder());
    m_following = false;
    if (!m_currentOrder.request.target.isValid() && m_followTarget)
    {
        replaceOrder(m_currentOrder, pgmMakeDisplacementOrder(m_followTarget, 1, 200.0f, 400.0f, 50.0f, nullptr));
        m_following = true;
        // The reservation is made again with each new follow order, just as startDisplacement
        // makes one for each order it receives.
        m_currentOrder.request.reserveSurroundingSlot(getOwnerActor());
    }
    replaceOrder(m_previousOrder, m_currentOrder);
}

bool pgmGCoCharacterActionController::isSurroundingSlotFree(const gcoGameActor* actor) const
{
    // An actor that already holds a slot gets true even when all are taken, so it does not lose
    // its place by asking again.
    return m_surroundingSlots.holdsSlot(actor) || m_surroundingSlots.hasFreeSlot();
}

bool pgmGCoCharacterActionController::isHeavyUpdateWanted() const
{
    return m_followTarget != nullptr || m_currentOrder.request.target.isValid();
}

// --- slots

void pgmGCoCharacterActionController::setMouthAllowed(bool allowed)
{
    // Stored before the services are looked up, so the setting is kept even if no animation can be
    // updated now.
    m_mouthAllowed = allowed;
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    const gcoGameActor* actor = getOwnerActor();
    if (!animations || !actor)
        return;
    for (const pgmActionSlot& slot : m_blender.slots)
    {
        const pgmAction* action = slot.current.action;
        if (!action)
            continue;
        // Each playing action fills a fresh request, which is sent under its existing handle: the
        // change reaches animations already running without restarting them.
        pgmAnimationRequest request;
        pgmAnimationRequest::init(request);
        request.reserved = 0;
        action->fillAnimationRequest(request);
        // The cast hands the game's request over as the host's type, so the two structures must
        // keep the same layout.
        animations->updateAnimationRequest(actor->getEngineObject(), action->animationHandle,
                                           reinterpret_cast<const Zendel::zdiAnimationRequest*>(&request));
    }
}

bool pgmGCoCharacterActionController::isAnySlotStarting() const
{
    for (const pgmActionSlot& slot : m_blender.slots)
        if (slot.state == pgmActionSlotState_STARTING)
            return true;
    return false;
}

bool pgmGCoCharacterActionController::isDisplacementSpeedAbove(float speed) const
{
    // The comparison is strict: with 0 it asks whether any slot plays an action that moves at all,
    // as requestStance and updateDirectMovement do.
    for (const pgmActionSlot& slot : m_blender.slots)
        if (slot.current.actionData && float(slot.current.actionData->displacement->speed) > speed)
            return true;
    return false;
}

// Turns the input of this pass into a step. The direction follows the stick at once, while the
// speed is carried in the length of moveVector and changes only when a speed window ends.
void pgmGCoCharacterActionController::updateDirectMovement(float dt)
{
    // A moving definition that no order asked for stops unless the input
    // moves the character.
    if (!m_currentOrder.request.target.isValid() && inputMode != kInputMove && isDisplacementSpeedAbove(0.0f))
        stopActionsByMask(pgmActionSlotMask_DISPLACEMENT, pgmActionPriority_NORMAL, 0.05f);
    windowMinSpeed = std::min(windowMinSpeed, inputSpeed);
    windowMaxSpeed = std::max(windowMaxSpeed, inputSpeed);
    windowTime += dt;
    windowWeighted += dt * inputSpeed;

    // Last pass's moveVector supplies both the speed and, if there is no usable inputVelocity, the
    // direction. Below the dead zone the direction is zero instead of the result of dividing by a
    // tiny length.
    const float moveLength = moveVector.length();
    CommonCore::zdVec3 direction = moveLength > kDeadZone ? moveVector / moveLength : CommonCore::zdVec3{};
    float magnitude = moveLength;
    const float velocityLength = inputVelocity.length();
    if (velocityLength > kDeadZone)
        direction = inputVelocity / velocityLength;

    if (windowTime > kSpeedWindow)
    {
        // The speed the window stayed nearest: a stick wavering between walk
        // and run settles on one of them instead of their mean.
        const float average = windowWeighted / windowTime;
        // Example: 100 for three quarters of the window and 400 for the rest average 175. That is
        // 75 from the minimum and 225 from the maximum, so 100 is taken. At equal distance the
        // maximum wins.
        magnitude = average - windowMinSpeed < windowMaxSpeed - average ? windowMinSpeed : windowMaxSpeed;
        // The new window starts from the present speed; kept extremes of the old one would pull
        // later choices towards speeds no longer asked for.
        windowMinSpeed = inputSpeed;
        windowMaxSpeed = inputSpeed;
        windowTime = 0.0f;
        windowWeighted = 0.0f;
    }
    moveVector = direction * magnitude;
    const float velocity = inputVelocity.length();
    const gcoGameActor* actor = getOwnerActor();
    // Written as a negation so that a velocity that is not a number also ends here, before the
    // division below.
    if (!(velocity > kDeadZone) || !actor)
        return;
    const CommonCore::zdVec3 position = actor->getPosition();
    const pgmSpeedRange range{kWalkSpeed, magnitude, 400.0f};
    if (inputMode == kInputMove)
    {
        const float length = moveVector.length();
        // The destination is set off from the present position by moveVector and moves on with the
        // character in each pass, so it is not reached while the stick is held.
        m_displacementAction.getStep().set(position + moveVector,
                                           length > 0.0f ? moveVector / length : CommonCore::zdVec3(), range, -1.0f,
                                           pgmDisplacementMode_INPUT, -1.0f);
    }
    else
        m_displacementAction.getStep().set(position, inputVelocity / velocity, range, -1.0f, pgmDisplacementMode_INPUT,
                                           -1.0f);
}

pgmGCoCharacterActionController* pgmGetCharacterActionController(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    // The character's stored pointer is tried first and saves the component search. Actors that
    // are no characters, or have no pointer stored, fall through to it; null means there is no
    // such component.
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        if (pgmGCoCharacterActionController* cached = character->getActionController())
            return cached;
    return gcoInstanceAs<pgmGCoCharacterActionController>(
        actor->findComponent(&pgmGCoCharacterActionController::s_classDefinition));
}

void pgmGCoCharacterActionController::setFollowTargetByName(const char* name)
{
    // An empty name ends the following, and so does a name no actor is found for, since the search
    // then returns null.
    setFollowTarget(CommonCore::isNullOrEmpty(name) ? nullptr : pgmFindGameActor(getWorld(), name));
}

bool pgmGCoCharacterActionController::isAnimationWeightAbove(float threshold) const
{
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    const gcoGameActor* actor = getOwnerActor();
    Zendel::zdiEngineObject* object = actor ? actor->getEngineObject() : nullptr;
    if (!animations || !object)
        return false;
    // Slots without an animation have handle 0 and are passed over. The threshold itself does not
    // count as above.
    for (const pgmActionSlot& slot : m_blender.slots)
        if (slot.handle != 0 && animations->getAnimationWeight(object, slot.handle) > threshold)
            return true;
    return false;
}

// Estimates the horizontal way the character will cover in the given time, as an offset from its
// position. Only modes that head for a destination are predicted; steps from player input and all
// others give a zero vector.
CommonCore::zdVec3 pgmGCoCharacterActionController::predictDisplacement(float seconds) const
{
    const pgmDisplacementInfo& step = m_displacementAction.getStep();
    const gcoGameActor* actor = getOwnerActor();
    const bool moving = step.mode == pgmDisplacementMode_TRAVEL || step.mode == pgmDisplacementMode_BLEND_BY_DISTANCE ||
                        step.mode == pgmDisplacementMode_TIMED_APPROACH;
    if (!actor || !moving || seconds <= 0.0f)
        return CommonCore::zdVec3();
    CommonCore::zdVec3 toDestination = step.destination - actor->getPosition();
    toDestination.z = 0.0f;
    const float distance = toDestination.length();
    // A negative fixed speed means none is set, and the middle of the speed range is used. A fixed
    // speed of 0 is valid and ends in the zero return below.
    const float speed = step.fixedSpeed >= 0.0f ? step.fixedSpeed : step.speedRange.mid;
    if (distance < 0.001f || speed <= 0.0f)
        return CommonCore::zdVec3();
    // The way is cut off at the destination: at distance 300 and speed 200, one second gives 200
    // and two seconds give 300, not 400.
    return toDestination / distance * std::min(distance, speed * seconds);
}

void pgmGCoCharacterActionController::computePathToFollowTarget()
{
    if (!m_followTarget || !getOwnerActor())
        return;
    constexpr float kPathSpeed = 400.0f;
    constexpr float kPathTolerance = 100.0f;
    // Only the path follower gets this request; m_currentOrder is not touched, so asking for a
    // path does not send the character off. The next updateSliced replaces the request with the
    // current order's.
    m_pathFollowing.setRequest(
        pgmMakeDisplacementOrderToActor(m_followTarget, 0, kPathSpeed, kPathTolerance, nullptr).request);
    m_pathFollowing.update(0.0f);
}

void pgmGCoCharacterActionController::setLookAtTarget(gcoGameActor* actor)
{
    if (pgmGCoMovementController* movement = pgmGetMovementController(getOwnerActor()))
        movement->setLookAtTarget(actor, kLookAtSlot);
}

void pgmGCoCharacterActionController::setLookAtTargetByName(const char* name)
{
    gcoGameActor* owner = getOwnerActor();
    // A null or empty name clears the target, and so does one that is not found.
    setLookAtTarget(owner && name && *name ? pgmFindGameActor(owner->getWorld(), name) : nullptr);
}

// Reads the slot back from the movement controller, which owns the value; null stands for no
// controller, no look-at computer or an empty slot.
gcoGameActor* pgmGCoCharacterActionController::getLookAtTarget() const
{
    const pgmGCoMovementController* movement = pgmGetMovementController(getOwnerActor());
    const pgmMovementLookAtComputer* lookAt = movement ? movement->getLookAt() : nullptr;
    return lookAt ? lookAt->getSlot(kLookAtSlot).actor : nullptr;
}

void pgmGCoCharacterActionController::collectFootstepResources(const char* footstepsName, Zendel::zdiWorld* world,
                                                               CommonCore::zdResourceHandler& collector)
{
    const pliFootstepCharacter* footsteps =
        footstepsName && *footstepsName ? pliFootstepLibrary::findFootstepCharacter(footstepsName) : nullptr;
    if (!footsteps || !world)
        return;
    constexpr int32_t kMaterialCount = 15;
    constexpr int32_t kFootstepKindCount = 4;
    // One bit per material the world uses, so only sounds that can be heard there are collected. A
    // mask of binary 101 leads to materials 0 and 2, each with four footstep kinds to look up.
    const uint32_t materials = world->getMaterialMask();
    for (int32_t material = 0; material < kMaterialCount; ++material)
    {
        if (!(materials & (1u << material)))
            continue;
        for (int32_t kind = 0; kind < kFootstepKindCount; ++kind)
            if (const pliFootstep* footstep = pliFootstepCharacter::findFootstep(footsteps, material, kind))
                collector.addResource(footstep->soundBank.get());
    }
}

void pgmGCoCharacterActionController::collectFootstepResourcesFor(const char* gameActorName, Zendel::zdiWorld* world,
                                                                  CommonCore::zdResourceHandler& collector)
{
    const pliGameActor* found = gameActorName && *gameActorName ? pliGameActor::findByName(gameActorName) : nullptr;
    // The kind is tested before the cast because only characters have the race that names their
    // footsteps. Other game actors add nothing.
    if (found && found->isKindOf(pliCharacter::getStaticMetadata()))
        collectFootstepResources(static_cast<const pliCharacter*>(found)->race.get(), world, collector);
}

bool pgmGCoCharacterActionController::drawDebug(const float* transform, uint32_t* debugFlags)
{
    // The base class draws first, and its answer is passed on when the draw service or the owner
    // is missing. Otherwise the result is true, even if no view is switched on.
    const bool drawn = pgmGCoActionController::drawDebug(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    gcoGameActor* owner = getOwnerActor();
    if (!draw || !owner)
        return drawn;
    const pgmActionManager* manager = pgmActionManager::getInstanceDirect();
    // Stands in for the manager's views when there is no manager, so the tests below need no null
    // check. It must outlive the reference that may bind to it.
    const pgmActionManager::DebugViews none;
    const pgmActionManager::DebugViews& views = manager ? manager->getDebugViews() : none;
    constexpr int32_t kLayer = 0;
    const CommonCore::zdVec3 at = owner->getPosition();
    // The heavy turn: a red sphere over the character the frame it had one,
    // a grey one otherwise.
    if (views.fullUpdate || m_debugViews.fullUpdate)
    {
        const float mark[3] = {at.x, at.y, at.z + 200.0f};
        // One value serves green and blue: a heavy frame gives 255, 0, 0 and any other 128, 128,
        // 128.
        const uint8_t shade = heavyThisFrame ? 0 : 128;
        draw->drawSphere(mark, 10.0f, heavyThisFrame ? 255 : 128, shade, shade, 255, kLayer);
    }
    // The path: green once found, yellow while asked, red when refused.
    if (views.path || getDebugPath())
    {
        const pgmDisplacementPath& path = m_pathFollowing.getPath();
        const bool pending = m_pathFollowing.isPathRequestPending();
        const bool found = m_pathFollowing.lastPathRequestSucceeded();
        // Both states enter into the colour: a pending request is yellow only while the last one
        // counts as succeeded. Pending without that gives red, like a refusal.
        const uint8_t red = pending || !found ? 255 : 0;
        const uint8_t green = found ? 255 : 0;
        // Starts at the second point, as each line joins a point to the one before it. A path of
        // one point or none draws nothing.
        for (int32_t i = 1; i < path.getCount(); ++i)
        {
            const CommonCore::zdVec3* from = path.getPoint(i - 1);
            const CommonCore::zdVec3* to = path.getPoint(i);
            const float a[3] = {from->x, from->y, from->z + 10.0f};
            const float b[3] = {to->x, to->y, to->z + 10.0f};
            draw->drawLine(a, b, red, green, 0, 255, kLayer);
        }
    }
    // The rays of the route's look-ahead: the chosen candidate's, the
    // others', and with the accessibility view the refresh and direct rays.
    const bool best = views.bestRaycasts || m_debugViews.bestRaycasts;
    const bool others = views.otherRaycasts || m_debugViews.otherRaycasts;
    if (best || others || m_debugViews.accessible)
        m_pathFollowing.debugDrawQueries(best, others, m_debugViews.accessible);
    // Where the order goes (blue) and what the character is to face (cyan).
    if (views.requests || m_debugViews.displacementRequest)
    {
        const float from[3] = {at.x, at.y, at.z + 50.0f};
        // The two targets differ only in their green part: 0 with full blue gives blue, 255 gives
        // cyan. An order without one of them skips that entry.
        const struct
        {
            const pgmDisplacementTarget* target;
            uint8_t green;
        } targets[] = {{&m_currentOrder.request.target, 0}, {&m_currentOrder.facingTarget, 255}};
        for (const auto& each : targets)
        {
            if (!each.target->isValid())
                continue;
            const CommonCore::zdVec3 position = each.target->getPosition();
            const float to[3] = {position.x, position.y, position.z + 50.0f};
            draw->drawLine(from, to, 0, each.green, 255, 255, kLayer);
            draw->drawSphere(to, 15.0f, 0, each.green, 255, 255, kLayer);
        }
    }
    return true;
}

gcoGameActor* pgmFindGameActor(Zendel::zdiWorld* world, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world || !name)
        return nullptr;
    // The name may belong to an object that is no actor; the checked conversion then yields null,
    // the same as for an unknown name.
    return gcoInstanceAs<gcoGameActor>(scene->getGameObject(world->getHandle(), name));
}

// --- the property table "CharacterActionController": following, moving,
// the reactive action and what the slots play.
namespace
{
using GCoCharacterActionControllerController = pgmGCoCharacterActionController;

// The accessors below share one contract: they convert the object here and return false, leaving
// the output unwritten, if it is no such controller or a pointer is null.
GCoCharacterActionControllerController* gCoCharacterActionControllerControllerOf(gcoGameObject** object)
{
    return gcoInstanceAs<GCoCharacterActionControllerController>(object);
}

const char* idOr(const pliActionInfo* data, const char* none)
{
    const char* id = data ? data->getId() : nullptr;
    return id ? id : none;
}

bool getFollowTarget(const char** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    // The output is the actor's own string, not a copy, so it should be read before the actor can
    // change or go. No target shows as the text NULL.
    const char* name = controller->getFollowTarget() ? controller->getFollowTarget()->getName() : nullptr;
    *out = name ? name : "NULL";
    return true;
}
bool setFollowTarget(gcoGameObject** object, const char* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setFollowTargetByName(value);
    return true;
}
bool getMoving(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->isMoving();
    return true;
}
bool setMoving(gcoGameObject** object, const bool* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setMoving(*value);
    return true;
}
bool getReactiveAction(const char** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const pgmActionSimple* secondary = controller->getSecondaryAction();
    *out = idOr(secondary ? secondary->actionData : nullptr, "");
    return true;
}
bool setReactiveAction(gcoGameObject** object, const char* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    // Goes by the id in the character's action library. An unknown id changes nothing, yet the
    // property still reports the write as done.
    controller->playSecondaryActionByName(value, pgmActionPriority_VERY_HIGH, 0.0f, false,
                                          pgmActionBlendMode_FROM_INFO);
    return true;
}
// The name the first slot serving the bit plays ("" when none).
template <int32_t Mask> bool getSlotAnimation(const char** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const pgmActionSlot* slot = controller->getBlender().findSlot(Mask);
    const char* name = slot ? slot->current.getAnimationName() : nullptr;
    *out = name ? name : "";
    return true;
}
bool getWantedReactiveName(const char** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const pgmActionSimple* secondary = controller->getSecondaryAction();
    *out = idOr(secondary ? secondary->actionData : nullptr, "---");
    return true;
}
bool getWantedReactiveState(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const pgmActionSimple* secondary = controller->getSecondaryAction();
    *out = secondary ? secondary->phase : int32_t(pgmActionPhase_NONE);
    return true;
}

bool getFootstepMaterial(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getFootstepMaterial();
    return true;
}

bool getLookAtTarget(const char** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const char* name = controller->getLookAtTarget() ? controller->getLookAtTarget()->getName() : nullptr;
    *out = name ? name : "NULL";
    return true;
}
bool setLookAtTarget(gcoGameObject** object, const char* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setLookAtTargetByName(value);
    return true;
}
bool gCoCharacterActionControllerGetOff(bool* out, gcoGameObject** object, int32_t)
{
    // For a property that acts like a button: it always reads as off, whatever was written, so it
    // can be switched on again each time.
    if (!gCoCharacterActionControllerControllerOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setComputePath(gcoGameObject** object, const bool* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    // Only writing true starts a computation; writing false is accepted and ignored.
    if (*value)
        controller->computePathToFollowTarget();
    return true;
}
// A flag of the controller read and written in place.
template <bool& (*Field)(GCoCharacterActionControllerController&)>
bool gCoCharacterActionControllerGetFlag(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = Field(*controller);
    return true;
}
// The field is chosen at compile time by a function returning a reference to it, so one getter and
// one setter serve all the flags below. A new flag needs only such a function and a table entry.
template <bool& (*Field)(GCoCharacterActionControllerController&)>
bool gCoCharacterActionControllerSetFlag(gcoGameObject** object, const bool* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    Field(*controller) = *value;
    return true;
}
bool& showRequest(GCoCharacterActionControllerController& controller)
{
    return controller.getDebugViews().displacementRequest;
}
bool& showAccessible(GCoCharacterActionControllerController& controller)
{
    return controller.getDebugViews().accessible;
}
bool& showBestRaycasts(GCoCharacterActionControllerController& controller)
{
    return controller.getDebugViews().bestRaycasts;
}
bool& showOtherRaycasts(GCoCharacterActionControllerController& controller)
{
    return controller.getDebugViews().otherRaycasts;
}
bool getDebugPath(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDebugPath();
    return true;
}
bool setDebugPath(gcoGameObject** object, const bool* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setDebugPath(*value);
    return true;
}
bool getPathPending(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getPathFollowing().isPathRequestPending();
    return true;
}
bool getPathSuccess(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getPathFollowing().lastPathRequestSucceeded();
    return true;
}
bool getPathLength(float* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getPathFollowing().getPathLength();
    return true;
}
bool getLookAllowed(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    // The same conditions as in update, computed afresh from the owner rather than read back from
    // the movement controller.
    gcoGameActor* owner = controller->getOwnerActor();
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);
    *out =
        !(character && character->isDead()) &&
        pgmGetCharacterStateValue(owner, pliECharacterStateType_ALLOW_LOOK_AT) != kGCoCharacterActionControllerForbid;
    return true;
}
bool getUrgentMove(bool* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDisplacementAction().isUrgentMove();
    return true;
}
bool setUrgentMove(gcoGameObject** object, const bool* value, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->getDisplacementAction().setUrgentMove(*value);
    return true;
}
bool getSlots(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = &controller->getSurroundingSlots();
    return true;
}
// One template for both actors of the order: false gives the actor to go to, true the one to face.
// Null is a valid result for an order that names none.
template <bool Facing> bool getOrderActor(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const pgmDisplacementOrder& order = controller->getCurrentOrder();
    *out = Facing ? order.facingTarget.actor : order.request.target.actor;
    return true;
}
bool getDisplacementMode(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDisplacementAction().getStep().mode;
    return true;
}
bool getWantedDisplacementName(const char** out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = idOr(controller->getDisplacementAction().getActionData(), "---");
    return true;
}
bool getWantedDisplacementState(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoCharacterActionControllerController* controller = gCoCharacterActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDisplacementAction().phase;
    return true;
}

// Builds a read-only property that hands out an object: it has a getter but no setter, dictionary
// or range.
gcoPropertyDescriptor objectProperty(const char* name, gcoPropertyGetter<gcoGameObject*> getter)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::OBJECT, false);
    descriptor.value.init(getter, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

// The part before the backslash groups the entries. A null setter makes a property read-only, and
// the ENUM entries carry the dictionary that names their values.
gcoPropertyDescriptor s_gCoCharacterActionControllerDescriptors[] = {
    gcoDescribeProperty("FOLLOW\\LookAtTarget", gcoPropertyType::TEXT, &getLookAtTarget, &setLookAtTarget),
    gcoDescribeProperty("FOLLOW\\FollowTarget", gcoPropertyType::TEXT, &getFollowTarget, &setFollowTarget),
    gcoDescribeProperty("FOLLOW\\ComputePath", gcoPropertyType::BOOL, &gCoCharacterActionControllerGetOff,
                        &setComputePath),
    gcoDescribeProperty("FOLLOW\\DebugPath", gcoPropertyType::BOOL, &getDebugPath, &setDebugPath),
    gcoDescribeProperty("FOLLOW\\ShowDisplacementRequest", gcoPropertyType::BOOL,
                        &gCoCharacterActionControllerGetFlag<&showRequest>,
                        &gCoCharacterActionControllerSetFlag<&showRequest>),
    gcoDescribeProperty("FOLLOW\\PathRequestPending", gcoPropertyType::BOOL, &getPathPending, nullptr),
    gcoDescribeProperty("FOLLOW\\LastPathRequestSuccess", gcoPropertyType::BOOL, &getPathSuccess, nullptr),
    gcoDescribeProperty("FOLLOW\\PathLength", gcoPropertyType::FLOAT, &getPathLength, nullptr),
    gcoDescribeProperty("DEBUG\\DebugShowAccessible", gcoPropertyType::BOOL,
                        &gCoCharacterActionControllerGetFlag<&showAccessible>,
                        &gCoCharacterActionControllerSetFlag<&showAccessible>),
    gcoDescribeProperty("DEBUG\\DebugShowBestRaycasts", gcoPropertyType::BOOL,
                        &gCoCharacterActionControllerGetFlag<&showBestRaycasts>,
                        &gCoCharacterActionControllerSetFlag<&showBestRaycasts>),
    gcoDescribeProperty("DEBUG\\DebugShowOtherRaycasts", gcoPropertyType::BOOL,
                        &gCoCharacterActionControllerGetFlag<&showOtherRaycasts>,
                        &gCoCharacterActionControllerSetFlag<&showOtherRaycasts>),
    gcoDescribeProperty("DEBUG\\Moving", gcoPropertyType::BOOL, &getMoving, &setMoving),
    gcoDescribeProperty("DEBUG\\LookAt", gcoPropertyType::BOOL, &getLookAllowed, nullptr),
    gcoDescribeProperty("DEBUG\\UrgentMove", gcoPropertyType::BOOL, &getUrgentMove, &setUrgentMove),
    gcoDescribeProperty("ACTION\\ReactiveAction", gcoPropertyType::TEXT, &getReactiveAction, &setReactiveAction),
    objectProperty("SLOT\\Slot", &getSlots),
    objectProperty("DISPLACEMENT\\DisplacementTarget", &getOrderActor<false>),
    objectProperty("DISPLACEMENT\\OrientationTarget", &getOrderActor<true>),
    gcoDescribeProperty("DISPLACEMENT\\DisplacementMode", gcoPropertyType::INT, &getDisplacementMode, nullptr),
    gcoDescribeProperty("DEBUG\\DisplacementAnimName", gcoPropertyType::TEXT,
                        &getSlotAnimation<pgmActionSlotMask_DISPLACEMENT>, nullptr),
    gcoDescribeProperty("DEBUG\\ActionAnimName", gcoPropertyType::TEXT, &getSlotAnimation<pgmActionSlotMask_ACTION>,
                        nullptr),
    gcoDescribeProperty("DEBUG\\WantedDisplacementName", gcoPropertyType::TEXT, &getWantedDisplacementName, nullptr),
    gcoDescribeProperty("DEBUG\\WantedReactiveActionName", gcoPropertyType::TEXT, &getWantedReactiveName, nullptr),
    gcoDescribeProperty("DEBUG\\WantedDisplacementState", gcoPropertyType::ENUM, &getWantedDisplacementState, nullptr,
                        pgmActionPhaseEnumDict),
    gcoDescribeProperty("DEBUG\\WantedReactiveActionState", gcoPropertyType::ENUM, &getWantedReactiveState, nullptr,
                        pgmActionPhaseEnumDict),
    gcoDescribeProperty("FOOSTSTEPS\\CurrentFootstepMaterial", gcoPropertyType::INT, &getFootstepMaterial, nullptr),
};
constexpr uint32_t kGCoCharacterActionControllerPropertyCount =
    sizeof(s_gCoCharacterActionControllerDescriptors) / sizeof(s_gCoCharacterActionControllerDescriptors[0]);
// The table takes pointers, so this list points into the array above and the table into this list.
// All three have static storage and are built in this order; moving one up would let it use
// another before it is constructed.
gcoDescriptorPointers<kGCoCharacterActionControllerPropertyCount>
    s_gCoCharacterActionControllerDescriptorList(s_gCoCharacterActionControllerDescriptors);
gcoPropertyTable s_gCoCharacterActionControllerPropertyTable("CharacterActionController",
                                                             &pgmGCoCharacterActionController::s_classDefinition,
                                                             s_gCoCharacterActionControllerDescriptorList.items,
                                                             kGCoCharacterActionControllerPropertyCount);
} // namespace
} // namespace ZendelGame
