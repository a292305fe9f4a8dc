/*
 * Chooses which actions an actor plays and keeps track of its stance. A play request fills a spare
 * action and makes it current, unless an unbreakable one holds that place. Each unpaused update
 * advances an idle action for the stored stance and then the current action, and blend hands both
 * to the blender. The stop methods act on the blender first and then let go of a current action
 * that has ended. The stance has two sources: the stored value and the one declared by playing
 * animations, which getStance prefers. The property table at the end drives these same methods.
 */
#include "Play/PlayGame/Actions/pgmGCoActionController.h"

#include "Play/PlayGame/Skills/pgmGCoSkillController.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoActionController::s_classDefinition;

// The same text opens the archive sections below, so changing it in one place separates the
// registered name from the stored one.
const char* pgmGCoActionController::getRegisteredName() { return "PlayActionController"; }

[[maybe_unused]] static const bool s_gCoActionControllerRegistered =
    pgmGCoActionController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoActionController),
        &pgmGCoActionController::getRegisteredName, &pgmGCoActionController::createWithArg);

namespace
{
// Turns the frame numbers of animation entries into seconds: 45 frames are 1.5 seconds.
constexpr float kGCoActionControllerFramesPerSecond = 30.0f;
} // namespace

// With OFFENSIVE as the first desired stance, a request for LAST_DESIRED has an answer before the
// actor was ever alerted or offensive.
pgmGCoActionController::pgmGCoActionController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent), m_stance(pliLibEActionStance_NORMAL),
      m_lastDesiredStance(pliLibEActionStance_OFFENSIVE)
{
    m_blender.stopLayerAtEnd = true;
}

pgmGCoActionController::~pgmGCoActionController() { m_currentAction = nullptr; }

gcoGameObject* pgmGCoActionController::createWithArg(uintptr_t engineComponent)
{
    void* block = CommonCore::memoryAlloc(static_cast<uint32_t>(sizeof(pgmGCoActionController)),
                                          "PlayGame\\pgmGCoActionController.h", __LINE__, nullptr);
    // A failed allocation answers null, and the constructor does not run.
    return block ? ::new (block) pgmGCoActionController(static_cast<Zendel::zdiEngineId>(engineComponent)) : nullptr;
}

gcoGameActor* pgmGCoActionController::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

// No frame counts as not paused, so update(nullptr) does its work with a time of zero.
bool pgmGCoActionController::isPaused(const gcoFrameData* frame) { return frame && frame->skipWork != 0; }

// --- overrides

bool pgmGCoActionController::copyInto(gcoGameObject* target) const
{
    if (!gcoGameComponent::copyInto(target))
        return false;
    pgmGCoActionController* controller = gcoInstanceAs<pgmGCoActionController>(target);
    if (!controller)
        return false;
    // The copy takes the definition pointer and the stored stance. The action set, the running
    // actions and the last desired stance are not carried over here.
    controller->m_libraryDefinition = m_libraryDefinition;
    controller->m_stance = m_stance;
    return true;
}

bool pgmGCoActionController::isDebugDisplayEnabled() const { return gcoGameComponent::isDebugDisplayEnabled(); }

void pgmGCoActionController::release(bool destroying)
{
    gcoGameComponent::release(destroying);
    // The pointer goes first, so it does not refer to an action while that action is being reset.
    m_currentAction = nullptr;
    releaseAction(m_ownAction, destroying);
    for (pgmActionSimple& spare : m_spareActions)
        releaseAction(spare, destroying);
    m_blender.resetSlots();
}

void pgmGCoActionController::releaseAction(pgmAction& action, bool releasing)
{
    // The reset an action does itself, without reaching this controller
    // through the owner: the owner may already be gone when its components
    // are released with it.
    action.reset(false);
    // A final release also drops the blender's references to the action; a mere reset leaves them
    // in place until the slots are reset at the end of release.
    if (releasing)
        forgetAction(&action);
}

bool pgmGCoActionController::serialize(Zendel::zdiArchive& archive)
{
    // Opens a versioned section although the controller adds no fields of its own to it; the
    // stances travel in serializeState.
    gcoArchiveVersion version(archive, 1, "PlayActionController");
    return gcoGameComponent::serialize(archive);
}

