#pragma once
// pliEffectVoice: a voice event spoken by the effect's actor, from the voice
// bank of the speaking character (not from "filename"). Laid out like
// pliEffectSound, but a type of its own.

#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
#define pliEffectVoice_FIELDS(F)                                                                                       \
    F(96, soundname, zdLibString, Required)                                                                            \
    F(100, interruption, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectVoice, pliEffectAttached, 112);
struct pliEffectVoice : pliEffectVoice_Base
{
};
} // namespace ZendelGame
