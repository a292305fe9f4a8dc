#pragma once
// pliLibEBehaviourSetUpdateMode: whether a behaviour set updates every
// child that may run or only the first one.

#include "Common/CommonCore/zdEnumDictionary.h"

namespace ZendelGame
{
enum pliLibEBehaviourSetUpdateMode : int32_t
{
    pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK = 0,
    pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK = 1,
};

// An unknown name reads as UPDATE_ALL_OK.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEBehaviourSetUpdateModeEnumDict[] = {
    {"UPDATE_ALL_OK", pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK},
    {"UPDATE_FIRST_OK", pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK},
    {nullptr, pliLibEBehaviourSetUpdateMode_UPDATE_ALL_OK},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEBehaviourSetUpdateMode)
{
    return pliLibEBehaviourSetUpdateModeEnumDict;
}
} // namespace ZendelGame