bool pgmGCoActionController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayActionController");
    // The stances are read straight into the fields. Unlike setStance, this sends no
    // STANCE_CHANGED event.
    archive.serializeEnum("CurrentStance", m_stance, pliLibEActionStanceEnumDict);
    archive.serializeEnum("DesiredStance", m_lastDesiredStance, pliLibEActionStanceEnumDict);
    return gcoGameComponent::serializeState(archive);
}

void pgmGCoActionController::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    if (!enabled)
    {
        // The release leaves m_stance alone, so the stance outlives the time the controller is
        // disabled and can be taken up again below.
        release(true);
        return;
    }
    // A dead character keeps its stored stance, and no change of stance is played for it.
    const pgmCharacterState* state = pgmGetCharacterState(getOwnerActor());
    if (state && state->isDead())
        return;
    const int32_t stored = m_stance;
    // requestStance does nothing when the wanted stance is the one the actor is in, so the stored
    // one is first replaced by NORMAL. A stored OFFENSIVE then differs and is entered anew; a
    // stored NORMAL is equal and returns at once.
    m_stance = pliLibEActionStance_NORMAL;
    requestStance(stored, pgmActionPriority_NORMAL, pgmActionBlendMode_NOT_BLENDED, true);
}

void pgmGCoActionController::applyLibraryElement()
{
    gcoGameComponent::applyLibraryElement();
    const gliGameComponent* element = getLibraryElement();
    if (!element || !element->isKindOf(pliGCoActionController::getStaticMetadata()))
        return;
    const auto* definition = static_cast<const pliGCoActionController*>(element);
    // Cleared before the one plain slot is added, so applying an element a second time does not
    // pile up slots.
    m_blender.clearSlots();
    m_blender.addSlot(kPlainSlotMask);
    m_actionSet.buildFromControllerDefinition(definition->stances);
    // Set after the action set is built, because the event it sends may lead a receiver to look
    // for actions of the new stance.
    setStance(definition->startStance.get());
}

void pgmGCoActionController::onAttach()
{
    gcoGameComponent::onAttach();
    gcoGameActor* actor = getOwnerActor();
    // The spares get their owner once, here; the idle action gets its owner in update.
    for (pgmActionSimple& spare : m_spareActions)
        spare.owner = actor;
    m_blender.setOwner(actor);
}

// --- the controller's operations

void pgmGCoActionController::updateAction(pgmAction& action, const gcoFrameData* frame)
{
    // The toggle moves when a spare is first updated, not when it is filled. Two requests between
    // updates therefore share one spare and the later one wins. With the toggle at 0, a request
    // fills spare 0, the next update moves the toggle to 1, and the following request takes spare
    // 1 while spare 0 can still blend out.
    if (&action == &getNextSpare())
        m_spareToggle ^= 1;
    action.update({frame, getOwnerActor()});
}

void pgmGCoActionController::update(const gcoFrameData* frame)
{
    // Emptied even when paused, so the list does not keep action pointers from an earlier blend.
    m_blender.requestedActions.clear();
    if (isPaused(frame))
        return;
    gcoGameActor* actor = getOwnerActor();
    // Chosen anew on each update so that the idle follows m_stance. Without action data, blend
    // leaves the idle out of its requests.
    m_ownAction.actionData = m_actionSet.pickRandomAction(m_stance, pliLibEActionType_IDLE, actor);
    m_ownAction.owner = actor;
    m_ownAction.update({frame, actor});
    if (m_currentAction)
    {
        // Updated before its phase is tested, so an action that ends in this frame is dropped in
        // this frame.
        updateAction(*m_currentAction, frame);
        // An ended unbreakable action is left out because setCurrentAction would refuse to replace
        // it. It goes when pollRequestedAction next runs, which looks at the phase alone.
        if (m_currentAction->phase == pgmActionPhase_ENDED &&
            m_currentAction->getPriority() < pgmActionPriority_UNBREAKABLE)
            setCurrentAction(nullptr, false);
    }
    blend(kAllSlots, frame ? float(frame->time) : 0.0f);
}

bool pgmGCoActionController::applyPendingBlend()
{
    // Zero or less means that no time is waiting. The answer tells the caller whether a blend was
    // made.
    if (m_blender.pendingTime <= 0.0f)
        return false;
    blend(kAllSlots, m_blender.pendingTime);
    return true;
}

