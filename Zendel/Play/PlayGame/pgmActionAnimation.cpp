/*
 * Ties one entry of an action's animation sequence to its playback and passes start, end and abort
 * on to the action. Without an action these calls do nothing.
 */
#include "Play/PlayGame/pgmActionAnimation.h"

#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/pgmAction.h"
#include "Play/PlayLibrary/pliActionInfo.h"

namespace ZendelGame
{
const pliAnimationInfo* pgmActionAnimation::getEntry() const
{
    if (entryIndex < 0 || !actionData)
        return nullptr;
    return actionData->sequence.at(uint32_t(entryIndex));
}

const char* pgmActionAnimation::getAnimationName() const
{
    // The override wins even when the index leads to no entry.
    if (nameOverride)
        return nameOverride;
    const pliAnimationInfo* entry = getEntry();
    return entry ? entry->name.get() : nullptr;
}

void pgmActionAnimation::clear()
{
    action = nullptr;
    nameOverride = nullptr;
    actionData = nullptr;
    entryIndex = 0;
}

void pgmActionAnimation::end(Zendel::zdiEngineObject* engineObject, int32_t handle)
{
    if (!action)
        return;
    // Only an action still in its started phase, with a nonzero handle, is told of an
    // interruption.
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
    pgmActionAnimation next;
    // Asks the action for what follows this animation; the answer is only tested for being empty,
    // in which case the action stops.
    action->makeAnimation(next, false, this, actionData);
    if (next.isEmpty())
        action->stop();
}

void pgmActionAnimation::startEffects(int32_t handle)
{
    if (action)
        action->begin(handle);
}

void pgmActionAnimation::abort()
{
    if (action)
        action->finish();
}
} // namespace ZendelGame
