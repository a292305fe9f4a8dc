#pragma once
// pliEffectPersonnalFastMotion: speeds one character up on its own. Its tag
// is "setPersonnalFastMotion", not the type name without its prefix.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectPersonnalFastMotion_FIELDS(F) F(44, value, zdLibFloat, Required)
ZD_LIB_DERIVED_TYPE(pliEffectPersonnalFastMotion, pliEffect, 48);
struct pliEffectPersonnalFastMotion : pliEffectPersonnalFastMotion_Base
{
};
} // namespace ZendelGame
