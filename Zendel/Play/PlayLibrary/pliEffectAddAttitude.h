/*
 * Declares the effect's record, which names a character, an attitude and an amount, together with
 * the table that maps attitude names to numbers.
 */
#pragma once
// pliEffectAddAttitude: changes a character's attitude towards the player.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/pliEffect.h"

namespace ZendelGame
{
// A character's attitude towards the player.
enum pliLibEAttitudeType : int32_t
{
    pliLibEAttitudeType_NEUTRAL = 0,
    pliLibEAttitudeType_FRIENDLY = 1,
    pliLibEAttitudeType_CYNICAL = 2,
    pliLibEAttitudeType_AGGRESSIVE = 3,
};
// The entry with a null name ends the table; its value 0 equals NEUTRAL.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEAttitudeTypeEnumDict[] = {
    {"NEUTRAL", pliLibEAttitudeType_NEUTRAL},
    {"FRIENDLY", pliLibEAttitudeType_FRIENDLY},
    {"CYNICAL", pliLibEAttitudeType_CYNICAL},
    {"AGGRESSIVE", pliLibEAttitudeType_AGGRESSIVE},
    {nullptr, 0},
};

// The offsets continue where the 44 bytes of pliEffect end: three fields of 4 bytes bring the
// record to 56, the size given below.
#define pliEffectAddAttitude_FIELDS(F)                                                                                 \
    F(44, charName, zdLibString, Required)                                                                             \
    F(48, type, zdLibEnum<pliLibEAttitudeType>, Required)                                                              \
    F(52, value, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(pliEffectAddAttitude, pliEffect, 56);
struct pliEffectAddAttitude : pliEffectAddAttitude_Base
{
};
} // namespace ZendelGame
