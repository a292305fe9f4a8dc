#pragma once
// pliFootstepMaterial: the footsteps of one ground material, one per kind
// (the first of a kind counts).

#include "Play/PlayLibrary/Bodies/pliEPhysicalMaterialType.h"
#include "Play/PlayLibrary/Bodies/pliFootstep.h"

namespace ZendelGame
{
#define pliFootstepMaterial_FIELDS(F)                                                                                  \
    F(4, id, zdLibEnum<pliEPhysicalMaterialType>, Required)                                                            \
    F(8, footsteps, zdLibArray<pliFootstep>)
ZD_LIB_VIRTUAL_TYPE(pliFootstepMaterial, 16);
struct pliFootstepMaterial : pliFootstepMaterial_Base
{
};
} // namespace ZendelGame
