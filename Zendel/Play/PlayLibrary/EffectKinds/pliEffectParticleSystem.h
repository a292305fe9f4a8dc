#pragma once
// pliEffectParticleSystem: a particle system file played on the carrier's
// node. Unless "canBeInfinite", the effect lasts as long as the particle
// system does.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
// The axis a particle system is turned a quarter turn about before it is
// placed (NONE: as authored).
enum pliLibEGameplayAxe : int32_t
{
    pliLibEGameplayAxe_NONE = 0,
    pliLibEGameplayAxe_X = 1,
    pliLibEGameplayAxe_Y = 2,
    pliLibEGameplayAxe_Z = 3,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEGameplayAxeEnumDict[] = {
    {"NONE", pliLibEGameplayAxe_NONE},
    {"X", pliLibEGameplayAxe_X},
    {"Y", pliLibEGameplayAxe_Y},
    {"Z", pliLibEGameplayAxe_Z},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEGameplayAxe)
{
    return pliLibEGameplayAxeEnumDict;
}

#define pliEffectParticleSystem_FIELDS(F)                                                                              \
    F(96, onSelfDirection, zdLibBool, Optional, false)                                                                 \
    F(100, onTargetDirection, zdLibBool, Optional, false)                                                              \
    F(104, canBeInfinite, zdLibBool, Optional, false)                                                                  \
    F(108, attachNodeDirection, zdLibString, Optional)                                                                 \
    F(112, axeDirection, zdLibEnum<pliLibEGameplayAxe>, Optional, pliLibEGameplayAxe_NONE)
ZD_LIB_DERIVED_TYPE(pliEffectParticleSystem, pliEffectAttached, 128);
struct pliEffectParticleSystem : pliEffectParticleSystem_Base
{
};
} // namespace ZendelGame
