#pragma once
// pliEffectProjectile: a projectile (its visual resource is "filename") flying
// from a start node to an end node; its child effects apply where it lands.
// The two attach nodes are stored in place and take no defaults of their own.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
// Whom a projectile may hit on its way (a bit set).
enum pliLibEEffectTeamFlag : int32_t
{
    pliLibEEffectTeamFlag_NONE = 0,
    pliLibEEffectTeamFlag_LAUNCHER = 1,
    pliLibEEffectTeamFlag_TARGET = 2,
    pliLibEEffectTeamFlag_COLLATERAL = 4,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectTeamFlagEnumDict[] = {
    {"NONE", pliLibEEffectTeamFlag_NONE},
    {"LAUNCHER", pliLibEEffectTeamFlag_LAUNCHER},
    {"TARGET", pliLibEEffectTeamFlag_TARGET},
    {"COLLATERAL", pliLibEEffectTeamFlag_COLLATERAL},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectTeamFlag)
{
    return pliLibEEffectTeamFlagEnumDict;
}

#define pliEffectProjectile_FIELDS(F)                                                                                  \
    F(56, filename, zdLibString, Required)                                                                             \
    F(60, speed, zdLibFloat, Required)                                                                                 \
    F(64, gravity, zdLibFloat, Optional, -300.0f)                                                                      \
    F(68, radius, zdLibFloat, Optional, 0.0f)                                                                          \
    F(80, startNode, zdLibSubElement<pliEffectAttachNode>)                                                             \
    F(144, endNode, zdLibSubElement<pliEffectAttachNode>)                                                              \
    F(208, colateralTeam, zdLibEnum<pliLibEEffectTeamFlag>, Optional, pliLibEEffectTeamFlag_NONE)                      \
    F(224, headOffset, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(240, isParticle, zdLibBool, Optional, false)                                                                     \
    F(244, maxRaycasts, zdLibInt, Optional, 3)                                                                         \
    F(248, forceFrontDirection, zdLibBool, Optional, true)
ZD_LIB_DERIVED_TYPE(pliEffectProjectile, pliEffectSet, 256);
struct pliEffectProjectile : pliEffectProjectile_Base
{
};
} // namespace ZendelGame
