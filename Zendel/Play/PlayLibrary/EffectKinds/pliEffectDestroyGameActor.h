#pragma once
// pliEffectDestroyGameActor: destroys the effect's game actor.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectDestroyGameActor_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEffectDestroyGameActor, pliEffect, 44);
struct pliEffectDestroyGameActor : pliEffectDestroyGameActor_Base
{
};
} // namespace ZendelGame
