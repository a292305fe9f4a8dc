#pragma once
// pliEffectSlowMotion: slows the whole world down to "value" of its speed.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectSlowMotion_FIELDS(F) F(44, value, zdLibFloat, Optional, 0.1f)
ZD_LIB_DERIVED_TYPE(pliEffectSlowMotion, pliEffect, 48);
struct pliEffectSlowMotion : pliEffectSlowMotion_Base
{
};
} // namespace ZendelGame
