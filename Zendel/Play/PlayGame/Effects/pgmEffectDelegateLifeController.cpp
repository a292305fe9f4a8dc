/*
 * A life controller that stands in for another one, its target: questions, requests and effect
 * updates are passed on to it. setTarget keeps the target as the previous controller and joins its
 * users; the destructor or a destroying release leaves them again. If the target goes first,
 * onLifeControllerDestroyed drops the pointer, and later calls take the path without a target.
 */
#include "Play/PlayGame/Effects/pgmEffectDelegateLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectDelegateLifeController::s_classDefinition;

const char* pgmEffectDelegateLifeController::getRegisteredName() { return "EffectDelegateLifeController"; }

gcoGameObject* pgmEffectDelegateLifeController::create() { return createInBlock<pgmEffectDelegateLifeController>(); }

// The bool exists so that its initialiser runs the registration at static setup; s_classDefinition
// must stay defined above it, to be constructed first.
[[maybe_unused]] static const bool s_effectDelegateLifeControllerRegistered =
    pgmEffectDelegateLifeController::s_classDefinition.initWithFactory(
        &pgmEffectLifeController::s_classDefinition, sizeof(pgmEffectDelegateLifeController),
        &pgmEffectDelegateLifeController::getRegisteredName, &pgmEffectDelegateLifeController::create);

pgmEffectDelegateLifeController::~pgmEffectDelegateLifeController()
{
    // After release(true) the link is already null, so the user is not removed twice. It is
    // cleared before removeUser so that a call back from there finds no target.
    if (pgmEffectLifeController* target = getTarget())
    {
        setPrevious(nullptr);
        target->removeUser(this);
    }
}

void pgmEffectDelegateLifeController::setTarget(pgmEffectLifeController* target)
{
    setPrevious(target);
    if (target)
        target->addUser(this, "delegated");
}

void pgmEffectDelegateLifeController::release(bool destroying)
{
    // With destroying false the target keeps this user, and the link goes into the base release
    // untouched.
    if (pgmEffectLifeController* target = getTarget(); target && destroying)
    {
        setPrevious(nullptr);
        target->removeUser(this);
    }
    pgmEffectLifeController::release(destroying);
}

bool pgmEffectDelegateLifeController::canApply(const pgmEffect* effect) const
{
    const pgmEffectLifeController* target = getTarget();
    // A target that is itself a delegate asks its own target in turn.
    return target ? target->canApply(effect) : pgmEffectLifeController::canApply(effect);
}

void pgmEffectDelegateLifeController::applyToEffect(pgmEffect* effect, const gcoFrameData* frame)
{
    if (pgmEffectLifeController* target = getTarget())
        target->applyToEffect(effect, frame);
    else
        pgmEffectLifeController::applyToEffect(effect, frame);
}

float pgmEffectDelegateLifeController::getElapsed() const
{
    const pgmEffectLifeController* target = getTarget();
    return target ? target->getElapsed() : pgmEffectLifeController::getElapsed();
}

float pgmEffectDelegateLifeController::getDelay() const
{
    const pgmEffectLifeController* target = getTarget();
    return target ? target->getDelay() : pgmEffectLifeController::getDelay();
}

float pgmEffectDelegateLifeController::getTimeScale() const
{
    const pgmEffectLifeController* target = getTarget();
    return target ? target->getTimeScale() : pgmEffectLifeController::getTimeScale();
}

void pgmEffectDelegateLifeController::requestEnd()
{
    // Without a target the request is dropped: the base class is not called.
    if (pgmEffectLifeController* target = getTarget())
        target->requestEnd();
}

void pgmEffectDelegateLifeController::requestStop()
{
    if (pgmEffectLifeController* target = getTarget())
        target->requestStop();
}

void pgmEffectDelegateLifeController::requestEndNow()
{
    if (pgmEffectLifeController* target = getTarget())
        target->requestEndNow();
}

int32_t pgmEffectDelegateLifeController::setSuspended(bool suspended)
{
    pgmEffectLifeController* target = getTarget();
    // Without a target the flag is ignored and this controller's own request is returned.
    return target ? target->setSuspended(suspended) : getRequest();
}

void pgmEffectDelegateLifeController::clearRequest()
{
    if (pgmEffectLifeController* target = getTarget())
        target->clearRequest();
}

void pgmEffectDelegateLifeController::getDebugText(CommonCore::zdString& out) const
{
    if (const pgmEffectLifeController* target = getTarget())
        target->getDebugText(out);
}

void pgmEffectDelegateLifeController::onLifeControllerDestroyed(pgmEffectLifeController* controller)
{
    // No removeUser here, as the target is itself going away; news of another controller leaves
    // the link alone.
    if (controller && controller == getTarget())
        setPrevious(nullptr);
}
} // namespace ZendelGame