void pgmGCoActionController::forwardAnimationEvent(const gcoGameEvent* event)
{
    if (event)
        m_blender.onAnimationEvent(*event);
}

bool pgmGCoActionController::readMovementInput() { return true; }

void pgmGCoActionController::setActionLibrary(const CommonCore::zdLibBaseElement* definition)
{
    // Kept whatever its kind: findActionData searches this definition by name, while the action
    // set below serves searches by type and stance.
    m_libraryDefinition = definition;
    m_blender.clearSlots();
    m_blender.addSlot(kPlainSlotMask);
    // A game actor definition replaces the action set and leaves the current action running.
    // Anything else, null included, empties the set and ends what is playing.
    if (definition && definition->isKindOf(pliGameActor::getStaticMetadata()))
    {
        m_actionSet.buildFromGameActor(static_cast<const pliGameActor*>(definition));
        return;
    }
    m_actionSet.clear();
    m_blender.resetSlots();
    if (pgmAction* current = m_currentAction)
    {
        // Cancelled and cleared directly, since setCurrentAction would refuse to let go of an
        // unbreakable action.
        current->cancel();
        m_currentAction = nullptr;
    }
}

void pgmGCoActionController::onActionsChanged() {}

void pgmGCoActionController::stopActionsByMask(int32_t mask, int32_t maxPriority, float blendTime)
{
    m_blender.stopByMask(mask, maxPriority, blendTime);
    // The blender may just have ended the current action. Polling drops it now, so it is not
    // requested again by the next blend.
    pollRequestedAction();
}

void pgmGCoActionController::stopAction(pgmAction* action, float blendTime)
{
    m_blender.stopAction(action, blendTime);
    // Comes after the stop, because forgetting removes the references by which the blender knows
    // the action.
    forgetAction(action);
    pollRequestedAction();
}

void pgmGCoActionController::stopActionsUpToPriority(int32_t maxPriority, float blendTime)
{
    m_blender.stopUpToPriority(maxPriority, blendTime);
    pollRequestedAction();
}

void pgmGCoActionController::stopActionById(int32_t actionType, float blendTime)
{
    // Goes on after a match, as several entries can share one type. The stance compared is the
    // stored one, not the one a playing animation declares.
    for (int32_t i = 0; i < m_actionSet.getCount(); ++i)
    {
        const pgmActionSet::Entry* entry = m_actionSet.at(i);
        if (entry->actionType == actionType && (entry->stance == m_stance || entry->stance == pliLibEActionStance_ALL))
            m_blender.stopByActionData(entry->actionData, blendTime);
    }
    pollRequestedAction();
}

void pgmGCoActionController::stopByAnimationHandle(int32_t handle, float blendTime)
{
    m_blender.stopByAnimationHandle(handle, blendTime);
    pollRequestedAction();
}

void pgmGCoActionController::stopAllActions()
{
    m_blender.stopAll();
    pollRequestedAction();
}

// Brings the actor into a stance through its change action, or directly when there is none. With
// now set and an action found, priority and blendMode are not used: playActionNow applies its own.
void pgmGCoActionController::requestStance(int32_t stance, int32_t priority, int32_t blendMode, bool now)
{
    // getStance counts a change that is already playing, so asking again for the same stance does
    // not restart it. LAST_DESIRED is compared as it stands and resolved further down.
    if (stance == kNoStance || stance == getStance())
        return;
    const pliActionInfo* definition = findStanceChangeAction(stance);
    if (!definition)
    {
        // With no animation to lead over, an immediate request clears the slots without blend
        // time, as far as the priority allows.
        if (now)
            stopActionsByMask(kAllSlots, priority, 0.0f);
        setStance(stance);
        return;
    }
    // The stance itself follows from the stance effect of the change's
    // animation; while it plays getStance already reports it.
    if (now)
        playActionNow(definition);
    else
        playAction(definition, false, 0.0f, priority, blendMode);
}

