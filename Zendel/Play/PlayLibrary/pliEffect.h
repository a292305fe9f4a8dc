#pragma once
// pliEffect: the base of every effect definition: when the effect starts,
// whom it applies to, how long it lasts and the conditions that allow it.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// Enumerations of the effect definitions; their names belong to the effect
// library and nothing here reads their values, so only the number is kept.
enum pliLibEEffectFrameRelativeToEnumDict : int32_t
{
};
enum pliLibEEffectFlag : int32_t
{
};
enum pliLibEEffectDebug : int32_t
{
};
enum pliLibEEffectFilterFlag : int32_t
{
};

// "conditionSet" holds a condition set of the script conditions: a virtual
// record, reached through its type word.
#define pliEffect_FIELDS(F)                                                                                            \
    F(4, startFrame, zdLibFloat, Optional, 0.0f)                                                                       \
    F(8, startFrameRelativeTo, zdLibEnum<pliLibEEffectFrameRelativeToEnumDict>, Optional)                              \
    F(12, flags, zdLibEnum<pliLibEEffectFlag>, Optional)                                                               \
    F(16, onSelf, zdLibBool, Optional, false)                                                                          \
    F(20, onTarget, zdLibBool, Optional, false)                                                                        \
    F(24, onArea, zdLibBool, Optional, false)                                                                          \
    F(28, duration, zdLibFloat, Optional, -1.0f)                                                                       \
    F(32, conditionSet, zdLibSubElementPtr<zdLibBaseElement>)                                                          \
    F(36, debug, zdLibEnum<pliLibEEffectDebug>, Optional)                                                              \
    F(40, filterFlag, zdLibEnum<pliLibEEffectFilterFlag>, Optional)
ZD_LIB_VIRTUAL_TYPE(pliEffect, 44);
struct pliEffect : pliEffect_Base
{
};
} // namespace ZendelGame
