#pragma once
// pliEffectCrossDelimiter: the character crosses a delimiter.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectCrossDelimiter_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliEffectCrossDelimiter, pliEffect, 44);
struct pliEffectCrossDelimiter : pliEffectCrossDelimiter_Base
{
};
} // namespace ZendelGame
