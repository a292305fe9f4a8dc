#pragma once
// pliEffectLightningAnim: how a lightning comes in or goes out. Not an effect:
// only a lightning system points to one.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// How a lightning comes in or goes out: at once, fading over the duration,
// or progressing along the bolt.
enum pliLibEEffectLightningAnimType : int32_t
{
    pliLibEEffectLightningAnimType_INSTANT = 0,
    pliLibEEffectLightningAnimType_ALPHA_BLEND = 1,
    pliLibEEffectLightningAnimType_PROGRESSIVE = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectLightningAnimTypeEnumDict[] = {
    {"INSTANT", pliLibEEffectLightningAnimType_INSTANT},
    {"ALPHA_BLEND", pliLibEEffectLightningAnimType_ALPHA_BLEND},
    {"PROGRESSIVE", pliLibEEffectLightningAnimType_PROGRESSIVE},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectLightningAnimType)
{
    return pliLibEEffectLightningAnimTypeEnumDict;
}

#define pliEffectLightningAnim_FIELDS(F)                                                                               \
    F(4, type, zdLibEnum<pliLibEEffectLightningAnimType>, Required)                                                    \
    F(8, duration, zdLibFloat, Optional, -1.0f)
ZD_LIB_VIRTUAL_TYPE(pliEffectLightningAnim, 12);
struct pliEffectLightningAnim : pliEffectLightningAnim_Base
{
};
} // namespace ZendelGame
