#pragma once
// pliActionInfo: one action a character can play, keyed by its id in the
// action library: whether it moves the character and needs ground and
// gravity, how it moves, the mood it expresses, its animations in order, the
// transitions it owns, the blender slot it plays in, its blend priority per
// body part (legs, chest, head = the FACE part, mouth: the order of
// pliEAnimationBodyPartType), how its animations run and its weight when a
// behaviour picks an action at random.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Actions/pliAnimationInfo.h"
#include "Play/PlayLibrary/Characters/pliDisplacementInfo.h"
#include "Play/PlayLibrary/Actions/pliEAnimationBodyPartType.h"
#include "Play/PlayLibrary/Actions/pliEAnimationMode.h"
#include "Play/PlayLibrary/Actions/pliEAnimationPriority.h"
#include "Play/PlayLibrary/Actions/pliEAnimationSlotType.h"
#include "Play/PlayLibrary/Actions/pliMoodInfo.h"
#include "Play/PlayLibrary/Actions/pliTransitionInfo.h"

namespace ZendelGame
{
// Bytes 32 to 95 hold the embedded displacement record.
#define pliActionInfo_FIELDS(F)                                                                                        \
    F(0, id_action, zdLibHashEntry)                                                                                    \
    F(20, hasMovement, zdLibBool, Optional, true)                                                                      \
    F(24, needGround, zdLibBool, Optional, true)                                                                       \
    F(28, needGravity, zdLibBool, Optional, true)                                                                      \
    F(32, displacement, zdLibSubElement<pliDisplacementInfo>)                                                          \
    F(96, mood, zdLibSubElementPtr<pliMoodInfo>)                                                                       \
    F(100, sequence, zdLibArray<pliAnimationInfo>)                                                                     \
    F(108, transitions, zdLibArray<pliTransitionInfo>)                                                                 \
    F(116, slotType, zdLibEnum<pliEAnimationSlotType>, Required, pliEAnimationSlotType_DISPLACEMENT)                   \
    F(120, blendPriority_LEGS, zdLibEnum<pliEAnimationPriority>, Required, pliEAnimationPriority_NONE)                 \
    F(124, blendPriority_CHEST, zdLibEnum<pliEAnimationPriority>, Required, pliEAnimationPriority_NONE)                \
    F(128, blendPriority_HEAD, zdLibEnum<pliEAnimationPriority>, Required, pliEAnimationPriority_NONE)                 \
    F(132, blendPriority_MOUTH, zdLibEnum<pliEAnimationPriority>, Required, pliEAnimationPriority_NONE)                \
    F(136, mode, zdLibEnum<pliEAnimationMode>, Optional, pliEAnimationMode_NORMAL)                                     \
    F(140, behaviourRandomWeight, zdLibUnsignedInt, Optional, 1u)
ZD_LIB_PLAIN_TYPE(pliActionInfo, 144);
struct pliActionInfo : pliActionInfo_Base
{
    // The action's id (the text of its key), or null.
    const char* getId() const { return id_action.getName(); }

    // The blend priority of a body part (the order of pliEAnimationBodyPartType,
    // FACE giving "blendPriority_HEAD"); NONE for a value outside the four parts.
    pliEAnimationPriority getBlendPriority(int32_t bodyPart) const;

    // Index of the first animation of the action's sequence whose name equals
    // `name` (exact; a null and an empty name equal each other), or -1 for a
    // null action or when none does.
    static int32_t findAnimationIndex(const pliActionInfo* action, const char* name);
};
} // namespace ZendelGame