void pgmGCoActionController::setCurrentAction(pgmAction* action, bool stopSlotFirst)
{
    // An unbreakable current action gives way neither to another action nor to null. Passing the
    // same action again is allowed and restarts it.
    if (m_currentAction && m_currentAction != action && m_currentAction->getPriority() == pgmActionPriority_UNBREAKABLE)
        return;
    // The slots to clear are those of the new action, at its priority; with a null action they are
    // those of the current one. The stop may itself clear m_currentAction through the poll, which
    // does no harm as it is assigned next.
    if (stopSlotFirst)
        if (pgmAction* slotOf = action ? action : m_currentAction)
            stopActionsByMask(slotOf->getSlotMask(), slotOf->getPriority(), -1.0f);
    m_currentAction = action;
    if (action)
        action->restart();
}

void pgmGCoActionController::playAction(const pliActionInfo* definition, bool stopSlotFirst, float startOffset,
                                        int32_t priority, int32_t blendMode, const pgmEffectContext* effectContext)
{
    if (!definition)
        return;
    // This spare was either not updated since it was last filled or is the older of the two, so
    // overwriting it leaves the action updated last untouched.
    pgmActionSimple& spare = getNextSpare();
    // Ends whatever the spare still stands for before its fields are replaced.
    spare.cancel();
    spare.startOffset = startOffset;
    spare.actionData = definition;
    spare.setPriority(priority);
    spare.setRequested(true);
    spare.blendMode = blendMode;
    // Without a context or an effect manager the action is played with no container of its own.
    if (effectContext)
        if (pgmEffectManager* effects = pgmEffectManager::getInstanceDirect())
            spare.setEffectContainer(effects->createContainer(*effectContext));
    // Comes last because it reads the slot mask and the priority of the spare and restarts it. If
    // it refuses, the toggle has not moved and the next request reuses this spare.
    setCurrentAction(&spare, stopSlotFirst);
}

const pliActionInfo* pgmGCoActionController::playActionByName(const char* name, bool stopSlotFirst, float startOffset,
                                                              int32_t priority, int32_t blendMode,
                                                              const pgmEffectContext* effectContext)
{
    const pliActionInfo* definition = findActionData(name);
    playAction(definition, stopSlotFirst, startOffset, priority, blendMode, effectContext);
    // The answer says that the name was found, not that the action plays: an unbreakable current
    // action may have kept its place.
    return definition;
}

const pliActionInfo* pgmGCoActionController::playActionById(int32_t actionType, bool stopSlotFirst, float startOffset,
                                                            int32_t priority, int32_t blendMode,
                                                            const pgmEffectContext* effectContext)
{
    // Searches with the stored stance, so a stance change still playing does not affect the
    // choice. As above, a found definition is returned even when it could not become current.
    const pliActionInfo* definition = m_actionSet.findAction(m_stance, actionType, getOwnerActor());
    playAction(definition, stopSlotFirst, startOffset, priority, blendMode, effectContext);
    return definition;
}

void pgmGCoActionController::onActionPlayed() {}

void pgmGCoActionController::blend(int32_t mask, float time)
{
    CommonCore::zdVector<pgmAction*>& requested = m_blender.requestedActions;
    // Rebuilt for each blend, the idle before the current action. The list holds plain pointers,
    // so an action has to stay alive as long as it is listed.
    requested.clear();
    if (m_ownAction.actionData)
        requested.pushBack(&m_ownAction);
    if (m_currentAction)
        requested.pushBack(m_currentAction);
    m_blender.blend(mask, time);
}

const pliActionInfo* pgmGCoActionController::findActionData(const char* name)
{
    return pliActionLibrary::findActionFor(m_libraryDefinition, name, 0);
}

// Adds up the playable seconds of the sequence. Without an engine object or an animation service
// the host length is 0 and so is the result.
float pgmGCoActionController::getActionDuration(const char* name)
{
    const pliActionInfo* definition = findActionData(name);
    if (!definition)
        return 0.0f;
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    const gcoGameActor* actor = getOwnerActor();
    Zendel::zdiEngineObject* object = actor ? actor->getEngineObject() : nullptr;
    float total = 0.0f;
    for (const pliAnimationInfo& entry : definition->sequence)
    {
        const float hostLength = object && animations ? animations->getAnimationLength(object, entry.name) : 0.0f;
        // What is left of the animation behind its start frame. With 2.0 seconds and start frame
        // 15 that is 1.5; a duration of 30 frames then counts as 1.0, while a duration of 0 or of
        // 60 frames counts as the full 1.5.
        const float available = hostLength - float(entry.startFrame) / kGCoActionControllerFramesPerSecond;
        const float duration = float(entry.duration) / kGCoActionControllerFramesPerSecond;
        float length = duration > 0.0f && duration < available ? duration : available;
        // A start frame behind the end of the animation makes the rest negative; it adds nothing
        // instead of shortening the total.
        total += length > 0.0f ? length : 0.0f;
        // The first entry with a random weight is still counted, and the ones after it are not.
        if (float(entry.randomWeight) > 0.0f)
            break;
    }
    return total;
}

