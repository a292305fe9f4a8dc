#include "Play/PlayGame/pgmActionAnimation.h"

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

void pgmActionAnimation::abort()
{
    if (action)
        action->finish();
}
} // namespace ZendelGame
