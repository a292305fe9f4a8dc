#pragma once
// pliEffectLink: the plain reference to an effect of the effect library
// (an indirection with nothing of its own).

#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"

namespace ZendelGame
{
#define pliEffectLink_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEffectLink, pliEffectIndirection, 48);
struct pliEffectLink : pliEffectLink_Base
{
};
} // namespace ZendelGame
