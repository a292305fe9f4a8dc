#pragma once
// pliAnimation: how an actor is animated: the prefix of its animation files
// (an animation is looked for in "<prefix>_<name>.zan"; "NONE" means the
// actor has none), its animation-set resource ("none" and "embedded" mean no
// separate file), the animation played for lip synchronisation ("NONE":
// none), and the ids of its inverse-kinematics description and animation
// tree, which the graphic controller hands to the host's animation service.
// Embedded in character and graphic-controller definitions.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliAnimation_FIELDS(F)                                                                                         \
    F(0, skeletonPrefix, zdLibString, Optional, "NONE")                                                                \
    F(4, animSetFilename, zdLibFileName, Required)                                                                     \
    F(8, lipSyncAnimName, zdLibString, Optional, "NONE")                                                               \
    F(12, ikDescId, zdLibString, Optional, "")                                                                         \
    F(16, animTreeId, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliAnimation, 20);
struct pliAnimation : pliAnimation_Base
{
    // The animation-set file of `animation`: "animSetFilename" as a file name
    // (lower-cased up to its first separator, the whole name when it has
    // none) with the extension ".zas". False when there is no separate file:
    // the lowered name is "none" or "embedded" (`out` then holds it), or the
    // name is null or empty (`out` is then empty); also false for a null
    // animation (`out` empty) and when the host refuses the name's storage.
    static bool getAnimSetFileName(const pliAnimation* animation, CommonCore::zdFileName& out);
};
} // namespace ZendelGame
