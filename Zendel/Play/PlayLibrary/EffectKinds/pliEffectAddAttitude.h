/*
 * Describes the data of an effect that changes an attitude: whose it is, which type and by what
 * value.
 */
#pragma once
// pliEffectAddAttitude: changes a character's attitude towards the player.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"

namespace ZendelGame
{
// The character and the attitude type must both be given; a left-out value counts as 1.0.
#define pliEffectAddAttitude_FIELDS(F)                                                                                 \
    F(44, charName, zdLibString, Required)                                                                             \
    F(48, type, zdLibEnum<pliLibEAttitudeType>, Required)                                                              \
    F(52, value, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(pliEffectAddAttitude, pliEffect, 56);
struct pliEffectAddAttitude : pliEffectAddAttitude_Base
{
};
} // namespace ZendelGame
