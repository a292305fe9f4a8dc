/*
 * Ties one planned or playing animation to its action and to the controller of its effects.
 * startEffects marks the action as started, finds or makes its container, and launches the entry's
 * effects there under a new life controller. Later either end or abort closes the record: end
 * tells the action of an interruption and stops it if nothing follows, while abort finishes it
 * outright. The record and the life controller refer to each other, so each change of the link
 * must be made known to the other side.
 */
#include "Play/PlayGame/Actions/pgmActionAnimation.h"

#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"
#include "Play/PlayGame/Actions/pgmBlendPlan.h"
#include "Play/PlayGame/Effects/pgmEffectContainer.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmEffectManager.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
pgmActionAnimation::pgmActionAnimation(const pgmActionAnimation& other) : pgmEffectLifeControllerObserver(other)
{
    copyFields(other);
}

pgmActionAnimation& pgmActionAnimation::operator=(const pgmActionAnimation& other)
{
    // Without this test, assigning a record to itself would drop its life controller.
    if (this != &other)
    {
        leaveLifeController();
        copyFields(other);
    }
    return *this;
}

pgmActionAnimation::~pgmActionAnimation() { leaveLifeController(); }

void pgmActionAnimation::copyFields(const pgmActionAnimation& other)
{
    action = other.action;
    actionData = other.actionData;
    entryIndex = other.entryIndex;
    transitionFirst = other.transitionFirst;
    nameOverride = other.nameOverride;
}

void pgmActionAnimation::leaveLifeController()
{
    pgmActionEffectLifeController* controller = m_lifeController;
    // The member is cleared before the controller is told, so a call back into this record during
    // removeUser already finds no link.
    m_lifeController = nullptr;
    if (controller)
        controller->removeUser(this);
}

void pgmActionAnimation::onLifeControllerDestroyed(pgmEffectLifeController* controller)
{
    // A notice from a controller this record has since left must not clear the link to the current
    // one.
    if (controller == m_lifeController)
        m_lifeController = nullptr;
}

const pliAnimationInfo* pgmActionAnimation::getEntry() const
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
    if (entryIndex < 0 || !actionData)
        return nullptr;
    return actionData->sequence.at(uint32_t(entryIndex));
}

const char* pgmActionAnimation::getAnimationName() const
{
    if (nameOverride)
        return nameOverride;
    const pliAnimationInfo* entry = getEntry();
    return entry ? entry->name.get() : nullptr;
}

void pgmActionAnimation::clear()
{
    leaveLifeController();
    action = nullptr;
    nameOverride = nullptr;
    actionData = nullptr;
    // With entry 0 instead of -1, isEmpty is false for a cleared record, unlike one that was
    // reset. transitionFirst keeps its value here.
    entryIndex = 0;
}

void pgmActionAnimation::reset()
{
    leaveLifeController();
    // Copying from a fresh record takes the defaults from the member initializers, so they are
    // written in one place.
    copyFields(pgmActionAnimation());
}

