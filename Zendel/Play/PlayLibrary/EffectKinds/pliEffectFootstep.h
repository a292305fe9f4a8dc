#pragma once
// pliEffectFootstep: a footstep sound taken from the footstep library for the
// character and its ground, or for "forceMaterial" unless that is NONE.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Bodies/pliEFootstepType.h"
#include "Play/PlayLibrary/Bodies/pliEPhysicalMaterialType.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{

#define pliEffectFootstep_FIELDS(F)                                                                                    \
    F(44, type, zdLibEnum<pliLibEFootstepType>, Required)                                                              \
    F(48, interruption, zdLibBool, Optional, false)                                                                    \
    F(52, forceMaterial, zdLibEnum<pliLibEPhysicalMaterialType>, Optional, pliLibEPhysicalMaterialType_NONE)
ZD_LIB_DERIVED_TYPE(pliEffectFootstep, pliEffect, 56);
struct pliEffectFootstep : pliEffectFootstep_Base
{
};
} // namespace ZendelGame
