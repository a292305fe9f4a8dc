#pragma once
// pliEffectRepulsionPower: changes how strongly the character's movement
// pushes others aside.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// How strongly a character pushes others aside while it moves.
enum pliLibEMovementRepulsionPowerType : int32_t
{
    pliLibEMovementRepulsionPowerType_WEAK = 0,
    pliLibEMovementRepulsionPowerType_NORMAL = 1,
    pliLibEMovementRepulsionPowerType_STRONG = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEMovementRepulsionPowerTypeEnumDict[] = {
    {"WEAK", pliLibEMovementRepulsionPowerType_WEAK},
    {"NORMAL", pliLibEMovementRepulsionPowerType_NORMAL},
    {"STRONG", pliLibEMovementRepulsionPowerType_STRONG},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEMovementRepulsionPowerType)
{
    return pliLibEMovementRepulsionPowerTypeEnumDict;
}

#define pliEffectRepulsionPower_FIELDS(F) F(44, value, zdLibEnum<pliLibEMovementRepulsionPowerType>, Required)
ZD_LIB_DERIVED_TYPE(pliEffectRepulsionPower, pliEffect, 48);
struct pliEffectRepulsionPower : pliEffectRepulsionPower_Base
{
};
} // namespace ZendelGame
