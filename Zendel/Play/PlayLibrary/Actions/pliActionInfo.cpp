/*
 * Defines the metadata of the action record and two read-only queries on it: a blend priority by
 * body part and a search of the sequence by animation name.
 */
#include "Play/PlayLibrary/Actions/pliActionInfo.h"

#include "Common/CommonCore/zdStringUtil.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliActionInfo, "action")

pliEAnimationPriority pliActionInfo::getBlendPriority(int32_t bodyPart) const
{
    switch (bodyPart)
    {
    case pliEAnimationBodyPartType_LEGS:
        return blendPriority_LEGS;
    case pliEAnimationBodyPartType_CHEST:
        return blendPriority_CHEST;
    case pliEAnimationBodyPartType_FACE:
        return blendPriority_HEAD;
    case pliEAnimationBodyPartType_MOUTH:
        return blendPriority_MOUTH;
    // Also taken for 5, the value an unknown body part name reads as.
    default:
        return pliEAnimationPriority_NONE;
    }
}

int32_t pliActionInfo::findAnimationIndex(const pliActionInfo* action, const char* name)
{
    if (!action)
        return -1;
    const uint32_t count = action->sequence.getCount();
    const pliAnimationInfo* animations = action->sequence.get();
    if (!animations)
        return -1;
    // With duplicate names the lowest index wins: in a sequence "idle", "walk", "idle", looking
    // for "idle" gives 0.
    for (uint32_t i = 0; i < count; ++i)
    {
        if (CommonCore::zdStringUtil::compare(animations[i].name, name) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}
} // namespace ZendelGame
