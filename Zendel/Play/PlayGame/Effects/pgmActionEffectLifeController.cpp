/*
 * Supplies the timing by which the effects of a playing animation are scheduled. When this is the
 * controller an effect finds, pgmEffect::schedule subtracts getElapsed from its start timer and
 * takes getDelay as the total length, so the entry, the engine object and the start offset have to
 * be set before the container starts. Clip length, play time and play ratio are asked of the
 * host's animation service on each call and read 0 without a service.
 */
#include "Play/PlayGame/Effects/pgmActionEffectLifeController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmActionEffectLifeController::s_classDefinition;

const char* pgmActionEffectLifeController::getRegisteredName() { return "ActionLifeControllerEffect"; }

gcoGameObject* pgmActionEffectLifeController::create() { return createInBlock<pgmActionEffectLifeController>(); }

[[maybe_unused]] static const bool s_actionEffectLifeControllerRegistered =
    pgmActionEffectLifeController::s_classDefinition.initWithFactory(
        &pgmEffectLifeController::s_classDefinition, sizeof(pgmActionEffectLifeController),
        &pgmActionEffectLifeController::getRegisteredName, &pgmActionEffectLifeController::create);

namespace
{
constexpr float kActionEffectLifeControllerFramesPerSecond = 30.0f;

Zendel::zdiAnimationService* actionEffectLifeControllerAnimationService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
}
} // namespace

bool pgmActionEffectLifeController::copyInto(gcoGameObject* target) const
{
    if (!pgmEffectLifeController::copyInto(target))
        return false;
    // The pointers are shared, not cloned, so both controllers then refer to the same engine
    // object, entry and action. A target of another class gets the base's part alone and still
    // counts as copied.
    if (auto* other = gcoInstanceAs<pgmActionEffectLifeController>(target))
    {
        other->engineObject = engineObject;
        other->animationHandle = animationHandle;
        other->actionData = actionData;
        other->entry = entry;
        other->action = action;
        other->startTime = startTime;
        other->actionStartOffset = actionStartOffset;
        other->speed = speed;
    }
    return true;
}

float pgmActionEffectLifeController::getElapsed() const { return actionStartOffset; }

float pgmActionEffectLifeController::getDelay() const
{
    if (!entry)
        return 0.0f;
    // Frames become seconds, 45 giving 1.5; -1 marks an entry without a length of its own.
    const float own =
        float(entry->duration) > 0.0f ? float(entry->duration) / kActionEffectLifeControllerFramesPerSecond : -1.0f;
    Zendel::zdiAnimationService* animations = actionEffectLifeControllerAnimationService();
    const float length = animations ? animations->getAnimationLength(engineObject, entry->name.get()) : 0.0f;
    // With a 2 s clip, 45 frames give 1.5 s, while 90 frames (3 s) are not shorter and give 2 s.
    // Without a service the length is 0, no positive duration is below it, and the result is 0.
    return own > 0.0f && own < length ? own : length;
}

float pgmActionEffectLifeController::getTimeScale() const { return speed; }

void pgmActionEffectLifeController::clearRequest()
{
    pgmEffectLifeController::clearRequest();
    // The engine object, the handle and both time fields are not reset here; without an entry
    // getDelay answers 0 from now on.
    speed = 1.0f;
    entry = nullptr;
    actionData = nullptr;
    action = nullptr;
}

float pgmActionEffectLifeController::queryAnimationTime() const
{
    Zendel::zdiAnimationService* animations = actionEffectLifeControllerAnimationService();
    return animations ? animations->getPlayTime(engineObject, animationHandle) : 0.0f;
}

float pgmActionEffectLifeController::queryAnimationRatio() const
{
    Zendel::zdiAnimationService* animations = actionEffectLifeControllerAnimationService();
    return animations ? animations->getPlayRatio(engineObject, animationHandle) : 0.0f;
}
} // namespace ZendelGame
