#pragma once
// pliEffectRemove: removes running effects by their library name. Not an
// indirection: walks do not follow its "id_effect".

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
#define pliEffectRemove_FIELDS(F)                                                                                      \
    F(44, id_effect, zdLibString, Required)                                                                            \
    F(48, count, zdLibInt, Optional, 1)
ZD_LIB_DERIVED_TYPE(pliEffectRemove, pliEffect, 52);
struct pliEffectRemove : pliEffectRemove_Base
{
};
} // namespace ZendelGame