namespace
{
// Whether a value fits the short fields the stances are kept in.
bool fitsStanceField(int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }
} // namespace

// Empties the kept answers when the memo's generation has moved on. They are found by the address
// of their data, which alone cannot show that the content behind it changed, so each reader calls
// this first.
void pgmGCoActionController::dropStaleStances()
{
    const uint32_t generation = pgmStanceMemo::getGeneration();
    if (m_keptStanceGeneration == generation)
        return;
    for (int32_t index = 0; index < kSlotStanceRoom; ++index)
    {
        m_slotStanceData[index] = nullptr;
        m_slotStanceEntry[index] = -1;
        m_slotStanceValue[index] = kNoStance;
    }
    m_keptDefinition = nullptr;
    m_keptDefinitionStance = kNoStance;
    m_keptStanceGeneration = generation;
}

int32_t pgmGCoActionController::findDeclaredStance(const pliActionInfo* definition)
{
    if (!definition)
        return kNoStance;
    dropStaleStances();
    if (definition != m_keptDefinition)
    {
        const int32_t stance = m_stanceMemo.definitionStance(definition);
        // A stance too large for the short field is answered but not kept. The older pair stays as
        // it was and remains right for its own definition.
        if (!fitsStanceField(stance))
            return stance;
        m_keptDefinition = definition;
        m_keptDefinitionStance = int16_t(stance);
    }
    // Checks the kept answer against a fresh search, so a change of stance data that does not
    // raise the generation shows up here.
    ZD_ASSERT(m_keptDefinitionStance == pgmStanceMemo::findDefinitionStance(definition));
    return m_keptDefinitionStance;
}

int32_t pgmGCoActionController::getStance()
{
    dropStaleStances();
    int32_t declared = kNoStance;
    const int32_t slotCount = m_blender.slots.getCount();
    // Later slots override earlier ones: if slot 0 declares ALERTED, slot 1 nothing and slot 2
    // OFFENSIVE, the answer is OFFENSIVE. Only when no slot declares a stance does the stored one
    // count.
    for (int32_t index = 0; index < slotCount; ++index)
    {
        const pgmActionAnimation& current = m_blender.slots[index].current;
        if (!current.action)
            continue;
        int32_t stance;
        // Slots beyond the kept room, or with an entry index that does not fit, ask the memo on
        // each call.
        if (index < kSlotStanceRoom && fitsStanceField(current.entryIndex))
        {
            // The data and the entry index together are the key: moving on to the next animation
            // of the same action has to renew the answer too.
            if (m_slotStanceData[index] != current.actionData || m_slotStanceEntry[index] != current.entryIndex)
            {
                stance = entryStance(current);
                // An answer the short field cannot hold is not kept: the
                // emptied record stands for a record without definition.
                const bool keep = fitsStanceField(stance);
                // A stance of 40000, for example, exceeds 32767. The record is then emptied, and
                // the next call looks the stance up again instead of reading a cut-off number.
                m_slotStanceData[index] = keep ? current.actionData : nullptr;
                m_slotStanceEntry[index] = int16_t(keep ? current.entryIndex : -1);
                m_slotStanceValue[index] = int16_t(keep ? stance : kNoStance);
            }
            else
                stance = m_slotStanceValue[index];
            ZD_ASSERT(stance == (current.getEntry() ? pgmStanceMemo::findEntryStance(*current.getEntry()) : kNoStance));
        }
        else
            stance = entryStance(current);
        if (stance != kNoStance)
            declared = stance;
    }
    return declared != kNoStance ? declared : m_stance;
}