void pgmActionAnimation::end(Zendel::zdiEngineObject* engineObject, int32_t handle)
{
    // Whether the action was cut short is read before its continuation is
    // made: an action with no animation left stops, and its controller then
    // forgets it in this very record.
    bool cutShort = false;
    if (action)
    {
        if (handle != 0 && action->phase == pgmActionPhase_STARTED)
        {
            // Without the host's answer the interruption still counts, at an
            // unknown time.
            float time = -1.0f;
            if (Zendel::zdiAnimationService* animations =
                    Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
                time = animations->getAnimationTime(engineObject, handle);
            action->onInterrupted(time);
        }
        // Both conditions count: with handle 0 the effects end at their natural point, even if the
        // action still carries the flag from an earlier interruption.
        cutShort = handle != 0 && action->interrupted;
        pgmActionAnimation next;
        // This record is only a probe and is not played. Passing this record with its own
        // definition asks for the continuation, so an ordered sequence with entries left keeps the
        // action from stopping.
        action->makeAnimation(next, false, this, actionData);
        if (next.isEmpty())
            action->stop();
    }
    if (m_lifeController)
    {
        // An interrupted action ends its effects at once, without starting
        // those still waiting; an animation that ran out ends them at their
        // natural point.
        if (cutShort)
            m_lifeController->requestEndNow();
        else
            m_lifeController->requestEnd();
        // The action may be filled again for other uses, so the effects that are still ending must
        // not keep a pointer to it.
        m_lifeController->action = nullptr;
    }
}

void pgmActionAnimation::startEffects(int32_t handle, const pgmBlendPlan& plan)
{
    if (!action)
        return;
    // The action starts before any of the early returns below, so it counts as STARTED even when
    // no effects can be launched.
    action->begin(handle);
    pgmEffectManager* manager = pgmEffectManager::getInstanceDirect();
    if (!manager)
        return;
    gcoGameActor* owner = action->owner;
    // A container is shared by the successive animations of an action until the action lets go of
    // it.
    if (!action->getEffectContainer())
    {
        pgmEffectContext context(owner);
        action->setEffectContainer(manager->createContainer(context));
    }
    pgmEffectContainer* container = action->getEffectContainer();
    if (!container)
        return;

    // A record holds one link, so the controller of an earlier start is left before a new one is
    // made.
    leaveLifeController();
    auto* controller = static_cast<pgmActionEffectLifeController*>(
        gcoGameObjectDefinition::create(&pgmActionEffectLifeController::s_classDefinition));
    if (controller && !container->addLifeController(controller, this, "actionAnimation"))
    {
        // The container did not take the controller, so it is destroyed here. The launch still
        // goes ahead without one.
        controller->destroy(gcoGameObject::kDestroyFree);
        controller = nullptr;
    }
    // Only a controller that will tell this record of its release is kept.
    m_lifeController = controller && controller->hasUser(this) ? controller : nullptr;

    // The effects find the action and the animation that launched them.
    container->removeValuesOfType(pliActionInfo::getStaticMetadata());
    // A reused container may still hold the values of the previous animation. Both types are
    // removed before the pushes, so the effects find the current pair.
    container->removeValuesOfType(pliAnimationInfo::getStaticMetadata());
    const pliAnimationInfo* entry = getEntry();
    container->pushValue(actionData, pliActionInfo::getStaticMetadata());
    container->pushValue(entry, pliAnimationInfo::getStaticMetadata());

    if (controller)
    {
        controller->actionData = actionData;
        controller->entry = entry;
        controller->action = action;
        pgmGCoActionController* actions = pgmGetActionController(owner);
        // The animated object is the one that owns the action controller; the action's own owner
        // serves only when there is no controller.
        gcoGameActor* animated = actions ? gcoInstanceAs<gcoGameActor>(actions->getOwner()) : owner;
        controller->engineObject = animated ? animated->getEngineObject() : nullptr;
        controller->animationHandle = handle;
        controller->startTime = plan.startTime;
        controller->actionStartOffset = action->getStartOffset();
        controller->speed = plan.speedFactor;
    }

    const CommonCore::zdLibBaseElement* set = entry ? entry->effectSet.get() : nullptr;
    // The kind is checked before the cast, since the entry's set is held as a base element.
    // Another kind, or no entry, gives a null effect.
    const pliEffect* effects =
        set && set->isKindOf(pliEffect::getStaticMetadata()) ? static_cast<const pliEffect*>(set) : nullptr;
    manager->launchIntoContainer(effects, container, true);
    manager->requestEnd(container);
}

void pgmActionAnimation::abort()
{
    // The effects are stopped first, while the link is surely held. Unlike end, this does not call
    // onInterrupted, so the action gets no impact reaction or interruption time.
    if (m_lifeController)
        m_lifeController->requestStop();
    if (action)
        action->finish();
}
} // namespace ZendelGame
