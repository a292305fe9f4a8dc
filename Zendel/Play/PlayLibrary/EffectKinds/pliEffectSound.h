#pragma once
// pliEffectSound: a sound event ("soundname") of the bank "filename", played
// from the carrier's node. With "interruption" the sound lasts as long as the
// effect; without, it plays out on its own.

#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
#define pliEffectSound_FIELDS(F)                                                                                       \
    F(96, soundname, zdLibString, Required)                                                                            \
    F(100, interruption, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectSound, pliEffectAttached, 112);
struct pliEffectSound : pliEffectSound_Base
{
};
} // namespace ZendelGame
