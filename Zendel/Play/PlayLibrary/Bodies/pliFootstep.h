#pragma once
// pliFootstep: the sound a footstep of one kind makes: the sound event
// "soundKey" in the sound bank file "soundBank".

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Bodies/pliEFootstepType.h"

namespace ZendelGame
{
#define pliFootstep_FIELDS(F)                                                                                          \
    F(4, id, zdLibEnum<pliEFootstepType>, Required)                                                                    \
    F(8, soundKey, zdLibString, Required)                                                                              \
    F(12, soundBank, zdLibString, Required)
ZD_LIB_VIRTUAL_TYPE(pliFootstep, 16);
struct pliFootstep : pliFootstep_Base
{
};
} // namespace ZendelGame
