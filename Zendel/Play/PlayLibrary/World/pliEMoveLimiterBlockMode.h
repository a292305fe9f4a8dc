#pragma once
// pliEMoveLimiterBlockMode: what a move limiter blocks (path finding of all,
// of the AI, of big characters or of the player; gameplay; physics; the
// camera). A door gives it to the move limiter it is associated with.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliEMoveLimiterBlockMode : int32_t
{
    pliEMoveLimiterBlockMode_PATH = 0,
    pliEMoveLimiterBlockMode_PATH_IA = 1,
    pliEMoveLimiterBlockMode_PATH_BIG = 2,
    pliEMoveLimiterBlockMode_PATH_PLAYER = 3,
    pliEMoveLimiterBlockMode_GAMEPLAY = 4,
    pliEMoveLimiterBlockMode_PHYSIC = 5,
    pliEMoveLimiterBlockMode_CAMERA = 6,
};

// An unknown name reads as PATH.
inline constexpr CommonCore::zdEnumDictionaryEntry pliEMoveLimiterBlockModeEnumDict[] = {
    {"PATH", pliEMoveLimiterBlockMode_PATH},         {"PATH_IA", pliEMoveLimiterBlockMode_PATH_IA},
    {"PATH_BIG", pliEMoveLimiterBlockMode_PATH_BIG}, {"PATH_PLAYER", pliEMoveLimiterBlockMode_PATH_PLAYER},
    {"GAMEPLAY", pliEMoveLimiterBlockMode_GAMEPLAY}, {"PHYSIC", pliEMoveLimiterBlockMode_PHYSIC},
    {"CAMERA", pliEMoveLimiterBlockMode_CAMERA},     {nullptr, pliEMoveLimiterBlockMode_PATH},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEMoveLimiterBlockMode)
{
    return pliEMoveLimiterBlockModeEnumDict;
}
} // namespace ZendelGame