int32_t pgmGCoActionController::entryStance(const pgmActionAnimation& animation)
{
    const pliAnimationInfo* entry = animation.getEntry();
    return entry ? m_stanceMemo.entryStance(*entry) : kNoStance;
}

// Removes the references to an action without cancelling it, and answers whether there were any.
// The blender is asked even if the current action already matched, since both can hold it.
bool pgmGCoActionController::forgetAction(pgmAction* action)
{
    bool changed = false;
    if (action && m_currentAction == action)
    {
        m_currentAction = nullptr;
        changed = true;
    }
    if (m_blender.forgetAction(action))
        changed = true;
    return changed;
}

// Lets go of an ended current action, whatever its priority. The answer is the action that was
// current on entry, so the caller can still read one that was just dropped.
pgmAction* pgmGCoActionController::pollRequestedAction()
{
    pgmAction* current = m_currentAction;
    if (current && current->phase == pgmActionPhase_ENDED)
        m_currentAction = nullptr;
    return current;
}

// --- non-virtual

const pliActionInfo* pgmGCoActionController::playActionByNameDefault(const char* name)
{
    // The controller's delay serves as the start offset of the action.
    return playActionByName(name, true, m_delay, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
}

// Plays an action and skips to its end within this call, without waiting for the next update. Its
// steps depend on their order.
void pgmGCoActionController::playActionNow(const pliActionInfo* definition, const pgmEffectContext* effectContext)
{
    if (!definition)
        return;
    const int32_t mask = pgmActionSlotMaskOf(int32_t(definition->slotType.get()));
    // Makes room first, so that the zero-time blend below has nothing of normal or lower priority
    // to lead over from in these slots.
    stopActionsByMask(mask, pgmActionPriority_NORMAL, 0.0f);
    playAction(definition, true, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO, effectContext);
    // Brings the request into the slots now. Without this step the blender would not yet hold the
    // new action when everything is stopped next.
    blend(mask, 0.0f);
    stopAllActions();
    // Starting and stopping may have left requests with the owner's effects; they are carried out
    // now and not a frame later.
    updateOwnerEffectsNow();
}

void pgmGCoActionController::requestStopEffects()
{
    m_blender.requestStopEffects();
    updateOwnerEffectsNow();
}

void pgmGCoActionController::updateOwnerEffectsNow()
{
    // A frame without time: the effects only act on the requests they got.
    if (pgmGCoEffectController* effects = pgmGetEffectController(getOwnerActor()))
    {
        const gcoFrameData still;
        effects->update(&still);
    }
}

const pliActionInfo* pgmGCoActionController::playActionNowByName(const char* name)
{
    // An unknown name gives null, which playActionNow ignores and the caller receives.
    const pliActionInfo* definition = findActionData(name);
    playActionNow(definition);
    return definition;
}

void pgmGCoActionController::setStance(int32_t stance)
{
    // LAST_DESIRED is resolved before anything is stored. After OFFENSIVE and then NORMAL, a
    // request for LAST_DESIRED gives OFFENSIVE again, because NORMAL does not overwrite the
    // remembered stance.
    const int32_t result = stance == pliLibEActionStance_LAST_DESIRED ? m_lastDesiredStance : stance;
    if (result == pliLibEActionStance_ALERTED || result == pliLibEActionStance_OFFENSIVE)
        m_lastDesiredStance = result;
    m_stance = result;
    if (gcoGameActor* actor = getOwnerActor())
    {
        // Sent after the fields are written, so a receiver that reads the stored stance gets the
        // new one. It is sent even when the stance did not change, and the event lives just for
        // the length of the call.
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::STANCE_CHANGED;
        actor->onGameEvent(&event);
    }
}

void pgmGCoActionController::resetStances()
{
    // The same values as in the constructor, set without an event.
    m_stance = pliLibEActionStance_NORMAL;
    m_lastDesiredStance = pliLibEActionStance_OFFENSIVE;
}

const pliActionInfo* pgmGCoActionController::findStanceChangeAction(int32_t stance)
{
    const int32_t target = stance == pliLibEActionStance_LAST_DESIRED ? m_lastDesiredStance : stance;
    const int32_t type = pgmStanceChangeActionType(target);
    // Type 0 means that the target has no change action. The search starts from getStance, so a
    // request made during another change looks for the way out of the stance being entered.
    return type != 0 ? m_actionSet.findAction(getStance(), type, getOwnerActor()) : nullptr;
}

bool pgmGCoActionController::canInterrupt(int32_t priority) const
{
    // Equal priority is enough. This weighs priorities alone: setCurrentAction still refuses to
    // replace an unbreakable action by another.
    return !m_currentAction || priority >= m_currentAction->getPriority();
}

void pgmGCoActionController::setMoving(bool moving)
{
    m_moving = moving;
    // Ends displacement actions with the highest priority as the limit. Starting to move just
    // records the flag; the animation has to be requested separately.
    if (!moving)
        stopActionsByMask(pgmActionSlotMask_DISPLACEMENT, pgmActionPriority_UNBREAKABLE, -1.0f);
}

void pgmGCoActionController::setAlive(bool alive)
{
    m_alive = alive;
    // Death ends displacement in the same way; becoming alive again starts nothing.
    if (!alive)
        stopActionsByMask(pgmActionSlotMask_DISPLACEMENT, pgmActionPriority_UNBREAKABLE, -1.0f);
}

pgmGCoActionController* pgmGetActionController(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    // A character may know its controller already, which saves the search through the components.
    // Other actors, and characters without one, take the search.
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        if (pgmGCoActionController* cached = character->getActionController())
            return cached;
    return gcoInstanceAs<pgmGCoActionController>(actor->findComponent(&pgmGCoActionController::s_classDefinition));
}

int32_t pgmGetActorStance(gcoGameActor* actor)
{
    // A skill on its way declares the stance it brings the actor into.
    if (const pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(actor))
        if (const pliSkillEffectStance* stance = skills->getActiveSkillStance())
            return int32_t(stance->value.get());
    // Asked when no active skill names a stance. An actor without a controller counts as NORMAL.
    pgmGCoActionController* controller = pgmGetActionController(actor);
    return controller ? controller->getStance() : int32_t(pliLibEActionStance_NORMAL);
}

// --- the property table "PlayActionController": buttons that stop, the
// stances, the action asked for and its state.
namespace
{
using GCoActionControllerController = pgmGCoActionController;

GCoActionControllerController* gCoActionControllerControllerOf(gcoGameObject** object)
{
    // Gives null when the object is not such a controller; the accessors below then answer false
    // and write nothing.
    return gcoInstanceAs<GCoActionControllerController>(object);
}

// The id of the current action's definition; `none` without one.
const char* currentActionId(const GCoActionControllerController& controller, const char* none)
{
    // The action, its data and the id can each be missing, and each case ends in the caller's
    // substitute text.
    const pgmAction* action = controller.getCurrentAction();
    const pliActionInfo* data = action ? action->getActionData() : nullptr;
    const char* id = data ? data->getId() : nullptr;
    return id ? id : none;
}

// A button: reads false; writing presses it.
template <void (*Press)(GCoActionControllerController&)> struct GCoActionControllerButton
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        if (!gCoActionControllerControllerOf(object) || !out)
            return false;
        *out = false;
        return true;
    }
    // The written value is not looked at, so writing false presses the button as well.
    static bool set(gcoGameObject** object, const bool*, int32_t)
    {
        GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
        if (!controller)
            return false;
        Press(*controller);
        return true;
    }
};
void pressStop(GCoActionControllerController& controller)
{
    controller.stopActionsUpToPriority(pgmActionPriority_UNBREAKABLE, -1.0f);
}
// Unlike the stop button, this passes neither a priority limit nor a blend time.
void pressSkip(GCoActionControllerController& controller) { controller.stopAllActions(); }

