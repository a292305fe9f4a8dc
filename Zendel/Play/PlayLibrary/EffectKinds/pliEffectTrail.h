#pragma once
// pliEffectTrail: a trail, a graphic model of its own kind with nothing added.

#include "Play/PlayLibrary/EffectKinds/pliEffectGraphicModel.h"

namespace ZendelGame
{
#define pliEffectTrail_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEffectTrail, pliEffectGraphicModel, 112);
struct pliEffectTrail : pliEffectTrail_Base
{
};
} // namespace ZendelGame
