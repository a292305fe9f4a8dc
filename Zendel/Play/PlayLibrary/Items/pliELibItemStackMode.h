#pragma once
// pliELibItemStackMode: how inventory entries of an item are filed when the
// caller gives no mode: UNIQUE one entry per item, MULTIPLE one entry per
// unit, STACK and STACK_PERSISTENT the count added to the existing entry.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliELibItemStackMode : int32_t
{
    pliELibItemStackMode_NONE = 0,
    pliELibItemStackMode_UNIQUE = 1,
    pliELibItemStackMode_MULTIPLE = 2,
    pliELibItemStackMode_STACK = 3,
    pliELibItemStackMode_STACK_PERSISTENT = 4,
};

inline constexpr CommonCore::zdEnumDictionaryEntry pliELibItemStackModeEnumDict[] = {
    {"NONE", pliELibItemStackMode_NONE},
    {"UNIQUE", pliELibItemStackMode_UNIQUE},
    {"MULTIPLE", pliELibItemStackMode_MULTIPLE},
    {"STACK", pliELibItemStackMode_STACK},
    {"STACK_PERSISTENT", pliELibItemStackMode_STACK_PERSISTENT},
    {nullptr, pliELibItemStackMode_NONE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliELibItemStackMode)
{
    return pliELibItemStackModeEnumDict;
}
} // namespace ZendelGame