bool getBlender(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = &controller->getBlender();
    return true;
}
// Shows the stored stance, the one the setter changes, even while a playing animation declares
// another.
bool gCoActionControllerGetStance(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getStoredStance();
    return true;
}
bool gCoActionControllerSetStance(gcoGameObject** object, const int32_t* value, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    // Goes through setStance, so an edit resolves LAST_DESIRED and sends the event as a change in
    // play does.
    controller->setStance(*value);
    return true;
}
bool getDesiredStance(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getLastDesiredStance();
    return true;
}
bool setDesiredStance(gcoGameObject** object, const int32_t* value, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setLastDesiredStance(*value);
    return true;
}
bool getMainAction(const char** out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = currentActionId(*controller, "");
    return true;
}
bool setMainAction(gcoGameObject** object, const char* value, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    // An unknown name plays nothing, yet the property still counts as written.
    controller->playActionByName(value, true, controller->getDelay(), pgmActionPriority_NORMAL,
                                 pgmActionBlendMode_FROM_INFO);
    return true;
}
bool setPlayAndSkip(gcoGameObject** object, const char* value, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->playActionNowByName(value);
    return true;
}
bool getDelay(float* out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getDelay();
    return true;
}
bool setDelay(gcoGameObject** object, const float* value, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setDelay(*value);
    return true;
}
// The property is a command without a state to show, so it reads as no stance.
bool getChangeStance(int32_t* out, gcoGameObject** object, int32_t)
{
    if (!gCoActionControllerControllerOf(object) || !out)
        return false;
    *out = GCoActionControllerController::kNoStance;
    return true;
}
bool setChangeStance(gcoGameObject** object, const int32_t* value, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->requestStance(*value, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO, true);
    return true;
}
bool getWantedName(const char** out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = currentActionId(*controller, "---");
    return true;
}
bool getWantedState(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoActionControllerController* controller = gCoActionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    const pgmAction* action = controller->getCurrentAction();
    *out = action ? action->phase : int32_t(pgmActionPhase_NONE);
    return true;
}

