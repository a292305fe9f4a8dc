#pragma once
// pliEFootstepType: the kind of a footstep in the footstep library, numbered
// and named like the footstep effect's pliLibEFootstepType; the resource
// gathering of a character walks the kinds 0 to 3.

#include "Common/CommonCore/zdEnumDictionary.h"

#include <cstdint>

namespace ZendelGame
{
// Which footstep sound; there is no NONE, so a new footstep effect runs.
enum pliLibEFootstepType : int32_t
{
    pliLibEFootstepType_RUN = 0,
    pliLibEFootstepType_STEALTH = 1,
    pliLibEFootstepType_SCUFF = 2,
    pliLibEFootstepType_WALK = 3,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEFootstepTypeEnumDict[] = {
    {"RUN", pliLibEFootstepType_RUN},
    {"STEALTH", pliLibEFootstepType_STEALTH},
    {"SCUFF", pliLibEFootstepType_SCUFF},
    {"WALK", pliLibEFootstepType_WALK},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEFootstepType)
{
    return pliLibEFootstepTypeEnumDict;
}

enum pliEFootstepType : int32_t
{
};

constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliEFootstepType)
{
    return pliLibEFootstepTypeEnumDict;
}

inline constexpr int32_t kFootstepTypeCount = 4;
} // namespace ZendelGame