// Entries with a null setter can be read but not written. Both properties that play an action by
// name share one getter and show the id of the current action.
gcoPropertyDescriptor s_gCoActionControllerDescriptors[] = {
    gcoDescribeProperty("DEBUG\\Stop", gcoPropertyType::BOOL, &GCoActionControllerButton<&pressStop>::get,
                        &GCoActionControllerButton<&pressStop>::set),
    gcoDescribeProperty("DEBUG\\Skip", gcoPropertyType::BOOL, &GCoActionControllerButton<&pressSkip>::get,
                        &GCoActionControllerButton<&pressSkip>::set),
    gcoDescribeProperty("ACTION\\ActionBlender", gcoPropertyType::OBJECT, &getBlender, nullptr),
    gcoDescribeProperty("ACTION\\Stance", gcoPropertyType::ENUM, &gCoActionControllerGetStance,
                        &gCoActionControllerSetStance, pliLibEActionStanceEnumDict),
    gcoDescribeProperty("ACTION\\DesiredStance", gcoPropertyType::ENUM, &getDesiredStance, &setDesiredStance,
                        pliLibEActionStanceEnumDict),
    gcoDescribeProperty("ACTION\\MainAction", gcoPropertyType::TEXT, &getMainAction, &setMainAction),
    gcoDescribeProperty("ACTION\\Delay", gcoPropertyType::FLOAT, &getDelay, &setDelay),
    gcoDescribeProperty("ACTION\\PlayAndSkipAction", gcoPropertyType::TEXT, &getMainAction, &setPlayAndSkip),
    gcoDescribeProperty("ACTION\\PlayChangeStance", gcoPropertyType::ENUM, &getChangeStance, &setChangeStance,
                        pliLibEActionStanceEnumDict),
    gcoDescribeProperty("DEBUG\\WantedMainActionName", gcoPropertyType::TEXT, &getWantedName, nullptr),
    gcoDescribeProperty("DEBUG\\WantedMainActionState", gcoPropertyType::ENUM, &getWantedState, nullptr,
                        pgmActionPhaseEnumDict),
};
// Taken from the array, so a new descriptor needs no second edit. The array, the pointer list and
// the table must stay in this order, as static objects of one source file are initialised from top
// to bottom and each uses the one before.
constexpr uint32_t kGCoActionControllerPropertyCount =
    sizeof(s_gCoActionControllerDescriptors) / sizeof(s_gCoActionControllerDescriptors[0]);
gcoDescriptorPointers<kGCoActionControllerPropertyCount>
    s_gCoActionControllerDescriptorList(s_gCoActionControllerDescriptors);
gcoPropertyTable s_gCoActionControllerPropertyTable("PlayActionController", &pgmGCoActionController::s_classDefinition,
                                                    s_gCoActionControllerDescriptorList.items,
                                                    kGCoActionControllerPropertyCount);
} // namespace
} // namespace ZendelGame
